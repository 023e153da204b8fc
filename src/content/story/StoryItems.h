#pragma once

#include "game/data/GameProfile.h"

#include <string_view>
#include <vector>

namespace tide {

/// Where a one-time story item can be. `Nowhere` for one whose milestone is recorded means the story is
/// stranded.
enum class StoryItemPlace {
    Held,     ///< In the hero's resources, pockets, bag or equipment.
    Stored,   ///< In a storage that stands on the raft.
    Mail,     ///< In the mail box.
    DeathBag, ///< In the death bag.
    Used, ///< It has served its turn: the blueprint is known, the chart's sea open, the part built in, the
          ///< door opened.
    Nowhere,
};

/// The items that a chest gives only once, each with the milestone named by its id that records its first
/// pick-up, and where each one is now. Works on the saved profile alone, so that it can judge a save file.
class StoryItems {
public:
    /// The milestones of the doors that take a key, so that a spent key counts as used.
    static constexpr std::string_view HOLD_OPENED = "hold_opened";
    static constexpr std::string_view LAIR_OPENED = "lair_opened";

    /// Every item with one-time loot, in the order of the design data.
    [[nodiscard]] static std::vector<const models::ItemModel*> List();
    /// The name of the milestone that its first pick-up records.
    [[nodiscard]] static std::string_view GetMilestone(const models::ItemModel& item);

    /// The first place that holds it, in the order of the enumeration.
    [[nodiscard]] static StoryItemPlace Locate(const records::Profile& profile,
                                               const models::ItemModel& item);
    [[nodiscard]] static StoryItemPlace Locate(const GameProfile& profile, const models::ItemModel& item);

    /// The items whose milestone is recorded but that are nowhere: each one strands the story.
    [[nodiscard]] static std::vector<const models::ItemModel*> FindLost(const records::Profile& profile);
    [[nodiscard]] static std::vector<const models::ItemModel*> FindLost(const GameProfile& profile);

    /// The items that the hero holds or stores with no milestone recorded: a quest that asks for a new one
    /// never counts it, and its chest gives it again.
    [[nodiscard]] static std::vector<const models::ItemModel*>
    FindUnrecorded(const records::Profile& profile);
    [[nodiscard]] static std::vector<const models::ItemModel*> FindUnrecorded(const GameProfile& profile);
};

} // namespace tide
