#pragma once

#include "engine/base/Color.h"
#include "engine/canvas/CanvasElement.h"

namespace tide {

class Painter;

/// Something that a canvas draws and that pointers can hit. By itself it shows nothing: a bare `Graphic` is
/// an invisible touch area. A node has at most one.
class Graphic : public CanvasElement {
public:
    /// Whether pointers stop here.
    bool raycastTarget = true;
    /// How far beyond its rectangle it still takes pointers.
    float touchMargin = 0;
    /// Whether it closes off what is drawn below it, as the dim behind a popup: a finger that comes down on
    /// it touches nothing beneath.
    bool isBackdrop = false;

    [[nodiscard]] Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// A second colour, multiplied in, by which a control shows that it is pressed or locked.
    void SetStateTint(Color tint) { _stateTint = tint; }
    [[nodiscard]] Color GetStateTint() const { return _stateTint; }
    [[nodiscard]] Color GetDrawnColor() const { return _color * _stateTint; }

    /// Counts the graphics shown so far: each one enabled takes the next number. What is shown after a
    /// moment has a number above the count of that moment.
    [[nodiscard]] static std::uint64_t CountShown();
    /// The number this graphic took when it was last shown.
    [[nodiscard]] std::uint64_t GetShownNumber() const { return _shownNumber; }

    // What layouts give it if they can; negative for no wish. Call `MarkLayoutDirty` when either changes.

    [[nodiscard]] virtual float GetPreferredWidth() const { return -1; }
    /// At the width that the rectangle has now.
    [[nodiscard]] virtual float GetPreferredHeight() const { return -1; }

    /// Draws in the node's own space.
    virtual void Paint(Painter& /*painter*/) const {}

protected:
    void OnEnable() override;
    void OnDisable() override { MarkLayoutDirty(); }

private:
    Color _color;
    Color _stateTint;
    std::uint64_t _shownNumber = 0;
};

} // namespace tide
