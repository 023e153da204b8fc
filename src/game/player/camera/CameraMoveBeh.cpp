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

/// How far past the edge of the largest raft the middle of the view may go, in world units.
constexpr float MARGIN = 1;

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
    const auto cells = static_cast<float>(ConstructionModelExtension::GetRaftMaxSize());
    const float reach = cells * ConstructionModelExtension::CELL_SIZE / 2 + MARGIN;
    // The limits hold for the point of the deck that it looks at: the camera itself stands well behind that.
    const Vec3 position = _camera->GetPosition() + _velocity * dt;
    const Vec3 forward = _camera->GetForward();
    const Vec3 toDeck = forward.y < 0 ? Flattened(forward * (-position.y / forward.y)) : Vec3(0);
    const Vec3 focus = position + toDeck;
    _camera->SetPosition(
        Vec3(std::clamp(focus.x, -reach, reach), focus.y, std::clamp(focus.z, -reach, reach)) - toDeck);
}

} // namespace tide
