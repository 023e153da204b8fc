/*
 * Keeps one selected construction in hand and decides what happens to it when it is dragged,
 * tapped, accepted or replaced. Each SetTarget lets its base class take the target first and then
 * reports a status to the owner. Each Dispose works the other way, finishing with the target
 * before the base class drops it. Accepting and cancelling both end in Dispose.
 */
#include "game/raft/building/ConstructionDragHandlers.h"

#include "game/raft/building/ConstructionBuildPositionHelper.h"
#include "game/raft/building/RaftObjectDrag.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/ui/GUIManager.h"

namespace tide {

void ConstructionDragHandlerBase::SetTarget(GameConstructionBeh& target) {
    // Compared before the target is overwritten, so that picking the same construction again does
    // not move the view.
    const bool isNew = _target != &target;
    _target = target;
    if (isNew) {
        _owner.BringSelectedInSight();
    }
    GUIManager::ShowConstructionWidget(&target.GetNode());
    MessageHub::Publish<ConstructionSelected>(this, target);
    target.Select();
}

void ConstructionDragHandlerBase::Dispose() {
    _owner.SetCurrentStatus(RaftObjectDrag::Status::None);
    _target = nullptr;
}

void ConstructionDragHandlerBase::SetTargetDown() const {
    // A node that is no longer selected has been through the pool, and may show something else by now.
    if (_target && _target->IsSelected()) {
        _target->ApplyValidPos();
        _target->OnConstructionFinished();
        _target->UnSelect();
    }
}

// Following the finger

void FollowingDragHandler::SetTarget(GameConstructionBeh& target) {
    ConstructionDragHandlerBase::SetTarget(target);
    // Forgets a press made before this selection, so that its release is not taken for a tap that
    // moves the new target.
    _lastDownPointerPos.reset();
    // SetTarget may run again for the same target, so the handler is added uniquely here and the
    // messages are subscribed to only when no tokens are held. The finger handler goes at the next
    // lift, while the messages last until Dispose.
    _touchInput->PieceFingerMove.AddUnique({this, &FollowingDragHandler::OnFingerMove});
    _isFollowing = true;
    if (_tokens.empty()) {
        _tokens = {MessageHub::Subscribe<PointerDown>({this, &FollowingDragHandler::OnPointerDown}),
                   MessageHub::Subscribe<PointerUp>({this, &FollowingDragHandler::OnPointerUp})};
    }
}

void FollowingDragHandler::Dispose() {
    // The input is cut off before the base class clears the target, since the handlers pass that
    // target on to the owner.
    MessageHub::Unsubscribe(_tokens);
    StopFollowing();
    ConstructionDragHandlerBase::Dispose();
}

void FollowingDragHandler::OnFingerMove(TouchInputBeh&, const TouchInputBeh::Finger& finger) {
    _owner.Drag(_target.Get(), finger.screenPosition);
}

void FollowingDragHandler::OnPointerUp(const PointerUp& message) {
    StopFollowing();
    const Vec2 position = message.content.position;
    // The press is taken and cleared in one step, so it serves a single release.
    const std::optional<Vec2> pressed = std::exchange(_lastDownPointerPos, std::nullopt);
    // The distance is squared, which spares a root: a shift of (0.5, 0.5) gives 0.5 and is a tap,
    // while (1, 0) gives 1 and is not.
    if (pressed && glm::dot(position - *pressed, position - *pressed) < DEAD_ZONE) {
        _owner.MoveTapped(_target.Get(), position);
    }
}

void FollowingDragHandler::StopFollowing() {
    _isFollowing = false;
    _owner.LetGo();
    // The input may be gone by the time the handler is disposed, hence the test.
    if (_touchInput) {
        _touchInput->PieceFingerMove.Remove({this, &FollowingDragHandler::OnFingerMove});
    }
}

// A preview

void NewConstructionDragHandler::SetTarget(GameConstructionBeh& target) {
    // Another construction is turned away before any state changes; Dispose has to release the
    // held preview first.
    if (_target && _target != &target) {
        return;
    }
    FollowingDragHandler::SetTarget(target);
    _owner.SetCurrentStatus(RaftObjectDrag::Status::NewConstruction);
    _positionHelper.MoveToSuggestedPlace(&target);
}

// A movable construction

void MovableConstructionDragHandler::SetTarget(GameConstructionBeh& target) {
    if (_target != &target) {
        // Puts the former target down while it is still held. This must come before the status is
        // set below, because Dispose resets it to None.
        Dispose();
    }
    FollowingDragHandler::SetTarget(target);
    _owner.SetCurrentStatus(RaftObjectDrag::Status::RaftConstruction);
}

void MovableConstructionDragHandler::Dispose() {
    SetTargetDown();
    FollowingDragHandler::Dispose();
}

void MovableConstructionDragHandler::OnConstructionWasAccepted() {
    if (_target && _target->IsSelected()) {
        // The new position has to be recorded before Dispose puts the target down, or the piece
        // would go back. Cancelling skips this step.
        _target->SetNewPosition(_target->GetNode().GetPosition());
    }
    Dispose();
}

// A floor

void NotMovableConstructionDragHandler::SetTarget(GameConstructionBeh& target) {
    if (_target != &target) {
        Dispose();
    }
    // Calls the plain base class, so a floor gets the widget and the selection but no finger or
    // tap handling.
    ConstructionDragHandlerBase::SetTarget(target);
    _owner.SetCurrentStatus(RaftObjectDrag::Status::RaftConstruction);
}

void NotMovableConstructionDragHandler::Dispose() {
    // Must come first, as the base class clears the target and nothing would be left to deselect.
    SetTargetDown();
    ConstructionDragHandlerBase::Dispose();
}

} // namespace tide
