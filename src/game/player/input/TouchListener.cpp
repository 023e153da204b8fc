/*
 * Merges the engine's finger events and the mouse, which is polled each frame, into one stream of
 * downs, moves and ups. Moves are filtered on the way by the current hold and by a small dead zone
 * kept per finger; downs and ups are not.
 */
#include "game/player/input/TouchListener.h"

#include "engine/inject/Container.h"
#include "engine/input/Input.h"

namespace tide {

namespace {

constexpr float MOVE_DEAD_ZONE_SQ = 1; ///< Pixels squared.

} // namespace

TouchListener::TouchListener() {
    Input::OnFingerDown().Add({this, [this](const Touch& touch) { OnFingerDown(Track(touch)); }});
    Input::OnFingerMove().Add({this, [this](const Touch& touch) { OnFingerMove(Track(touch)); }});
    Input::OnFingerUp().Add({this, [this](const Touch& touch) { OnFingerUp(Track(touch)); }});
}

void TouchListener::OnFingerDown(const MyFinger& finger) {
    _restPositions[finger.index] = finger.screenPosition;
    onFingerDown.Invoke();
    FingerDown.Invoke(*this, finger);
}

void TouchListener::OnFingerMove(const MyFinger& finger) {
    // Returns before the rest position is touched, so the first move after the hold ends is
    // measured from where the finger last counted as moving.
    if (!IsPieceDraggingEnabled()) {
        return;
    }
    Vec2& restPosition = _restPositions[finger.index];
    // Measured from the last counted position, not the last event, so slow drift adds up: steps of
    // 0.6 pixels give 0.36, which is still, then 1.44, which counts.
    const bool isStill = SqrLength(finger.screenPosition - restPosition) <= MOVE_DEAD_ZONE_SQ;
    if (!isStill) {
        restPosition = finger.screenPosition;
    }
    if (IsMovingEnabled()) {
        if (isStill) {
            _isMoving = false;
            FingerStopMove.Invoke(*this, finger);
            return;
        }
        // One flag serves all fingers, so a pause or lift of any of them lets `onFingerMove` fire
        // again.
        if (!std::exchange(_isMoving, true)) {
            onFingerMove.Invoke();
        }
        FingerMove.Invoke(*this, finger);
    }
    if (!isStill) {
        PieceFingerMove.Invoke(*this, finger);
    }
}

void TouchListener::OnFingerUp(const MyFinger& finger) {
    _isMoving = false;
    onFingerUp.Invoke();
    FingerUp.Invoke(*this, finger);
}

int TouchListener::GetActiveTouchesCount() {
    return static_cast<int>(Input::GetTouches().size());
}

const TouchListener::MyFinger& TouchListener::Track(const Touch& touch) {
    // The map keeps its entries in place, so the returned reference holds while other fingers are
    // added.
    return _cachedFingers[touch.index] = {touch.index, touch.position};
}

void TouchListenerBeh::Init(TouchListener& listener) {
    _listener = listener;
    _mouseFinger.index = Touch::MOUSE;
}

void TouchListenerBeh::Construct(Container& container) {
    Init(container.Resolve<TouchListener>());
}

void TouchListenerBeh::OnUpdate() {
    _mouseFinger.screenPosition = Input::GetMousePosition();
    if (Input::WasMousePressed()) {
        _isTouching = true;
        _listener->OnFingerDown(_mouseFinger);
    }
    if (!_isTouching) {
        return;
    }
    if (Input::WasMouseReleased()) {
        _isTouching = false;
        _listener->OnFingerUp(_mouseFinger);
    } else {
        // Sent every frame while the button is down, even if the mouse rests; such frames become
        // FingerStopMove when moving is enabled.
        _listener->OnFingerMove(_mouseFinger);
    }
}

} // namespace tide
