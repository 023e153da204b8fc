#pragma once

#include "engine/canvas/Graphic.h"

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

    void Paint(Painter& painter) const override;
};

} // namespace tide
