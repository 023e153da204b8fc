/*
 * Turns a node by a capped angle each tick toward a rotation that `SetDirection` works out
 * beforehand, so the direction may change during the turn. An infinite turn goes on holding the
 * node to that rotation after reaching it.
 */
#include "game/core/processes/RotateProcess.h"

#include "engine/scene/SceneNode.h"

#include <cmath>

namespace tide {

namespace {
/// How far from 1 the dot product of two rotations may be for them to count as the same.
constexpr float ALIGNMENT_TOLERANCE = 0.01f;
} // namespace

std::shared_ptr<RotateProcess> RotateProcess::Factory::Create(Vec3 direction, SceneNode& node,
                                                              float degreesPerSecond, bool isInfinite) const {
    return std::make_shared<RotateProcess>(direction, node, degreesPerSecond, isInfinite);
}

RotateProcess::RotateProcess(Vec3 direction, SceneNode& node, float degreesPerSecond, bool isInfinite)
    : _node(node), _degreesPerSecond(degreesPerSecond), _isInfinite(isInfinite) {
    SetDirection(direction);
}

void RotateProcess::SetDirection(Vec3 direction) {
    if (_node) {
        // Without a length there is no way to face, so the present rotation becomes the target,
        // and a finite turn ends on its first tick if nothing else turns the node.
        _targetRotation = Normalized(direction) == Vec3{} ? _node->GetRotation() : LookRotation(direction);
    }
}

void RotateProcess::Update(float dt) {
    if (!_node) {
        Succeed();
        return;
    }
    const Quat rotation = RotateTowards(_node->GetRotation(), _targetRotation, _degreesPerSecond * dt);
    _node->SetRotation(rotation);
    // A quaternion and its negative are the same rotation, hence the `abs`. The dot product is the
    // cosine of half the angle between them: 16 degrees gives 0.9903 and passes, 17 gives 0.9890
    // and does not.
    if (!_isInfinite && 1 - std::abs(glm::dot(rotation, _targetRotation)) < ALIGNMENT_TOLERANCE) {
        Succeed();
    }
}

} // namespace tide
