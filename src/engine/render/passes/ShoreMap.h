#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <vector>

namespace tide {

class FoamMark;

/// A chart of the water round the camera that says how near each spot is to a `FoamMark`.
class ShoreMap {
public:
    static constexpr int TEXELS = 256;
    static constexpr float SIZE = 64;         ///< Units.
    static constexpr float FOAM_REACH = 1.5f; ///< Units.

    struct Texel {
        std::uint8_t nearness = 0;    ///< 255 at an edge, 0 from `FOAM_REACH` on.
        std::uint8_t shallowness = 0; ///< 255 at an edge of a large mark, 0 in deep water.
    };

    /// Once a frame. Marks that stand still are charted only when they or the charted area change.
    void Update(Vec2 focus);

    /// The corner with the least x and z.
    [[nodiscard]] Vec2 GetOrigin() const { return _origin; }
    /// Row by row, along x.
    [[nodiscard]] const std::vector<Texel>& GetTexels() const { return _texels; }
    [[nodiscard]] Texel GetTexelAt(Vec2 place) const;

private:
    /// A rounded rectangle in the world.
    struct Patch {
        Vec2 center;
        Vec2 right;
        Vec2 halfSize;
        float radius;
        float shallows;
    };

    void ChartAll(bool settled);
    void Chart(const FoamMark& mark);
    void Chart(const Patch& patch);

    Vec2 _origin;
    std::vector<Texel> _texels;
    std::vector<Texel> _settledTexels;
    std::vector<std::uint64_t> _settledStamps;
};

} // namespace tide
