/*
 * Adds a single velocity modifier to the character's movement on enabling and removes it on
 * disabling.
 */
#include "game/core/toolkit/movement/PlainMovement.h"

#include "engine/inject/Container.h"
#include "game/core/toolkit/movement/MovementBehaviour.h"

namespace tide {

PlainMovement& PlainMoveBeh::GetPlainMovement() {
    // Made on first request, so callers can have it before this component is enabled. Later calls
    // return the same object, which removal by address relies on.
    return _plainMovement ? *_plainMovement : _plainMovement.emplace(*speed);
}

void PlainMoveBeh::Construct(Container& container) {
    _movementBehaviour = container.Resolve<MovementBehaviour>();
}

void PlainMoveBeh::OnEnable() {
    _movementBehaviour->AddModifier(GetPlainMovement());
}

void PlainMoveBeh::OnDisable() {
    _movementBehaviour->RemoveModifier(GetPlainMovement());
}

} // namespace tide
