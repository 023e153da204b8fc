/*
 * Gives an island its frozen look: AddFrostyAir recolours the sea and sets snow drifting, and the
 * functions in `scenery` return props of ice, snow and winter plants. A prop carries its recipe as
 * a function to be run later with a MeshKit. Pieces meant to stand in snow or water begin below
 * height 0, and the figures with a face look toward -z.
 */
#include "content/islands/scenery/Frozen.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/Sea.h"

namespace tide {

using namespace palette;

namespace {

constexpr Color NEEDLES = Color::Hex(0x2F6B5E);

void BuildSnowyPine(MeshKit& kit) {
    kit.Cylinder(0.16f, 0.9f, WOOD_DARK, 5).At(0, -0.2f, 0);
    // Three tiers with radii 1.1, 0.83 and 0.56, set at heights 0.55, 1.27 and 1.99. A seven-sided
    // tier has a corner about every 51 degrees, so the turn of 25 puts its corners between those
    // of the tier below. The lowest radius is repeated as the solid radius in SnowyPine.
    for (float tier = 0; tier < 3; ++tier) {
        const float radius = 1.1f - 0.27f * tier;
        kit.Add([radius](MeshKit& boughs) {
               boughs.Lathe({{radius, 0}, {radius * 0.55f, 0.55f}}, NEEDLES, 7);
               // The snow starts slightly lower and wider than the top of the needles, so no gap
               // shows between them.
               boughs.Lathe({{radius * 0.6f, 0.5f}, {0, 1.2f}}, SNOW, 7);
           })
            .Jitter(0.04f)
            .Turn(0, tier * 25, 0)
            .At(0, 0.55f + 0.72f * tier, 0);
    }
}

void AddShard(MeshKit& kit, Vec3 foot, float height, Color color) {
    const float radius = 0.2f + height * 0.13f;
    kit.Lathe({{radius, -0.4f}, {radius * 0.9f, height * 0.65f}, {0, height}}, color, 5)
        .Mottle(0.08f)
        .Aim({foot.x * 0.6f, 1, foot.z * 0.6f})
        .At(foot);
}

void BuildIceShards(MeshKit& kit) {
    AddShard(kit, {0, 0, 0.1f}, 1.7f, ICE);
    AddShard(kit, {0.42f, 0, -0.15f}, 1.1f, Color::Hex(0x74BDE3));
    AddShard(kit, {-0.4f, 0, -0.2f}, 0.8f, Color::Hex(0xC9ECF7));
}

void BuildIceberg(MeshKit& kit) {
    kit.Rock({3, 2.8f, 2.6f}, ICE).Top(SNOW).At(0, -0.4f, 0.2f);
    kit.Rock({1.9f, 1.5f, 1.7f}, Color::Hex(0x7FC4E6)).Top(SNOW).At(1.2f, -0.4f, -0.6f);
}

void BuildIceFloe(MeshKit& kit) {
    // Half the height lies below the waterline, so the missing underside stays out of sight.
    kit.Cylinder(0.9f, 0.4f, ICE, 6).Top(SNOW).NoBottom().Scale(1.2f, 1, 0.9f).At(0, -0.2f, 0);
    kit.Cylinder(0.35f, 0.3f, ICE, 5).Top(SNOW).NoBottom().At(1.5f, -0.15f, 0.5f);
}

void BuildIceChips(MeshKit& kit) {
    kit.Rock({0.45f, 0.35f, 0.4f}, ICE);
    kit.Rock({0.25f, 0.18f, 0.25f}, SNOW).At(0.38f, 0, -0.1f);
}

void AddTwigs(MeshKit& kit, float height, Color color) {
    kit.Tube({{}, {height * 0.45f, height, 0}}, {0.035f, 0.01f}, color, 3).Around(5).Jitter(0.02f);
}

void BuildWinterberry(MeshKit& kit) {
    kit.Blob({0.9f, 0.65f, 0.85f}, NEEDLES).Top(SNOW).NoBottom().At(0, 0.2f, 0);
    kit.Ball(0.07f, Color::Hex(0xE0403C), 4).At(0.38f, 0.36f, 0).Around(5);
}

void BuildPenguin(MeshKit& kit) {
    kit.Lathe({{0.17f, 0}, {0.25f, 0.22f}, {0.17f, 0.55f}, {0.15f, 0.72f}, {0, 0.82f}}, COAL.Shaded(1.3f), 7);
    kit.Ball(0.19f, SNOW, 6).Scale(1, 1.45f, 0.8f).At(0, 0.3f, -0.12f);
    kit.Cone(0.05f, 0.16f, FLAME, 4).Aim({0, 0, -1}).At(0, 0.66f, -0.13f);
    kit.Tube({{0.17f, 0.5f, 0}, {0.35f, 0.2f, 0}}, {0.07f, 0.02f}, COAL, 3).MirrorX();
    kit.Cone(0.08f, 0.06f, FLAME, 3).At(0.1f, 0, -0.2f).MirrorX();
}

void BuildSnowman(MeshKit& kit) {
    // Sunk by 0.13, as the ball's radius is 0.48 and its middle is at 0.35. It overlaps the head,
    // and the scarf covers the join.
    kit.Ball(0.48f, SNOW, 7).At(0, 0.35f, 0);
    kit.Ball(0.32f, SNOW, 7).At(0, 1, 0);
    kit.Torus(0.25f, 0.07f, CORAL, 7).At(0, 0.78f, 0);
    kit.Cone(0.06f, 0.3f, FLAME, 4).Aim({0, 0, -1}).At(0, 1.02f, -0.28f);
    kit.Ball(0.04f, INK, 4).At(0.11f, 1.13f, -0.27f).MirrorX();
    kit.Cylinder(0.2f, 0.24f, IRON, 6).Taper(0.8f).At(0, 1.25f, 0);
    kit.Rod({0.35f, 0.6f, 0}, {0.85f, 0.95f, 0}, 0.03f, WOOD_DARK, 3).MirrorX();
}

} // namespace

void AddFrostyAir(Island& island) {
    // A reference, so that the colours reach the island's own sea and not a copy.
    Sea& sea = island.gameplay.seaAndSky.sea;
    sea.deepColor = Color::Hex(0x1B4F80);
    sea.shallowColor = Color::Hex(0x4FA9CC);
    // About 84 flakes are in the air at once, 28 a second for 3 seconds. Each sinks 2.7 in its
    // lifetime, close to the height of the area it starts in.
    AddDrift(island, {.rate = 28,
                      .lifetime = 3,
                      .area = {22, 3, 15},
                      .velocity = {-0.5f, -0.9f, 0},
                      .scatter = 0.3f,
                      .startSize = 0.1f,
                      .endSize = 0.1f,
                      .startColor = Color::White()});
}

namespace scenery {

Prop SnowyPine() {
    return {"SnowyPine", BuildSnowyPine, 1.1f}; // Its lowest boughs sweep the snow.
}

Prop IceShards() {
    return {.name = "IceShards", .recipe = BuildIceShards, .isSolidAsDrawn = true};
}

Prop Iceberg() {
    return {.name = "Iceberg", .recipe = BuildIceberg, .isSolidAsDrawn = true};
}

Prop IceFloe() {
    return {"IceFloe", BuildIceFloe};
}

Prop IceChips() {
    return {"IceChips", BuildIceChips};
}

Prop SnowyRock() {
    return {"SnowyRock", [](MeshKit& kit) { kit.Rock({0.8f, 0.45f, 0.7f}, Color::Hex(0x74849A)).Top(SNOW); }};
}

Prop Snowdrift() {
    return {"Snowdrift", [](MeshKit& kit) { kit.Blob({1.6f, 0.55f, 1}, SNOW).NoBottom(); }};
}

Prop Winterberry() {
    return {"Winterberry", BuildWinterberry};
}

Prop FrostGrass() {
    return {"FrostGrass", [](MeshKit& kit) { AddTwigs(kit, 0.45f, Color::Hex(0xB39A6E)); }};
}

Prop Penguin() {
    return {"Penguin", BuildPenguin};
}

Prop Snowman() {
    // And under its stick arms.
    return {.name = "Snowman",
            .recipe = BuildSnowman,
            .solidRadius = 0.48f,
            .sideSolids = {{0.6f, 0, 0.2f}, {-0.6f, 0, 0.2f}}};
}

} // namespace scenery

} // namespace tide
