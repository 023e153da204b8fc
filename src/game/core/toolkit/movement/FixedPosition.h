#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace tide {

/// Pins chosen axes of a node's world position, such as a shark's depth, whatever else moves the node.
class FixedPosition : public Component {
public:
    static constexpr float POSITION_LERP_SPEED = 3; ///< Units a second.

    std::array<bool, 3> fixedAxis{false, true, false};

    /// Glides from the previous target to the initial position plus `offset`.
    void SetGlobalOffset(Vec3 offset);

private:
    void OnCreate() override;
    /// Glides back from wherever the node has got to meanwhile.
    void OnEnable() override { _currentPosition = GetNode().GetPosition(); }
    void OnPhysicsStep() override;

    Vec3 _initialPosition;
    Vec3 _targetPosition;
    Vec3 _currentPosition;
};

} // namespace tide
