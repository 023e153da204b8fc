#include "game/player/camera/CameraMoveBeh.h"

#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/inject/Container.h"
#include "engine/render/Camera.h"
#include "game/core/InjectTag.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/raft/board/ConstructionModelExtension.h"

#include <algorithm>

namespace tide {

namespace {

constexpr float GLIDE_END_SPEED_SQ = 0.1f;

// How far the camera may go beyond half the largest raft's count of cells, toward -x and -z, and +x and +z.
constexpr float NEAR_MARGIN = 2;
constexpr float FAR_MARGIN = 12;

} // namespace

void CameraMoveBeh::Construct(Container& container) {
    _camera = container.Resolve<Camera>(InjectTag::Camera_Main).GetNode();
    _touchInputBeh = container.Resolve<TouchInputBeh>();
    _updater = container.ResolveShared<UpdateProcessHelper>();
}

void CameraMoveBeh::OnEnable() {
    _touchInputBeh->FingerDown.Add({this, &CameraMoveBeh::OnFingerDown});
    _touchInputBeh->FingerMove.Add({this, &CameraMoveBeh::OnFingerMove});
    _touchInputBeh->FingerUp.Add({this, &CameraMoveBeh::OnFingerUp});
}

void CameraMoveBeh::OnDisable() {
    _canMove = false;
    _updater->Stop();
    if (_touchInputBeh) {
        _touchInputBeh->FingerDown.Remove({this, &CameraMoveBeh::OnFingerDown});
        _touchInputBeh->FingerMove.Remove({this, &CameraMoveBeh::OnFingerMove});
        _touchInputBeh->FingerUp.Remove({this, &CameraMoveBeh::OnFingerUp});
    }
}

void CameraMoveBeh::OnFingerDown(TouchInputBeh&, const TouchInputBeh::Finger& finger) {
    _updater->Stop();
    _velocity = {};
    _prevPos = finger.screenPosition;
    _canMove = true;
}

void CameraMoveBeh::OnFingerMove(TouchInputBeh&, const TouchInputBeh::Finger& finger) {
    if (!_canMove) {
        return;
    }
    const Vec2 pixels = finger.screenPosition - std::exchange(_prevPos, finger.screenPosition);
    const Vec3 drag = _camera->GetForward() * pixels.y + _camera->GetRight() * pixels.x;
    if (Length(drag) < fingerMoveTolerance) {
        _velocity = Flattened(drag);
        return;
    }
    _velocity = Normalized(Flattened(drag)) * (-Length(drag) * speed / Canvas::GetScaleFactor());
    MoveCamera(Time::GetDelta());
}

void CameraMoveBeh::OnFingerUp() {
    if (std::exchange(_canMove, false)) {
        _updater->Start({this, &CameraMoveBeh::Glide}, ProcessFlag::Independent,
                        {this, [this] { return SqrLength(_velocity) < GLIDE_END_SPEED_SQ; }});
    }
}

void CameraMoveBeh::Glide(float dt) {
    _velocity *= decay;
    MoveCamera(dt);
}

void CameraMoveBeh::MoveCamera(float dt) const {
    const auto half = static_cast<float>(ConstructionModelExtension::GetRaftMaxSize() / 2);
    const auto limit = [half](float value) {
        return std::clamp(value, -half - NEAR_MARGIN, half + FAR_MARGIN);
    };
    const Vec3 position = _camera->GetPosition() + _velocity * dt;
    _camera->SetPosition({limit(position.x), position.y, limit(position.z)});
}

} // namespace tide
