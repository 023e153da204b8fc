#pragma once

#include "engine/scene/Component.h"
#include "game/core/toolkit/FloatVariable.h"
#include "game/core/toolkit/movement/Movement.h"

#include <optional>

namespace tide {

class MovementBehaviour;

/// A velocity that is an input direction times a shared speed.
class PlainMovement : public Object, public IMovementModifier {
public:
    explicit PlainMovement(FloatVariable& speed) : _speed(speed) {}

    void SetInput(Vec3 input) { _value = input * _speed->GetValue(); }
    [[nodiscard]] Vec3 GetValue() const override { return _value; }

private:
    Ref<FloatVariable> _speed;
    Vec3 _value;
};

/// Lets a `PlainMovement` move the character while this component is enabled.
class PlainMoveBeh : public Component {
public:
    Link<FloatVariable> speed{this, "speed"};

    PlainMovement& GetPlainMovement();

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    std::optional<PlainMovement> _plainMovement;
    Ref<MovementBehaviour> _movementBehaviour;
};

} // namespace tide
