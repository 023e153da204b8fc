#pragma once

#include "engine/base/Geometry.h"

#include <optional>

namespace tide {

class Camera;

/// Where the hero's figure is drawn, in pixels from the bottom left of the screen: from his crown to his feet
/// on his axis and between his sides at his waist. None when he is not in sight.
std::optional<Rect> FindHeroOnScreen(const Camera& camera);

} // namespace tide
