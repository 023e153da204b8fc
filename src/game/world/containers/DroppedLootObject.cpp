/*
 * Gives the hero loot from a config, either when he interacts or, with `autoCollect`, as soon as
 * interaction becomes possible. Both ways go through `AutoCollectAllItems`, which marks the object
 * `Collected`, and then `LootWasUsed`, which takes the node out of the world. A failed pickup
 * leaves the state alone, so it can be tried again.
 */
#include "game/world/containers/DroppedLootObject.h"

#include "engine/base/Log.h"
#include "game/core/ErrorsHandler.h"
#include "game/core/scene/ColliderDisabler.h"
#include "game/data/models/ConfigAssets.h"
#include "game/raft/inventory/InventoryController.h"

namespace tide {

void DroppedLootObject::SetLoot(assets::ResourcesLootConfig* config) {
    lootConfig = config;
    // Makes an object that was already collected available again, with its new loot.
    SetState(SceneObjectState::Normal, false, true);
}

InventoryError DroppedLootObject::CanInteract() const {
    return GetState() == SceneObjectState::Collected ? InventoryError::AlreadyUsed : InventoryError::None;
}

InventoryError DroppedLootObject::Interact() {
    if (const InventoryError refusal = CanInteract(); refusal != InventoryError::None) {
        return refusal;
    }
    if (AutoCollectAllItems()) {
        LootWasUsed();
    }
    return CollisionChecker::Interact();
}

void DroppedLootObject::SetCanInteract(bool canInteract) {
    CollisionChecker::SetCanInteract(canInteract);
    if (canInteract && autoCollect && AutoCollectAllItems()) {
        LootWasUsed();
    }
}

bool DroppedLootObject::AutoCollectAllItems() {
    // Interaction may be enabled again before the node is switched off, and the loot must not be
    // given twice.
    if (GetState() == SceneObjectState::Collected) {
        return false;
    }
    if (!lootConfig || !lootConfig->GetLoot()) {
        Log::Error("No Loot");
        return false;
    }
    // Taken whole or left lying whole, so that nothing of it is lost to full pockets.
    const InventoryError result = _inventoryController->PickUpLootWhole(*lootConfig->GetLoot());
    // A partial pickup counts as taken: were the object to stay, the items already handed over
    // could be had again.
    if (result != InventoryError::None && result != InventoryError::InventoryIsFullButPickedUpSomeItems) {
        ErrorsHandler::LogError(this, result);
        return false;
    }
    SetState(SceneObjectState::Collected, true);
    return true;
}

void DroppedLootObject::LootWasUsed() {
    // The change of state has already sent the collider on its way, but with nobody to call back.
    ColliderDisabler::Enable(_collider);
    // The node is switched off only in the callback, once the collider has been dealt with.
    ColliderDisabler::Disable(*_collider, {this, [this] { GetNode().SetActive(false); }});
}

std::string DroppedLootObject::GetLootConfigId() const {
    return lootConfig ? lootConfig->GetId() : "";
}

void DroppedLootObject::OverrideLoot(assets::ResourcesLootConfig* newLoot) {
    // Unlike `SetLoot`, this leaves the state as it is, so a collected object stays collected.
    lootConfig = newLoot;
}

} // namespace tide
