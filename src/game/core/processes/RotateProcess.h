#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/core/processes/Process.h"

namespace tide {

class SceneNode;

/// Turns a node to face along a direction. Unless infinite it succeeds within about 16 degrees of it; it
/// also succeeds when the node is gone.
class RotateProcess final : public Process {
public:
    struct Factory : Object {
        [[nodiscard]] std::shared_ptr<RotateProcess>
        Create(Vec3 direction, SceneNode& node, float degreesPerSecond, bool isInfinite = false) const;
    };

    RotateProcess(Vec3 direction, SceneNode& node, float degreesPerSecond, bool isInfinite);

    /// A zero direction keeps the node's present rotation.
    void SetDirection(Vec3 direction);

private:
    void Update(float dt) override;

    Ref<SceneNode> _node;
    float _degreesPerSecond;
    Quat _targetRotation;
    bool _isInfinite;
};

} // namespace tide
