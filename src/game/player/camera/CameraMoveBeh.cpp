#include "game/player/camera/CameraMoveBeh.h"

#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/inject/Container.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "game/core/InjectTag.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/raft/GameRaft.h"
#include "game/raft/board/Board.h"
#include "game/raft/board/ConstructionModelExtension.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tide {

namespace {

constexpr float GLIDE_END_SPEED_SQ = 0.1f;

/// How far past the edge of the largest raft the middle of the view may go, in world units.
constexpr float MARGIN = 1;

/// Over how many frames the camera frames the marks, while the panels around the room settle.
constexpr int FRAMING_FRAMES = 3;

/// Pixels by which the point in sight may seem to stray as the camera moves along the screen.
constexpr float TOLERANCE = 0.5f;

/// How fast the camera brings the point in sight inside the margins: the share of the way left after a
/// second is e to the minus this.
constexpr float SIGHT_SLIDE_RATE = 15;
/// A camera that goes less than this share of a step of its slide is held back, and slides no further.
constexpr float HELD_BACK_SHARE = 0.5f;

/// World units a second by which the camera follows a finger, for each canvas unit that the finger stands
/// beyond the room.
constexpr float FOLLOW_SPEED = 0.025f;

} // namespace

void CameraMoveBeh::Construct(Container& container) {
    _lens = container.Resolve<Camera>(InjectTag::Camera_Main);
    _camera = _lens->GetNode();
    _touchInputBeh = container.Resolve<TouchInputBeh>();
    _updater = container.ResolveShared<UpdateProcessHelper>();
    _gameRaft = container.TryResolve<GameRaft>();
}

void CameraMoveBeh::FrameSoon() {
    _framesToFrame = FRAMING_FRAMES;
}

void CameraMoveBeh::Follow(Vec2 beyond, float dt) {
    const Vec3 way = Flattened(_camera->GetForward() * beyond.y + _camera->GetRight() * beyond.x);
    MoveCamera(Normalized(way) * (Length(beyond) * FOLLOW_SPEED * dt), sightMargin);
}

void CameraMoveBeh::OnEnable() {
    _touchInputBeh->FingerDown.Add({this, &CameraMoveBeh::OnFingerDown});
    _touchInputBeh->FingerMove.Add({this, &CameraMoveBeh::OnFingerMove});
    _touchInputBeh->FingerUp.Add({this, &CameraMoveBeh::OnFingerUp});
    _touchInputBeh->FingerDownOnUi.Add({this, &CameraMoveBeh::OnFingerDownOnUi});
}

void CameraMoveBeh::OnDisable() {
    _canMove = false;
    _updater->Stop();
    if (_touchInputBeh) {
        _touchInputBeh->FingerDown.Remove({this, &CameraMoveBeh::OnFingerDown});
        _touchInputBeh->FingerMove.Remove({this, &CameraMoveBeh::OnFingerMove});
        _touchInputBeh->FingerUp.Remove({this, &CameraMoveBeh::OnFingerUp});
        _touchInputBeh->FingerDownOnUi.Remove({this, &CameraMoveBeh::OnFingerDownOnUi});
    }
}

void CameraMoveBeh::OnUpdate() {
    if (_framesToFrame > 0) {
        --_framesToFrame;
        Frame();
    }
    BringPointInSight(Time::GetDelta());
}

void CameraMoveBeh::BringPointInSight(float dt) {
    const std::optional<Sight> sight = keepInSight ? keepInSight() : std::nullopt;
    const void* thing = sight ? sight->thing : nullptr;
    if (std::exchange(_thingInSight, thing) != thing) {
        _isBringingInSight = thing != nullptr;
    }
    if (_isBringingInSight && !_canMove && sight) {
        _isBringingInSight = !SlideToward(sight->point, 1 - std::exp(-SIGHT_SLIDE_RATE * dt));
    }
}

void CameraMoveBeh::BringInSightAtOnce() {
    const std::optional<Sight> sight = keepInSight ? keepInSight() : std::nullopt;
    _thingInSight = sight ? sight->thing : nullptr;
    _isBringingInSight = sight && !SlideToward(sight->point, 1);
}

bool CameraMoveBeh::SlideToward(Vec3 point, float share) {
    const Vec3 screen = _lens->WorldToScreenPoint(point);
    if (screen.z <= 0) {
        return false;
    }
    const Rect room = FindSightRoom();
    const Vec2 inside = glm::clamp(Vec2(screen), room.GetMin(), room.GetMax());
    const Ray ray = _lens->ScreenPointToRay(inside);
    if (glm::distance(inside, Vec2(screen)) <= TOLERANCE || std::abs(ray.direction.y) < 1e-4f) {
        return true;
    }
    // Where the ray through the place inside meets the point's level is where the point must come to.
    const Vec3 there = ray.GetPoint((point.y - ray.origin.y) / ray.direction.y);
    // Never so far that the view leaves where the raft can take a piece: held back there, it goes no further.
    const Vec3 from = _camera->GetPosition();
    const Vec3 step = Flattened(point - there) * share;
    _camera->SetPosition(KeepInReach(sightMargin, from + step));
    return glm::distance(_camera->GetPosition(), from) < HELD_BACK_SHARE * Length(step);
}

void CameraMoveBeh::Frame() {
    if (!framed) {
        return;
    }
    std::vector<Vec3> all;
    std::vector<Vec3> asking;
    for (const auto& [place, asks] : framed()) {
        all.push_back(place);
        if (asks) {
            asking.push_back(place);
        }
    }
    if (!FrameAll(all) && !asking.empty() && !FrameAll(asking)) {
        // Too tall for the room: the marks nearest the store stand over it, the far ones toward the top bar.
        RaiseLowestToFloor(asking);
    }
    _camera->SetPosition(ClampToReach(_camera->GetPosition()));
}

void CameraMoveBeh::RaiseLowestToFloor(const std::vector<Vec3>& places) {
    const float floor = roomFloor * Canvas::GetScaleFactor();
    const auto lowest = std::ranges::min_element(
        places, {}, [&](const Vec3& place) { return _lens->WorldToScreenPoint(place).y; });
    const Vec3 screen = _lens->WorldToScreenPoint(*lowest);
    const Ray ray = _lens->ScreenPointToRay({screen.x, floor});
    if (screen.z <= 0 || screen.y >= floor || std::abs(ray.direction.y) < 1e-4f) {
        return;
    }
    // Where the ray through the floor meets the place's level is where the place must come to.
    const Vec3 there = ray.GetPoint((lowest->y - ray.origin.y) / ray.direction.y);
    _camera->SetPosition(_camera->GetPosition() + Flattened(*lowest - there));
}

bool CameraMoveBeh::FrameAll(const std::vector<Vec3>& places) {
    if (places.empty()) {
        return true;
    }
    const float scale = Canvas::GetScaleFactor();
    const Vec2 size = Screen::GetSize();
    const float floor = roomFloor * scale;
    const float ceiling = size.y - roomCeiling * scale;
    Vec3 low = places.front();
    Vec3 high = places.front();
    for (const Vec3& place : places) {
        low = glm::min(low, place);
        high = glm::max(high, place);
    }
    const Vec3 middle = (low + high) / 2.0f;
    const Ray ray = _lens->ScreenPointToRay({size.x / 2, (floor + ceiling) / 2});
    if (std::abs(ray.direction.y) < 1e-4f) {
        return false;
    }
    // Where the ray meets the level of the middle is where the middle must come to.
    const Vec3 there = ray.GetPoint((middle.y - ray.origin.y) / ray.direction.y);
    _camera->SetPosition(_camera->GetPosition() + Flattened(middle - there));
    return std::ranges::all_of(places, [&](const Vec3& place) {
        const Vec3 screen = _lens->WorldToScreenPoint(place);
        return screen.z > 0 && screen.y >= floor && screen.y <= ceiling && screen.x >= 0 &&
               screen.x <= size.x;
    });
}

void CameraMoveBeh::OnFingerDown(TouchInputBeh&, const TouchInputBeh::Finger& finger) {
    _isBringingInSight = false;
    _updater->Stop();
    _velocity = {};
    _prevPos = finger.screenPosition;
    _canMove = true;
}

void CameraMoveBeh::OnFingerMove(TouchInputBeh&, const TouchInputBeh::Finger& finger) {
    if (_canMove && isFingerTaken && isFingerTaken()) {
        _velocity = {};
        _prevPos = finger.screenPosition;
        return;
    }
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
    MoveCamera(_velocity * Time::GetDelta(), {});
}

void CameraMoveBeh::OnFingerDownOnUi(const std::vector<SceneNode*>&, Vec2) {
    // The buttons that follow the world glide with it, and slide with it as it brings a piece in sight: one
    // would slide from under the finger that taps it.
    _updater->Stop();
    _velocity = {};
    _isBringingInSight = false;
}

void CameraMoveBeh::OnFingerUp() {
    if (std::exchange(_canMove, false)) {
        _updater->Start({this, &CameraMoveBeh::Glide}, ProcessFlag::Independent,
                        {this, [this] { return SqrLength(_velocity) < GLIDE_END_SPEED_SQ; }});
    }
}

void CameraMoveBeh::Glide(float dt) {
    _velocity *= decay;
    MoveCamera(_velocity * dt, {});
}

void CameraMoveBeh::MoveCamera(Vec3 step, Vec2 margin) const {
    _camera->SetPosition(KeepInReach(margin, ClampToReach(_camera->GetPosition() + step)));
}

Vec3 CameraMoveBeh::ClampToReach(Vec3 position) const {
    const auto cells = static_cast<float>(ConstructionModelExtension::GetRaftMaxSize());
    const float reach = cells * ConstructionModelExtension::CELL_SIZE / 2 + MARGIN;
    // The limits hold for the point of the deck that it looks at: the camera itself stands well behind that.
    const Vec3 forward = _camera->GetForward();
    const Vec3 toDeck = forward.y < 0 ? Flattened(forward * (-position.y / forward.y)) : Vec3(0);
    const Vec3 focus = position + toDeck;
    return Vec3(std::clamp(focus.x, -reach, reach), focus.y, std::clamp(focus.z, -reach, reach)) - toDeck;
}

Vec3 CameraMoveBeh::KeepInReach(Vec2 margin, Vec3 to) const {
    const std::optional<Sight> sight = keepInSight ? keepInSight() : std::nullopt;
    const Vec2 outside = sight ? FindPointOutside(sight->point) : Vec2(0);
    const std::vector<Vec3> corners = FindReachCorners();
    const float stray = FindStrayFromReach(corners, margin);
    return GoAsFarAsAllowed(to, [&] {
        // No slack for the reach: what the view may see past it would grow by the slack, frame after frame.
        return (!sight ||
                glm::all(glm::lessThanEqual(FindPointOutside(sight->point), outside + TOLERANCE))) &&
               FindStrayFromReach(corners, margin) <= stray;
    });
}

Vec3 CameraMoveBeh::GoAsFarAsAllowed(Vec3 to, const std::function<bool()>& mayStandHere) const {
    const Vec3 from = _camera->GetPosition();
    const auto mayStandAt = [&](Vec3 place) {
        _camera->SetPosition(place);
        return mayStandHere();
    };
    Vec3 place = from;
    const Vec3 right = Flattened(_camera->GetRight());
    const Vec3 across = right * glm::dot(to - from, right) / std::max(SqrLength(right), 1e-6f);
    for (const Vec3 part : {across, to - from - across}) {
        float share = 1;
        constexpr int HALVINGS = 8;
        for (int halving = 0; halving <= HALVINGS && !mayStandAt(place + part * share); ++halving) {
            share = halving == HALVINGS ? 0 : share / 2;
        }
        place += part * share;
    }
    _camera->SetPosition(from);
    return place;
}

std::vector<Vec3> CameraMoveBeh::FindReachCorners() const {
    const std::optional<GameRaft::CellSpan> reach = _gameRaft ? _gameRaft->FindBuildingReach() : std::nullopt;
    if (!reach) {
        return {};
    }
    // From the middle of the outermost cells, out past their own half.
    constexpr float HALF = ConstructionModelExtension::CELL_SIZE / 2;
    const Vec3 least = ConstructionModelExtension::BoardToWorld(reach->least) - Vec3(HALF, 0, HALF);
    const Vec3 most = ConstructionModelExtension::BoardToWorld(reach->most) + Vec3(HALF, 0, HALF);
    return {least, {least.x, 0, most.z}, most, {most.x, 0, least.z}};
}

float CameraMoveBeh::FindStrayFromReach(const std::vector<Vec3>& corners, Vec2 margin) const {
    if (corners.empty()) {
        return 0;
    }
    const Vec2 size = Screen::GetSize();
    const Vec2 inset = glm::min(margin * Canvas::GetScaleFactor(), size / 2.0f);
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Vec3& corner : corners) {
        const Vec3 screen = _lens->WorldToScreenPoint(corner);
        if (screen.z <= 0) {
            return 0;
        }
        low = glm::min(low, Vec2(screen));
        high = glm::max(high, Vec2(screen));
    }
    float stray = 0;
    for (int axis = 0; axis < 2; ++axis) {
        const float roomLow = inset[axis];
        const float roomHigh = size[axis] - inset[axis];
        // A reach wider than the room covers it; a narrower one lies inside it.
        stray += high[axis] - low[axis] >= roomHigh - roomLow
                     ? std::max(low[axis] - roomLow, 0.0f) + std::max(roomHigh - high[axis], 0.0f)
                     : std::max(roomLow - low[axis], 0.0f) + std::max(high[axis] - roomHigh, 0.0f);
    }
    return stray;
}

Vec2 CameraMoveBeh::FindPointOutside(Vec3 point) const {
    const Vec3 screen = _lens->WorldToScreenPoint(point);
    if (screen.z <= 0) {
        return Screen::GetSize();
    }
    const Rect room = FindSightRoom();
    const Vec2 onScreen(screen);
    return glm::max(glm::max(room.GetMin() - onScreen, onScreen - room.GetMax()), Vec2(0));
}

Rect CameraMoveBeh::FindSightRoom() const {
    const Vec2 size = Screen::GetSize();
    const float scale = Canvas::GetScaleFactor();
    const Vec2 margin = glm::min(sightMargin * scale, size / 2.0f);
    // A floor so high that no room is left above it gives way to the middle of the screen.
    const float floor = std::min(std::max(margin.y, sightFloor * scale), size.y - margin.y);
    return Rect::FromCorners({margin.x, floor}, size - margin);
}

} // namespace tide
