#include "drive/driver/monkey/LeftoversWatch.h"

#include "drive/driver/monkey/Census.h"
#include "game/core/messages/ItemMessages.h"
#include "game/core/messages/MessageHub.h"
#include "game/data/models/items/ItemActions.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/records/Inventory.h"
#include "game/data/rules/inventory/ItemModelExtension.h"

#include <fmt/format.h>

namespace tide {

void LeftoversWatch::Follow() {
    _awaited.clear();
    _usedToken.Dispose();
    _usedToken = MessageHub::Subscribe<ItemWasUsed>({this, &LeftoversWatch::OnItemUsed});
}

/// Heard before the leftovers are picked up.
void LeftoversWatch::OnItemUsed(const ItemWasUsed& message) {
    const models::ItemModel* used = message.content ? message.content->GetItem() : nullptr;
    if (!used) {
        return;
    }
    for (const models::ItemActionRecycling* action : ItemModelExtension::GetRecycleActions(used)) {
        if (action->item) {
            _awaited.push_back(
                {used, action->item, Census::OfEverything().Get(action->item), action->count.min});
        }
    }
}

std::optional<std::string> LeftoversWatch::FindLost() {
    std::optional<std::string> lost;
    for (const Leftover& leftover : std::exchange(_awaited, {})) {
        const int brought = Census::OfEverything().Get(leftover.item) - leftover.countBefore;
        if (brought < leftover.yield && !lost) {
            lost = fmt::format("using {} lost {} {}", DescribeItem(leftover.used), leftover.yield - brought,
                               DescribeItem(leftover.item));
        }
    }
    return lost;
}

} // namespace tide
