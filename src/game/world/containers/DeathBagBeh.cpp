/*
 * Holds the hero's lost inventory in the world and hands it back when he interacts. The newest bag
 * registers itself in `currentBag` and removes the one before it. Both ways of collecting dress
 * the hero first and then put the rest away, and every change of the inventory is watched, so that
 * the bag goes once it is empty. `SetInventory` has to come before any of this, since a bag
 * without an inventory refuses to be collected.
 */
#include "game/world/containers/DeathBagBeh.h"

#include "engine/base/RunLocal.h"
#include "game/core/ErrorsHandler.h"
#include "game/core/events/UiEvents.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/ui/windows/PlainStorageInfo.h"

#include <algorithm>

namespace tide {

namespace {

constexpr const char* NAME = "DEATH_BAG";

RunLocal<Ref<DeathBagBeh>> currentBag;

} // namespace

DeathBagBeh* DeathBagBeh::FindCurrent() {
    DeathBagBeh* bag = currentBag->Get();
    // A removed bag may still be the registered one, so the flag decides whether it counts.
    return bag && bag->_isActive ? bag : nullptr;
}

void DeathBagBeh::OnCreate() {
    objectName = NAME;
    CollisionChecker::OnCreate();
    if (*currentBag) {
        (*currentBag)->RemoveBag(false);
    }
    *currentBag = this;
    _isActive = true;
}

void DeathBagBeh::SetInventory(records::Inventory& inventory) {
    _inventory = inventory.Share();
    _inventory->SubscribeForChanges({this, &DeathBagBeh::OnInventoryChanged});
    UpdateStatus();
}

void DeathBagBeh::OnInventoryChanged() {
    // Also runs while `DressHero` and `PickUpAll` are moving items, so the bag may be removed
    // before they are done.
    if (InventoryExtension::IsEmpty(*_inventory)) {
        RemoveBag(true);
    }
}

void DeathBagBeh::RemoveBag(bool closeWindow) {
    // Cleared before anything else, so that `FindCurrent` and `CanInteract` refuse the bag from
    // here on.
    _isActive = false;
    if (IsDestroyed()) {
        return;
    }
    // A bag replaced before it was given an inventory has nothing to unsubscribe from.
    if (_inventory) {
        _inventory->UnsubscribeFromChanges({this, &DeathBagBeh::OnInventoryChanged});
    }
    if (closeWindow) {
        GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
    }
    GetNode().Destroy();
}

InventoryError DeathBagBeh::CanInteract() const {
    return _isActive ? InventoryError::None : InventoryError::NotAvailable;
}

InventoryError DeathBagBeh::Interact() {
    if (!_isActive || !_inventory) {
        return InventoryError::NotAvailable;
    }
    DressHero();
    PickUpAll();
    if (InventoryExtension::IsEmpty(*_inventory)) {
        RemoveBag(true);
    } else {
        // What did not fit is left for the player to sort out in the storage window.
        GlobalEvents::Ui().OpenWindow.Invoke(WindowType::Storage, PlainStorageInfo{NAME, _inventory});
    }
    return CollisionChecker::Interact();
}

/// What the hero wore goes back on, the bag first, so that there is room for the rest, and what he has put on
/// since comes off. Without a worn bag the biggest one goes on, when the hero has none. Then the rest goes
/// back where it lay, where that is free.
void DeathBagBeh::DressHero() {
    const auto worn = _inventoryController->TakeWornFromDeathBag(*_inventory);
    const auto bagSlot = _inventoryController->GetEquippedSlotByType(SlotType::Bag);
    // A bag that the hero already wears keeps its place here; only an empty slot is filled.
    if (bagSlot && !ItemSlotExtension::AnyItem(*bagSlot)) {
        const auto wornBag = std::ranges::find_if(worn, [](const auto& slot) {
            return ItemModelExtension::HasBagAction(slot->GetItemInSlot().GetItem());
        });
        const auto bag = wornBag != worn.end() ? *wornBag : InventoryExtension::GetTheBiggestBag(*_inventory);
        if (bag) {
            _inventoryController->MoveItemToAnotherSlot(*bag, *bagSlot);
        }
    }
    _inventoryController->PutBackOn(worn);
    _inventoryController->PutBackWhereTheyLay(*_inventory);
}

void DeathBagBeh::PickUpAll() {
    // `PutAway` may change the inventory during the loop, so it walks the vector from `ToVector`
    // and not the slots themselves.
    for (const auto& slot : _inventory->GetItemSlots().ToVector()) {
        _inventoryController->PutAway(slot->GetItemInSlot());
    }
}

bool DeathBagBeh::AutoCollectAllItems() {
    if (!_inventory) {
        return false;
    }
    DressHero();
    PickUpAll();
    // Success does not remove the bag here; that is left to `OnInventoryChanged`. A bag that was
    // empty from the start also counts as collected.
    if (!InventoryExtension::IsEmpty(*_inventory)) {
        ErrorsHandler::LogError(this, InventoryError::InventoryIsFull);
        return false;
    }
    return true;
}

} // namespace tide
