/*
 * Moves a content rectangle behind a view by drag, wheel, glide or code, within the range of local
 * positions that `GetTravel` works out. One finger at a time owns a drag; while it does,
 * `OnLateUpdate` measures the content's velocity. Once the finger is let go, the same update hands
 * that velocity to `Glide`, which slows it and brings the content back from past its ends. The
 * moves made here go through `MoveContent`, which leaves an axis that does not scroll alone.
 */
#include "engine/canvas/controls/ScrollView.h"

#include "engine/base/Time.h"
#include "engine/canvas/EventSystem.h"
#include "engine/input/Input.h"

#include <cmath>

namespace tide {

namespace {

// Rates are per second, lengths in reference pixels.
constexpr float GLIDE_DECAY_RATE = 2.5f;
// Far above the glide's rate, so a throw past the end dies quickly: a frame of 1/60 s leaves about
// 61% of the speed here, against 96% within the range.
constexpr float OVERSHOOT_DECAY_RATE = 30;
constexpr float SPRING_RATE = 14;
constexpr float VELOCITY_FOLLOW_RATE = 20;
// Exponential decay never reaches zero, so a slower glide is ended outright.
constexpr float RESTING_SPEED = 5;
/// Local units a second, above which a glide is seen to move, and a press catches it.
constexpr float CATCHING_SPEED = 60;
constexpr float RESTING_DISTANCE = 0.5f;
constexpr float MAX_STRETCH = 220;
constexpr float WHEEL_STEP = 120;

/// How far content that is pulled `excess` past its end really goes.
Vec2 Stretch(Vec2 excess) {
    // Starts at half the pull and nears `MAX_STRETCH` without reaching it: 220 past the end shows
    // as about 73, and 440 as 110. The sign survives, as only the divisor takes the absolute
    // value.
    return excess * MAX_STRETCH / (glm::abs(excess) + 2 * MAX_STRETCH);
}

} // namespace

Vec2 ScrollView::GetNormalizedPosition() const {
    const Rect travel = GetTravel();
    const Vec2 position = GetContentPosition();
    // The ends are swapped because the content moves against the view: at the travel's maximum its
    // left or bottom edge is in view, which counts as 0.
    return {InverseLerp(travel.GetMax().x, travel.GetMin().x, position.x),
            InverseLerp(travel.GetMax().y, travel.GetMin().y, position.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    const Rect travel = GetTravel();
    StopMovement();
    MoveContent(travel.GetMax() - travel.size * position);
}

void ScrollView::Reveal(const RectTransform& entry) {
    const RectTransform& view = GetRectTransform();
    const Rect shown = entry.GetScreenRect();
    const Vec2 low = view.ScreenToLocal(shown.GetMin()).value_or(Vec2());
    const Vec2 high = view.ScreenToLocal(shown.GetMax()).value_or(Vec2());
    // Each term is zero unless the entry sticks out on its side. In a view from 0 to 400, an entry
    // from 350 to 450 gives a shift of -50.
    const Vec2 shift =
        glm::max(view.GetRect().GetMin() - low, Vec2()) + glm::min(view.GetRect().GetMax() - high, Vec2());
    // A finger still holding the content would pull it back to its grab point on the next drag.
    _pointerId.reset();
    StopMovement();
    MoveContent(ClampToTravel(GetContentPosition() + shift));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const std::optional<Vec2> finger = GetRectTransform().ScreenToLocal(event.position);
    if (!finger || _pointerId) {
        return;
    }
    _pointerId = event.pointerId;
    _lastPosition = GetContentPosition();
    // Taken once for the whole drag, so the content does not jump to the finger.
    _grabOffset = _lastPosition - *finger;
    StopMovement();
    // An entry that forwards its drag must not be clicked when the list is let go.
    EventSystem::CancelPress(event.pointerId);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> finger = GetRectTransform().ScreenToLocal(event.position);
    if (finger && _pointerId == event.pointerId) {
        // Reckoned from the grab and not from where the content is now, or the stretch would be
        // applied again to its own result.
        const Vec2 pulled = *finger + _grabOffset;
        const Vec2 allowed = ClampToTravel(pulled);
        MoveContent(isElastic ? allowed + Stretch(pulled - allowed) : allowed);
    }
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    // Also reached through `OnPointerLifted`, so it may run twice for one finger; the second time
    // no id matches.
    if (_pointerId == event.pointerId) {
        _pointerId.reset();
    }
}

void ScrollView::OnEnable() {
    Input::OnScroll().Add({this, &ScrollView::OnWheel});
    Input::OnPointerDown().Add({this, &ScrollView::OnPointerPressed});
    // The entry that forwards a drag may be gone before it can end it.
    Input::OnPointerUp().Add({this, &ScrollView::OnPointerLifted});
}

void ScrollView::OnDisable() {
    Input::OnScroll().Remove({this, &ScrollView::OnWheel});
    Input::OnPointerDown().Remove({this, &ScrollView::OnPointerPressed});
    Input::OnPointerUp().Remove({this, &ScrollView::OnPointerLifted});
    _pointerId.reset();
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::GetDelta();
    if (!_pointerId) {
        Glide(seconds);
    } else if (seconds > 0) {
        // Follows the measured speed by a share, a third in a frame of 1/60 s, so one uneven frame
        // does not decide the throw, and a finger that rests before it lifts lets the speed die
        // down.
        _velocity =
            Lerp(_velocity, (GetContentPosition() - _lastPosition) / seconds, seconds * VELOCITY_FOLLOW_RATE);
        _lastPosition = GetContentPosition();
    }
    ShowThumb();
}

void ScrollView::OnPointerPressed(const Touch& touch) {
    const SceneNode* hit = EventSystem::Raycast(touch.position);
    if (!_pointerId && Length(_velocity) > CATCHING_SPEED && hit &&
        hit->GetComponentInParent<ScrollView>() == this) {
        StopMovement();
        // The press was heard first: it is let go, and a drag may still begin from it.
        EventSystem::CancelPress(touch.index);
    }
}

void ScrollView::OnPointerLifted(const Touch& touch) {
    OnEndDrag({.pointerId = touch.index});
}

void ScrollView::OnWheel(float notches) {
    const SceneNode* hit = EventSystem::Raycast(Input::GetMousePosition());
    if (hit && hit->GetComponentInParent<ScrollView>() == this) {
        // A positive notch moves the content down and so shows what lies above. Where both axes
        // scroll, the wheel serves the vertical one.
        const Vec2 direction = vertical ? Vec2(0, -1) : Vec2(1, 0);
        StopMovement();
        MoveContent(ClampToTravel(GetContentPosition() + direction * notches * WHEEL_STEP));
    }
}

Rect ScrollView::GetTravel() const {
    const Rect view = GetRectTransform().GetRect();
    const Vec2 pivot = content->GetPivot();
    // Content smaller than the view counts as large as the view, which leaves a range of zero and
    // a single resting place set by the pivot.
    const Vec2 size = glm::max(view.size, content->GetSize() * Vec2(content->GetNode().GetLocalScale()));
    const Vec2 range = size - view.size;
    // The position is that of the pivot. With a view from 0 to 400, content 1000 tall and its
    // pivot at the top, the travel runs from 400, where the top edges meet, to 1000, where the
    // bottom edges do.
    return {view.position + pivot * size - range, range};
}

Vec2 ScrollView::ClampToTravel(Vec2 position) const {
    const Rect travel = GetTravel();
    return glm::clamp(position, travel.GetMin(), travel.GetMax());
}

Vec2 ScrollView::GetContentPosition() const {
    return content->GetNode().GetLocalPosition();
}

void ScrollView::MoveContent(Vec2 position) {
    const Vec2 current = GetContentPosition();
    const Vec2 next{horizontal ? position.x : current.x, vertical ? position.y : current.y};
    if (next != current) {
        content->GetNode().SetLocalPosition({next, 0});
    }
}

void ScrollView::Glide(float seconds) {
    // Runs on every frame without a drag, even at rest, so content that was resized or moved past
    // its ends from code is brought back too.
    const Vec2 position = GetContentPosition() + _velocity * seconds;
    const Vec2 allowed = ClampToTravel(position);
    const Vec2 excess = position - allowed;
    for (const Axis2D axis : {HORIZONTAL, VERTICAL}) {
        _velocity[axis] *= std::exp(-seconds * (excess[axis] == 0 ? GLIDE_DECAY_RATE : OVERSHOOT_DECAY_RATE));
    }
    if (Length(_velocity) < RESTING_SPEED) {
        StopMovement();
    }
    const bool springs = isElastic && Length(excess) > RESTING_DISTANCE;
    // Within the range the excess is zero, and `allowed` is simply the new position. Outside, a
    // frame of 1/60 s leaves about 79% of the excess, until it is small enough to snap.
    MoveContent(springs ? allowed + excess * std::exp(-seconds * SPRING_RATE) : allowed);
}

void ScrollView::ShowThumb() {
    if (!thumb) {
        return;
    }
    const Axis2D axis = vertical ? VERTICAL : HORIZONTAL;
    const float view = GetRectTransform().GetSize()[axis];
    const float range = GetTravel().size[axis];
    thumb->GetNode().SetActive(range > RESTING_DISTANCE);
    if (range > RESTING_DISTANCE) {
        // `view + range` is the content's length, or the view's if that is greater. A view of 400
        // on 1000 gives a share of 0.4, so at position 1 the thumb spans 0.6 to 1.
        const float share = view / (view + range);
        Vec2 min = anchor::BOTTOM_LEFT;
        Vec2 max = anchor::TOP_RIGHT;
        min[axis] = GetNormalizedPosition()[axis] * (1 - share);
        max[axis] = min[axis] + share;
        thumb->SetAnchors(min, max);
    }
}

} // namespace tide
