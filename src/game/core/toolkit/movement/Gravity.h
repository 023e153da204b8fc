#pragma once

#include "game/core/toolkit/movement/DelayedSubscriber.h"
#include "game/core/toolkit/movement/Movement.h"

#include <optional>

namespace tide {

class MovementBehaviour;
class UpdateProcessHelper;

/// A character's fall, and the slight press that keeps it on the ground.
class Gravity : public Object, public IMovementModifier {
public:
    /// `magnitude` is the acceleration along y, so it is negative.
    Gravity(CharacterController& characterController, float magnitude);

    void Tick(float deltaTime);
    [[nodiscard]] Vec3 GetValue() const override { return _value; }

private:
    Ref<CharacterController> _characterController;
    float _magnitude;
    float _yVelocity = 0;
    Vec3 _value;
};

/// Makes the character fall while this component is enabled.
class GravityBehaviour : public DelayedSubscriber {
private:
    void Construct(Container& container) override;
    bool OnSubscribe() override;
    void OnUnsubscribe() override;
    void Tick();

    Ref<MovementBehaviour> _movementBehaviour;
    std::shared_ptr<UpdateProcessHelper> _update;
    std::optional<Gravity> _gravity;
};

} // namespace tide
