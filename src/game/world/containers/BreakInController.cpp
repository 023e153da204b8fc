/*
 * Runs a timed break-in that checks for the required item, waits, checks again, and only then uses
 * up one and calls back. If either check fails, the callback is not called.
 */
#include "game/world/containers/BreakInController.h"

#include "game/core/TimedRoutines.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/items/ItemModel.h"
#include "game/raft/inventory/InventoryController.h"

namespace tide {

void BreakInController::BreakIn(const std::string& requiredUnlockItem, float unlockDuration,
                                const Callback<>& doneCb) {
    const auto* item = DataEditor::GetModelByBexelId<models::ItemModel>(requiredUnlockItem);
    const auto slot = item ? _inventoryController.GetItemById(requiredUnlockItem) : nullptr;
    // An id that names no item model asks for nothing and passes. Otherwise the slot found at the
    // start must hold that item at both checks.
    const auto isEquipped = [item, slot] {
        return !item ||
               (slot && ItemSlotExtension::AnyItem(*slot) && slot->GetItemInSlot().GetItem() == item);
    };
    const auto finish = [this, item, isEquipped, doneCb] {
        if (!isEquipped()) {
            return;
        }
        // Taken before the callback runs, so that the callback finds the item already used up.
        if (item) {
            _inventoryController.TakeItems(item, 1);
        }
        doneCb();
    };
    if (isEquipped()) {
        TimedRoutines::Wait(unlockDuration, {this, finish});
    }
}

} // namespace tide
