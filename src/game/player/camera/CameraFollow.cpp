/*
 * Glides a camera after a target by closing part of the gap each frame, at an offset fixed on
 * construction.
 */
#include "game/player/camera/CameraFollow.h"

#include "engine/base/Time.h"
#include "engine/inject/Container.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace tide {

namespace {

constexpr float ARRIVAL_DISTANCE_SQ = 0.1f;

} // namespace

CameraFollow::CameraFollow(const Settings& settings, const Ref<Camera>& camera)
    : _transform(camera->GetNode()), _offset(camera->GetNode().GetForward() * -settings.distance),
      _defaultSmoothSpeed(settings.smoothSpeed), _currSmoothSpeed(settings.smoothSpeed) {}

void CameraFollow::SetTarget(SceneNode* target, float timeToReachTarget) {
    if (target) {
        _target = target;
        // A time of 2 gives a speed of 0.5, so a frame of 0.02 s closes 1% of the gap left.
        _currSmoothSpeed = Approximately(timeToReachTarget, 0) ? _defaultSmoothSpeed : 1 / timeToReachTarget;
    }
}

void CameraFollow::Tick(float dt) {
    if (!_target) {
        return;
    }
    const Vec3 goal = _target->GetPosition();
    // The last look point is worked back from the camera's own position, so `_shift` must still
    // hold what the last frame added.
    const Vec3 focus = _transform->GetPosition() - _offset - _shift;
    const Vec3 lookPoint = Lerp(focus, goal, _currSmoothSpeed * dt);
    const Vec3 framed = _framing ? _framing(*_target, lookPoint, _offset) : Vec3(0);
    // The cap at 1 keeps a long frame from carrying the shift past its goal.
    _shift = Lerp(_shift, framed, std::min(_defaultSmoothSpeed * dt, 1.0f));
    _transform->SetPosition(lookPoint + _shift + _offset).LookAlong(-_offset);
    // Measures the gap before this frame's step; 0.1 squared units is a distance of about 0.32.
    if (SqrLength(goal - focus) <= ARRIVAL_DISTANCE_SQ) {
        _currSmoothSpeed = _defaultSmoothSpeed;
    }
}

void CameraFollowBeh::SetTarget(SceneNode* target, float timeToReachTarget) {
    if (target) {
        _target = target;
        _cameraFollow->SetTarget(target, timeToReachTarget);
    }
}

void CameraFollowBeh::Construct(Container& container) {
    _cameraFollow = container.Resolve<CameraFollow>();
}

void CameraFollowBeh::OnLateUpdate() {
    _cameraFollow->Tick(Time::GetDelta());
}

} // namespace tide
