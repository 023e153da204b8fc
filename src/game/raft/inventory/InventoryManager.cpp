/*
 * Sits between the player's inventory gestures and the controllers that change the records. Loot
 * and discard requests arrive as hub messages and use requests as a global event, while moves are
 * called directly. Each change is delegated to `InventoryController` or `UseController`, and for
 * moves and discards listeners are told only after it has succeeded. Using an item takes a detour,
 * because a popup may have to ask first when a product would find no room. `Initialize` must run
 * before any of the events are heard, and `Dispose` undoes it.
 */
#include "game/raft/inventory/InventoryManager.h"

#include "game/data/rules/inventory/ItemSlotExtension.h"

#include "game/core/ErrorsHandler.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/messages/ItemMessages.h"
#include "game/data/rules/inventory/InventoryEventManager.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/raft/inventory/UseController.h"
#include "game/ui/popups/PopupsManager.h"

namespace tide {

using records::ItemInSlot;
using records::ItemSlot;

InventoryManager::InventoryManager(InventoryController& inventoryController, UseController& useController)
    : _inventoryController(inventoryController), _useController(useController) {}

// Hub subscriptions are undone through the tokens kept here, whereas the two event handlers are
// removed by naming the same object and method again. A handler added here therefore needs its
// counterpart in `Dispose`.
void InventoryManager::Initialize() {
    _tokens.push_back(MessageHub::Subscribe<FloatingLootGrabbed>({this, &InventoryManager::OnLootReceived}));
    _tokens.push_back(
        MessageHub::Subscribe<DiscardItemClicked>({this, &InventoryManager::OnDiscardItemClick}));
    GlobalEvents::Inventory().UseItem.Add({this, &InventoryManager::OnUseItemClicked});
    InventoryEventManager::OnItemInSlotWasUpdated().Add({this, &InventoryManager::OnItemInSlotWasUpdated});
}

void InventoryManager::Dispose() {
    MessageHub::Unsubscribe(_tokens);
    GlobalEvents::Inventory().UseItem.Remove({this, &InventoryManager::OnUseItemClicked});
    InventoryEventManager::OnItemInSlotWasUpdated().Remove({this, &InventoryManager::OnItemInSlotWasUpdated});
}

InventoryError InventoryManager::MoveItemToAnotherSlot(ItemSlot& from, ItemSlot& to) {
    // Both questions are asked before the move, so the answers describe the slots as the player
    // found them. One move can satisfy both, and then `BagUpdated` goes out before
    // `ItemWasEquipped`.
    const bool touchesBag = IsBagSlot(from) || IsBagSlot(to);
    const bool touchesEquipment =
        _inventoryController.IsEquippedSlot(from) || _inventoryController.IsEquippedSlot(to);
    const InventoryError result = _inventoryController.MoveItemToAnotherSlot(from, to);
    if (result == InventoryError::None && touchesBag) {
        MessageHub::Publish<BagUpdated>(this, &_inventoryController);
    }
    if (result == InventoryError::None && touchesEquipment) {
        MessageHub::Publish<ItemWasEquipped>(this, &_inventoryController);
    }
    return result;
}

void InventoryManager::UseItem(ItemInSlot& stack) {
    _useController.UseItem(stack);
}

bool InventoryManager::IsBagSlot(const ItemSlot& slot) const {
    return InventoryController::IsBagSlot(slot);
}

void InventoryManager::OnLootReceived(const FloatingLootGrabbed& message) {
    // The pick-up reduces the stack it is given, so it works on a clone and the count is taken
    // beforehand: with 5 offered and 2 left over, 3 are announced. The item is also read first,
    // since a stack picked up whole may no longer name it.
    const auto grabbed = ItemInSlotExtension::Clone(*message.content);
    const models::ItemModel* item = grabbed->GetItem();
    const int offered = grabbed->GetCount();
    const InventoryError result = _inventoryController.PickUpItem(*grabbed);
    if (const int placed = offered - grabbed->GetCount(); placed > 0) {
        GlobalEvents::General().NewFloatingItemWasReceived.Invoke(item, placed);
    }
    ErrorsHandler::LogError(this, result);
}

void InventoryManager::OnDiscardItemClick(const DiscardItemClicked& message) {
    if (!message.content) {
        return;
    }
    const InventoryError result = _inventoryController.RemoveItem(*message.content);
    // The equipped bag is refused while it holds anything, so a successful discard here means that
    // an empty bag went.
    if (result == InventoryError::None && IsBagSlot(*message.content)) {
        MessageHub::Publish<BagUpdated>(this, &_inventoryController);
    }
    ErrorsHandler::LogError(this, result);
}

void InventoryManager::OnUseItemClicked(const std::shared_ptr<ItemSlot>& slot) {
    if (slot) {
        TryToUseItem(*slot);
    }
}

void InventoryManager::TryToUseItem(const ItemSlot& slot) {
    // The callback may run only after the popup is answered, when the slot reference may no longer
    // be valid, so it keeps a share of the stack instead.
    UseAfterWarning(slot, {this, [this, kept = slot.GetItemInSlot().Share()] { UseItem(*kept); }});
}

void InventoryManager::UseAfterWarning(const ItemSlot& slot, const Callback<>& use) {
    if (const models::ItemActionRecycling* lost = FindLostProduct(slot)) {
        PopupsManager::ShowRecycleWarning(*lost, use);
    } else {
        use();
    }
}

/// What using the stack would leave behind with no room for it, if that is worth a warning. The last one of
/// a stack leaves its own slot free for what is left over, where that slot takes it.
const models::ItemActionRecycling* InventoryManager::FindLostProduct(const ItemSlot& slot) const {
    const ItemInSlot& stack = slot.GetItemInSlot();
    if (!ItemInSlotExtension::AnyItem(stack)) {
        return nullptr;
    }
    for (const models::ItemActionRecycling* action : ItemModelExtension::GetRecycleActions(stack.GetItem())) {
        // With no room elsewhere, a stack of 1 whose slot accepts the product gives no warning,
        // but a stack of 2 does, since 1 remains in the slot.
        const bool freesItsSlot =
            stack.GetCount() == 1 && ItemSlotExtension::CanAcceptItem(slot, action->item);
        if (action->warnRemoval && !freesItsSlot &&
            _inventoryController.GetAvailableSlotsForItem(action->item) == 0) {
            // The first product that qualifies is enough, so one use shows at most one warning.
            return action;
        }
    }
    return nullptr;
}

void InventoryManager::OnItemInSlotWasUpdated(const std::shared_ptr<ItemInSlot>& stack) {
    GlobalEvents::Inventory().ItemInSlotUpdated.Invoke(stack);
}

} // namespace tide
