#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/core/processes/Process.h"

namespace tide {

class SceneNode;

/// Moves a node straight toward a point, at units a second. It stops short, within the square root of one
/// step, and fails when the node is gone.
class MoveToProcess : public Process {
public:
    struct Factory : Object {
        [[nodiscard]] std::shared_ptr<MoveToProcess> Create(Vec3 destination, float speed,
                                                            Ref<SceneNode> nodeToMove) const;
    };

    MoveToProcess(Vec3 destination, float speed, Ref<SceneNode> nodeToMove)
        : _destination(destination), _speed(speed), _nodeToMove(nodeToMove) {}

    /// Of the last step taken.
    [[nodiscard]] Vec3 GetVelocity() const { return _velocity; }
    [[nodiscard]] Vec3 GetDestination() const { return _destination; }
    void SetDestination(Vec3 destination) { _destination = destination; }

protected:
    void Update(float dt) override;

private:
    Vec3 _destination;
    float _speed;
    Ref<SceneNode> _nodeToMove;
    Vec3 _velocity;
};

/// Moves a node a distance along the way it faces at the start; backward when the distance is negative.
class MoveByProcess final : public MoveToProcess {
public:
    struct Factory : Object {
        [[nodiscard]] std::shared_ptr<MoveByProcess> Create(float distance, float speed,
                                                            SceneNode& nodeToMove) const;
    };

    MoveByProcess(float distance, float speed, SceneNode& nodeToMove);
};

/// Moves a node after another, and fails when either is gone.
class MoveToTargetProcess final : public MoveToProcess {
public:
    struct Factory : Object {
        [[nodiscard]] std::shared_ptr<MoveToTargetProcess> Create(SceneNode& target, float speed,
                                                                  SceneNode& nodeToMove) const;
    };

    MoveToTargetProcess(SceneNode& target, float speed, SceneNode& nodeToMove);

private:
    void Update(float dt) override;

    Ref<SceneNode> _target;
};

} // namespace tide
