/*
 * Moves a node up and down by the change in a smooth noise from frame to frame, not to an absolute
 * height.
 */
#include "game/sea/BobbingOnWavesBeh.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"

#include <cmath>
#include <glm/gtc/noise.hpp>

namespace tide {

namespace {

/// Smooth noise of about 0 to 1.
float WaveNoise(double phase) {
    constexpr float ROW = 0.5f; // Between the lattice's rows, where the noise is liveliest.
    return 0.5f + 0.5f * glm::perlin(Vec2{static_cast<float>(phase), ROW});
}

} // namespace

void BobbingOnWavesBeh::OnCreate() {
    // A random pace keeps neighbouring nodes from bobbing in step.
    _timeScale = Random::Range(0.0f, 1.0f);
}

void BobbingOnWavesBeh::OnUpdate() {
    const float height = heightScale * WaveNoise(Time::GetGameTime() * _timeScale * xScale);
    // The first frame after enabling has no previous height, so the rise is 0 and the node does
    // not jump.
    const float rise = height - std::exchange(_prevVal, height).value_or(height);

    SceneNode& node = transform ? *transform : GetNode();
    Vec3 position = node.GetPosition();
    if (position.y + rise > maxY) {
        position.y -= std::abs(rise);
    } else if (position.y + rise < minY) {
        position.y += std::abs(rise);
    } else {
        position.y += rise;
    }
    node.SetPosition(position);
}

} // namespace tide
