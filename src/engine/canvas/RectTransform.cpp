/*
 * Turns anchors, pivot and size delta into a node's size and local position, and keeps them in
 * step with the parent's rectangle. Setters feed `Apply`, which finds the anchor point and size
 * anew and, when the size has changed, goes on to the children, then `Layout`, then `onResized`.
 * Sizes set through `SetSizeDelta` are also recorded as the requested size, while `Resize` and
 * `Place` leave that record alone. Screen queries go through the canvas above the node.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/ScreenRect.h"

namespace tide {

namespace {

template <class Projection> Rect BoxAround(const Rect& rect, Projection project) {
    const Vec2 low = rect.GetMin();
    const Vec2 high = rect.GetMax();
    Vec2 min = project(low);
    Vec2 max = min;
    // Once turned, any corner may be the outermost, so all four count. For a square of 100 turned
    // by 45 degrees about its middle, `low` and `high` alone would give a box of no width instead
    // of about 141.
    for (const Vec2& corner : {high, Vec2(low.x, high.y), Vec2(high.x, low.y)}) {
        const Vec2 point = project(corner);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

} // namespace

RectTransform& RectTransform::Of(SceneNode& node) {
    if (auto* existing = node.GetComponent<RectTransform>()) {
        return *existing;
    }
    auto& added = node.AddComponent<RectTransform>();
    added.Apply();
    return added;
}

Rect RectTransform::GetWorldRect() const {
    return BoxAround(GetRect(), [this](Vec2 corner) { return Vec2(GetNode().TransformPoint({corner, 0})); });
}

Rect FindScreenRect(const RectTransform& rect, const Canvas& canvas) {
    return BoxAround(rect.GetRect(), [&](Vec2 corner) {
        return canvas.WorldToScreen(rect.GetNode().TransformPoint({corner, 0}));
    });
}

Rect RectTransform::GetScreenRect() const {
    const auto* canvas = GetComponentInParent<Canvas>();
    return canvas ? FindScreenRect(*this, *canvas) : Rect{};
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    const auto* canvas = GetComponentInParent<Canvas>();
    const std::optional<Ray> ray = canvas ? canvas->ScreenToRay(screenPoint) : std::nullopt;
    const Vec3 scale = GetNode().GetWorldScale();
    // A zero scale would divide by zero below, so a node squashed flat in x or y has no local
    // point.
    if (!ray || scale.x == 0 || scale.y == 0) {
        return std::nullopt;
    }
    const Plane plane{GetNode().GetForward(), GetNode().GetPosition()};
    const std::optional<float> distance = plane.Raycast(*ray);
    if (!distance) {
        return std::nullopt;
    }
    // Not through the inverse matrix: flat things are often scaled to no depth.
    return Vec2(Inverse(GetNode().GetRotation()) * (ray->GetPoint(*distance) - plane.point)) / Vec2(scale);
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    const std::optional<Vec2> point = ScreenToLocal(screenPoint);
    return point && GetRect().Contains(*point);
}

// Solves the size formula in `Apply` for the delta: 150 wide in a parent of 200 with anchors at 0
// and 1 gives 150 - 200 = -50.
RectTransform& RectTransform::SetSize(Vec2 size) {
    return SetSizeDelta(size - GetParentArea().size * (_anchorMax - _anchorMin));
}

RectTransform& RectTransform::SetSize(Axis2D axis, float length) {
    Vec2 size = _size;
    size[axis] = length;
    return SetSize(size);
}

RectTransform& RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    const Vec2 oldSize = _size;
    _sizeDelta = sizeDelta;
    Apply();
    // Read after `Apply`, so it is the full size, with the parent's share in it, and not the
    // delta.
    _requestedSize = _size;
    if (_size != oldSize) {
        Layout::MarkDirty(GetNode());
    }
    return *this;
}

Vec2 RectTransform::GetAnchoredPosition() const {
    return Vec2(GetNode().GetLocalPosition()) - _anchorPoint;
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
    Apply();
    MoveTo(_anchorPoint + position);
    return *this;
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Apply();
    return *this;
}

RectTransform& RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Apply();
    // A new pivot shifts the origin of `GetRect` but not the size, so `Apply` alone would not
    // reach the children, whose anchor points have moved.
    ApplyToChildren();
    return *this;
}

RectTransform& RectTransform::Pin(Vec2 point, Vec2 offset) {
    return SetAnchors(point, point).SetPivot(point).SetAnchoredPosition(offset);
}

RectTransform& RectTransform::Stretch(Insets margin) {
    const Vec2 total = margin.GetTotal();
    SetAnchors(anchor::BOTTOM_LEFT, anchor::TOP_RIGHT).SetSizeDelta(-total);
    // The anchored position leads to the pivot, not to an edge. With 10 left, 30 right and a
    // central pivot in a parent of 200, the width is 160 and the position 10 - 40 * 0.5 = -10,
    // which leaves exactly those margins.
    return SetAnchoredPosition(Vec2(margin.left, margin.bottom) - total * _pivot);
}

RectTransform* RectTransform::GetParentRect() const {
    const SceneNode* parent = GetNode().GetParent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::Resize(Axis2D axis, float length) {
    _sizeDelta[axis] = length - GetParentArea().size[axis] * (_anchorMax - _anchorMin)[axis];
    Apply();
}

void RectTransform::Place(Axis2D axis, float start, float length) {
    _anchorMin[axis] = _anchorMax[axis] = anchor::TOP_LEFT[axis];
    Resize(axis, length);
    // Vertical starts count downward while y grows upward: a start of 10 and a length of 30 put
    // the low edge at -40 from the top, and a central pivot at -25.
    const float lowEdge = axis == HORIZONTAL ? start : -start - length;
    Vec2 position = GetNode().GetLocalPosition();
    position[axis] = _anchorPoint[axis] + lowEdge + _pivot[axis] * length;
    MoveTo(position);
}

void RectTransform::OnEnable() {
    Apply();
}

void RectTransform::OnParentChanged() {
    if (_parent != GetParentRect()) {
        Apply();
    }
}

Rect RectTransform::GetParentArea() const {
    const RectTransform* parent = GetParentRect();
    return parent ? parent->GetRect() : Rect{};
}

Vec2 RectTransform::FindAnchorPoint(const Rect& parentArea) const {
    return parentArea.position + parentArea.size * glm::mix(_anchorMin, _anchorMax, _pivot);
}

void RectTransform::MoveTo(Vec2 localPosition) {
    const Vec3 current = GetNode().GetLocalPosition();
    if (localPosition != Vec2(current)) {
        GetNode().SetLocalPosition({localPosition, current.z});
    }
}

void RectTransform::Apply() {
    RectTransform* parent = GetParentRect();
    const Rect area = parent ? parent->GetRect() : Rect{};
    const Vec2 anchorPoint = FindAnchorPoint(area);
    // Only a move from one rectangle straight to another keeps the local position; there the
    // anchored position changes instead.
    const bool movedBetweenRects = parent && _parent && _parent != parent;
    if (!movedBetweenRects && anchorPoint != _anchorPoint) {
        // Must run before `_anchorPoint` is replaced, as `GetAnchoredPosition` subtracts the old
        // one: local 60 at anchor 50 is offset 10, so anchor 80 gives 90.
        MoveTo(anchorPoint + GetAnchoredPosition());
    }
    _parent = parent;
    _anchorPoint = anchorPoint;

    const Vec2 size = area.size * (_anchorMax - _anchorMin) + _sizeDelta;
    if (size != _size) {
        // Stored before the children are applied, since they read it through `GetRect`.
        _size = size;
        ApplyToChildren();
        Layout::NoteResized(GetNode());
        onResized.Invoke();
    }
}

void RectTransform::ApplyToChildren() {
    for (int index = 0; index < GetNode().GetChildCount(); ++index) {
        if (auto* child = GetNode().GetChild(index).GetComponent<RectTransform>()) {
            child->Apply();
        }
    }
}

} // namespace tide
