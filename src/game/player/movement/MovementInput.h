#pragma once

#include "engine/scene/Component.h"
#include "game/core/toolkit/movement/Movement.h"
#include "game/player/input/MovementAxes.h"

#include <memory>

namespace tide {

class FloatVariable;
class MovementBehaviour;
class UpdateProcessHelper;

/// Turns the movement axes into a velocity along the ground, as the camera sees it. Any input at all gives
/// full speed.
class MovementInput final : public Object, public IMovementModifier {
public:
    explicit MovementInput(Container& container);

    void Init(FloatVariable& speed);
    /// Reads the axes afresh.
    void SetInput();
    /// Comes to rest until the axes are next read.
    void Clear();

    [[nodiscard]] Vec3 GetValue() const override { return _value; }
    /// Of unit length, or zero at rest.
    [[nodiscard]] Vec3 GetDirection() const { return _direction; }

private:
    Ref<SceneNode> _camera;
    MovementAxes _axes;
    Ref<FloatVariable> _speed;
    Vec3 _value;
    Vec3 _direction;
};

/// Lets the player's input move the hero at some speed while it is enabled.
class PlainMovementWithInputBeh final : public Component {
public:
    Link<FloatVariable> speed{this, "speed"};

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<MovementBehaviour> _movementBehaviour;
    Ref<MovementInput> _movementInput;
    std::shared_ptr<UpdateProcessHelper> _update;
};

} // namespace tide
