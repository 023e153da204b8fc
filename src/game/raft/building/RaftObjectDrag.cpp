#include "game/raft/building/RaftObjectDrag.h"

#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/inject/Container.h"
#include "engine/scene/Screen.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/messages/ConstructionMessages.h"
#include "game/core/messages/UiMessages.h"
#include "game/player/picking/ObjectPicker.h"
#include "game/raft/GameRaft.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/raft/building/ConstructionBuildPositionHelper.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "platform/backend/BackendLocalization.h"

#include <algorithm>

namespace tide {

namespace {

/// How many times the finger's point goes further in, a cell at a time at most, for a wide piece at an edge.
constexpr int STEPS_INSIDE = 8;

/// Seconds that a finger rests beyond the margin before the view follows it, so that one that only passes by
/// on its way leaves the view where it is.
constexpr float FOLLOW_DELAY = 0.4f;

/// Whether the construction, sent to the anchor, stands over the cell.
bool StandsOver(const GameConstruction& construction, Vector2i anchor, Vector2i cell) {
    const auto& model = *construction.GetModel();
    const RotationType rotation = construction.GetRotation();
    return cell.x >= anchor.x && cell.x < anchor.x + ConstructionModelExtension::GetWidth(model, rotation) &&
           cell.y >= anchor.y && cell.y < anchor.y + ConstructionModelExtension::GetHeight(model, rotation);
}

} // namespace

void RaftObjectDrag::Move(GameConstructionBeh* beh, Vec2 pos) const {
    if (beh && beh->IsSelected()) {
        MoveFrom(*beh, KeepInside(pos));
    }
}

void RaftObjectDrag::MoveTapped(GameConstructionBeh* beh, Vec2 pos) const {
    if (!beh || !beh->IsSelected()) {
        return;
    }
    // The finger named the cell, which the margin would trade for its neighbour nearer the middle: the
    // construction stands over it, even cut by the screen's edge, and the view brings the rest in.
    const Vec2 point = glm::clamp(pos, Vec2(0), Screen::GetSize());
    const std::optional<Vec3> hit =
        _objectPicker->GetProjectionHitPoint(point, ConstructionBuildPositionHelper::RAY_LENGTH);
    if (!hit || !IsInReach(ConstructionModelExtension::WorldToBoard(*hit))) {
        // It stays, and the player hears why, as a greyed piece tapped says where it is moved.
        MessageHub::Publish<GameWarningMessage>(this, BackendLocalization::Get("BUILD_TAPPED_TOO_FAR"));
        return;
    }
    MoveFrom(*beh, point, ConstructionModelExtension::WorldToBoard(*hit));
    // What a tap too far said holds no more.
    MessageHub::Publish<GameWarningWithdrawn>(this, BackendLocalization::Get("BUILD_TAPPED_TOO_FAR"));
    // By an edge the view slides to it; low, where its widget would find no room below it, the view lifts it
    // at once, before the widget takes its side of it.
    if (bringInSight) {
        bringInSight(KeepInside(pos) == pos);
    }
}

void RaftObjectDrag::MoveFrom(GameConstructionBeh& beh, Vec2 point, std::optional<Vector2i> kept) const {
    // A wide piece reaches out beyond the cell under the finger, further still where its cells round down:
    // where it would stand beyond an edge, the finger's point goes in by as much, until it stands inside, or
    // as far as it still stands over the kept cell.
    std::optional<Vector2i> cell;
    for (int step = 0; step < STEPS_INSIDE; ++step) {
        const std::optional<Vec3> hit =
            _objectPicker->GetProjectionHitPoint(point, ConstructionBuildPositionHelper::RAY_LENGTH);
        if (!hit) {
            break;
        }
        const Vector2i next = beh.GetCellAt(*hit);
        if (kept && !StandsOver(*beh.GetGameConstruction(), next, *kept)) {
            break;
        }
        cell = next;
        const Vec2 way = FindWayOnScreen(beh, *cell);
        if (way == Vec2(0)) {
            break;
        }
        point += way;
    }
    if (cell) {
        beh.Move(KeepInReach(beh, *cell));
    }
}

std::optional<GameRaft::CellSpan> RaftObjectDrag::FindReach() const {
    return _gameRaft ? _gameRaft->FindPlayableBuildingReach() : std::nullopt;
}

bool RaftObjectDrag::IsInReach(Vector2i cell) const {
    const std::optional<GameRaft::CellSpan> reach = FindReach();
    return !reach || (cell.x >= reach->least.x && cell.x <= reach->most.x && cell.y >= reach->least.y &&
                      cell.y <= reach->most.y);
}

Vector2i RaftObjectDrag::KeepInReach(const GameConstructionBeh& beh, Vector2i cell) const {
    return _gameRaft ? _gameRaft->KeepInBuildingReach(*beh.GetGameConstruction(), cell) : cell;
}

void RaftObjectDrag::Drag(GameConstructionBeh* beh, Vec2 pos) {
    _dragAt = pos;
    Move(beh, pos);
}

void RaftObjectDrag::OnUpdate() {
    GameConstructionBeh* piece = GetSelected();
    if (!_dragAt || !piece || !pushView) {
        return;
    }
    const Vec2 beyond = (*_dragAt - KeepInside(*_dragAt)) / Canvas::GetScaleFactor();
    _heldBeyond = beyond == Vec2(0) ? 0 : _heldBeyond + Time::GetDelta();
    if (_heldBeyond >= FOLLOW_DELAY) {
        pushView(beyond, Time::GetDelta());
        Move(piece, *_dragAt);
        MessageHub::Publish<ConstructionPushedTheView>(this, Ref(piece));
    }
}

std::optional<Vec3> RaftObjectDrag::GetWorldPos(Vec2 screenPoint) const {
    return _objectPicker->GetProjectionHitPoint(KeepInside(screenPoint),
                                                ConstructionBuildPositionHelper::RAY_LENGTH);
}

GameConstructionBeh* RaftObjectDrag::GetSelected() const {
    return _currentHandler ? _currentHandler->GetTarget() : nullptr;
}

Vec2 RaftObjectDrag::FindWayOnScreen(const GameConstructionBeh& beh, Vector2i cell) const {
    const std::optional<Bounds> drawn = beh.FindDrawnBounds();
    if (!drawn) {
        return {};
    }
    // Its meshes go with its node, from the cell it stands on to the other.
    const GameConstruction& construction = *beh.GetGameConstruction();
    const Vec3 shift = ConstructionModelExtension::GetWorldPosition(*construction.GetModel(), cell,
                                                                    construction.GetRotation()) -
                       construction.GetWorldPosition();
    const std::optional<Rect> box = _objectPicker->FindScreenRect({drawn->center + shift, drawn->size});
    if (!box) {
        return {};
    }
    const Vec2 size = Screen::GetSize();
    Vec2 way = glm::max(-box->GetMin(), Vec2(0)) - glm::max(box->GetMax() - size, Vec2(0));
    // One wider than the screen goes to its middle.
    for (int axis = 0; axis < 2; ++axis) {
        if (box->size[axis] > size[axis]) {
            way[axis] = size[axis] / 2 - box->GetCenter()[axis];
        }
    }
    return way;
}

Vec2 RaftObjectDrag::KeepInside(Vec2 screenPoint) const {
    const Vec2 size = Screen::GetSize();
    const Vec2 margin = glm::min(edgeMargin * Canvas::GetScaleFactor(), size / 2.0f);
    return glm::clamp(screenPoint, margin, size - margin);
}

void RaftObjectDrag::Construct(Container& container) {
    _objectPicker = container.Resolve<ObjectPicker>();
    _gameRaft = container.TryResolve<GameRaft>();
    auto& touchInput = container.Resolve<TouchInputBeh>();
    auto& positionHelper = container.Resolve<ConstructionBuildPositionHelper>();
    _newConstructionHandler = std::make_unique<NewConstructionDragHandler>(*this, positionHelper, touchInput);
    _movableConstructionHandler = std::make_unique<MovableConstructionDragHandler>(*this, touchInput);
    _notMovableConstructionHandler = std::make_unique<NotMovableConstructionDragHandler>(*this);
}

void RaftObjectDrag::OnEnable() {
    _tokens = {
        MessageHub::Subscribe<ConstructionObjectPlaced>({this, &RaftObjectDrag::OnPreviewPlaced}),
        MessageHub::Subscribe<ConstructionWasAccepted>({this, &RaftObjectDrag::OnAccepted}),
        MessageHub::Subscribe<ConstructionWasCancelled>({this, &RaftObjectDrag::OnCancelled}),
    };
    GlobalEvents::General().SceneNodeWasPicked.Add({this, &RaftObjectDrag::OnPicked});
}

void RaftObjectDrag::OnDisable() {
    LetGo();
    MessageHub::Unsubscribe(_tokens);
    GlobalEvents::General().SceneNodeWasPicked.Remove({this, &RaftObjectDrag::OnPicked});
    OnCancelled();
}

void RaftObjectDrag::OnPreviewPlaced(const ConstructionObjectPlaced& message) {
    if (GameConstructionBeh* preview = GameConstructionBeh::Of(message.content.Get())) {
        ClearCurrentHandler();
        _currentHandler = _newConstructionHandler.get();
        _currentHandler->SetTarget(*preview);
    }
}

void RaftObjectDrag::OnPicked(const Value& picked) {
    GameConstructionBeh* beh = GameConstructionBeh::Of(picked.As<SceneNode>());
    if (!beh) {
        return;
    }
    // Picking the selected one again goes on with its move.
    if (_currStatus == Status::None || (_currStatus == Status::RaftConstruction && !beh->IsSelected())) {
        ClearCurrentHandler();
        _currentHandler =
            (beh->CanBeMoved() ? _movableConstructionHandler : _notMovableConstructionHandler).get();
    }
    _currentHandler->SetTarget(*beh);
}

void RaftObjectDrag::OnAccepted() {
    if (auto* handler = std::exchange(_currentHandler, nullptr)) {
        handler->OnConstructionWasAccepted();
    }
}

void RaftObjectDrag::OnCancelled() {
    if (auto* handler = std::exchange(_currentHandler, nullptr)) {
        handler->OnConstructionWasCancelled();
    }
}

void RaftObjectDrag::ClearCurrentHandler() {
    if (auto* handler = std::exchange(_currentHandler, nullptr)) {
        handler->Dispose();
    }
}

} // namespace tide
