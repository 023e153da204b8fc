#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/PointerEvent.h"

namespace tide {

/// A handle that is pulled away from the middle of a round background, read as two axes.
class Joystick : public CanvasElement,
                 public IPointerDownHandler,
                 public IDragHandler,
                 public IPointerUpHandler {
public:
    /// With its pivot in the middle.
    Link<RectTransform> background{this, "background"};
    /// A child of the background.
    Link<RectTransform> handle{this, "handle"};
    // Both are fractions of the background's radius.
    float handleRange = 1;
    float deadZone = 0;

    /// At most one unit long.
    [[nodiscard]] Vec2 GetDirection() const { return _direction; }
    [[nodiscard]] float GetHorizontal() const { return _direction.x; }
    [[nodiscard]] float GetVertical() const { return _direction.y; }
    /// Whether a finger holds it, though it may not have pulled the handle off the middle yet.
    [[nodiscard]] virtual bool IsHeld() const { return _direction != Vec2(); }

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    /// Zeroes the axes and centres the handle.
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnStart() override;

    /// The anchored position that puts the background under a screen point.
    [[nodiscard]] Vec2 ScreenPointToAnchoredPosition(Vec2 screenPoint) const;

private:
    void SetDirection(Vec2 direction);

    Vec2 _direction;
};

} // namespace tide
