#pragma once

#include "engine/base/Color.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/PointerEvent.h"

namespace tide {

class Graphic;

/// The base of the controls: it can be locked, and it shows when it is held.
class Selectable : public CanvasElement, public IPointerDownHandler, public IPointerUpHandler {
public:
    /// Takes the two tints.
    Ref<Graphic> targetGraphic;
    Color pressedTint = Color::Hex(0xE0E0E0);
    Color lockedTint = Color::White();
    /// Draws the target image in grey while locked, so that no colour of the face reads as usable.
    bool greysWhenLocked = false;
    /// Shrinks while the control is held, and springs back.
    Ref<SceneNode> pressedBody;

    /// The control's own switch.
    [[nodiscard]] bool IsInteractable() const { return _isInteractable; }
    virtual void SetInteractable(bool isInteractable);
    /// Held down by a finger that it heard come down.
    [[nodiscard]] bool IsPressed() const { return _isPressed; }
    /// Enabled, interactable, and in no locked group.
    [[nodiscard]] bool AcceptsInput() const;
    /// Under a group that takes no input.
    [[nodiscard]] bool IsInALockedGroup() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetPressed(bool isPressed);
    void ShowTint();
    Routine AnimateBody();

    bool _isInteractable = true;
    bool _isPressed = false;
    RoutineHandle _animation;
};

} // namespace tide
