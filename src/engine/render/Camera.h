#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Roster.h"
#include "engine/scene/Layers.h"

#include <memory>
#include <optional>
#include <string>

namespace tide {

/// What a camera draws over.
enum class Backdrop {
    Sky,     ///< The scene's sky; the camera also sees its fog, shadows and colour grading.
    Color,   ///< `backgroundColor`, and studio light in place of the scene's: for portraits and icons.
    Nothing, ///< Whatever earlier cameras drew.
};

/// Looks along its node's +z. Screen points are pixels from the bottom left, viewport points run from 0 to 1,
/// and the z of both is the distance in front of the camera.
class Camera : public Rostered<Camera> {
public:
    static constexpr std::string_view MAIN_TAG = "MainCamera";

    /// The first enabled camera whose node is tagged `MAIN_TAG`, or null.
    [[nodiscard]] static Camera* GetMain();

    /// Of the target texture, or else of the screen.
    [[nodiscard]] Vec2 GetPixelSize() const;
    [[nodiscard]] Mat4 GetViewMatrix() const;
    [[nodiscard]] Mat4 GetProjectionMatrix() const;
    [[nodiscard]] Mat4 GetViewProjection() const { return GetProjectionMatrix() * GetViewMatrix(); }

    /// Both rays start on the near plane.
    [[nodiscard]] Ray ScreenPointToRay(Vec2 point) const;
    [[nodiscard]] Ray ViewportPointToRay(Vec2 point) const;
    [[nodiscard]] Vec3 WorldToScreenPoint(Vec3 point) const;
    [[nodiscard]] Vec3 WorldToViewportPoint(Vec3 point) const;
    [[nodiscard]] Vec3 ScreenToWorldPoint(Vec3 point) const;
    [[nodiscard]] Vec3 ViewportToWorldPoint(Vec3 point) const;

    float fieldOfView = 40; ///< Degrees from the bottom edge to the top.
    /// Width over height. A screen narrower than this sees as wide as one of this shape would, and more above
    /// and below, as a screen canvas adds room; 0 keeps the height of the view at every shape.
    float narrowestAspect = 0;
    bool isOrthographic = false;
    float orthographicSize = 5; ///< Half the height of the view, in units.
    float nearClip = 0.5f;
    float farClip = 300;

    LayerMask cullingMask = ALL_LAYERS;
    Backdrop backdrop = Backdrop::Sky;
    Color backgroundColor = Color::Clear();
    /// Cameras with a texture draw first, then the others; within each group, the lowest order first.
    int order = 0;
    /// Null draws to the screen.
    std::shared_ptr<RenderTexture> targetTexture;
    /// Draws every mesh with this shader in place of its material's.
    std::optional<Shader> replacementShader;
    /// What stands on these layers shows through whatever hides it, as a shape filled with `seenThroughColor`
    /// and ringed with `seenThroughRimColor`, `seenThroughRimWidth` units wide.
    LayerMask seenThroughMask = 0;
    Color seenThroughColor = Color::White();
    Color seenThroughRimColor = Color::Black();
    float seenThroughRimWidth = 0;
    /// Units that a hider must stand before what it hides for the shape to show, so that a low thing right
    /// beside the hero, as a box at his feet, hides them plainly.
    float seenThroughMargin = 0;
    /// Units over a figure's lowest point up to which the margin holds. Above, it fades out over half as
    /// much again, so that what stands right before the rest of him, as a trellis before his chest, never
    /// hides him plainly. A figure is the topmost node on those layers, with all that it carries.
    float seenThroughMarginHeight = 0;
    /// The figure, among those on `seenThroughMask`, whose topmost node bears this tag is also seen as
    /// itself through what stands before it: whatever is nearer than its middle, higher than
    /// `seenThroughMarginHeight` over its lowest point, and before any of it as seen, feet and what it holds
    /// out as much as its middle, thins out to an even sieve, which fades out over `clearingReach` units
    /// beyond it, where a figure shows through its holes; elsewhere it is drawn whole again. Empty,
    /// or no reach, thins nothing.
    std::string clearedTag;
    float clearingReach = 0;

private:
    /// Half the width and height of the view at that distance, in units.
    [[nodiscard]] Vec2 GetHalfExtent(float distance) const;
};

} // namespace tide
