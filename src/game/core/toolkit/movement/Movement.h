#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <vector>

namespace tide {

class CharacterController;

/// One share of a character's velocity. Whatever implements it is an `Object`.
class IMovementModifier {
public:
    virtual ~IMovementModifier() = default;

    /// Units a second.
    [[nodiscard]] virtual Vec3 GetValue() const = 0;
};

/// Moves a character controller by the sum of its modifiers.
class Movement : public Object {
public:
    explicit Movement(CharacterController& controller);

    void Tick(float deltaTime);

    /// A modifier that is added twice counts twice.
    void AddModifier(IMovementModifier& modifier);
    void RemoveModifier(IMovementModifier& modifier);

    /// The sum at the last tick.
    [[nodiscard]] Vec3 GetVelocity() const { return _movement; }

private:
    Ref<CharacterController> _controller;
    std::vector<Ref<IMovementModifier>> _modifiers;
    Vec3 _movement;
};

} // namespace tide
