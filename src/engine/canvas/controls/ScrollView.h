#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/PointerEvent.h"

namespace tide {

struct Touch;

/// A window on a larger rectangle, which is dragged, glides on and springs back at its ends. The content may
/// be moved and scaled from code, which is how a view zooms. Content smaller than the view rests by its
/// pivot.
class ScrollView final : public CanvasElement,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    /// A child of this node.
    Link<RectTransform> content{this, "content"};
    /// Shows, within its parent, which part is in view; hidden while everything is.
    Ref<RectTransform> thumb;
    bool horizontal = false;
    bool vertical = true;
    /// When false the content stops dead at its ends.
    bool isElastic = true;

    /// 0 with the content's left or bottom edge in view, 1 at the other end.
    [[nodiscard]] Vec2 GetNormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// Stops, lets go of any finger, and scrolls no farther than needed to show the whole entry.
    void Reveal(const RectTransform& entry);
    void StopMovement() { _velocity = {}; }
    [[nodiscard]] bool IsDragged() const { return _pointerId.has_value(); }
    /// The local positions that the content may rest at.
    [[nodiscard]] Rect GetTravel() const;
    [[nodiscard]] Vec2 ClampToTravel(Vec2 position) const;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnWheel(float notches);
    /// A finger that comes down on the list while it glides on stops it there, as a hand stops a wheel, and
    /// taps none of its entries: what glides under the finger is not what the player saw and aimed at.
    void OnPointerPressed(const Touch& touch);
    void OnPointerLifted(const Touch& touch);

    [[nodiscard]] Vec2 GetContentPosition() const;
    /// Only along the axes that scroll.
    void MoveContent(Vec2 position);
    void Glide(float seconds);
    void ShowThumb();

    std::optional<int> _pointerId; ///< Of the finger that is dragging.
    Vec2 _grabOffset;              ///< From that finger to the content.
    Vec2 _lastPosition;
    Vec2 _velocity;
};

} // namespace tide
