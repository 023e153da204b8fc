#include "game/core/processes/BallisticMotionProcess.h"

#include "engine/scene/SceneNode.h"

#include <algorithm>
#include <cmath>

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
    const double before = _time;
    _time += dt;
    const bool hasFallen = PlaceAt(_time).y <= _minYToStop;
    // A long frame would carry the node on beyond where the arc meets the height, as far below it as it falls
    // in that frame: it lands where the arc comes down to the height, however slowly the frames come.
    if (hasFallen) {
        _time = std::clamp(FindLandingTime(), before, _time);
    }
    const Vec3 position = PlaceAt(_time);
    _nodeToMove->SetPosition(position).LookAlong(position - _lastPos);
    _lastPos = position;
    if (hasFallen) {
        std::exchange(_callback, {})();
        Succeed();
    }
}

Vec3 BallisticMotionProcess::PlaceAt(double time) const {
    return _startPos + _impulse * static_cast<float>(time) + _accel * static_cast<float>(time * 0.5 * time);
}

double BallisticMotionProcess::FindLandingTime() const {
    // The later root of startY + impulseY t + accelY t^2 / 2 = minY, when the arc comes down through it.
    const double halfAccel = 0.5 * _accel.y;
    const double rise = _impulse.y;
    const double above = _startPos.y - _minYToStop;
    if (halfAccel == 0) {
        return rise < 0 ? -above / rise : _time;
    }
    const double discriminant = rise * rise - 4 * halfAccel * above;
    if (discriminant < 0) {
        return _time;
    }
    return std::max((-rise + std::sqrt(discriminant)) / (2 * halfAccel),
                    (-rise - std::sqrt(discriminant)) / (2 * halfAccel));
}

} // namespace tide
