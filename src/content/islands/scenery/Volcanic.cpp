#include "content/islands/scenery/Volcanic.h"

#include "content/islands/kit/Mechanisms.h"
#include "content/models/Particles.h"
#include "engine/render/Sea.h"

#include <cmath>

namespace tide {

using namespace palette;

namespace {

constexpr Color BASALT = Color::Hex(0x4B4650);
constexpr Color LAVA = Color::Hex(0xF2541B);
constexpr Color SANDSTONE = Color::Hex(0xE6CFA4);
constexpr float CRATER_RADIUS = 2.6f;
constexpr float CRATER_HEIGHT = 1.3f;
constexpr float LAVA_STEP = 0.45f;
constexpr float LAVA_RADIUS = 0.55f; ///< Of a flow's glow, within its crust, on the average.
constexpr float LAVA_SWELL = 0.12f;  ///< How much wider or narrower the glow is drawn at each point.
/// Over the widest glow, and a little beyond.
constexpr float LAVA_WALL_RADIUS = LAVA_RADIUS * (1 + LAVA_SWELL) + LAVA_STEP / 8;
constexpr float POOL_RADIUS = 1.5f;
constexpr float LAVA_SWAY =
    0.22f; ///< Of a flow's course, to either side of the line it follows, on each axis.
/// From the line that a flow follows: over its glow wherever it sways, and over its crust, so that a hero who
/// steps on either is burnt.
constexpr float LAVA_HEAT_REACH = LAVA_WALL_RADIUS + LAVA_SWAY * 1.42f + 0.1f;
/// The camera looks down the island from its south: a hero beside a flow on that side has his legs drawn over
/// so narrow a stream, and seems to stand in it. On that side its crust is drawn wider, and its heat reaches
/// him there as on every other side.
constexpr float LAVA_NEAR_SIDE = 0.7f;

void BuildCrater(MeshKit& kit) {
    kit.Lathe({{CRATER_RADIUS + 0.8f, -0.9f},
               {2.3f, 0.5f},
               {1.75f, CRATER_HEIGHT},
               {1.5f, CRATER_HEIGHT},
               {1.2f, 0.8f}},
              BASALT, 11)
        .Jitter(0.13f)
        .Mottle(0.12f);
    kit.Disc(1.5f, LAVA, 11).At(0, 1, 0).Glow();
    kit.Blob({1.5f, 0.25f, 1.4f}, GOLD).NoBottom().At(0, 1, 0).Glow();
    kit.Tube({{0, 1.25f, -1.5f}, {0.15f, 0.55f, -2.3f}, {0, -0.5f, -3.2f}}, {0.16f, 0.3f}, LAVA, 4)
        .Around(3)
        .Glow();
}

/// Points about a step apart along the line, swaying a little from side to side.
std::vector<Vec2> Meander(const std::vector<Vec2>& line) {
    std::vector<Vec2> course;
    for (std::size_t leg = 1; leg < line.size(); ++leg) {
        const float length = Distance(line[leg - 1], line[leg]);
        for (float run = 0; run < length; run += LAVA_STEP) {
            const Vec2 at = Lerp(line[leg - 1], line[leg], run / length);
            course.push_back(at + Vec2(std::sin(at.y * 1.3f), std::sin(at.x * 1.3f)) * LAVA_SWAY);
        }
    }
    return course;
}

/// A flow that ends short of the sea spreads into a pool at its foot.
bool HasPool(const std::vector<Vec3>& bed) {
    return bed.back().y >= WATER_LINE;
}

void BuildLavaFlow(MeshKit& kit, const std::vector<Vec3>& bed) {
    const auto swell = [&](float radius) {
        std::vector<float> radii;
        for (std::size_t at = 0; at < bed.size(); ++at) {
            radii.push_back(radius * kit.Random(1 - LAVA_SWELL, 1 + LAVA_SWELL));
        }
        return radii;
    };
    const auto addTube = [&](const std::vector<float>& radii, Vec3 shift, Color color) {
        std::vector<Vec3> path;
        for (const Vec3 at : bed) {
            path.push_back(at + shift);
        }
        return kit.Tube(path, radii, color, 6);
    };
    const auto addLayer = [&](float radius, float lift, Color color) {
        return addTube(swell(radius), {0, lift, 0}, color);
    };
    const std::vector<float> crust = swell(0.85f);
    addTube(crust, {0, -0.55f, 0}, COAL);
    // Its wider side, where the hero's legs are drawn over it.
    addTube(crust, {0, -0.55f, -LAVA_NEAR_SIDE}, COAL);
    addLayer(LAVA_RADIUS, -0.15f, LAVA).Glow();
    addLayer(0.22f, 0.24f, FLAME).Glow();
    if (!HasPool(bed)) {
        return; // The sea takes it.
    }
    kit.Blob({2.3f, 0.5f, 2}, COAL).NoBottom().At(bed.back());
    kit.Blob({1.6f, 0.7f, 1.4f}, LAVA).Top(FLAME).NoBottom().At(bed.back() + Vec3(0, 0.15f, 0)).Glow();
}

void BuildBasaltColumns(MeshKit& kit) {
    for (const Vec3 top : {Vec3(0, 2, 0.35f), Vec3(0.68f, 1.5f, 0.3f), Vec3(-0.68f, 1.25f, 0.3f),
                           Vec3(0.34f, 0.9f, -0.28f), Vec3(-0.34f, 0.55f, -0.28f)}) {
        kit.Cylinder(0.4f, top.y + 0.6f, kit.Vary(BASALT), 6)
            .Top(BASALT.Shaded(1.6f))
            .NoBottom()
            .At(top.x, -0.6f, top.z);
    }
}

void BuildCharredTree(MeshKit& kit) {
    const Color bark = Color::Hex(0x3D2F2E);
    kit.Tube(MeshKit::Curve({0, -0.2f, 0}, {-0.3f, 1.2f, 0}, {0.2f, 2.4f, 0}, 3), {0.24f, 0.04f}, bark, 5);
    kit.Tube(MeshKit::Curve({-0.1f, 0.9f, 0}, {0.7f, 1, 0.1f}, {0.95f, 1.8f, 0.2f}, 2), {0.12f, 0.03f}, bark,
             4);
    kit.Tube(MeshKit::Curve({-0.1f, 1.3f, 0}, {-0.7f, 1.4f, -0.2f}, {-0.85f, 2.1f, -0.3f}, 2), {0.1f, 0.03f},
             bark, 4);
}

void BuildCactus(MeshKit& kit) {
    const Color green = Color::Hex(0x5E9B62);
    kit.Lathe({{0.2f, -0.1f}, {0.24f, 1.15f}, {0.14f, 1.4f}, {0, 1.45f}}, green, 6);
    kit.Tube({{0, 0.5f, 0}, {0.48f, 0.6f, 0}, {0.52f, 1.1f, 0}}, {0.13f}, green, 5);
    kit.Tube({{0, 0.7f, 0}, {-0.42f, 0.8f, 0}, {-0.45f, 1.2f, 0}}, {0.11f}, green, 5);
    kit.Ball(0.1f, CORAL, 4).At(0, 1.48f, 0);
}

void BuildCinders(MeshKit& kit) {
    kit.Rock({0.5f, 0.3f, 0.42f}, BASALT);
    kit.Rock({0.28f, 0.18f, 0.25f}, COAL).At(0.42f, 0, -0.1f);
    kit.Cone(0.08f, 0.1f, LAVA, 4).At(0.2f, 0, -0.28f).Glow();
}

void AddSpikes(MeshKit& kit, int count, float length, float width, Color color) {
    kit.Leaf(MeshKit::Curve({}, {0, length * 0.7f, length * 0.2f}, {0, length * 0.8f, length * 0.6f}, 2),
             width, color)
        .Around(count)
        .Mottle(0.1f);
}

void BuildFireLily(MeshKit& kit) {
    AddSpikes(kit, 6, 0.7f, 0.22f, Color::Hex(0x6FA38A));
    kit.Lathe({{0.02f, 0.2f}, {0.03f, 0.55f}, {0.11f, 0.65f}, {0, 1}}, CORAL, 4);
}

void BuildSulphur(MeshKit& kit) {
    kit.Rock({0.7f, 0.16f, 0.6f}, Color::Hex(0xD9C04A));
    kit.Cone(0.1f, 0.4f, Color::Hex(0xF4E35C), 4).Turn(0, 0, -22).At(0.08f, 0.03f, 0).Around(3);
}

void BuildPillar(MeshKit& kit) {
    kit.Box({1, 0.5f, 1}, SANDSTONE.Shaded(0.9f)).NoBottom().At(0, 0.05f, 0);
    kit.Cylinder(0.34f, 1.75f, SANDSTONE).Taper(0.88f).At(0, 0.3f, 0);
    kit.Cylinder(0.35f, 0.16f, TEAL.Shaded(1.6f)).At(0, 1.6f, 0);
    kit.Box({0.85f, 0.25f, 0.85f}, SANDSTONE).Jitter(0.04f).At(0, 2.15f, 0);
}

void BuildFallenPillar(MeshKit& kit) {
    kit.Box({1, 0.5f, 1}, SANDSTONE.Shaded(0.9f)).NoBottom().At(0, 0.05f, 0);
    kit.Cylinder(0.34f, 0.5f, SANDSTONE).Jitter(0.07f).At(0, 0.3f, 0);
    kit.Rod({0.7f, 0.22f, -0.2f}, {1.7f, 0.18f, -0.6f}, 0.31f, SANDSTONE, 8);
}

void BuildFlagstones(MeshKit& kit) {
    for (const Vec2 at : {Vec2(-0.4f, -0.4f), Vec2(0.42f, -0.3f), Vec2(0, 0.45f)}) {
        kit.Plank({0.7f, 0.16f, 0.68f}, kit.Vary(SANDSTONE))
            .Turn(0, kit.Random(-12, 12), 0)
            .At(at.x, 0, at.y);
    }
}

} // namespace

void AddScorchedAir(Island& island) {
    Sea& sea = island.gameplay.seaAndSky.sea;
    sea.deepColor = Color::Hex(0x0F7490);
    sea.shallowColor = Color::Hex(0x45C9A8);
    AddDrift(island, {.rate = 6,
                      .lifetime = 3,
                      .area = {22, 2, 15},
                      .velocity = {0.4f, 0.5f, 0},
                      .scatter = 0.3f,
                      .startSize = 0.1f,
                      .endSize = 0.04f,
                      .startColor = FLAME,
                      .glows = true});
}

void AddCrater(Island& island, Spot spot) {
    ParticleSettings smoke = particles::Smoke();
    smoke.area = {1.2f, 0, 1.2f};
    smoke.startSize = 0.7f;
    smoke.endSize = 2.4f;
    smoke.startColor = Color::Hex(0x6A5E62, 0.5f);
    smoke.endColor = smoke.startColor.WithAlpha(0);
    SceneNode& crater = island.Place({"Crater", BuildCrater, CRATER_RADIUS}, spot);
    crater.AddChild("Smoke", {0, CRATER_HEIGHT, 0}).AddComponent<ParticleSystem>(smoke);
}

/// A plume of steam where the lava runs into the sea.
void AddHissing(Island& island, Vec3 at) {
    ParticleSettings steam = particles::Smoke();
    steam.rate = 7;
    steam.area = {1.2f, 0, 0.8f};
    steam.startSize = 0.5f;
    steam.endSize = 1.8f;
    steam.startColor = Color::Hex(0xF4F6F8, 0.6f);
    steam.endColor = steam.startColor.WithAlpha(0);
    island.gameplay.staticFolder.AddChild("Steam", {at.x, WATER_LINE + 0.2f, at.z})
        .AddComponent<ParticleSystem>(steam);
}

namespace {

/// The heat over each leg of a flow's course and its crust's walls on the camera's side, one to a leg, so
/// that where he stands beside one leg it burns him no faster on one side than on another.
void AddHeat(Island& island, const std::string& name, const std::vector<Vec2>& points) {
    const Vec2 toCamera{0, -LAVA_NEAR_SIDE / 2};
    const auto onTheGround = [&](Vec2 at) {
        return Vec3(at.x, island.ground.GetHeight(at + toCamera), at.y) + Vec3(toCamera.x, 0, toCamera.y);
    };
    for (std::size_t leg = 1; leg < points.size(); ++leg) {
        AddScorch(island, name + "Heat", onTheGround(points[leg - 1]), onTheGround(points[leg]),
                  LAVA_HEAT_REACH + LAVA_NEAR_SIDE / 2);
    }
}

} // namespace

void AddLavaFlow(Island& island, const std::string& name, const std::vector<Vec2>& points) {
    std::vector<Vec3> bed;
    bool hasMetTheSea = false;
    for (const Vec2 at : Meander(points)) {
        SceneNode& stretch = island.AddNode("Lava", {at.x, at.y}, 0.8f);
        bed.push_back(stretch.GetPosition());
        // No wall: a stream so narrow is crossed in a stride or two, and its heat burns whoever steps on it.
        if (!hasMetTheSea && island.ground.GetDistanceInland(at) < 0) {
            hasMetTheSea = true;
            AddHissing(island, bed.back());
        }
    }
    AddHeat(island, name, points);
    if (HasPool(bed)) {
        // Waded as the stream is: a wall round it would hold him in the stream's heat where the two meet.
        const Vec3 pool = island.AddNode("LavaPool", {bed.back().x, bed.back().z}, POOL_RADIUS).GetPosition();
        const Vec3 across{0.1f, 0, 0};
        AddScorch(island, name + "PoolHeat", pool - across, pool + across,
                  POOL_RADIUS + LAVA_HEAT_REACH - LAVA_WALL_RADIUS);
    }
    AddModel(island.gameplay.staticFolder, name, [&bed](MeshKit& kit) { BuildLavaFlow(kit, bed); });
}

namespace scenery {

Prop BasaltColumns() {
    return {.name = "BasaltColumns", .recipe = BuildBasaltColumns, .isSolidAsDrawn = true};
}

Prop CharredTree() {
    return {.name = "CharredTree", .recipe = BuildCharredTree, .isSolidAsDrawn = true};
}

Prop Cactus() {
    // Under its two arms.
    return {.name = "Cactus",
            .recipe = BuildCactus,
            .solidRadius = 0.3f,
            .sideSolids = {{0.4f, 0, 0.2f}, {-0.35f, 0, 0.2f}}};
}

Prop Cinders() {
    return {"Cinders", BuildCinders};
}

Prop DryGrass() {
    return {"DryGrass", [](MeshKit& kit) { AddSpikes(kit, 5, 0.5f, 0.09f, Color::Hex(0xE8C672)); }};
}

Prop FireLily() {
    return {"FireLily", BuildFireLily};
}

Prop Sulphur() {
    return {"Sulphur", BuildSulphur};
}

Prop Pillar() {
    return {"Pillar", BuildPillar, 0.62f}; // Out to its corners.
}

Prop FallenPillar() {
    // Along the drums that lie where it fell.
    return {.name = "FallenPillar",
            .recipe = BuildFallenPillar,
            .solidRadius = 0.6f,
            .sideSolids = {{0.9f, -0.4f, 0.5f}, {1.4f, -0.6f, 0.45f}}};
}

Prop Flagstones() {
    return {"Flagstones", BuildFlagstones};
}

} // namespace scenery

} // namespace tide
