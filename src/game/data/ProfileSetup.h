#pragma once

#include "game/data/records/RecordsFwd.h"

#include <string_view>

namespace tide {

/// Makes a profile playable, whether it is brand new or comes from an older game.
class ProfileSetup {
public:
    static constexpr int NEW_PROFILE_VERSION = 2; ///< Straight from the default text.
    static constexpr int OLD_PROFILE_VERSION = 3; ///< Filled, and played.

    /// What a first game starts from.
    [[nodiscard]] static std::string_view GetDefaultText();

    /// Gives a new profile the start settings of the game configuration; leaves any other alone.
    static void FillNewProfile(records::Profile& profile);

    /// Adds what every profile must have: all statuses, an energy slot, its locations and a level.
    static void Validate(records::Profile& profile);

    /// Gives an empty raft its first four cells.
    static void CreateInitialRaft(records::Raft& raft);
};

} // namespace tide
