#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace tide {

/// Draws the route across the world map as one or two straight legs.
class GlobalMapLineRenderer final : public Component {
public:
    /// Two rectangles, each one unit long, that are stretched over the legs.
    std::vector<Ref<SceneNode>> lines;

    void ShowLine(const SceneNode& point1, const SceneNode& point2);
    void ShowLine(const SceneNode& point1, const SceneNode& point2, const SceneNode& point3);
    void CleanUp();
};

} // namespace tide
