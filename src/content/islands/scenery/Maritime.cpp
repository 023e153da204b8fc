#include "content/islands/scenery/Maritime.h"

#include "content/islands/kit/Scenery.h"
#include "content/models/Barrel.h"
#include "content/models/Particles.h"

#include <cmath>

namespace tide {

using namespace palette;

namespace {

constexpr Color SEA_ROCK = Color::Hex(0x8A8F98);
constexpr Color BONE = Color::Hex(0xF1E8D2);
/// How far the rail stands out of a hull end's lathed outline, which is 1 at the painted side's top.
constexpr float RAIL_REACH = 1.02f;

void BuildAnchor(MeshKit& kit) {
    kit.Add([](MeshKit& iron) {
           iron.Rod({0, 0.1f, 0}, {0, 1.9f, 0}, 0.1f, IRON);
           iron.Tube(MeshKit::Curve({0, 0.15f, 0}, {0.7f, 0.1f, 0}, {0.85f, 0.7f, 0}, 3), {0.11f}, IRON, 5)
               .MirrorX();
           iron.Cone(0.22f, 0.4f, RUST, 4).At(0.85f, 0.65f, 0).MirrorX();
           iron.Rod({-0.5f, 1.55f, 0}, {0.5f, 1.55f, 0}, 0.08f, WOOD_DARK);
           iron.Torus(0.18f, 0.05f, RUST, 7).Turn(90, 0, 0).At(0, 2.05f, 0);
       })
        .Turn(22, 0, 14);
}

/// A barrel stove in and long since emptied: a hollow stump without a lid, its staves and a hoop strewn
/// about, so that nobody takes it for one of the whole barrels that are searched.
void BuildCargo(MeshKit& kit) {
    constexpr Color STAVE = Color::Hex(0xB06C3A);
    kit.Lathe({{0, 0},
               {0.33f, 0},
               {0.42f, 0.33f},
               {0.41f, 0.52f},
               {0.35f, 0.52f},
               {0.36f, 0.33f},
               {0.29f, 0.05f},
               {0, 0.05f}},
              STAVE, 10)
        .Jitter(0.02f)
        .At(-0.3f, -0.05f, 0.2f);
    kit.Lathe({{0.385f, 0.15f}, {0.418f, 0.26f}, {0.39f, 0.27f}}, IRON, 10).At(-0.3f, -0.05f, 0.2f);
    kit.Plank({0.9f, 0.05f, 0.15f}, STAVE.Shaded(0.9f)).Turn(0, 40, 0).At(0.35f, 0.03f, -0.25f);
    kit.Plank({0.8f, 0.05f, 0.15f}, STAVE.Shaded(1.08f)).Turn(0, -25, 4).At(0.3f, 0.05f, -0.5f);
    kit.Plank({0.7f, 0.05f, 0.14f}, STAVE).Turn(0, 95, 50).At(-0.65f, 0.25f, 0.25f);
    kit.Torus(0.42f, 0.025f, RUST, 10).Turn(8, 0, 0).At(0.25f, 0.03f, 0.45f);
    kit.Torus(0.25f, 0.07f, ROPE, 7).At(0.55f, 0.08f, 0.5f).Repeat(2, {0.02f, 0.12f, 0});
}

void BuildLoosePlanks(MeshKit& kit) {
    kit.Plank({1.4f, 0.08f, 0.26f}, DRIFTWOOD).At(0, 0.06f, 0);
    kit.Plank({1, 0.08f, 0.24f}, TEAL.Shaded(1.5f)).Turn(0, 35, 6).At(0.2f, 0.14f, 0.1f);
}

void BuildLampPost(MeshKit& kit) {
    kit.Log({0, -0.2f, 0}, {0, 1.9f, 0}, 0.08f);
    kit.Rod({0, 1.75f, 0}, {0.5f, 1.85f, 0}, 0.04f, WOOD_DARK, 4);
    kit.Cone(0.21f, 0.18f, IRON, 4).At(0.45f, 1.62f, 0);
    kit.Box({0.22f, 0.3f, 0.22f}, GOLD, 0).At(0.45f, 1.47f, 0).Glow();
}

void BuildMooringPost(MeshKit& kit) {
    kit.Log({0, -0.3f, 0}, {0.04f, 0.75f, 0}, 0.12f, DRIFTWOOD);
    kit.Cylinder(0.15f, 0.14f, ROPE, 6).At(0.03f, 0.42f, 0);
}

/// A keel along x, with pairs of ribs that grow shorter toward its ends.
void AddRibcage(MeshKit& kit, Color color) {
    kit.Tube(MeshKit::Curve({-2.4f, 0.1f, 0}, {1.8f, -0.1f, 0}, {2.5f, 0.9f, 0}, 4), {0.17f}, color, 5);
    for (float x = -1.7f; x < 2; x += 0.8f) {
        const float size = 1.15f - 0.11f * x * x;
        kit.Tube(MeshKit::Curve({}, {0, 0, 1.5f}, {0, kit.Random(1.2f, 1.7f), 1.1f}, 3), {0.13f, 0.07f},
                 color, 4)
            .MirrorZ()
            .Scale(size)
            .At(x, 0.05f, 0);
    }
}

void BuildHullRibs(MeshKit& kit) {
    AddRibcage(kit, WOOD_DARK);
    kit.Box({2.8f, 0.26f, 0.07f}, WOOD, 0).At(-0.2f, 0.55f, 1.2f).Repeat(2, {0.3f, 0.32f, 0.1f});
}

void BuildWhaleBones(MeshKit& kit) {
    AddRibcage(kit, BONE);
    kit.Blob({1.9f, 0.9f, 1.2f}, BONE).At(-2.9f, 0.3f, 0);
    kit.Ball(0.16f, INK, 5).At(-2.7f, 0.5f, 0.42f).MirrorZ();
}

/// Runs toward -z from the water line.
void BuildJetty(MeshKit& kit) {
    for (float z = 0; z > -3.6f; z -= 0.42f) {
        kit.Plank({1.5f, 0.1f, 0.36f}, kit.Vary(DRIFTWOOD)).Turn(0, kit.Random(-5, 5), 0).At(0, 0.55f, z);
    }
    kit.Log({0.75f, -2, 0}, {0.75f, 0.95f, 0}, 0.11f).MirrorX().Repeat(3, {0, 0, -1.7f});
}

void BuildNest(MeshKit& kit) {
    kit.Torus(0.28f, 0.11f, WOOD_LIGHT, 7).Jitter(0.03f).At(0, 0.1f, 0);
    kit.Ball(0.1f, GLASS, 5).At(0.1f, 0.13f, 0).Around(3);
}

void BuildSeaStack(MeshKit& kit) {
    kit.Rock({2.3f, 3.6f, 2.1f}, SEA_ROCK).Top(CLOTH).At(0, -0.3f, 0);
    kit.Rock({1.5f, 2.1f, 1.4f}, SEA_ROCK.Shaded(0.88f)).At(1, -0.4f, -0.5f);
    kit.Rock({1.2f, 1.5f, 1.1f}, SEA_ROCK).At(-1, -0.4f, -0.5f);
}

void BuildHeather(MeshKit& kit) {
    kit.Rock({0.6f, 0.25f, 0.55f}, LEAF_DARK);
    kit.Cone(0.09f, 0.42f, Color::Hex(0xB983CF), 4)
        .Turn(0, 0, -20)
        .At(0.12f, 0.08f, 0)
        .Around(5)
        .Mottle(0.12f);
}

void BuildReeds(MeshKit& kit) {
    for (int reed = 0; reed < 5; ++reed) {
        const Vec3 tip{kit.Random(-0.35f, 0.35f), kit.Random(0.6f, 1), kit.Random(-0.3f, 0.3f)};
        kit.Tube({{tip.x / 3, 0, tip.z / 3}, tip}, {0.04f, 0.015f}, Color::Hex(0xB5B85A), 3);
        kit.Cone(0.05f, 0.22f, WOOD_DARK, 3).At(tip * 0.9f);
    }
}

/// How the hull's sides draw in toward its point, `forward` of the way along (1 at the rail's tip).
float NarrowingAt(float forward) {
    return 1 - 0.3f * forward * forward;
}

/// The rail's reach out of the hull's middle line, as drawn, `along` the end from its square cut.
float HalfBeamAt(const HullEnd& hull, float along) {
    const float forward = along / hull.length;
    const float out = RAIL_REACH * RAIL_REACH - forward * forward;
    return out > 0 ? std::sqrt(out) * hull.beam / 2 * NarrowingAt(forward) : 0;
}

} // namespace

void BuildHullEnd(MeshKit& kit, const HullEnd& hull) {
    const auto shape = [&hull](Vec3 at) {
        const float forward = std::max(at.x, at.x * 0.02f);
        const float sheer = 1 + 0.25f * forward * forward;
        return Vec3(forward * hull.length, at.y * hull.height * sheer,
                    at.z * hull.beam / 2 * NarrowingAt(forward));
    };
    kit.Lathe({{0.72f, -0.3f}, {0.9f, 0.35f}}, HULL_BOTTOM, 16).Warp(shape);
    kit.Lathe({{0.9f, 0.35f}, {1, 0.88f}}, hull.paint, 16).Warp(shape);
    kit.Lathe({{1, 0.88f}, {RAIL_REACH, 1}, {0.93f, 1}, {0.92f, 0.85f}}, CLOTH, 16).Warp(shape);
    kit.Lathe({{0.92f, 0.85f}, {0.5f, 0.85f}, {0, 0.85f}}, hull.deck, 16).Warp(shape);
}

void BlockHullEnd(SceneNode& parent, const HullEnd& hull, float cut, float toward) {
    // Each step begins a little inside the rail, and ends before the rail has drawn in by much more, so that
    // a walker neither passes into the hull nor stops short of it at nothing.
    constexpr float INSIDE = 0.08f;
    constexpr float NARROWING = 0.26f; ///< How far the rail may draw in along one step.
    constexpr float STRIDE = 0.05f;
    const float tip = RAIL_REACH * hull.length;
    for (float from = 0; from < tip - STRIDE;) {
        const float halfBeam = HalfBeamAt(hull, from) - INSIDE;
        if (halfBeam <= 0) {
            break;
        }
        float to = from + STRIDE;
        while (to + STRIDE < tip && HalfBeamAt(hull, to + STRIDE) + NARROWING > halfBeam + INSIDE) {
            to += STRIDE;
        }
        AddObstacle(parent, {to - from, hull.height * 1.9f, 2 * halfBeam})
            .SetLocalPosition({cut + toward * (from + to) / 2, -0.5f, 0});
        from = to;
    }
}

void BuildLifebuoy(MeshKit& kit) {
    kit.Torus(0.32f, 0.1f, CLOTH, 8).Paint([](Vec3 at, Vec3) { return at.x * at.z > 0 ? CORAL : CLOTH; });
}

void BuildGull(MeshKit& kit) {
    kit.Tube({{-0.34f, 0.34f, 0}, {-0.05f, 0.28f, 0}, {0.14f, 0.33f, 0}, {0.2f, 0.52f, 0}},
             {0.02f, 0.14f, 0.12f, 0.07f}, FOAM, 5);
    kit.Ball(0.1f, FOAM, 5).At(0.22f, 0.55f, 0);
    kit.Cone(0.04f, 0.16f, FLAME, 3).Aim({1, -0.1f, 0}).At(0.3f, 0.55f, 0);
    kit.Tube({{0.08f, 0.36f, 0.09f}, {-0.38f, 0.41f, 0.04f}}, {0.08f, 0.015f}, STONE_DARK, 3).MirrorZ();
    kit.Rod({0, 0, 0.05f}, {0, 0.2f, 0.05f}, 0.018f, FLAME, 3).MirrorZ();
}

void AddCampfire(Island& island, Spot spot) {
    SceneNode& fire = island.Place(scenery::ColdCampfire(), spot).AddChild("Fire", {0, 0.25f, 0});
    fire.AddComponent<ParticleSystem>(particles::Flames());
}

namespace scenery {

Prop Anchor() {
    // Round its flukes and its stock as it lies, which a walker slides along from either side.
    return {.name = "BeachedAnchor", .recipe = BuildAnchor, .isSolidAsDrawn = true};
}

Prop Cargo() {
    // The stump, the stave leaning on it and the coil of rope.
    return {.name = "BeachedCargo", .recipe = BuildCargo, .isSolidAsDrawn = true};
}

Prop LoosePlanks() {
    return {"LoosePlanks", BuildLoosePlanks};
}

Prop Lifebuoy() {
    return {"Lifebuoy", [](MeshKit& kit) { kit.Add(BuildLifebuoy).At(0, 0.1f, 0); }};
}

Prop LampPost() {
    // Round the post and the lantern on its arm, with no notch between them.
    return {.name = "LampPost", .recipe = BuildLampPost, .isSolidAsDrawn = true};
}

Prop MooringPost() {
    return {"MooringPost", BuildMooringPost};
}

Prop HullRibs() {
    // Along the keel from stem to stern.
    return {.name = "HullRibs",
            .recipe = BuildHullRibs,
            .solidRadius = 1.5f,
            .sideSolids = {{1.4f, 0, 1.3f}, {-1.2f, 0, 1.4f}, {2.3f, 0, 0.4f}}};
}

Prop Jetty() {
    return {"Jetty", BuildJetty};
}

Prop WhaleBones() {
    return {.name = "WhaleBones", .recipe = BuildWhaleBones, .isSolidAsDrawn = true};
}

Prop Gull() {
    return {"Gull", BuildGull};
}

Prop Nest() {
    return {"GullNest", BuildNest};
}

Prop SeaStack() {
    // The two lesser rocks at its foot.
    return {.name = "SeaStack",
            .recipe = BuildSeaStack,
            .solidRadius = 1.4f,
            .sideSolids = {{1, -0.5f, 0.95f}, {-1, -0.5f, 0.8f}}};
}

Prop Heather() {
    return {"Heather", BuildHeather};
}

Prop Reeds() {
    return {"Reeds", BuildReeds};
}

} // namespace scenery

} // namespace tide
