/*
 * Sorts touches by where they began. A finger that comes down clear of the interface is listed in
 * `_activeFingers`, and its later moves are passed on only while it is listed. One that lands on
 * the interface is reported once, with its hits, and its moves are then dropped.
 */
#include "game/player/input/TouchInputBeh.h"

#include "engine/canvas/EventSystem.h"
#include "engine/inject/Container.h"
#include "engine/render/Camera.h"
#include "game/core/messages/PointerMessages.h"
#include "game/player/input/TouchJoystick.h"

#include <algorithm>

namespace tide {

void TouchInputBeh::Construct(Container& container) {
    _touchListener = container.Resolve<TouchListener>();
}

void TouchInputBeh::OnCreate() {
    _joystick = GetComponentInChildren<TouchJoystick>(Search::IncludeInactive);
}

void TouchInputBeh::OnStart() {
    _touchListener->FingerDown.Add({this, &TouchInputBeh::OnFingerDown});
    _touchListener->FingerMove.Add({this, &TouchInputBeh::OnFingerMove});
    _touchListener->PieceFingerMove.Add({this, &TouchInputBeh::OnPieceFingerMove});
    _touchListener->FingerUp.Add({this, &TouchInputBeh::OnFingerUp});
}

std::vector<SceneNode*> TouchInputBeh::FindTouched(Vec2 screenPosition) {
    return EventSystem::RaycastReached(screenPosition);
}

void TouchInputBeh::OnFingerDown(TouchListener&, const Finger& finger) {
    // A finger that let go of the joystick is still listed; this touch is a new one.
    std::erase(_activeFingers, finger.index);

    const std::vector<SceneNode*> hits = FindTouched(finger.screenPosition);
    // Without a main camera a touch in the world is reported here too, so the list of hits can be
    // empty.
    if (!hits.empty() || !Camera::GetMain()) {
        FingerDownOnUi.Invoke(hits, finger.screenPosition);
        return;
    }
    _activeFingers.push_back(finger.index);
    FingerDown.Invoke(*this, finger);
    MessageHub::Publish<PointerDown>(this, {finger.index, finger.screenPosition});
}

void TouchInputBeh::OnFingerMove(TouchListener&, const Finger& finger) {
    if (IsActive(finger)) {
        FingerMove.Invoke(*this, finger);
    }
}

void TouchInputBeh::OnPieceFingerMove(TouchListener&, const Finger& finger) {
    if (IsActive(finger)) {
        PieceFingerMove.Invoke(*this, finger);
    }
}

void TouchInputBeh::OnFingerUp(TouchListener&, const Finger& finger) {
    // A finger that is not listed is turned away only while another is. With the list empty its
    // lift goes out, so FingerUp can come without a FingerDown before it.
    const bool isStranger = !_activeFingers.empty() && !IsActive(finger);
    // The joystick blocks both while it steers and just after it stops, so it does not matter
    // which of the two hears the lift first. The index stays listed after this return, until the
    // finger's next touch erases it.
    if (isStranger || (_joystick && _joystick->IsBlocking())) {
        return;
    }
    std::erase(_activeFingers, finger.index);
    FingerUp.Invoke(*this, finger);
    MessageHub::Publish<PointerUp>(this, {finger.index, finger.screenPosition});
}

bool TouchInputBeh::IsActive(const Finger& finger) const {
    return std::ranges::count(_activeFingers, finger.index) > 0;
}

} // namespace tide
