/*
 * Extends the engine's button with a tint, long press timing and a hub message for clicks. Presses
 * and clicks pass only while the button accepts input, whereas releases pass regardless, so that a
 * press cut short by locking still ends. The long tap handler is fed from down, up, drag and
 * disable, and takes part only if the container has one and longTapTime is above 0.
 */
#include "game/ui/controls/MyButton.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/inject/Container.h"
#include "game/core/messages/MessageHub.h"
#include "game/core/messages/UiMessages.h"
#include "game/ui/controls/LongTapHandler.h"

namespace tide {

namespace {

template <class Kind> void ColorAll(const SceneNode& root, Color color) {
    // Inactive children are coloured too, so that one shown later already matches the button's
    // state.
    for (Kind* graphic : root.GetComponentsInChildren<Kind>(Search::IncludeInactive)) {
        graphic->SetColor(color);
    }
}

} // namespace

void MyButton::SetInteractable(bool isInteractable) {
    if (isInteractable == IsInteractable()) {
        return;
    }
    Button::SetInteractable(isInteractable);
    const Color color = isInteractable ? Color::White() : TEXT_LOCKED_COLOR;
    if (applyColorToInnerText) {
        ColorAll<Text>(GetNode(), color);
    }
    if (applyColorToInnerImage) {
        ColorAll<Image>(GetNode(), color);
        // Takes effect only together with applyColorToInnerImage, as it is nested in that case.
        if (greysWhenLocked) {
            for (Image* image : GetNode().GetComponentsInChildren<Image>(Search::IncludeInactive)) {
                image->greyscale = !isInteractable;
            }
        }
    }
}

void MyButton::OnPointerDown(const PointerEvent& event) {
    if (!AcceptsInput()) {
        return;
    }
    Button::OnPointerDown(event);
    OnPointerDownEvent(event);
    if (TimesLongTaps()) {
        _longTapHandler->OnPointerDown(event);
    }
}

void MyButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    OnPointerUpEvent(event);
    if (TimesLongTaps()) {
        _longTapHandler->OnPointerUp(event);
    }
}

void MyButton::OnPointerClick(const PointerEvent& event) {
    if (!AcceptsInput()) {
        // A button that is hidden, disabled or locked through its group stays silent here.
        if (!IsInteractable() && IsActiveAndEnabled() && !IsInALockedGroup()) {
            onLockedClick();
        }
        return;
    }
    // The order is onClick listeners, then the hub, then the single callback.
    Button::OnPointerClick(event);
    MessageHub::Publish<OnButtonClicked>(this, &event);
    _callback(event);
}

void MyButton::OnDrag(const PointerEvent& event) {
    if (TimesLongTaps()) {
        // A drag ends the timing as a release does, so listeners get false now and again when the
        // finger lifts.
        _longTapHandler->OnPointerUp(event);
    }
}

void MyButton::Construct(Container& container) {
    if (container.Has<LongTapHandler>()) {
        _longTapHandler = container.ResolveShared<LongTapHandler>();
    }
}

void MyButton::OnDisable() {
    Button::OnDisable();
    if (TimesLongTaps()) {
        _longTapHandler->Reset(); // A hidden button never hears of the release.
    }
}

} // namespace tide
