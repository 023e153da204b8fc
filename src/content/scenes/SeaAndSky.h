#pragma once

#include "engine/base/Math.h"

namespace tide {

class Atmosphere;
class Camera;
class GradingVolume;
class Light;
class Scene;
class SceneNode;
class Sea;

/// The height of the water; the deck is at 0.
inline constexpr float WATER_LINE = -0.5f;

/// The view that the art is made for: a hero 1.8 units tall stands a seventh of the screen high.
inline constexpr float WORLD_CAMERA_PITCH = 50;
inline constexpr float WORLD_CAMERA_DISTANCE = 16;

/// What `AddSeaAndSky` made, each on a node of its own, for the day cycle and the weather to drive.
struct SeaAndSky {
    Sea& sea;
    Light& sun;
    Atmosphere& atmosphere;
    /// The moods start with no weight.
    GradingVolume& sunset;
    GradingVolume& night;
    GradingVolume& rain;
    /// Drains the world's colours while the hero dies, as the HUD's are drained.
    GradingVolume& dying;
};

/// The root "SeaAndSky" of an outdoor scene, in the light of noon.
SeaAndSky AddSeaAndSky(Scene& scene);

/// Makes the node the main camera, looking at `target` from the game's usual angle.
Camera& AddWorldCamera(SceneNode& node, Vec3 target = {});

} // namespace tide
