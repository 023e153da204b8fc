#pragma once

#include "platform/window/GlSurface.h"

namespace tide {

/// A surface that needs no display, for the driver, the tests and the benchmarks.
class OffscreenContext final : public GlSurface {
public:
    explicit OffscreenContext(PixelSize size = {}) : GlSurface("offscreen", size, 0) {}
    OffscreenContext(int width, int height) : OffscreenContext(PixelSize{width, height}) {}
};

} // namespace tide
