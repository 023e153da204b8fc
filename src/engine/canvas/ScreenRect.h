#pragma once

#include "engine/base/Geometry.h"

namespace tide {

class Canvas;
class RectTransform;

/// The upright box around the rectangle in screen pixels, as a canvas known to draw it draws it: the nearest
/// above it, or any canvas of the screen for one of the screen. It spares the climb to find the canvas, for
/// asking of many.
[[nodiscard]] Rect FindScreenRect(const RectTransform& rect, const Canvas& canvas);

} // namespace tide
