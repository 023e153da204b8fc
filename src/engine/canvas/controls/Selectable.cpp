/*
 * Tracks whether a control is locked or held, and shows it by a tint and by the scale of a body.
 * Pointer events go through `SetPressed`, which on a change renews the tint and replaces the
 * running animation. Derived controls ask `AcceptsInput` before they act; the tint heeds only the
 * control's own switch, not a locked group.
 */
#include "engine/canvas/controls/Selectable.h"

#include "engine/base/Time.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"

#include <cmath>
#include <utility>

namespace tide {

namespace {

constexpr float PRESSED_SCALE = 0.93f;
constexpr float PRESS_SECONDS = 0.06f;
constexpr float RELEASE_SECONDS = 0.18f;
constexpr float RELEASE_BOUNCE = 0.05f;

} // namespace

void Selectable::SetInteractable(bool isInteractable) {
    _isInteractable = isInteractable;
    ShowTint();
}

bool Selectable::AcceptsInput() const {
    return _isInteractable && IsActiveAndEnabled() && !IsInALockedGroup();
}

bool Selectable::IsInALockedGroup() const {
    // Starts at the control's own node. One locked group on the way up is enough, and an open
    // group further in does not lift it.
    for (const SceneNode* node = &GetNode(); node; node = node->GetParent()) {
        const auto* group = node->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) {
            return true;
        }
    }
    return false;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    SetPressed(AcceptsInput());
}

void Selectable::OnPointerUp(const PointerEvent&) {
    // Does not ask `AcceptsInput`, so a control that was locked while held still comes up.
    SetPressed(false);
}

void Selectable::OnEnable() {
    ShowTint();
}

void Selectable::OnDisable() {
    // Set directly, as `SetPressed` would start a new animation on a control that is going off.
    // `OnEnable` renews the tint later.
    _isPressed = false;
    _animation.Stop();
    if (pressedBody) {
        pressedBody->SetLocalScale(1);
    }
}

void Selectable::SetPressed(bool isPressed) {
    if (std::exchange(_isPressed, isPressed) == isPressed) {
        return;
    }
    ShowTint();
    if (pressedBody) {
        _animation.Stop();
        _animation = StartRoutine(AnimateBody());
    }
}

void Selectable::ShowTint() {
    if (!targetGraphic) {
        return;
    }
    targetGraphic->SetStateTint(!_isInteractable ? lockedTint : _isPressed ? pressedTint : Color::White());
    if (auto* image = dynamic_cast<Image*>(targetGraphic.Get()); image && greysWhenLocked) {
        image->greyscale = !_isInteractable;
    }
}

Routine Selectable::AnimateBody() {
    // Starts from the scale of the moment, so a release in the middle of a press does not jump.
    const float from = pressedBody->GetLocalScale().x;
    const float to = _isPressed ? PRESSED_SCALE : 1;
    const float seconds = _isPressed ? PRESS_SECONDS : RELEASE_SECONDS;
    const float bounce = _isPressed ? 0 : RELEASE_BOUNCE;
    for (float progress = Time::GetDelta() / seconds; progress < 1; progress += Time::GetDelta() / seconds) {
        // The sine is zero at both ends and adds the full bounce halfway: a release from 0.93
        // passes 1.015 there before it settles at 1.
        pressedBody->SetLocalScale(Lerp(from, to, progress) + bounce * std::sin(progress * PI));
        co_await NextFrame{};
    }
    pressedBody->SetLocalScale(to);
}

} // namespace tide
