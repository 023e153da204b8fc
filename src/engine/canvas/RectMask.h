#pragma once

#include "engine/canvas/CanvasElement.h"

namespace tide {

/// Clips the drawing and the touch areas of everything below its node to its upright rectangle.
class RectMask final : public CanvasElement {};

} // namespace tide
