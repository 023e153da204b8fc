/*
 * Models the small pieces that larger constructions are put together from, and turns a finished
 * model into a wrecked one. The piece builders add parts straight to the kit they are given and
 * keep no state besides it. Battered builds nothing at once: it returns a recipe that, when run,
 * adds the whole model as one part, roughens it, bends it through LeanBetween and then scatters
 * splinters.
 */
#include "content/models/constructions/Fittings.h"

namespace tide::fittings {

using namespace palette;

void Table(MeshKit& kit, Vec3 size, Color top, Color legs) {
    constexpr int BOARDS = 4;
    constexpr float THICKNESS = 0.1f;
    const float boardWidth = size.z / BOARDS;
    for (int i = 0; i < BOARDS; ++i) {
        kit.Plank({size.x + kit.Random(-0.06f, 0.06f), THICKNESS, boardWidth - 0.015f}, kit.Vary(top))
            .At(0, size.y - THICKNESS / 2, (static_cast<float>(i) + 0.5f) * boardWidth - size.z / 2);
    }
    const Vec3 foot{size.x / 2 - 0.1f, 0, size.z / 2 - 0.06f};
    kit.Rod(foot, foot + Vec3(-0.08f, size.y - THICKNESS, -0.08f), 0.075f, legs, 5).MirrorX().MirrorZ();
    // At 35% of the height the legs have leaned in by about 0.03, so the rail is set in as much to
    // meet them: for a table 0.9 high, 0.08 * 0.315 / 0.8.
    kit.Box({size.x - 0.3f, 0.1f, 0.06f}, legs, 0).At(0, size.y * 0.35f, foot.z - 0.03f).MirrorZ();
}

void BoardWalls(MeshKit& kit, Vec3 size, Color boards, Color posts) {
    constexpr float THICKNESS = 0.07f;
    // Rows are stretched to fill the height exactly: 0.72 gives three of 0.24, with 0.02 of each
    // left as a gap. A wall too low for one row still gets one, which keeps the division below
    // from zero.
    const int rows = std::max(1, RoundToInt(size.y / 0.26f));
    const float rowHeight = size.y / static_cast<float>(rows);
    for (int row = 0; row < rows; ++row) {
        const float y = (static_cast<float>(row) + 0.5f) * rowHeight;
        const float height = rowHeight - 0.02f;
        kit.Box({size.x, height, THICKNESS}, kit.Vary(boards), 0).NoBottom().At(0, y, size.z / 2).MirrorZ();
        kit.Box({THICKNESS, height, size.z}, kit.Vary(boards), 0).NoBottom().At(size.x / 2, y, 0).MirrorX();
    }
    kit.Plank({0.14f, size.y + 0.05f, 0.14f}, posts)
        .At(size.x / 2, size.y / 2 + 0.02f, size.z / 2)
        .MirrorX()
        .MirrorZ();
}

void Crate(MeshKit& kit, float side) {
    const float half = side / 2;
    const float batten = side * 0.14f;
    kit.Plank(Vec3(side), WOOD).At(0, half, 0);
    kit.Box({side + 0.03f, side + 0.03f, batten}, WOOD_LIGHT, 0)
        .NoBottom()
        .At(0, half, half - batten / 2 + 0.015f)
        .MirrorZ();
    kit.Box({batten, 0.03f, side * 1.1f}, WOOD_LIGHT, 0).NoBottom().Turn(0, 45, 0).At(0, side, 0);
}

void Flask(MeshKit& kit, Color liquid) {
    kit.Lathe({{0.09f, 0}, {0.14f, 0.1f}, {0.1f, 0.19f}}, liquid, 6);
    kit.Lathe({{0.1f, 0.19f}, {0.04f, 0.24f}, {0.04f, 0.31f}}, GLASS, 6);
    kit.Cylinder(0.05f, 0.05f, WOOD, 5).NoBottom().At(0, 0.3f, 0);
}

void SpokedWheel(MeshKit& kit, float radius, Color color) {
    // Laid out flat, so that Around can spread the spokes about y, and only then stood up.
    const auto flat = [=](MeshKit& wheel) {
        wheel.Torus(radius, radius * 0.14f, color);
        wheel.Box({radius * 0.13f, 0.05f, radius}, color, 0).At(0, 0, radius / 2).Around(5);
        wheel.Cylinder(radius * 0.22f, 0.16f, GOLD, 6).At(0, -0.08f, 0);
    };
    kit.Add(flat).Turn(-90, 0, 0);
}

void Lashing(MeshKit& kit, Vec3 place, float radius) {
    kit.Cylinder(radius, 0.13f, ROPE, 5).NoBottom().At(place - Vec3(0, 0.065f, 0));
}

void Embers(MeshKit& kit, float radius) {
    kit.Cone(radius, radius * 0.3f, FLAME, 7).NoBottom().Mottle(0.2f).Glow();
    kit.Rock(Vec3(radius * 0.45f), CORAL).Glow().At(radius * 0.45f, radius * 0.08f, 0).Around(3);
}

namespace {

/// Moves the coordinate by `shift` toward the high side, squeezed so that what lay between the two sides now
/// lies between them and `margin` within.
float LeanBetween(float at, float shift, float low, float high, float margin) {
    // With sides at -1 and 1, a shift of 0.14 and a margin of 0.022, a point at 1 goes to 0.978
    // and one at -1 to about -0.85. The shift must not be negative.
    const float width = high - low;
    return low + margin + (at + shift - low) * (width - 2 * margin) / (width + shift);
}

} // namespace

MeshKit::Recipe Battered(MeshKit::Recipe whole, const Bounds& solid) {
    return [whole = std::move(whole), solid](MeshKit& kit) {
        constexpr float JITTER = 0.022f;
        constexpr Vec2 LEAN_PER_METRE{0.14f, 0.05f};
        const Vec3 low = solid.GetMin();
        const Vec3 high = solid.GetMax();
        // It sinks and leans over within its solid, rough edges and all, so that the hero is stopped where
        // it is drawn.
        const auto sag = [=](Vec3 point) {
            // Parts below the ground get no lean, since a negative shift could push them out past
            // the low side.
            const float height = std::max(point.y, 0.0f);
            return Vec3(LeanBetween(point.x, height * LEAN_PER_METRE.x, low.x, high.x, JITTER),
                        point.y * (0.93f - point.x * 0.07f),
                        LeanBetween(point.z, height * LEAN_PER_METRE.y, low.z, high.z, JITTER));
        };
        kit.Add(whole).Jitter(JITTER).Warp(sag).Mottle(0.24f);
        // Added apart from the warped model, so the splinters are not squeezed into the solid but
        // lie toward the front.
        for (int i = 0; i < 5; ++i) {
            kit.Extrude({{-0.2f, -0.05f}, {0.14f, -0.06f}, {0.26f, 0.01f}, {-0.24f, 0.06f}}, 0.04f,
                        kit.Vary(WOOD_DARK, 0.25f))
                .Turn(80, kit.Random(0, 180), 0)
                .At(kit.Random(-0.7f, 0.7f), 0.04f, kit.Random(-0.8f, -0.5f));
        }
    };
}

} // namespace tide::fittings
