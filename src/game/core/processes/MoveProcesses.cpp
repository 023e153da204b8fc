/*
 * Steps a node toward a point once a tick. The base class does the stepping, and the other two
 * only choose the point: one fixes it at construction from the node's position and facing, the
 * other takes it anew from its target before each step.
 */
#include "game/core/processes/MoveProcesses.h"

#include "engine/scene/SceneNode.h"

namespace tide {

std::shared_ptr<MoveToProcess> MoveToProcess::Factory::Create(Vec3 destination, float speed,
                                                              Ref<SceneNode> nodeToMove) const {
    return std::make_shared<MoveToProcess>(destination, speed, nodeToMove);
}

void MoveToProcess::Update(float dt) {
    if (!_nodeToMove) {
        Fail();
        return;
    }
    const Vec3 position = _nodeToMove->GetPosition();
    const Vec3 remaining = _destination - position;
    // The squared distance is held against the plain step. At speed 4 and a tick of 0.01 the step
    // is 0.04, so it succeeds within 0.2 of the point and leaves the node where it is.
    if (SqrLength(remaining) <= _speed * dt) {
        Succeed();
        return;
    }
    // With a step of zero or more, the check above has already ended a move that has no distance
    // left, so there is a direction to normalize.
    _velocity = Normalized(remaining) * _speed;
    _nodeToMove->SetPosition(position + _velocity * dt);
}

std::shared_ptr<MoveByProcess> MoveByProcess::Factory::Create(float distance, float speed,
                                                              SceneNode& nodeToMove) const {
    return std::make_shared<MoveByProcess>(distance, speed, nodeToMove);
}

MoveByProcess::MoveByProcess(float distance, float speed, SceneNode& nodeToMove)
    : MoveToProcess(nodeToMove.GetPosition() + nodeToMove.GetForward() * distance, speed, nodeToMove) {}

std::shared_ptr<MoveToTargetProcess> MoveToTargetProcess::Factory::Create(SceneNode& target, float speed,
                                                                          SceneNode& nodeToMove) const {
    return std::make_shared<MoveToTargetProcess>(target, speed, nodeToMove);
}

MoveToTargetProcess::MoveToTargetProcess(SceneNode& target, float speed, SceneNode& nodeToMove)
    : MoveToProcess(target.GetPosition(), speed, nodeToMove), _target(target) {}

void MoveToTargetProcess::Update(float dt) {
    // Checked here because the target's position is read before the base step, which looks only at
    // the node to move.
    if (!_target) {
        Fail();
        return;
    }
    SetDestination(_target->GetPosition());
    MoveToProcess::Update(dt);
}

} // namespace tide
