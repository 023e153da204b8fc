/*
 * Sums the velocities of the registered modifiers at each tick and moves the controller by that
 * sum times the elapsed time.
 */
#include "game/core/toolkit/movement/Movement.h"

#include "engine/physics/CharacterController.h"

#include <algorithm>

namespace tide {

Movement::Movement(CharacterController& controller) : _controller(controller) {}

void Movement::Tick(float deltaTime) {
    // Cleared first, because modifiers give whole velocities and not changes since the last tick.
    _movement = {};
    for (const Ref<IMovementModifier>& modifier : _modifiers) {
        if (modifier) {
            _movement += modifier->GetValue();
        }
    }
    _controller->Move(_movement * deltaTime);
}

void Movement::AddModifier(IMovementModifier& modifier) {
    _modifiers.emplace_back(modifier);
}

void Movement::RemoveModifier(IMovementModifier& modifier) {
    const auto first = std::ranges::find(_modifiers, &modifier, &Ref<IMovementModifier>::Get);
    if (first != _modifiers.end()) {
        // Only the first match goes, so a modifier that was added twice needs two removals.
        _modifiers.erase(first);
    }
}

} // namespace tide
