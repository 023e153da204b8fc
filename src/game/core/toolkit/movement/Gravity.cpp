#include "game/core/toolkit/movement/Gravity.h"

#include "engine/inject/Container.h"
#include "engine/physics/CharacterController.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/core/processes/WorldClock.h"
#include "game/core/toolkit/movement/MovementBehaviour.h"

namespace tide {

namespace {

/// Ten times the earth's, so that characters follow steps and slopes closely. Units a second squared.
constexpr float CHARACTER_GRAVITY = -9.81f * 10;
constexpr float GROUND_PRESS_SPEED = -0.1f;

} // namespace

Gravity::Gravity(CharacterController& characterController, float magnitude)
    : _characterController(characterController), _magnitude(magnitude) {}

void Gravity::Tick(float deltaTime) {
    _yVelocity += _magnitude * deltaTime;
    const bool isStanding = _characterController->IsGrounded() && _yVelocity < 0;
    if (isStanding) {
        _yVelocity = 0;
    }
    _value = {0, isStanding ? GROUND_PRESS_SPEED : _yVelocity, 0};
}

void GravityBehaviour::Construct(Container& container) {
    _movementBehaviour = container.Resolve<MovementBehaviour>();
    _update = container.ResolveShared<UpdateProcessHelper>();
    _gravity.emplace(container.Resolve<CharacterController>(), CHARACTER_GRAVITY);
    Subscribe();
}

bool GravityBehaviour::OnSubscribe() {
    if (_gravity) {
        _movementBehaviour->AddModifier(*_gravity);
        // It pauses with the movement that it feeds, or a pause in mid-air would store up the speed of one
        // long drop through the sea.
        _update->Start({this, &GravityBehaviour::Tick}, ProcessFlag::MainGameplay);
    }
    return _gravity.has_value();
}

void GravityBehaviour::OnUnsubscribe() {
    _movementBehaviour->RemoveModifier(*_gravity);
    _update->Stop();
}

void GravityBehaviour::Tick() {
    // The world's time, as the movement's.
    _gravity->Tick(WorldClock::GetDelta());
}

} // namespace tide
