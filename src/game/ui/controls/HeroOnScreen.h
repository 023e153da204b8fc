#pragma once

#include "engine/base/Geometry.h"

#include <optional>

namespace tide {

class Camera;
class SceneNode;

/// Where the meshes under the node are drawn, in pixels from the bottom left of the screen: from the top to
/// the bottom of their box on its axis and between its sides at its middle. None when they are not in sight.
std::optional<Rect> FindDrawnOnScreen(const Camera& camera, const SceneNode& node);

/// Where the meshes under the node are drawn, in pixels from the bottom left of the screen: around every
/// corner of them as they lie, turned and tilted, not the box around them, which a thing lying askew fills
/// twice over. None when any of them is not in sight.
std::optional<Rect> FindShapeOnScreen(const Camera& camera, const SceneNode& node);

/// Where the hero's figure is drawn, in pixels from the bottom left of the screen: from his crown to his feet
/// on his axis and between his sides at his waist. None when he is not in sight.
std::optional<Rect> FindHeroOnScreen(const Camera& camera);

/// Where the hero's figure may reach as he stands where he is, in pixels from the bottom left of the screen:
/// all that his idle turns and stretches fill round his feet, and all of his figure besides where he holds
/// something out further. A button kept off it stays still under a finger while he only breathes and looks
/// about, and moves only as he or the view does. None when he is not in sight.
std::optional<Rect> FindHeroRoomOnScreen(const Camera& camera);

} // namespace tide
