#pragma once

#include "engine/canvas/CanvasElement.h"

#include <vector>

namespace tide {

class Camera;
class Graphic;

enum class CanvasSpace { Screen, World };

/// A graphic as its canvas shows it.
struct CanvasItem {
    Graphic* graphic = nullptr;
    float alpha = 1;          ///< Of the groups above it.
    std::optional<Rect> clip; ///< Of the masks above it, in world x and y.
    bool blocksRaycasts = true;
    bool isGrey = false; ///< A group above it draws in grey.
};

/// The root of a tree of rectangles, drawn parents first and children in order.
///
/// A screen canvas covers the screen and stays at the world's origin, unscaled, so world x and y below it are
/// reference pixels from the middle of the screen. It is never smaller than `REFERENCE_SIZE`: a screen of
/// another shape adds room. A world canvas stands in the scene like any node. A canvas inside another takes
/// its root's space, and matters only if it overrides the order.
class Canvas final : public CanvasElement {
public:
    static constexpr Vec2 REFERENCE_SIZE{1920, 1080};

    CanvasSpace space = CanvasSpace::Screen;
    /// Higher is drawn later and hit first.
    int sortingOrder = 0;
    /// For a nested canvas: draws by its own `sortingOrder`, free of the masks above it.
    bool overrideSorting = false;
    /// Through which a world canvas is touched; the main camera unless set. A screen canvas needs none,
    /// but keeps an orthographic one that it is given framing it exactly.
    Ref<Camera> worldCamera;

    /// The enabled roots and order overrides, back to front: those in the world, then those on the screen.
    [[nodiscard]] static std::vector<Canvas*> GetDrawOrder();
    /// Appends the enabled graphics that this canvas draws, back to front, wholly faded ones included.
    void CollectItems(std::vector<CanvasItem>& items) const;

    [[nodiscard]] const Canvas& GetRootCanvas() const;
    [[nodiscard]] bool IsOnScreen() const { return GetRootCanvas().space == CanvasSpace::Screen; }

    /// Screen pixels for each unit of a screen canvas.
    [[nodiscard]] static float GetScaleFactor();

    [[nodiscard]] Vec2 WorldToScreen(Vec3 worldPoint) const;
    /// None for a world canvas that has no camera.
    [[nodiscard]] std::optional<Ray> ScreenToRay(Vec2 screenPoint) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { MarkStructureChanged(); }

    [[nodiscard]] bool IsRoot() const { return &GetRootCanvas() == this; }
    [[nodiscard]] Camera* FindCamera() const;
    void FitScreen();

    mutable const Canvas* _root = nullptr;
    mutable std::uint64_t _rootGeneration = ~std::uint64_t{0}; ///< When `_root` was found.
};

} // namespace tide
