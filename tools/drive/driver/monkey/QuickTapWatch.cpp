/*
 * Records where and when each tap lifts and which control lies there then, and checks the next
 * press against it. A press that follows soon and near, on a different control, carries a
 * ready-made description, which a click by that finger turns into the breach that the owner
 * collects. A finger's click must arrive before its OnPointerUp(), which removes the press that
 * OnClicked() looks up.
 */
#include "drive/driver/monkey/QuickTapWatch.h"

#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/input/Input.h"
#include "game/core/messages/MessageHub.h"
#include "game/core/messages/UiMessages.h"

#include <fmt/format.h>

namespace tide {

namespace {

/// The control that a finger at the point comes down on, if any.
SceneNode* FindControlAt(Vec2 point) {
    // The ray may hit a label or picture inside a button, so the nearest Selectable above it
    // stands for the whole control; otherwise two spots on one button would compare as different.
    const SceneNode* hit = EventSystem::Raycast(point);
    const auto* control = hit ? hit->GetComponentInParent<Selectable>() : nullptr;
    return control ? &control->GetNode() : nullptr;
}

} // namespace

void QuickTapWatch::Follow() {
    // Presses and lifts of an earlier run would make the first tap of the new one look like a
    // second tap.
    _presses.clear();
    _lastLift.reset();
    _breach.reset();
    Input::OnPointerDown().AddUnique({this, &QuickTapWatch::OnPointerDown});
    Input::OnPointerUp().AddUnique({this, &QuickTapWatch::OnPointerUp});
    _clickToken.Dispose();
    _clickToken = MessageHub::Subscribe<OnButtonClicked>({this, &QuickTapWatch::OnClicked});
}

void QuickTapWatch::OnPointerDown(const Touch& touch) {
    Press press{touch.position, Time::GetRealTime(), FindControlAt(touch.position), Graphic::CountShown()};
    // Both limits include their end values. The reach is scaled by the canvas, so it covers the
    // same share of the interface at each resolution.
    const bool isQuick = _lastLift &&
                         Time::GetRealTime() - _lastLift->time <= EventSystem::QUICK_TAP_SECONDS &&
                         glm::distance(touch.position, _lastLift->spot) <=
                             EventSystem::QUICK_TAP_REACH * Canvas::GetScaleFactor();
    // A press on no control cannot click one, so it is not marked. The text is made now, as the
    // lift's spot, time and control are overwritten by later taps.
    if (isQuick && press.control && press.control != _lastLift->control) {
        press.newcomer = fmt::format(
            "{} came under ({:.0f}, {:.0f}) after a tap there lifted {:.2f} s before, on {}",
            press.control->GetPath(), _lastLift->spot.x, _lastLift->spot.y,
            Time::GetRealTime() - _lastLift->time,
            _lastLift->control ? _lastLift->control->GetPath() : std::string("nothing of the interface"));
    }
    _presses[touch.index] = std::move(press);
}

void QuickTapWatch::OnPointerUp(const Touch& touch) {
    auto held = _presses.extract(touch.index);
    // A finger that ends too far from where it came down has dragged, not tapped: its press is
    // dropped and the last lift stays as it was.
    if (!held || glm::distance(touch.position, held.mapped().downAt) >=
                     EventSystem::DRAG_THRESHOLD * Canvas::GetScaleFactor()) {
        return;
    }
    const Press& press = held.mapped();
    // Of a quick run, what the first tap brought up stays new there till the run ends.
    if (press.newcomer && _lastLift && !IsHeldOn(press)) {
        _lastLift->spot = touch.position;
        _lastLift->time = Time::GetRealTime();
        _lastLift->control = FindControlAt(touch.position);
        return;
    }
    // Seen as the tap has done what it does: what it brought up under the spot is not what stood there.
    _lastLift = Lift{touch.position, Time::GetRealTime(), FindControlAt(touch.position), press.shownCount};
}

void QuickTapWatch::OnClicked(const OnButtonClicked& message) {
    const PointerEvent* event = message.content;
    const auto press = event ? _presses.find(event->pointerId) : _presses.end();
    // The first breach is kept until it is taken, so further clicks before then do not replace it.
    if (press != _presses.end() && press->second.newcomer && !IsHeldOn(press->second) && !_breach) {
        _breach = *press->second.newcomer;
    }
}

bool QuickTapWatch::IsHeldOn(const Press& press) {
    // The time runs from the press to this call, so the answer can change while the finger is
    // down. A press of exactly the limit still counts as a tap.
    return Time::GetRealTime() - press.time > EventSystem::QUICK_TAP_SECONDS;
}

} // namespace tide
