#include "game/core/processes/BallisticMotionProcess.h"

#include "engine/scene/SceneNode.h"

namespace tide {

std::shared_ptr<BallisticMotionProcess>
BallisticMotionProcess::Factory::Create(Vec3 startPosition, Vec3 impulse, float gravity,
                                        SceneNode& nodeToMove, Callback<> callback, float minYToStop) const {
    return std::make_shared<BallisticMotionProcess>(startPosition, impulse, gravity, nodeToMove,
                                                    std::move(callback), minYToStop);
}

BallisticMotionProcess::BallisticMotionProcess(Vec3 startPosition, Vec3 impulse, float gravity,
                                               SceneNode& nodeToMove, Callback<> callback, float minYToStop)
    : _startPos(startPosition), _impulse(impulse), _accel(axis::UP * -gravity),
      _lastPos(nodeToMove.GetPosition()), _nodeToMove(nodeToMove), _callback(std::move(callback)),
      _minYToStop(minYToStop) {}

void BallisticMotionProcess::Update(float dt) {
    if (!_nodeToMove) {
        Fail();
        return;
    }
    _time += dt;
    const Vec3 position =
        _startPos + _impulse * static_cast<float>(_time) + _accel * static_cast<float>(_time * 0.5 * _time);
    _nodeToMove->SetPosition(position).LookAlong(position - _lastPos);
    _lastPos = position;
    if (position.y <= _minYToStop) {
        std::exchange(_callback, {})();
        Succeed();
    }
}

} // namespace tide
