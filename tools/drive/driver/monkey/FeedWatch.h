#pragma once

#include "engine/base/Object.h"
#include "engine/base/Value.h"
#include "engine/scene/Component.h"
#include "game/data/models/ModelsFwd.h"
#include "game/data/records/RecordsFwd.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tide {

class LootViewBeh;

/// Watches the pick-up feed: each line it brings in stands for an item that came, or found no room, while the
/// HUD was in sight, and still waited if the HUD went away since; or for what a purchase, a craft or a
/// workstation's claim gave behind its window, told once as the HUD comes back. A line of an earlier haul,
/// brought in by a later one, reads as the later one's. And what came while the HUD was in sight is told
/// before it goes away, the feed never standing still while lines are owed.
class FeedWatch final : public Object {
public:
    /// Follows the events of a new run, and forgets the last.
    void Follow();
    /// After each frame: a line that the feed has just brought in and that no pick-up since the HUD came back
    /// accounts for.
    [[nodiscard]] std::optional<std::string> FindUnaccountedLine();
    /// After each frame, once the lines have been read: the first line owed that the feed has not brought in
    /// while it stood still for longer than its lines take to come.
    [[nodiscard]] std::optional<std::string> FindLineNeverShown(double frameSeconds);

private:
    /// The texts of a line, as the feed writes them; no name for an item that found no room.
    struct Line {
        std::string count;
        std::string name;
        /// What was heard; its name is read as the line is shown, in the language of that moment.
        const models::ItemModel* item = nullptr;
    };

    void OnItemPickedUp(const models::ItemModel* item, int count);
    void OnItemNotPickedUp(const models::ItemModel* item, int count);
    /// A purchase opens its notice right after it gives.
    void OnWindowRequested(WindowType type, const Value& setup);
    /// Heard right after the product is given, by hand or from a workstation.
    void OnItemCrafted(const models::RecipeModel* recipe, int count);
    /// Heard right after the reward is given, by a Claim or by the quest itself.
    void OnQuestClaimed(const std::shared_ptr<records::QuestData>& quest, bool autoClaim);
    /// What the hidden feed did not hear of these items is told as the HUD comes back.
    void TellOnReturn(const std::function<bool(const models::ItemModel*)>& isGiven);
    void Owe(Line line);
    /// None while the entry has no texts to show.
    static std::optional<Line> ReadLine(const LootViewBeh& entry);
    /// Whether the line shown is one that the feed heard, and if so, no longer owes it.
    bool Settle(const Line& shown);
    void SettleHiddenLines();
    /// An entry that the feed took back into its pool while the HUD was away is a new line when it comes
    /// again.
    void ForgetReturnedEntries();

    std::vector<Line> _owed;    ///< Pick-ups the feed heard and has not shown yet.
    std::vector<Line> _unheard; ///< Pick-ups of this frame that the hidden feed did not hear.
    /// What purchases, crafts and claims gave behind their windows, owed as the HUD is back.
    std::vector<Line> _toldOnReturn;
    double _stillSeconds = 0;          ///< How long the feed has listened, owing lines, and brought in none.
    bool _hasBroughtIn = false;        ///< Whether a line came in at the last look.
    std::set<const Component*> _shown; ///< The feed's lines at the last look.
    /// Since the run was first followed: what the feed had heard before is not known, and is not judged.
    bool _wasHidden = false;
};

} // namespace tide
