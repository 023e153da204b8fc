#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

#include <optional>

namespace tide {

/// Indexes a `Vec2`.
enum Axis2D { HORIZONTAL = 0, VERTICAL = 1 };

/// Distances inward from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    [[nodiscard]] Vec2 GetTotal() const { return {left + right, top + bottom}; }
};

/// Points of a rectangle as fractions of its size: for anchors, pivots and alignment.
namespace anchor {
inline constexpr Vec2 TOP_LEFT{0, 1};
inline constexpr Vec2 TOP{0.5f, 1};
inline constexpr Vec2 TOP_RIGHT{1, 1};
inline constexpr Vec2 LEFT{0, 0.5f};
inline constexpr Vec2 CENTER{0.5f, 0.5f};
inline constexpr Vec2 RIGHT{1, 0.5f};
inline constexpr Vec2 BOTTOM_LEFT{0, 0};
inline constexpr Vec2 BOTTOM{0.5f, 0};
inline constexpr Vec2 BOTTOM_RIGHT{1, 0};
} // namespace anchor

/// Gives a node a rectangle that is anchored in its parent's. The node's local position is the pivot: writing
/// either it or the anchored position changes the other, and every change takes effect at once.
///
/// A node that moves between two rectangles keeps the local position that `SetParent` gave it; one that comes
/// from, or goes to, a parent without a rectangle keeps its anchored position.
class RectTransform final : public Component {
public:
    /// The node's rectangle, added (centred, 100 by 100) if it has none.
    static RectTransform& Of(SceneNode& node);

    /// In the node's own space, where the pivot is the origin.
    [[nodiscard]] Rect GetRect() const { return {-_pivot * _size, _size}; }
    /// The upright box around the rectangle in world space.
    [[nodiscard]] Rect GetWorldRect() const;
    /// The upright box around the rectangle in screen pixels; empty outside a canvas.
    [[nodiscard]] Rect GetScreenRect() const;
    /// Where a screen point falls in the node's own space, if it meets the rectangle's plane.
    [[nodiscard]] std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    [[nodiscard]] bool ContainsScreenPoint(Vec2 screenPoint) const;

    [[nodiscard]] Vec2 GetSize() const { return _size; }
    RectTransform& SetSize(Vec2 size);
    RectTransform& SetSize(Axis2D axis, float length);
    /// How much larger the rectangle is than the space between its anchors.
    [[nodiscard]] Vec2 GetSizeDelta() const { return _sizeDelta; }
    RectTransform& SetSizeDelta(Vec2 sizeDelta);

    /// From the anchors to the pivot.
    [[nodiscard]] Vec2 GetAnchoredPosition() const;
    RectTransform& SetAnchoredPosition(Vec2 position);

    // These keep the anchored position and the size delta.
    [[nodiscard]] Vec2 GetAnchorMin() const { return _anchorMin; }
    [[nodiscard]] Vec2 GetAnchorMax() const { return _anchorMax; }
    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    [[nodiscard]] Vec2 GetPivot() const { return _pivot; }
    RectTransform& SetPivot(Vec2 pivot);

    /// Holds a point of this rectangle at `offset` from the same point of the parent.
    RectTransform& Pin(Vec2 point, Vec2 offset = {});
    /// Fills the parent.
    RectTransform& Stretch(Insets margin = {});

    /// Null when the parent node has no rectangle.
    [[nodiscard]] RectTransform* GetParentRect() const;

    Event<> onResized;

    // For layouts, which size a rectangle without forgetting what its author asked for.

    [[nodiscard]] Vec2 GetRequestedSize() const { return _requestedSize; }
    void Resize(Axis2D axis, float length);
    /// `start` runs from the parent's left or top edge.
    void Place(Axis2D axis, float start, float length);

private:
    void OnEnable() override;
    void OnParentChanged() override;

    [[nodiscard]] Rect GetParentArea() const;
    [[nodiscard]] Vec2 FindAnchorPoint(const Rect& parentArea) const;
    void MoveTo(Vec2 localPosition);
    void Apply();
    void ApplyToChildren();

    Vec2 _anchorMin = anchor::CENTER;
    Vec2 _anchorMax = anchor::CENTER;
    Vec2 _pivot = anchor::CENTER;
    Vec2 _sizeDelta{100, 100};
    Vec2 _requestedSize{100, 100};

    // As last applied.
    Vec2 _size{100, 100};
    Vec2 _anchorPoint; ///< In the parent's space.
    Ref<RectTransform> _parent;
};

} // namespace tide
