/*
 * Models the stations where things are cooked, distilled, smelted, grown and made, and the plants
 * for the beds. Private helpers supply the repeated pieces: chimneys, furnace mouths, soil, rings
 * of leaves, and tools modelled lying on y = 0. The benches and desks start with a Table whose top
 * is at BENCH_HEIGHT and then set things on that height, plus whatever their own thickness needs.
 * Plants are rooted at the origin and built apart from the beds, which make only walls, soil and
 * supports.
 */
#include "content/models/constructions/Workstations.h"

#include "content/models/constructions/Fittings.h"

namespace tide {

using namespace palette;
using namespace fittings;

namespace {

constexpr float BENCH_HEIGHT = 0.9f;
constexpr Color BRICK = Color::Hex(0xB5553C);
constexpr Color BLUEPRINT = Color::Hex(0x3C86CF);
constexpr Color TOMATO = Color::Hex(0xEE4B38);

void Chimney(MeshKit& kit, float radius, float height, Color color) {
    // The profile turns out at the rim and back in to 0.8 of the radius. The coal disc just under
    // the top is wider than that opening, so no one can see down the pipe. Needs a height above
    // 0.12.
    const float rim = radius * 1.3f;
    kit.Lathe(
        {{radius, 0}, {radius, height - 0.12f}, {rim, height - 0.1f}, {rim, height}, {radius * 0.8f, height}},
        color, 7);
    kit.Disc(radius * 0.85f, COAL, 7).At(0, height - 0.01f, 0);
}

/// The dark mouth of a furnace, facing the front.
void Arch(MeshKit& kit, Color frame) {
    const std::vector<Vec2> outline{{-0.28f, 0},    {-0.28f, 0.3f}, {-0.14f, 0.48f},
                                    {0.14f, 0.48f}, {0.28f, 0.3f},  {0.28f, 0}};
    // Scaled about the foot of the opening, so the frame grows outward and up but stays on the
    // ground. The coal shape is 0.02 deeper, so it stands 0.01 in front of the frame, not in the
    // same plane.
    kit.Extrude(outline, 0.3f, frame).Scale(1.4f, 1.25f, 1);
    kit.Extrude(outline, 0.32f, COAL);
}

void Soil(MeshKit& kit, Vec2 size, float height) {
    // Both beds build their walls 0.08 above `height`, so even the highest bumps stay 0.06 below
    // the rim.
    kit.Terrain(
           size, 0.3f, [&](Vec2) { return height + kit.Random(-0.03f, 0.02f); }, SOIL)
        .Mottle(0.12f);
}

void Mallet(MeshKit& kit) {
    kit.Rod({0, 0.05f, -0.3f}, {0, 0.08f, 0.2f}, 0.035f, WOOD_DARK, 5);
    kit.Box({0.3f, 0.16f, 0.16f}, IRON).At(0, 0.08f, 0.2f);
}

void Saw(MeshKit& kit) {
    kit.Extrude({{-0.45f, -0.04f}, {0.25f, -0.13f}, {0.25f, 0.1f}, {-0.45f, 0.06f}}, 0.02f, STEEL)
        .Turn(90, 0, 0)
        .At(0, 0.02f, 0);
    kit.Torus(0.1f, 0.04f, CORAL, 5).At(0.32f, 0.04f, 0);
}

void Vice(MeshKit& kit, Color color) {
    kit.Box({0.34f, 0.28f, 0.13f}, color).At(0, 0.12f, 0).Repeat(2, {0, 0, 0.22f});
    kit.Rod({0, 0.08f, 0.2f}, {0, 0.08f, -0.2f}, 0.035f, STEEL, 5);
    kit.Rod({-0.16f, 0, -0.2f}, {0.16f, 0.16f, -0.2f}, 0.025f, STEEL, 4);
}

void Anvil(MeshKit& kit) {
    kit.Extrude({{-0.22f, 0},
                 {-0.1f, 0.16f},
                 {-0.5f, 0.34f},
                 {0.32f, 0.36f},
                 {0.32f, 0.24f},
                 {0.12f, 0.16f},
                 {0.24f, 0}},
                0.26f, IRON)
        .Top(STEEL);
}

/// A board at the back of a bench, hung with tools.
void ToolRack(MeshKit& kit, Color color) {
    kit.Box({0.1f, 0.85f, 0.1f}, WOOD_DARK, 0).At(1.35f, BENCH_HEIGHT + 0.42f, 0.55f).MirrorX();
    kit.Plank({2.9f, 0.24f, 0.06f}, color).At(0, BENCH_HEIGHT + 0.4f, 0.48f).Repeat(2, {0, 0.27f, 0});
    // The tools are built lying face up; turning them by -90 stands them upright with that face to
    // the front, against the boards' surface at 0.45.
    kit.Add(Saw).Turn(-90, 0, 0).At(-0.7f, BENCH_HEIGHT + 0.55f, 0.44f);
    kit.Add(Mallet).Scale(0.8f).Turn(-90, 0, 0).At(0.3f, BENCH_HEIGHT + 0.55f, 0.45f);
    kit.Torus(0.16f, 0.045f, ROPE, 8).Turn(90, 0, 0).At(0.9f, BENCH_HEIGHT + 0.52f, 0.4f);
}

void Timber(MeshKit& kit) {
    kit.Plank({1, 0.07f, 0.22f}, WOOD).At(0, 0.035f, 0).Repeat(2, {0.06f, 0, 0.25f});
    kit.Plank({0.9f, 0.07f, 0.22f}, WOOD.Shaded(1.1f)).Turn(0, 16, 0).At(0, 0.105f, 0.12f);
}

void Leaves(MeshKit& kit, int count, Vec3 tip, float width, Color color) {
    // The middle of the curve is higher than the tip, so the leaf arches over and droops. The
    // random turn is drawn once, before the copies are made, so a ring may start anywhere but
    // keeps even gaps.
    kit.Leaf(MeshKit::Curve({}, {0, tip.y * 1.3f, tip.z * 0.35f}, tip, 3), width, color)
        .Turn(0, kit.Random(0, 90), 0)
        .Around(count);
}

} // namespace

void BuildGrill(MeshKit& kit) {
    kit.Rod({0.6f, 0, 0}, {0.4f, 0.7f, 0}, 0.06f, WOOD_DARK, 5).Turn(0, 45, 0).Around(4);
    kit.Lathe({{0, 0.4f}, {0.42f, 0.46f}, {0.66f, 0.82f}, {0.6f, 0.82f}, {0.5f, 0.66f}}, RUST, 9)
        .Mottle(0.12f);
    kit.Disc(0.52f, COAL, 9).At(0, 0.67f, 0);
    kit.Rock({0.22f, 0.14f, 0.22f}, STONE_DARK).At(0.25f, 0.67f, 0).Around(4);
    for (const float x : {-0.4f, -0.2f, 0.0f, 0.2f, 0.4f}) {
        // Bars get shorter toward the sides to follow the round rim: 1.3 in the middle, 1.22 at
        // 0.2 and 0.98 at 0.4.
        kit.Box({0.04f, 0.03f, 1.3f - 2 * x * x}, STEEL, 0).NoBottom().At(x, 0.84f, 0);
    }
    kit.Log({-0.45f, 0.09f, -0.1f}, {0.35f, 0.09f, -0.25f}, 0.09f).Repeat(2, {0.05f, 0, 0.22f});
}

void BuildGalleyStove(MeshKit& kit) {
    kit.Cylinder(0.09f, 0.2f, COAL, 5).At(0.52f, 0, 0.38f).MirrorX().MirrorZ();
    kit.Box({1.3f, 0.7f, 1}, TEAL.Shaded(1.3f)).At(0, 0.52f, 0);
    kit.Plank({1.42f, 0.08f, 1.12f}, IRON).At(0, 0.9f, 0);
    kit.Box({0.7f, 0.42f, 0.06f}, COAL).At(0, 0.5f, -0.5f);
    kit.Box({0.05f, 0.4f, 0.04f}, GOLD, 0).At(-0.2f, 0.5f, -0.56f).Repeat(3, {0.2f, 0, 0});
    kit.Add([](MeshKit& pipe) { Chimney(pipe, 0.13f, 1, IRON); }).At(0.42f, 0.92f, 0.3f);
    kit.Lathe({{0.26f, 0}, {0.3f, 0.28f}, {0.26f, 0.28f}, {0.26f, 0.2f}}, COPPER).At(-0.28f, 0.94f, 0.1f);
    kit.Disc(0.27f, SAND, 8).At(-0.28f, 1.15f, 0.1f);
    kit.Cylinder(0.2f, 0.05f, COAL).At(0.3f, 0.94f, -0.25f);
    kit.Rod({0.45f, 0.98f, -0.33f}, {0.75f, 1.02f, -0.5f}, 0.03f, WOOD, 4);
}

void BuildStill(MeshKit& kit) {
    const Vec3 boiler{-0.3f, 0, 0.05f};
    std::vector<Vec3> pipe{boiler + Vec3(0, 1.2f, 0), {-0.2f, 1.5f, 0.05f}, {0.2f, 1.5f, 0.1f}};
    // The coil drops 0.055 and turns 72 degrees a step, so five steps make a round and twelve make
    // 2.4. It ends near x 0.61, z -0.15 at a height of 0.69, just above the mouth of the flask,
    // which is 0.35 * 1.9 = 0.665 high. If the steps change, the flask has to move too.
    for (int step = 0; step <= 12; ++step) {
        const auto along = static_cast<float>(step);
        pipe.push_back(Vec3(0.5f, 1.35f - along * 0.055f, 0) + Euler(0, 72 * along, 0) * Vec3(0, 0, 0.18f));
    }
    kit.Cylinder(0.46f, 0.35f, RUST).NoBottom().At(boiler);
    kit.Box({0.36f, 0.2f, 0.1f}, COAL, 0).At(boiler + Vec3(0, 0.16f, -0.42f));
    kit.Lathe({{0.36f, 0.35f}, {0.5f, 0.6f}, {0.42f, 0.9f}, {0.14f, 1.1f}, {0.1f, 1.25f}, {0, 1.25f}}, STEEL)
        .At(boiler);
    kit.Tube(pipe, {0.045f}, COPPER, 4);
    kit.Add([](MeshKit& jar) { Flask(jar, SEA_SHALLOW); }).Scale(1.9f).At(0.55f, 0, -0.12f);
}

void BuildSmelter(MeshKit& kit) {
    kit.Lathe({{0.72f, 0},
               {0.7f, 0.35f},
               {0.62f, 0.7f},
               {0.42f, 1.05f},
               {0.3f, 1.2f},
               {0.32f, 1.45f},
               {0.2f, 1.45f}},
              STONE, 9)
        .Jitter(0.035f)
        .Mottle(0.14f);
    kit.Disc(0.26f, COAL, 9).At(0, 1.4f, 0);
    // The back of the arch is buried in the stone, while its front at -0.75 stands just out from
    // the wall, whose radius at the foot is 0.72.
    kit.Add([](MeshKit& mouth) { Arch(mouth, STONE_DARK); }).At(0, 0, -0.6f);
    kit.Rock({0.4f, 0.3f, 0.4f}, STONE_DARK).At(0.58f, 0, 0.3f).MirrorX();
    kit.Rock({0.26f, 0.2f, 0.26f}, COPPER).At(0.62f, 0, -0.55f);
}

void BuildBlastFurnace(MeshKit& kit) {
    kit.Lathe({{0.72f, 0}, {0.72f, 0.35f}, {0.72f, 0.7f}, {0.6f, 1.05f}, {0.46f, 1.4f}, {0, 1.4f}}, BRICK)
        .Turn(0, 22.5f, 0)
        .Mottle(0.12f);
    kit.Lathe({{0.75f, 0.64f}, {0.74f, 0.76f}, {0.69f, 0.77f}}, IRON).Turn(0, 22.5f, 0);
    kit.Cylinder(0.52f, 0.1f, IRON).Turn(0, 22.5f, 0).At(0, 1.35f, 0);
    kit.Add([](MeshKit& pipe) { Chimney(pipe, 0.22f, 0.55f, IRON); }).At(0, 1.42f, 0);
    kit.Add([](MeshKit& mouth) { Arch(mouth, IRON); }).At(0, 0, -0.6f);
    kit.Tube({{0.55f, 1.1f, 0}, {0.85f, 1, 0}, {0.86f, 0.3f, 0}, {0.65f, 0.2f, 0}}, {0.07f}, COPPER, 5);
    kit.Plank({0.34f, 0.11f, 0.16f}, STEEL)
        .Taper(0.8f)
        .Turn(0, 30, 0)
        .At(-0.65f, 0.055f, -0.65f)
        .Repeat(2, {0, 0.11f, 0.02f});
}

void BuildGarden(MeshKit& kit) {
    BoardWalls(kit, {1.5f, GARDEN_SOIL_HEIGHT + 0.08f, 1.2f});
    // Slightly larger than the space between the boards, whose inner faces are at 0.715 and 0.565,
    // so the edge of the soil is hidden in them.
    Soil(kit, {1.48f, 1.18f}, GARDEN_SOIL_HEIGHT);
    kit.Rod({0.55f, 0.3f, 0.42f}, {0.6f, 0.85f, 0.45f}, 0.025f, WOOD_DARK, 4);
    kit.Box({0.3f, 0.18f, 0.03f}, CLOTH, 0).Turn(15, 0, -6).At(0.6f, 0.8f, 0.41f);
}

void BuildRaisedGarden(MeshKit& kit) {
    constexpr float LEGS = 0.4f;
    kit.Box({0.14f, LEGS, 0.14f}, IRON, 0).At(0.75f, LEGS / 2, 0.6f).MirrorX().MirrorZ();
    kit.Add([](MeshKit& bed) {
           // The bed is built from the ground and then lifted by LEGS, so that much is taken off
           // the walls, and the rim ends 0.08 above the soil. RAISED_GARDEN_SOIL_HEIGHT must be
           // well over 0.32 for any wall to be left.
           BoardWalls(bed, {1.5f, RAISED_GARDEN_SOIL_HEIGHT + 0.08f - LEGS, 1.2f}, WOOD_LIGHT, IRON);
       })
        .At(0, LEGS, 0);
    Soil(kit, {1.48f, 1.18f}, RAISED_GARDEN_SOIL_HEIGHT);
    kit.Rod({-0.6f, 0.8f, 0.58f}, {-0.6f, 1.7f, 0.6f}, 0.03f, DRIFTWOOD, 4).Repeat(4, {0.4f, 0, 0});
    kit.Rod({-0.75f, 1.2f, 0.56f}, {0.75f, 1.2f, 0.56f}, 0.025f, ROPE, 4).Repeat(2, {0, 0.32f, 0});
}

void BuildPotatoPlant(MeshKit& kit) {
    Leaves(kit, 5, {0, 0.2f, 0.42f}, 0.26f, LEAF_DARK);
    Leaves(kit, 4, {0, 0.42f, 0.24f}, 0.22f, LEAF);
    kit.Ball(0.06f, FOAM, 4).At(0.08f, 0.5f, 0).Around(3);
}

void BuildTomatoPlant(MeshKit& kit) {
    kit.Rod({}, {0, 0.8f, 0}, 0.025f, DRIFTWOOD, 4);
    Leaves(kit, 4, {0, 0.25f, 0.36f}, 0.2f, LEAF);
    // Leaves grow from the origin, so the upper ring is made in a part of its own and lifted up
    // the stake.
    kit.Add([](MeshKit& crown) { Leaves(crown, 3, {0, 0.2f, 0.28f}, 0.2f, LEAF_LIGHT); }).At(0, 0.45f, 0);
    kit.Ball(0.1f, TOMATO, 6).At(0.14f, 0.42f, 0).Around(3);
}

void BuildAloePlant(MeshKit& kit) {
    constexpr Color ALOE = Color::Hex(0x7CCB9A);
    // Tilted first and copied round after, so that each spike leans out from the centre: 55
    // degrees for the lower ones, 22 for the upper.
    kit.Cone(0.08f, 0.55f, ALOE.Shaded(0.8f), 4).Turn(55, 0, 0).Around(6);
    kit.Cone(0.08f, 0.62f, ALOE, 4).Turn(22, 30, 0).Around(4);
}

void BuildWorkbench(MeshKit& kit) {
    Table(kit, {3, BENCH_HEIGHT, 1.15f}, DRIFTWOOD.Shaded(1.2f));
    kit.Add(Timber).Turn(0, -8, 0).At(-0.8f, BENCH_HEIGHT, 0);
    kit.Add(Mallet).Turn(0, 35, 0).At(0.2f, BENCH_HEIGHT, -0.1f);
    kit.Add(Saw).Turn(0, 20, 0).At(0.9f, BENCH_HEIGHT, -0.2f);
    kit.Torus(0.17f, 0.06f, ROPE, 8).At(1.05f, BENCH_HEIGHT + 0.06f, 0.28f);
}

void BuildSturdyWorkbench(MeshKit& kit) {
    Table(kit, {3.1f, BENCH_HEIGHT, 1.2f}, RUST);
    ToolRack(kit, WOOD_LIGHT);
    // Here the screw's handle comes to -0.7, past the front edge of the bench at -0.6, so it hangs
    // free of the boards.
    kit.Add([](MeshKit& tool) { Vice(tool, CORAL); }).At(1.05f, BENCH_HEIGHT, -0.5f);
    kit.Add(Timber).At(-0.85f, BENCH_HEIGHT, -0.3f);
    // Half its thickness is 0.0075, so at 0.01 the sheet lies just clear of the boards and does
    // not share their surface.
    kit.Box({0.6f, 0.015f, 0.45f}, CLOTH, 0)
        .NoBottom()
        .Turn(0, -12, 0)
        .At(0.25f, BENCH_HEIGHT + 0.01f, -0.15f);
}

void BuildMasterWorkbench(MeshKit& kit) {
    Table(kit, {3.2f, BENCH_HEIGHT, 1.25f}, WOOD_DARK.Shaded(1.3f), IRON);
    ToolRack(kit, TEAL.Shaded(1.4f));
    // Hides the uneven ends of the boards, which stop between 1.57 and 1.63: this covers 1.49 to
    // 1.63.
    kit.Box({0.14f, 0.13f, 1.3f}, GOLD, 0).NoBottom().At(1.56f, BENCH_HEIGHT - 0.05f, 0).MirrorX();
    kit.Add(Anvil).At(-0.85f, BENCH_HEIGHT, -0.15f);
    kit.Box({0.75f, 0.015f, 0.55f}, BLUEPRINT, 0)
        .NoBottom()
        .Turn(0, 8, 0)
        .At(0.1f, BENCH_HEIGHT + 0.01f, -0.15f);
    kit.Add([](MeshKit& cog) { SpokedWheel(cog, 0.17f, COPPER); })
        .Turn(90, 0, 0)
        .At(0.2f, BENCH_HEIGHT + 0.05f, -0.12f);
    kit.Add([](MeshKit& tool) { Vice(tool, STEEL); }).At(1.05f, BENCH_HEIGHT, -0.5f);
}

void BuildResearchTable(MeshKit& kit) {
    Table(kit, {1.55f, BENCH_HEIGHT, 1.15f}, DRIFTWOOD);
    kit.Box({0.75f, 0.015f, 0.55f}, BLUEPRINT, 0)
        .NoBottom()
        .Turn(0, -8, 0)
        .At(-0.05f, BENCH_HEIGHT + 0.01f, -0.22f);
    kit.Box({0.42f, 0.01f, 0.035f}, FOAM, 0)
        .NoBottom()
        .At(-0.1f, BENCH_HEIGHT + 0.02f, -0.36f)
        .Repeat(3, {0.02f, 0, 0.13f});
    // The centre of the lowest book, half its thickness of 0.1 above the bench. Adding 0.1 each
    // time rests the next one on it.
    float height = BENCH_HEIGHT + 0.05f;
    for (const Color cover : {CORAL, TEAL, GOLD}) {
        kit.Box({0.42f, 0.1f, 0.32f}, CLOTH, 0)
            .Top(cover)
            .Turn(0, kit.Random(-25, 25), 0)
            .At(-0.45f, height, 0.3f);
        height += 0.1f;
    }
    kit.Add([](MeshKit& jar) { Flask(jar, LEAF_LIGHT); }).Scale(1.4f).At(0.5f, BENCH_HEIGHT, 0.3f);
    kit.Add([](MeshKit& jar) { Flask(jar, CORAL); }).At(0.15f, BENCH_HEIGHT, 0.36f);
    kit.Torus(0.11f, 0.025f, GOLD, 8).At(0.52f, BENCH_HEIGHT + 0.03f, -0.2f);
    kit.Rod({0.55f, BENCH_HEIGHT + 0.03f, -0.3f}, {0.62f, BENCH_HEIGHT + 0.03f, -0.52f}, 0.025f, WOOD_DARK,
            4);
}

void BuildChartTable(MeshKit& kit) {
    const auto chart = [](MeshKit& paper) {
        paper.Box({1.2f, 0.02f, 0.85f}, SAND, 0).NoBottom();
        paper.Box({1.06f, 0.02f, 0.71f}, GLASS, 0).NoBottom().At(0, 0.005f, 0);
        paper.Rock({0.3f, 0.06f, 0.22f}, LEAF).At(-0.3f, 0.015f, 0.12f).Repeat(2, {0.55f, 0, -0.26f});
        // Mirrored before it is moved, so the copy crosses the first bar and makes an X. With At
        // first, the copy would land on the other side of the chart.
        paper.Box({0.2f, 0.02f, 0.04f}, CORAL, 0).Turn(0, 45, 0).MirrorX().At(0.3f, 0.02f, 0.2f);
        paper.Rod({0.62f, 0.04f, -0.44f}, {0.62f, 0.04f, 0.44f}, 0.06f, SAND).MirrorX();
    };
    Table(kit, {1.55f, BENCH_HEIGHT, 1.15f}, WOOD_DARK.Shaded(1.35f));
    kit.Add(chart).At(0, BENCH_HEIGHT + 0.01f, -0.05f);
    kit.Rod({-0.68f, 0, 0.55f}, {-0.68f, 2.1f, 0.55f}, 0.035f, WOOD_DARK, 5);
    // The edge at -0.66 lies inside the pole, whose radius is 0.035 about -0.68, so the flag shows
    // no gap.
    kit.Sheet({{-0.66f, 2.05f, 0.55f}, {0.05f, 1.85f, 0.6f}, {-0.66f, 1.62f, 0.55f}}, CORAL);
}

} // namespace tide
