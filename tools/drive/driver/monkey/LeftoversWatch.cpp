/*
 * Checks after each frame that an item's use brought the leftovers it should, unless a warning
 * came first. A window opening with the leftover warning sets a flag, and the next use takes it
 * down and is excused. An unexcused use records how many of each leftover there were, and
 * FindLostUnwarned counts again once they should have arrived.
 */
#include "drive/driver/monkey/LeftoversWatch.h"

#include "drive/driver/monkey/Census.h"
#include "engine/scene/Scenes.h"
#include "game/core/events/PopupConfigArgs.h"
#include "game/core/events/UiEvents.h"
#include "game/core/messages/ItemMessages.h"
#include "game/core/messages/MessageHub.h"
#include "game/data/models/items/ItemActions.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/records/Inventory.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/ui/popups/PopupsManager.h"

#include <fmt/format.h>

namespace tide {

namespace {

// The warning is known by its config being the very one that the popups manager holds, so any
// other popup, or a window opened without such arguments, is not taken for it.
bool IsLeftoverWarning(const Value& setup) {
    const auto* args = setup.As<const PopupConfigArgs>();
    const auto* popups = Scenes::FindComponent<PopupsManager>();
    return args && popups && args->config && args->config.Get() == popups->recycleWarning.Get();
}

} // namespace

void LeftoversWatch::Follow() {
    _isWarned = false;
    _unwarned.clear();
    GlobalEvents::Ui().OpenWindow.AddUnique({this, &LeftoversWatch::OnWindowOpening});
    _usedToken.Dispose();
    _usedToken = MessageHub::Subscribe<ItemWasUsed>({this, &LeftoversWatch::OnItemUsed});
}

void LeftoversWatch::OnWindowOpening(WindowType, const Value& setup) {
    // Once set, the flag stays through other windows that open before the use.
    _isWarned = _isWarned || IsLeftoverWarning(setup);
}

/// Heard before the leftovers are picked up.
void LeftoversWatch::OnItemUsed(const ItemWasUsed& message) {
    const models::ItemModel* used = message.content ? message.content->GetItem() : nullptr;
    // The flag is taken down even when the message names no item, so one warning excuses one use.
    if (std::exchange(_isWarned, false) || !used) {
        return;
    }
    for (const models::ItemActionRecycling* action : ItemModelExtension::GetRecycleActions(used)) {
        if (action->warnRemoval && action->item) {
            // The count is taken now, while the leftovers have yet to arrive, and the least yield
            // is expected, so that a use with a varying yield is not blamed for a low one.
            _unwarned.push_back(
                {used, action->item, Census::OfEverything().Get(action->item), action->count.min});
        }
    }
}

std::optional<std::string> LeftoversWatch::FindLostUnwarned() {
    std::optional<std::string> lost;
    for (const Leftover& leftover : std::exchange(_unwarned, {})) {
        // With 5 before, 6 now and a yield of 2, only 1 was brought and 1 is told as lost.
        const int brought = Census::OfEverything().Get(leftover.item) - leftover.countBefore;
        // Only the first loss is told; the list was emptied above, so the others are not kept for
        // the next frame.
        if (brought < leftover.yield && !lost) {
            lost = fmt::format("using {} lost {} {}", DescribeItem(leftover.used), leftover.yield - brought,
                               DescribeItem(leftover.item));
        }
    }
    return lost;
}

} // namespace tide
