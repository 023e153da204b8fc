/*
 * Turns loot selections and fishing requests into actions. One listener checks that the hero may
 * act, has a hook and can pay before it hands the pick to the hook manager; the other passes the
 * loot straight to its handler. Both hear the same selection event, each between its OnEnable and
 * OnDisable, so with both enabled one selection would set off both. Separately, a detector sphere
 * takes its radius from the hook's data.
 */
#include "game/sea/hook/LootListeners.h"

#include "engine/inject/Container.h"
#include "engine/physics/Collider.h"
#include "game/core/events/UiEvents.h"
#include "game/core/messages/PlayerActionMessages.h"
#include "game/data/models/WindowType.h"
#include "game/data/models/items/ItemActions.h"
#include "game/player/PlayerInteractionMonitor.h"
#include "game/player/picking/Handlers.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/sea/fishing/FishingManager.h"
#include "game/sea/hook/HookManager.h"

namespace tide {

void PlayerActionsListener::Construct(Container& container) {
    _monitor = container.Resolve<PlayerInteractionMonitor>();
    _inventoryController = container.Resolve<InventoryController>();
}

void PlayerActionsListener::OnCreate() {
    // Inactive nodes are searched too, since the hook manager's node may be off until the hooking
    // state is entered.
    _hookManager = GetComponentInChildren<HookManager>(Search::IncludeInactive);
    _fishingManager = GetComponentInChildren<FishingManager>(Search::IncludeInactive);
}

void PlayerActionsListener::OnEnable() {
    GlobalEvents::Inventory().FloatingLootSelected.Add({this, &PlayerActionsListener::OnLootSelected});
    _token = MessageHub::Subscribe<StartFishingRequested>({this, &PlayerActionsListener::OnFishingRequested});
}

void PlayerActionsListener::OnDisable() {
    GlobalEvents::Inventory().FloatingLootSelected.Remove({this, &PlayerActionsListener::OnLootSelected});
    _token.Dispose();
}

void PlayerActionsListener::OnLootSelected(const FloatingLootSelectedPayload& payload) {
    if (!_monitor->CanInteract() || !InventoryController::HOOK_ITEM()) {
        return;
    }
    const models::Ingredient* cost = InventoryController::GetActionCost(InventoryController::HOOK_ITEM());
    // No cost entry means the throw is free; too little of the resource opens the window and
    // leaves the hook manager untouched.
    if (!cost || _inventoryController->IsResourceEnough(*cost)) {
        _hookManager->OnObjectPicked(payload);
    } else {
        GlobalEvents::Ui().OpenWindow.Invoke(WindowType::NoEnergy, {});
    }
}

void PlayerActionsListener::OnFishingRequested() {
    if (_monitor->CanFishing()) {
        _fishingManager->StartFishing();
    }
}

void TakeFloatingLootByHand::OnEnable() {
    GlobalEvents::Inventory().FloatingLootSelected.Add({this, &TakeFloatingLootByHand::Take});
}

void TakeFloatingLootByHand::OnDisable() {
    GlobalEvents::Inventory().FloatingLootSelected.Remove({this, &TakeFloatingLootByHand::Take});
}

void TakeFloatingLootByHand::Take(const FloatingLootSelectedPayload& payload) {
    if (payload.sceneNode) {
        handler->Handle(*payload.sceneNode);
    }
}

void HookingDetectorEnlarger::Construct(Container& container) {
    _inventoryController = container.Resolve<InventoryController>();
}

void HookingDetectorEnlarger::OnStart() {
    // Sets the radius outright instead of scaling it: a distance of 6 gives a radius of 6,
    // whatever the sphere had before.
    Ref(GetComponent<SphereCollider>())->SetRadius(_inventoryController->GetHookInfo().distance);
}

} // namespace tide
