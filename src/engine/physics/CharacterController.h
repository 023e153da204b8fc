#pragma once

#include "engine/physics/Collider.h"

namespace tide {

/// An upright capsule that walks: it slides along solid colliders, climbs steps and gentle slopes, and keeps
/// to the ground on the way down. It has no gravity of its own, and its node may be placed directly at any
/// time.
class CharacterController : public CapsuleCollider {
public:
    /// The highest ledge above its lowest point that it climbs, from the ground or while afloat.
    float stepOffset = 0.3f;
    /// The steepest slope that it walks up, in degrees.
    float slopeLimit = 45;

    /// The capsule starts out standing on its node.
    explicit CharacterController(float radius = 0.35f, float height = 1.8f)
        : CapsuleCollider(radius, height, {0, height / 2, 0}) {}

    /// Moves the node as far along `motion` as the world allows. Does nothing while disabled.
    void Move(Vec3 motion);

    /// Whether the last move ended on something to stand on.
    [[nodiscard]] bool IsGrounded() const { return _isGrounded; }
    /// How far the last move really went, over that frame's time.
    [[nodiscard]] Vec3 GetVelocity() const { return _velocity; }

    [[nodiscard]] Shape MakeShape() const override;

private:
    void OnDisable() override;
    /// One piece of a move: out of any overlap, across, then up or down.
    void MovePiece(Vec3 motion);

    Vec3 _velocity;
    bool _isGrounded = false;
};

} // namespace tide
