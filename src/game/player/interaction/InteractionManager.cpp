/*
 * Runs an interaction from the message that starts it to the release of the monitor. The target is
 * checked, the tool changed and the monitor told, in that order; then the use and the finish are
 * each set on a delay of their own. Collision events come in by a second path and bring the tool
 * back from the hero's back when a target is left. Either delay may outlast `Dispose`, so the
 * delayed steps test the disposed flag before they touch the object or the outfit.
 */
#include "game/player/interaction/InteractionManager.h"

#include "engine/scene/SceneNode.h"
#include "game/core/ErrorsHandler.h"
#include "game/core/events/CollisionEvents.h"
#include "game/data/models/items/ItemEnums.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/rules/inventory/ItemSlotExtension.h"
#include "game/player/PlayerInteractionMonitor.h"
#include "game/player/outfit/Outfit.h"
#include "game/raft/inventory/InventoryController.h"

namespace tide {

namespace {

constexpr float NO_DELAY_SECONDS = 0.001f;

} // namespace

InteractionManager::InteractionManager(PlayerInteractionMonitor& monitor, Outfit& outfit,
                                       InventoryController& controller, Delay::Factory& delay)
    : _monitor(monitor), _outfit(outfit), _controller(controller), _delay(delay) {}

void InteractionManager::Initialize() {
    _token = MessageHub::Subscribe<InteractionStarted>({this, &InteractionManager::OnInteractionStarted});
    GlobalEvents::Collisions().IntersectionDetected.Add({this, &InteractionManager::OnIntersectionDetected});
}

void InteractionManager::Dispose() {
    _isDisposed = true;
    _token.Dispose();
    GlobalEvents::Collisions().IntersectionDetected.Remove(
        {this, &InteractionManager::OnIntersectionDetected});
}

void InteractionManager::OnInteractionStarted(const InteractionStarted& message) {
    const Ref<IInteractableObject> target = message.content.target;
    if (!target || !target->GetSceneNode().IsActiveInHierarchy() || _monitor.IsInteractionInProgress() ||
        target->CanInteract() != InventoryError::None) {
        return;
    }
    TakeToolFor(target->GetInteractionItemType());
    // The monitor must hear of the start before the delays are set: with no delay the finish runs
    // inside the next call, and would otherwise come first.
    _monitor.Interact(target->GetInteractionItemType());
    PlaneInteraction(message.content.config, target);
}

void InteractionManager::OnIntersectionDetected(const std::shared_ptr<CollisionEventArgs>& contact) {
    if (contact && !contact->onEnter) {
        _outfit.TakeToolFromBack();
    }
}

void InteractionManager::TakeToolFor(ItemType kind) {
    const auto tool = _controller.GetMiningItem(kind);
    if (!tool || !tool->GetItem()) {
        return;
    }
    const auto weaponSlot = _controller.GetEquippedSlotByType(SlotType::Weapon);
    const bool isArmed = weaponSlot && ItemSlotExtension::AnyItem(*weaponSlot);
    // With nothing in the weapon slot the tool goes straight to the hand. A weapon that is itself
    // the tool stays there; another must first go to the back, and if that move returns false the
    // hand is left as it is.
    if (!isArmed || (weaponSlot->GetItemInSlot().GetItem() != tool->GetItem() && _outfit.MoveToolToBack())) {
        _outfit.TakeTool(tool->GetItem()->assetName);
    }
}

void InteractionManager::PlaneInteraction(const Ref<InteractionConfig>& config,
                                          const Ref<IInteractableObject>& target) {
    RunAfter(config ? config->GetStartInteractionDelay() : 0, {this, [this, target] { Use(target); }});

    // The monitor owns the end, because it must be told even when the hero has left with his scene.
    const auto finish = [manager = Ref(this), &monitor = _monitor] {
        // While an object is still near, nothing is taken from the back here; the exit event does
        // that when he leaves.
        if (manager && !manager->_isDisposed && !monitor.IsInteractionObjectNear()) {
            manager->_outfit.TakeToolFromBack();
        }
        monitor.FinishInteract();
    };
    // Both delays count from the same moment: with 0.5 and 1.2 seconds the object is used at 0.5
    // and the hero freed at 1.2, not at 1.7.
    RunAfter(config ? config->GetStopInteractionDelay() : 0, {&_monitor, finish});
}

void InteractionManager::Use(const Ref<IInteractableObject>& target) {
    if (_isDisposed || !target) {
        return;
    }
    // Held by reference, since using it may destroy it; its memory lasts the frame.
    IInteractableObject& object = *target;
    if (const InventoryError result = object.Interact(); result == InventoryError::None) {
        InteractedWithObject.Invoke(object);
    } else {
        ErrorsHandler::LogError(this, result);
    }
}

void InteractionManager::RunAfter(float seconds, const Callback<>& action) const {
    if (seconds > NO_DELAY_SECONDS) {
        _delay.Create(seconds, action, ProcessFlag::Independent);
    } else {
        action();
    }
}

} // namespace tide
