#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "game/core/processes/Process.h"

namespace tide {

class SceneNode;

/// Flies a node along a thrown arc, nose first, and calls back when it has fallen to a height. It fails when
/// the node is gone.
class BallisticMotionProcess final : public Process {
public:
    struct Factory : Object {
        [[nodiscard]] std::shared_ptr<BallisticMotionProcess> Create(Vec3 startPosition, Vec3 impulse,
                                                                     float gravity, SceneNode& nodeToMove,
                                                                     Callback<> callback = {},
                                                                     float minYToStop = 0) const;
    };

    /// A positive `gravity` pulls down.
    BallisticMotionProcess(Vec3 startPosition, Vec3 impulse, float gravity, SceneNode& nodeToMove,
                           Callback<> callback, float minYToStop);

private:
    void Update(float dt) override;
    [[nodiscard]] Vec3 PlaceAt(double time) const;
    /// When the arc comes down through the height it stops at.
    [[nodiscard]] double FindLandingTime() const;

    Vec3 _startPos;
    Vec3 _impulse;
    Vec3 _accel;
    Vec3 _lastPos;
    Ref<SceneNode> _nodeToMove;
    Callback<> _callback;
    float _minYToStop;
    double _time = 0;
};

} // namespace tide
