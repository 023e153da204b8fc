/*
 * Lets states react to the interface, to movement and to game-wide events. The window and velocity
 * conditions read their source at each poll, whereas the loot, mode and attack conditions
 * subscribe and keep the result in _isMet until it is asked for.
 */
#include "game/sea/enemies/conditions/GameConditions.h"

#include "engine/inject/Container.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/messages/CombatMessages.h"
#include "game/core/messages/ItemMessages.h"
#include "game/core/toolkit/movement/MovementBehaviour.h"
#include "game/ui/GUIManager.h"

#include <cmath>

namespace tide {

bool AnyWndOpenedCondition::IsMet() {
    return _guiManager->IsAnyWindowOpen() == shouldBeOpen;
}

void AnyWndOpenedCondition::Construct(Container& container) {
    _guiManager = container.Resolve<GUIManager>();
}

bool VelocityTransitionCondition::IsMet() {
    // The sign is dropped, so -3 along the axis compares as 3. The enum's value is used directly
    // as the index into the vector, so the two must keep the same order.
    const float speed = std::abs(_movementBehaviour->GetVelocity()[static_cast<int>(vectorComponent)]);
    return Comparator::Compare(valueComparision, speed, value);
}

void VelocityTransitionCondition::Construct(Container& container) {
    _movementBehaviour = container.Resolve<MovementBehaviour>();
}

void FloatingLootTakenCondition::OnCreate() {
    // Subscribed at creation and not at enabling, so loot taken before the state begins still
    // counts.
    _token = MessageHub::Subscribe<FloatingLootGrabbed>({this, &FloatingLootTakenCondition::Latch});
}

void PlayModeSelectedCondition::OnEnable() {
    // Each change overwrites the answer, so moving on to another mode before the poll clears a
    // match. OnDisable has to name the same object and method to remove this handler.
    GlobalEvents::General().GameModeChanged.Add({this, &PlayModeSelectedCondition::OnGameModeChanged});
}

void PlayModeSelectedCondition::OnDisable() {
    GlobalEvents::General().GameModeChanged.Remove({this, &PlayModeSelectedCondition::OnGameModeChanged});
}

void PlayerAttackCondition::OnEnable() {
    _token = MessageHub::Subscribe<PlayerAttacked>({this, &PlayerAttackCondition::Latch});
}

} // namespace tide
