/*
 * Builds a barrel from lathed staves, two hoops and a lid, all cut into the same ten sides so that
 * their flats line up.
 */
#include "content/models/Barrel.h"

#include "content/models/MeshKit.h"

#include <cmath>

namespace tide {

using namespace palette;

void BuildBarrel(MeshKit& kit) {
    constexpr int STAVES = 10;
    const auto staveColor = [](Vec3 center, Vec3) {
        // The angle comes out between -5 and 5. Both ends are odd, so the stave at the seam keeps
        // one tone.
        const int stave = RoundToInt(std::atan2(center.x, center.z) / (2 * PI) * STAVES);
        return Color::Hex(0xB06C3A).Shaded(stave % 2 == 0 ? 1.08f : 0.9f);
    };
    kit.Lathe({{0, 0}, {0.33f, 0}, {0.42f, 0.33f}, {0.42f, 0.67f}, {0.34f, 1}, {0.28f, 1}, {0.28f, 0.93f}},
              WOOD, STAVES)
        .Paint(staveColor)
        .Top(WOOD_LIGHT);
    kit.Lathe({{0.385f, 0.15f}, {0.418f, 0.26f}, {0.39f, 0.27f}}, IRON, STAVES).Top(STEEL);
    kit.Lathe({{0.422f, 0.72f}, {0.396f, 0.83f}, {0.37f, 0.84f}}, IRON, STAVES).Top(STEEL);

    // Level with the staves' inner edge, and 0.01 wider so that no gap shows.
    kit.Disc(0.29f, WOOD, STAVES).At(0, 0.93f, 0);
    kit.Polygon({{0.08f, 0, -0.26f}, {0.08f, 0, 0.26f}, {0.1f, 0, 0.26f}, {0.1f, 0, -0.26f}}, WOOD_DARK)
        .At(0, 0.935f, 0)
        .MirrorX();
    kit.Cylinder(0.045f, 0.04f, WOOD_DARK, 5).NoBottom().At(0, 0.93f, 0.12f);
}

} // namespace tide
