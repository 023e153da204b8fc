#pragma once

#include "engine/base/Geometry.h"

#include <bitset>

namespace tide {

/// A chart of where the `SeaLid`s round the camera lie, in squares of one unit.
class LidMap {
public:
    void Update(Vec2 focus);

    /// Whether lids lie between the eye and all of a triangle that is below them.
    [[nodiscard]] bool Hides(const std::array<Vec3, 3>& corners, Vec3 eye) const;

private:
    static constexpr int SIDE = 64;

    /// The squares from `first` up to `end`, counted from the origin. Some may be off the chart.
    [[nodiscard]] bool AreAllLidded(glm::ivec2 first, glm::ivec2 end) const;

    Vec2 _origin;
    float _height = 0;
    std::bitset<SIDE * SIDE> _squares;
};

} // namespace tide
