#include "content/islands/Islands.h"
#include "content/islands/Wildlife.h"
#include "content/islands/kit/Containers.h"
#include "content/islands/kit/Mechanisms.h"
#include "content/islands/kit/Resources.h"
#include "content/islands/kit/Scenery.h"
#include "content/islands/scenery/Frozen.h"
#include "content/islands/scenery/Maritime.h"
#include "content/models/Particles.h"
#include "content/story/StoryItems.h"

#include <cmath>
#include <numbers>

namespace tide {

using namespace palette;

namespace {

constexpr Vec2 HUT{11, -2};
constexpr Vec2 SHIP{-11, -5};
constexpr Vec2 LAIR{0, 10};
constexpr float LAIR_RADIUS = 8.2f;
constexpr Vec2 GATE{LAIR.x, LAIR.y - LAIR_RADIUS};

/// A neck of snow between Odile's hill and an ice-bound ship leads to the round lair in the north.
Landscape DrawLastLight() {
    // clang-format off
    return {.shore = {{-4, -17}, {5, -18}, {13, -13}, {21, -8}, {21, 3}, {14, 8}, {13, 18}, {5, 23}, {-6, 23},
                      {-14, 17}, {-13, 7}, {-20, 2}, {-21, -8}, {-12, -13}},
            .beachWidth = 2.6f,
            .rises = {{.at = HUT, .radius = 4, .height = 1.2f, .flank = 3.5f}},
            .trails = {{{{0, -14}, {-1, -9}, {1, -4}, GATE, LAIR}},
                       {{{-0.4f, -8}, {5, -7}, {10, -4}}},
                       {{{-0.6f, -9}, {-5, -9.5f}, {-10, -9}}},
                       {{LAIR}, 12}},
            .biome = biome::FROZEN};
    // clang-format on
}

/// Logs under a roof of snow, and the lamp that gives the island its name.
void BuildHut(MeshKit& kit) {
    kit.Log({-1.8f, 0.15f, 1.2f}, {1.8f, 0.15f, 1.2f}, 0.19f, WOOD).MirrorZ().Repeat(5, {0, 0.34f, 0});
    kit.Log({1.5f, 0.3f, -1.5f}, {1.5f, 0.3f, 1.5f}, 0.19f, WOOD).MirrorX().Repeat(4, {0, 0.34f, 0});
    kit.Extrude({{-1.55f, 1.5f}, {1.55f, 1.5f}, {0, 2.55f}}, 2.5f, WOOD_DARK);
    kit.Box({2.3f, 0.12f, 3}, CORAL, 0).Turn(0, 0, -34).At(0.95f, 2, 0).MirrorX();
    kit.Box({2, 0.22f, 2.8f}, SNOW, 0.09f).Turn(0, 0, -34).At(0.85f, 2.26f, 0.04f).MirrorX();
    kit.Box({0.55f, 1.2f, 0.55f}, STONE_DARK).At(0.9f, 2.5f, 0.5f);
    kit.Box({0.75f, 1.3f, 0.12f}, TEAL.Shaded(1.3f)).At(-0.6f, 0.65f, -1.4f);
    kit.Box({0.8f, 0.7f, 0.1f}, WOOD_DARK, 0).At(0.65f, 0.95f, -1.39f);
    kit.Box({0.28f, 0.52f, 0.1f}, GOLD, 0).At(0.48f, 0.95f, -1.42f).Repeat(2, {0.34f, 0, 0}).Glow();
    kit.Ball(0.18f, GOLD, 6).At(0, 1.95f, -1.4f).Glow();
}

void BuildRigging(MeshKit& kit) {
    kit.Log({0.6f, 1, 0}, {0.6f, 4.3f, 0}, 0.13f);
    kit.Log({-0.8f, 3.7f, -0.15f}, {2, 3.85f, -0.15f}, 0.07f);
    kit.Sheet({{-0.7f, 3.68f, -0.2f}, {0.5f, 3.74f, -0.2f}, {0.4f, 2.7f, -0.4f}, {-0.6f, 2.2f, -0.35f}},
              ROPE);
    kit.Sheet({{0.5f, 3.74f, -0.2f}, {1.9f, 3.8f, -0.2f}, {1.6f, 2.9f, -0.35f}, {0.4f, 2.4f, -0.4f}}, CLOTH);
    kit.Log({3.4f, 1.7f, 0}, {5.4f, 2.4f, 0}, 0.08f);
    kit.Rod({0.6f, 4.2f, 0}, {5.2f, 2.35f, 0}, 0.025f, INK, 3);
}

/// The landmark: a sailing ship, heeled over in the ice.
void BuildIceboundShip(MeshKit& kit) {
    kit.Add([](MeshKit& ship) {
           ship.Add([](MeshKit& bow) { BuildHullEnd(bow, {4.2f, 3, 1.5f, WOOD_DARK, WOOD}); });
           ship.Add([](MeshKit& stern) {
                   BuildHullEnd(stern, {3, 3, 1.5f, WOOD_DARK, WOOD});
               })
               .Turn(0, 180, 0);
           ship.Box({1.4f, 0.9f, 1.6f}, WOOD).Top(SNOW).At(-1.3f, 1.7f, 0);
           ship.Blob({1.8f, 0.5f, 1.4f}, SNOW).At(2.1f, 1.4f, 0);
           ship.Add(BuildRigging);
       })
        .Turn(-10, 0, 4);
    for (const Vec2 at : {Vec2(-2.6f, -0.9f), Vec2(-0.8f, -1.5f), Vec2(1.4f, -1.4f), Vec2(3.2f, -0.7f)}) {
        kit.Rock({1.4f, kit.Random(0.5f, 1), 1}, ICE).Top(SNOW).At(at.x, -0.1f, at.y);
    }
}

/// A ring of ice, closed but for the gate.
void AddLairWall(Island& island) {
    constexpr int SIDES = 16;
    constexpr float GAP = (GATE_WIDTH / 2 + 0.55f) / LAIR_RADIUS; // Radians to either side of the gate.
    std::vector<Vec2> ring;
    for (int corner = 0; corner <= SIDES; ++corner) {
        const float angle =
            Lerp(GAP, 2 * std::numbers::pi_v<float> - GAP, static_cast<float>(corner) / SIDES);
        ring.push_back(LAIR + Vec2(std::sin(angle), -std::cos(angle)) * LAIR_RADIUS);
    }
    island.PlaceAlong(scenery::IceShards(), ring, 0.95f);
}

/// Unseen posts a little inside the wall, which keep the wide-legged boss from wading into the ice. They
/// touch each other and the ice, so that no hero walking along the wall wedges between two of them.
void AddLairFence(Island& island) {
    constexpr int POSTS = 40;
    constexpr int POSTS_LEFT_BY_THE_GATE = 3;
    constexpr float INSET = 0.9f;
    constexpr float RADIUS = 0.75f;
    for (int post = POSTS_LEFT_BY_THE_GATE; post <= POSTS - POSTS_LEFT_BY_THE_GATE; ++post) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(post) / POSTS;
        const Vec2 at = LAIR + Vec2(std::sin(angle), -std::cos(angle)) * (LAIR_RADIUS - INSET);
        AddObstacle(island.AddNode("LairFence", {at.x, at.y}), RADIUS);
    }
}

/// Gives the lair's gate.
SceneObjectBeh& AddStory(Island& island) {
    // A hero's width and more clear of the hut's corner, so that no notch between the two wedges a walker.
    AddNote(island, "note_last_light", {HUT.x - 3.4f, HUT.y - 0.5f, -10});
    auto& gate = AddLockedDoor(island, "gate_lair", {GATE.x, GATE.y}, "1063");
    AddMilestone(gate, SceneObjectState::Activated, std::string(StoryItems::LAIR_OPENED));
    AddWreckback(island, LAIR, LAIR_RADIUS - 0.6f);
    AddLairWall(island);
    AddLairFence(island);
    return gate;
}

/// The strongbox lies in the lair, and says so to a tap while its gate is shut. It stands to the side, where
/// the boss's carcass does not hide it from a hero who comes in by the gate.
void AddSpoils(Island& island, SceneObjectBeh& lairGate) {
    using enum Resource;
    AddChest(island, "OdilesChest", {HUT.x + 3.3f, HUT.y - 1.3f, 20}, {.lootId = "6105"});
    AddChest(island, "LastLightCrate", {SHIP.x - 0.5f, SHIP.y - 6.6f, -10},
             {.lootId = "2008", .look = ChestLook::Crate, .canDoubleForAd = true});
    auto& strongbox = AddChest(island, "LairStrongbox", {LAIR.x + 4.6f, LAIR.y + 1.2f, -20},
                               {.lootId = "2018", .look = ChestLook::Strongbox});
    HintTheWayIn(strongbox, lairGate, "Speech/BEHIND_THE_LAIR_GATE");
    AddResources(island, IronVein, {{-4, -3.6f}, {16.5f, -6.5f, 50}, {-15.4f, 0.8f}});
    AddResources(island, CoalSeam, {{4.4f, -10.4f}, {4.4f, -2.4f, 60}});
    AddResources(island, Wreck, {{-4.9f, -11.8f, 30}, {-16.5f, -7, -20}});
    AddBoar(island, {{-11, 0.5f}, {-17, -2}});
}

void AddLandmarks(Island& island) {
    SceneNode& hut =
        island.Place({.name = "OdilesHut", .recipe = BuildHut, .isSolidAsDrawn = true}, {HUT.x, HUT.y + 1});
    hut.AddChild("Smoke", {0.9f, 3.1f, 0.5f}).AddComponent<ParticleSystem>(particles::Smoke());
    SceneNode& ship = island.AddNode("IceboundShip", {SHIP.x, SHIP.y, -12}, 3.8f);
    AddModel(ship, "IceboundShip", BuildIceboundShip);
    // Round her heeled hull and the ice about it, which leave no notch between them that a walker could use.
    AddObstaclesAsDrawn(ship);
}

void AddScenery(Island& island) {
    using namespace scenery;
    AddFrostyAir(island);
    AddCampfire(island, {HUT.x + 0.8f, HUT.y - 3.4f});
    island.Place(Snowman(), {6.6f, -4.4f, -15});
    island.PlaceAll(LampPost(), {{-2.4f, -10.8f}, {2, -5.6f, 180}, {-2.6f, -0.2f}, {2.6f, -0.2f, 180}});
    island.PlaceAll(Cargo(), {{-7.3f, -7.9f}, {14.7f, -0.6f, 90}});
    island.Place(WhaleBones(), {-4.9f, 14.1f, -35, 0.8f});
    island.Place(HullRibs(), {4.8f, 14.4f, 40, 0.8f});
    island.PlaceAll(LoosePlanks(),
                    {{-3, 7}, {2.6f, 9, 70}, {4.6f, 6.4f, 150}, {-1.6f, 13, 30}, {-5, 10.4f, 100}});
    island.PlaceAll(IceChips(), {{-2, 4.6f}, {3, 5, 70}, {5.6f, 10.6f}, {-5.4f, 7.4f, 30}, {1.8f, 13.6f}});
    island.PlaceAll(Penguin(), {{-3.6f, -14.2f, -30},
                                {-4.4f, -13.6f, 20},
                                {-4.3f, -14.6f, -70, 0.65f},
                                {9, -13, 30},
                                {9.8f, -12.6f, -10},
                                {10.2f, -13.3f, 60, 0.65f}});
    island.PlaceAll(SnowyPine(), {{7.2f, 1.5f},
                                  {16, 2.4f, 40, 1.2f},
                                  {12.4f, 3.4f, 0, 1.1f},
                                  {17.4f, -2.4f},
                                  {-5.4f, -0.6f},
                                  {-8, 2, 30, 1.2f},
                                  {8.4f, -9.6f, 0, 0.9f},
                                  {13, -8.4f, 70},
                                  {-4.6f, -6.4f, 0, 0.8f},
                                  {11.2f, 8.6f},
                                  {-11.2f, 9, 0, 1.1f},
                                  {-10, 15},
                                  {10, 16, 0, 1.2f}});
    island.PlaceAll(
        Iceberg(),
        {{-5, 21.4f, 180, 1.3f}, {1, 23.2f, 80, 1.5f}, {6.5f, 20.6f, 160, 1.2f}, {-19, 0}, {19.6f, -8, 40}});
    for (const Spot spot : {Spot{-3, -18.6f}, Spot{7.6f, -18.4f, 70, 1.3f}, Spot{-9, -16.4f, 140, 1.2f},
                            Spot{13.5f, -14.6f, 30}, Spot{-16, -13, 200, 1.4f}, Spot{18.5f, -12, 100},
                            Spot{-22.5f, -4}, Spot{18, 8, 50, 1.4f}}) {
        island.PlaceAfloat(IceFloe(), spot);
    }
    island.Scatter(Winterberry(), 16, Zone::Turf);
    island.Scatter(Snowdrift(), 22, Zone::Turf);
    island.Scatter(SnowyRock(), 26, Zone::Turf);
    island.Scatter(FrostGrass(), 70, Zone::Turf);
    island.Scatter(IceChips(), 44, Zone::Beach);
}

} // namespace

void BuildLastLight(Scene& scene) {
    Island island(scene, DrawLastLight());
    island.AddLanding({0, -14.2f}, {3.2f, -16.3f, -25});
    SceneObjectBeh& lairGate = AddStory(island);
    AddSpoils(island, lairGate);
    AddLandmarks(island);
    AddScenery(island);
}

} // namespace tide
