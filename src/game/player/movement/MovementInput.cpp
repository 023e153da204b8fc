/*
 * Turns the axes into a velocity and offers it to the movement while the component is enabled.
 * `Init` must come before the first `SetInput`, which reads the speed; from then on the updater
 * repeats the reading until the component is disabled.
 */
#include "game/player/movement/MovementInput.h"

#include "engine/inject/Container.h"
#include "engine/render/Camera.h"
#include "game/core/InjectTag.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/core/toolkit/FloatVariable.h"
#include "game/core/toolkit/movement/MovementBehaviour.h"

namespace tide {

MovementInput::MovementInput(Container& container)
    : _camera(container.Resolve<Camera>(InjectTag::Camera_Main).GetNode()), _axes(container) {}

void MovementInput::Init(FloatVariable& speed) {
    _speed = speed;
    // Reading at once keeps the hero from halting for a frame as one state hands him to the next.
    SetInput();
}

void MovementInput::SetInput() {
    const Vec2 input = _axes.Get();
    // Normalizing after flattening keeps a tilted camera from slowing the hero. With forward along
    // z and right along x, input (0.5, 0.5) gives about (0.71, 0, 0.71), and speed 4 makes that
    // (2.83, 0, 2.83).
    _direction = Normalized(Flattened(_camera->GetForward() * input.y + _camera->GetRight() * input.x));
    _value = _direction * _speed->GetValue();
}

void MovementInput::Clear() {
    _value = _direction = {};
}

void PlainMovementWithInputBeh::Construct(Container& container) {
    _movementBehaviour = container.Resolve<MovementBehaviour>();
    _movementInput = container.Resolve<MovementInput>();
    _update = container.ResolveShared<UpdateProcessHelper>();
}

void PlainMovementWithInputBeh::OnEnable() {
    _movementBehaviour->AddModifier(*_movementInput);
    _movementInput->Init(*speed);
    _update->Start({_movementInput.Get(), &MovementInput::SetInput}, ProcessFlag::Independent);
}

void PlainMovementWithInputBeh::OnDisable() {
    // Stopped before the clearing, since another reading would fill the value again.
    _update->Stop();
    _movementInput->Clear();
    _movementBehaviour->RemoveModifier(*_movementInput);
}

} // namespace tide
