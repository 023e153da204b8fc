/*
 * Describes decorative props as data: each function in `scenery` returns a Prop with a name, a
 * recipe and, for some, what is solid about it. The recipes are handed over as functions, so no
 * mesh is built here; that happens when the recipe is run with a MeshKit. Solid sizes are written
 * apart from the shapes they stand for, so a change to a recipe's measures may call for a change
 * in its Prop too.
 */
#include "content/islands/kit/Scenery.h"

namespace tide {

using namespace palette;

namespace {

constexpr Color BLOSSOM = Color::Hex(0xF58FB0);
constexpr Color WEATHERED = Color::Hex(0xA39785);

// Spreads the blades evenly round the middle and then turns each by up to 20 degrees either way.
// With six blades the even step is 60 degrees, so neighbours stay at least 20 apart. Lengths vary
// from 0.7 to 1.1 of `length`, and a notched blade gets a finer curve to carry its notches.
void AddBlades(MeshKit& kit, int count, float length, float width, Color color, float notch = 0) {
    for (int blade = 0; blade < count; ++blade) {
        const float reach = length * kit.Random(0.7f, 1.1f);
        kit.Leaf(MeshKit::Curve({}, {0, reach * 0.9f, reach * 0.25f}, {0, reach * 0.6f, reach * 0.8f},
                                notch > 0 ? 4 : 2),
                 width, kit.Vary(color), notch)
            .Turn(0, 360 * static_cast<float>(blade) / static_cast<float>(count) + kit.Random(-20, 20), 0);
    }
}

void BuildFlowers(MeshKit& kit) {
    AddBlades(kit, 3, 0.35f, 0.12f, LEAF);
    for (const Vec3 head : {Vec3(0.2f, 0.3f, 0), Vec3(-0.15f, 0.38f, 0.15f), Vec3(-0.05f, 0.24f, -0.22f)}) {
        kit.Disc(0.12f, head.x > 0 ? CLOTH : BLOSSOM, 5).At(head);
        // Raised by 0.01 so that the gold does not lie in the same plane as the petals and
        // flicker.
        kit.Disc(0.045f, GOLD, 4).At(head + Vec3(0, 0.01f, 0));
    }
}

void BuildBush(MeshKit& kit) {
    kit.Blob({1.3f, 1, 1.2f}, LEAF_DARK).Top(LEAF).NoBottom().At(0, 0.35f, 0);
    kit.Blob({0.85f, 0.7f, 0.85f}, LEAF).Top(LEAF_LIGHT).NoBottom().At(0.55f, 0.22f, -0.3f);
}

void BuildShadeTree(MeshKit& kit) {
    // The trunk starts below the ground, which leaves no gap under it where the ground is uneven.
    kit.Tube(MeshKit::Curve({0, -0.2f, 0}, {-0.2f, 1, 0}, {0.15f, 2.3f, 0}, 3), {0.32f, 0.16f}, WOOD_DARK);
    kit.Blob({2.6f, 1.5f, 2.4f}, LEAF_DARK).Top(LEAF).At(0.1f, 2.6f, 0.1f);
    kit.Blob({1.6f, 1.1f, 1.6f}, LEAF).Top(LEAF_LIGHT).At(-0.8f, 2.2f, -0.5f);
    kit.Blob({1.5f, 1, 1.4f}, LEAF).Top(LEAF_LIGHT).At(0.5f, 3.25f, -0.1f);
}

void BuildPebbles(MeshKit& kit) {
    kit.Rock({0.36f, 0.2f, 0.3f}, WEATHERED);
    kit.Rock({0.2f, 0.13f, 0.2f}, STONE).At(0.33f, 0, -0.12f);
}

void BuildCrag(MeshKit& kit) {
    kit.Rock({2.8f, 3, 2.4f}, WEATHERED).Top(LEAF).At(0, -0.3f, 0.2f);
    kit.Rock({1.7f, 1.7f, 1.6f}, WEATHERED.Shaded(0.9f)).At(1.1f, -0.3f, -0.5f);
    kit.Rock({1.2f, 1, 1.2f}, WEATHERED).At(-1.2f, -0.2f, -0.6f);
}

void BuildShell(MeshKit& kit) {
    for (int rib = -2; rib <= 2; ++rib) {
        // Moving the rib by 0.15 before turning it puts its thin end at the origin, so the five
        // ribs fan out from one point, from -40 to 40 degrees.
        kit.Tube({{0, 0.02f, -0.15f}, {0, 0.05f, 0.17f}}, {0.02f, 0.07f}, rib % 2 == 0 ? BLOSSOM : CLOTH, 4)
            .At(0, 0, 0.15f)
            .Turn(0, static_cast<float>(rib) * 20, 0);
    }
}

void BuildDriftwood(MeshKit& kit) {
    kit.Tube(MeshKit::Curve({-0.9f, 0.08f, 0}, {0, 0.15f, 0.3f}, {0.9f, 0.08f, 0}, 3), {0.15f, 0.08f},
             DRIFTWOOD, 5);
    kit.Tube({{0.1f, 0.1f, 0.12f}, {0.55f, 0.35f, -0.35f}}, {0.07f, 0.03f}, DRIFTWOOD, 4);
}

void BuildCoral(MeshKit& kit) {
    kit.Tube(MeshKit::Curve({}, {0.3f, 0.1f, 0}, {0.35f, 0.5f, 0}, 2), {0.11f, 0.06f}, CORAL, 4).Around(5);
    kit.Blob({0.6f, 0.4f, 0.6f}, BLOSSOM).NoBottom().At(0.6f, 0.05f, 0.3f);
}

void BuildRowboat(MeshKit& kit) {
    // Stretches a round lathe shape into a hull: narrower toward +z, wider toward -z, and raised
    // at both ends. A rim point at z 0.78 goes to z 1.64, has its x scaled by 0.77 and rises by
    // 0.07. The four hull pieces share their edge points, so each must be warped by this same
    // function or the seams open.
    const auto pointBow = [](Vec3 at) {
        return Vec3(at.x * (1 - 0.3f * at.z), at.y + 0.12f * at.z * at.z, at.z * 2.1f);
    };
    kit.Lathe({{0, 0}, {0.5f, 0}, {0.72f, 0.3f}}, WOOD, 10).Warp(pointBow);
    kit.Lathe({{0.72f, 0.3f}, {0.78f, 0.52f}}, TEAL.Shaded(1.5f), 10).Warp(pointBow);
    kit.Lathe({{0.78f, 0.52f}, {0.68f, 0.52f}}, WOOD_LIGHT, 10).Warp(pointBow);
    kit.Lathe({{0.68f, 0.52f}, {0.48f, 0.14f}, {0, 0.14f}}, WOOD.Shaded(0.8f), 10).Warp(pointBow);
    kit.Plank({1.3f, 0.06f, 0.3f}, WOOD_LIGHT).At(0, 0.42f, -0.55f);
    kit.Plank({1.1f, 0.06f, 0.3f}, WOOD_LIGHT).At(0, 0.42f, 0.4f);
    kit.Rod({-0.3f, 0.5f, -0.9f}, {0.75f, 0.65f, 0.7f}, 0.035f, ROPE);
    // The oar's blade. The shaft runs 1.05 in x and 1.6 in z, which is about 33 degrees, so the
    // blade has to turn with it if the shaft's ends are moved.
    kit.Plank({0.2f, 0.04f, 0.5f}, ROPE).Turn(0, 33, 0).At(0.85f, 0.66f, 0.85f);
}

void BuildTent(MeshKit& kit) {
    kit.Sheet({{0, 1.5f, -1}, {0, 1.5f, 1}, {1.2f, 0, 1.1f}, {1.2f, 0, -1.1f}}, CLOTH).MirrorX();
    // The mirrored pair of flaps leaves a doorway between x -0.55 and 0.55 on the ground.
    kit.Sheet({{0, 1.5f, -1}, {1.2f, 0, -1.1f}, {0.55f, 0, -1.1f}}, CLOTH.Shaded(0.88f)).MirrorX();
    // A patch about 0.02 above the roof's slope, which is at height 0.875 where x is 0.5, so that
    // the cloth does not hide it.
    kit.Sheet({{0.5f, 0.9f, 0.1f}, {0.5f, 0.9f, 0.55f}, {0.8f, 0.52f, 0.55f}, {0.8f, 0.52f, 0.1f}}, CORAL);
    kit.Rod({0, -0.1f, 1.02f}, {0, 1.7f, 1.02f}, 0.05f, WOOD_DARK).MirrorZ();
    kit.Rod({0, 1.52f, -1.2f}, {0, 1.52f, 1.2f}, 0.05f, WOOD_DARK);
    kit.Plank({1, 0.12f, 1.7f}, TEAL).At(0, 0.06f, 0);
}

void BuildCampfire(MeshKit& kit) {
    kit.Disc(0.5f, COAL, 8).At(0, 0.05f, 0);
    kit.Rock({0.3f, 0.22f, 0.28f}).At(0.55f, 0, 0).Around(7);
    kit.Rod({0.38f, 0.05f, 0}, {0, 0.35f, 0}, 0.06f, WOOD_DARK, 5).Around(4);
}

} // namespace

namespace scenery {

Prop GrassTuft() {
    return {"GrassTuft", [](MeshKit& kit) { AddBlades(kit, 4, 0.45f, 0.11f, LEAF_LIGHT); }};
}

Prop Flowers() {
    return {"Flowers", BuildFlowers};
}

Prop Fern() {
    return {"Fern", [](MeshKit& kit) { AddBlades(kit, 6, 0.95f, 0.36f, LEAF_DARK.Shaded(1.15f), 0.4f); }};
}

Prop Bush() {
    // Solid to 0.55 while the larger clump is drawn to about 0.65, so the hero can brush into the
    // leaves.
    return {.name = "Bush", .recipe = BuildBush, .solidRadius = 0.55f, .isSpringy = true};
}

Prop ShadeTree() {
    // Round its trunk and under the low side of its crown, which hangs about the height of the hero's head.
    return {.name = "ShadeTree", .recipe = BuildShadeTree, .isSolidAsDrawn = true};
}

Prop Pebbles() {
    return {"Pebbles", BuildPebbles};
}

Prop Boulder() {
    return {"Boulder",
            [](MeshKit& kit) {
                kit.Rock({1.7f, 1.2f, 1.5f}, WEATHERED).Top(LEAF).At(0, -0.1f, 0);
            },
            0.88f}; // Out to the widest of the rock.
}

// A side solid holds x, z and radius, not a position in space: {1.1, -0.5, 0.9} stands for the
// rock that BuildCrag draws at x 1.1 and z -0.5, 1.7 wide.
Prop Crag() {
    // The two lesser rocks against its sides.
    return {.name = "Crag",
            .recipe = BuildCrag,
            .solidRadius = 1.5f,
            .sideSolids = {{1.1f, -0.5f, 0.9f}, {-1.2f, -0.5f, 0.7f}}};
}

Prop Shell() {
    return {"Shell", BuildShell};
}

Prop Starfish() {
    return {"Starfish", [](MeshKit& kit) {
                kit.Tube({{0, 0.05f, 0}, {0.26f, 0.03f, 0}}, {0.08f, 0.015f}, CORAL, 4).Around(5);
            }};
}

Prop Driftwood() {
    return {"DriftwoodBranch", BuildDriftwood};
}

Prop Coral() {
    return {"Coral", BuildCoral};
}

Prop Rowboat() {
    return {.name = "Rowboat", .recipe = BuildRowboat, .isSolidAsDrawn = true};
}

Prop Tent() {
    return {.name = "Tent", .recipe = BuildTent, .isSolidAsDrawn = true};
}

Prop ColdCampfire() {
    return {"ColdCampfire", BuildCampfire, 0.68f}; // Out to its ring of stones.
}

} // namespace scenery

} // namespace tide
