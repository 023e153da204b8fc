/*
 * Turns a finger's place on the background into a direction and moves the handle to match. Presses
 * and drags go through `OnDrag`, and a release zeroes; both end in `SetDirection`, which keeps the
 * value and the handle in step.
 */
#include "engine/canvas/controls/Joystick.h"

#include "engine/canvas/Canvas.h"

namespace tide {

void Joystick::OnDrag(const PointerEvent& event) {
    // The radius leaves out the background's scale, so steering is steady while it grows or shrinks.
    const Vec2 radius = background->GetSize() * 0.5f * Canvas::GetScaleFactor();
    const Vec2 pull = (event.position - background->GetScreenRect().GetCenter()) / radius;
    // With a dead zone of 0.2, a pull of 0.1 gives zero, 0.5 stays 0.5, and 3 is cut to 1.
    SetDirection(Length(pull) > deadZone ? ClampLength(pull, 1) : Vec2());
}

void Joystick::OnPointerUp(const PointerEvent&) {
    SetDirection({});
}

void Joystick::OnStart() {
    handle->Pin(anchor::CENTER);
}

Vec2 Joystick::ScreenPointToAnchoredPosition(Vec2 screenPoint) const {
    const RectTransform* area = background->GetParentRect();
    const Vec2 current = background->GetNode().GetLocalPosition();
    const Vec2 target = area ? area->ScreenToLocal(screenPoint).value_or(current) : current;
    return background->GetAnchoredPosition() + target - current;
}

void Joystick::SetDirection(Vec2 direction) {
    _direction = direction;
    handle->SetAnchoredPosition(direction * background->GetSize() * 0.5f * handleRange);
}

} // namespace tide
