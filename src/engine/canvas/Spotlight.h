#pragma once

#include "engine/canvas/Graphic.h"

#include <optional>

namespace tide {

/// Covers its rectangle with its colour, except for a soft oval of light.
class Spotlight final : public Graphic {
public:
    /// Its local position and size, in this node's space, are the oval's. While it is missing or inactive
    /// there is no light.
    Ref<RectTransform> shape;
    /// Multiplies that position and size, for a shape that is kept at another resolution.
    float shapeScale = 1;
    /// How much of the cover the middle of the oval takes away, 0..1.
    float strength = 1;
    /// Where above 0, how wide, in this node's units, the light fades to the cover beyond the fully lit
    /// middle, in place of a share of the oval: a light that shows one small thing ends before the next.
    float softEdge = 0;
    /// Where the light may reach, in this node's units; empty for its whole rectangle. Only a light with a
    /// soft edge is kept within it: that edge narrows where it would run past, down to the fully lit middle.
    Rect lightBounds{};

    /// The oval of light as it is drawn, in this node's units.
    struct Light {
        Vec2 center;
        Vec2 coreRadii; ///< Fully lit within.
        Vec2 rimRadii;  ///< Fully covered beyond.
    };
    /// None while there is no light.
    [[nodiscard]] std::optional<Light> FindLight() const;

    void Paint(Painter& painter) const override;
};

} // namespace tide
