#pragma once

#include "engine/canvas/CanvasElement.h"

#include <vector>

namespace tide {

/// What a rectangle asks of a layout along one axis.
struct SizeWish {
    float min = 0;
    float preferred = 0;
    float flexible = 0; ///< Its share of the room that is left over.
};

/// Settles rows, columns, grids and fitters. Only what was marked is worked on, late in the frame.
class Layout {
public:
    static void MarkDirty(SceneNode& node);
    /// For `RectTransform`: marks the node unless a layout is what resized it.
    static void NoteResized(SceneNode& node);
    /// Settles the layout that the node is part of, and all below it, so that sizes are valid at once.
    static void RebuildNow(SceneNode& node);
    /// Settles everything that is marked.
    static void Flush();

    /// A `LayoutElement` has the first word, then a group, then a graphic, then the size set on the
    /// rectangle.
    [[nodiscard]] static SizeWish Measure(const RectTransform& rect, Axis2D axis);
};

/// Overrides what its node asks of a layout. A negative length leaves that wish alone.
class LayoutElement final : public CanvasElement {
public:
    [[nodiscard]] Vec2 GetMinSize() const { return _min; }
    LayoutElement& SetMinSize(Vec2 size) { return Change(_min, size); }
    [[nodiscard]] Vec2 GetPreferredSize() const { return _preferred; }
    LayoutElement& SetPreferredSize(Vec2 size) { return Change(_preferred, size); }
    [[nodiscard]] Vec2 GetMaxSize() const { return _max; }
    /// Caps the preferred size: where a text starts to wrap, or a list to scroll.
    LayoutElement& SetMaxSize(Vec2 size) { return Change(_max, size); }
    [[nodiscard]] Vec2 GetFlexibleSize() const { return _flexible; }
    LayoutElement& SetFlexibleSize(Vec2 shares) { return Change(_flexible, shares); }

    /// An ignored node is left to its anchors.
    [[nodiscard]] bool IsIgnored() const { return _isIgnored; }
    LayoutElement& SetIgnored(bool isIgnored);

    [[nodiscard]] SizeWish Override(SizeWish wish, Axis2D axis) const;

private:
    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }
    LayoutElement& Change(Vec2& field, Vec2 value);

    Vec2 _min{-1};
    Vec2 _preferred{-1};
    Vec2 _max{-1};
    Vec2 _flexible{-1};
    bool _isIgnored = false;
};

/// Gives its rectangle the preferred size of its content. A node that a group places needs none.
class ContentSizeFitter final : public CanvasElement {
public:
    bool fitsWidth = true;
    bool fitsHeight = true;

    void Fit(Axis2D axis);

private:
    void OnEnable() override { MarkLayoutDirty(); }
};

/// Holds its node in the middle of its parent's rectangle less `margin`, and scales the node down, as a
/// whole, where that room is too small for it. Give the node its size with a `ContentSizeFitter`.
class ShrinkToFit final : public CanvasElement {
public:
    Insets margin;

    /// At once, as it does whenever the node or its parent is resized.
    void Fit();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<RectTransform> _parent;
};

/// Sizes and places the active children of its node. After changing a field of a live group, call
/// `Layout::MarkDirty`.
class LayoutGroup : public CanvasElement {
public:
    Insets padding;
    /// Where the children gather when they do not fill the room.
    Vec2 alignment = anchor::CENTER;

    /// Widths are settled before heights are measured.
    [[nodiscard]] virtual SizeWish Measure(Axis2D axis) const = 0;
    virtual void Arrange(Axis2D axis) = 0;

protected:
    [[nodiscard]] std::vector<RectTransform*> GetItems() const;
    [[nodiscard]] float GetRoom(Axis2D axis) const;
    /// Where something of that length starts, from the left or top edge, once aligned.
    [[nodiscard]] float GetAlignedStart(Axis2D axis, float length) const;

    /// What the children ask for when they all share the same stretch of the axis.
    [[nodiscard]] SizeWish MeasureAbreast(Axis2D axis) const;
    void ArrangeAbreast(Axis2D axis, bool stretches);

private:
    void OnEnable() override { MarkLayoutDirty(); }
    void OnChildrenChanged() override { MarkLayoutDirty(); }
};

/// A row, left to right, or a column, top to bottom. Short of room, children shrink toward their minimum.
/// An empty child gets no gap.
class LinearLayout final : public LayoutGroup {
public:
    explicit LinearLayout(Axis2D direction) : _direction(direction) {}

    [[nodiscard]] Axis2D GetDirection() const { return _direction; }

    float spacing = 0;

    /// Makes every child as tall as the row, or as wide as the column. Flexible children always are.
    bool stretchesChildren = false;

    [[nodiscard]] SizeWish Measure(Axis2D axis) const override;
    void Arrange(Axis2D axis) override;

private:
    Axis2D _direction;
};

/// Lays its children over one another, and is as large as the largest.
class StackLayout final : public LayoutGroup {
public:
    bool stretchesChildren = false;

    [[nodiscard]] SizeWish Measure(Axis2D axis) const override { return MeasureAbreast(axis); }
    void Arrange(Axis2D axis) override { ArrangeAbreast(axis, stretchesChildren); }
};

/// Equal cells, filled row by row.
class GridLayout final : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    /// 0 for as many as fit.
    int columns = 0;

    [[nodiscard]] SizeWish Measure(Axis2D axis) const override;
    void Arrange(Axis2D axis) override;

private:
    [[nodiscard]] int CountColumns() const;
    [[nodiscard]] float GetLength(Axis2D axis, int itemCount) const;
};

} // namespace tide
