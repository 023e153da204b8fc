#include "content/islands/Islands.h"
#include "content/islands/Wildlife.h"
#include "content/islands/kit/Containers.h"
#include "content/islands/kit/Mechanisms.h"
#include "content/islands/kit/ObjectParts.h"
#include "content/islands/kit/Resources.h"
#include "content/islands/kit/Scenery.h"
#include "content/islands/scenery/Maritime.h"

namespace tide {

using namespace palette;
using enum SceneObjectState;

namespace {

constexpr Vec2 SUMMIT{-5, 7};
constexpr Vec2 CAVE_MOUTH{8, 3};
constexpr float LANTERN_HEIGHT = 3.3f;

constexpr Biome WINDSWEPT{Color::Hex(0xB3A98F), Color::Hex(0xDAD2BA), Color::Hex(0xB7C477),
                          Color::Hex(0x8DB464), Color::Hex(0x7CAB62), Color::Hex(0x8A8F98),
                          Color::Hex(0xCDBB94)};

/// Two heads of rock. A path winds up the western one to the lighthouse; the cave runs under the eastern.
Landscape DrawGullRock() {
    // clang-format off
    return {.shore = {{-4, -14}, {5, -14}, {10, -10}, {18, -9}, {21, -1}, {18, 9}, {12, 16}, {3, 15}, {-4, 19},
                      {-14, 15}, {-17, 6}, {-21, -2}, {-17, -10}, {-10, -9}},
            .beachWidth = 3.4f,
            .rises = {{.at = SUMMIT, .radius = 4.6f, .height = 2.4f, .flank = 1.8f},
                      {.at = {-6, 4}, .radius = 1.4f, .height = 2.4f, .flank = 7},
                      {.at = {8.5f, 8.6f}, .radius = 3, .height = 2.8f, .flank = 1.4f},
                      {.at = {13, 7}, .radius = 1.4f, .height = 1.7f, .flank = 1.3f}},
            .trails = {{{{1, -10}, {0, -6}, {-5, -4}, {-7, 0}, {-5.5f, 5}}},
                       {{{0, -6.5f}, {4, -3}, {8, -1}, CAVE_MOUTH}},
                       {{{6, -2}, {11, -3}, {16, -4}}},
                       {{{-5, 6}}, 4.5f}}};
    // clang-format on
}

/// The landmark: a stout, banded tower with an open lantern.
void BuildLighthouse(MeshKit& kit) {
    kit.Cylinder(1.45f, 0.7f, STONE, 10).Taper(0.92f).At(0, -0.3f, 0);
    for (int band = 0; band < 4; ++band) {
        const float rise = static_cast<float>(band);
        kit.Lathe({{1.2f - 0.09f * rise, 0}, {1.11f - 0.09f * rise, 0.6f}}, band % 2 == 0 ? CLOTH : CORAL, 10)
            .At(0, 0.4f + 0.6f * rise, 0);
    }
    kit.Box({0.6f, 1.1f, 0.3f}, TEAL).At(0, 0.7f, -1.15f);
    kit.Box({0.28f, 0.4f, 0.2f}, TEAL, 0).At(0, 2, -0.9f);
    kit.Cylinder(1.2f, 0.14f, IRON, 10).At(0, 2.8f, 0);
    kit.Torus(1.12f, 0.035f, IRON).At(0, 3.2f, 0);
    kit.Rod({1.12f, 2.9f, 0}, {1.12f, 3.2f, 0}, 0.03f, IRON, 3).Around(10);
    kit.Cylinder(0.55f, 0.8f, STONE_DARK, 6).At(0, 2.9f, 0);
    kit.Cone(0.78f, 0.55f, CORAL, 6).At(0, 3.7f, 0);
    kit.Add(BuildGull).At(0, 4.2f, 0);
}

void BuildLampLight(MeshKit& kit) {
    kit.Cylinder(0.59f, 0.75f, Color::Hex(0xFFE680), 6).At(0, -0.36f, 0).Glow();
}

void BuildLampBeams(MeshKit& kit) {
    kit.Lathe({{0.25f, 0.6f}, {1.1f, 7}}, Color::Hex(0xFFF1A8), 8).Aim({1, 0, 0.45f}).Around(2);
}

SceneNode& AddLampLight(SceneNode& lighthouse) {
    const auto faint = [](Material& material) {
        material.SetColor("tintColor", Color::White().WithAlpha(0.22f));
    };
    SceneNode& light = AddModel(lighthouse, "LampLight", BuildLampLight, {0, LANTERN_HEIGHT, 0});
    light.AddChild("Beams").AddComponent<MeshRenderer>(MeshKit::Shared("LampBeams", BuildLampBeams),
                                                       Material::Shared("LampBeams", Shader::Unlit, faint));
    return light.SetActive(false);
}

void AddStory(Island& island) {
    AddNote(island, "note_gull_rock", {-2.4f, -2.4f, -10});
    SceneNode& lighthouse =
        island.Place({"Lighthouse", BuildLighthouse, 1.4f}, {SUMMIT.x - 1.4f, SUMMIT.y + 0.4f});
    SceneNode& light = AddLampLight(lighthouse);
    auto& lamp = AddLever(island, "lighthouse_lamp", {SUMMIT.x + 1.8f, SUMMIT.y + 0.4f}, "OBJECT_LAMP");
    ShowIn(lamp, Activated, {Shown(light)});
    ShowIn(lamp, Normal, {Hidden(light)});
    AddCaveEntrance(island, {CAVE_MOUTH.x, CAVE_MOUTH.y}, "IslandGullCave");
    // Clear of the mouth for a hero who keeps walking as he left the cave.
    island.AddArrival("CaveMouth", {CAVE_MOUTH.x, CAVE_MOUTH.y - 3.2f, 180});
}

void AddSpoils(Island& island) {
    using enum Resource;
    // Both lie about as far up the screen as the way to them, as a walker comes: the keeper's chest at the
    // foot of his path, not on the summit, where it shows high over a hero below it, under the top bar.
    AddChest(island, "KeepersChest", {-8.6f, -1.6f, 70}, {.canDoubleForAd = true});
    AddChest(island, "GullRockStrongbox", {-17.2f, -7.4f, -20},
             {.lootId = "2018", .look = ChestLook::Strongbox, .keyId = "1061"});
    AddGroundLoot(island, "GullRockBundle", {16.8f, -5}, "2007");
    // The second vein lies east of the cave mouth, a hero's width and more from its rock.
    AddResources(island, CopperVein, {{3.4f, 1.2f}, {12.8f, 2, 50}, {-12, 1.5f, 100}});
    AddResources(island, CoalSeam, {{5.2f, -6, 20}, {2, 7}});
    AddResources(island, Rock, {{-5.5f, -6.8f}, {13.5f, -0.5f, 80}});
    AddResources(island, Palm, {{8.4f, -8.6f, -10}, {16.5f, 2, 10, 0.9f}});
    AddResource(island, Thicket, {-10.5f, -3});
    AddResource(island, SandPit, {13, -7});
    AddCrab(island, {{-15, -4}, {-14, -7}});
    AddCrab(island, {{18, -2}, {15.5f, -6.5f}});
}

void AddScenery(Island& island) {
    using namespace scenery;
    island.PlaceAfloat(Jetty(), {-2.6f, -13.2f, 8});
    island.PlaceAll(SeaStack(), {{10.5f, -12},
                                 {-9, -11.5f, 60, 0.8f},
                                 {21, -7, 120},
                                 {-20.5f, 4, 30, 1.2f},
                                 {9.5f, 9, 0, 0.7f},
                                 {2, 14, 200},
                                 {-13.5f, 11, 90}});
    island.PlaceAlong(MooringPost(), {{-2.5f, -6.6f}, {-6.2f, -4.6f}, {-8.4f, -0.5f}, {-7.8f, 3}}, 1.9f);
    // The cave's lamp stands east of the path, its lantern over the path's edge: a hero who comes up from the
    // jetty cuts the bend on the west side, and one who comes out walks down or aside, clear of it.
    island.PlaceAll(LampPost(), {{2, -6.6f, 180}, {10.6f, 1.2f, 180}});
    island.PlaceAll(Cargo(), {{-9.6f, 8.9f}, {-2, -10.8f, 70}});
    island.Place(Anchor(), {5.6f, -9.6f, 20, 0.8f});
    island.PlaceAll(Boulder(), {{0.6f, -0.6f}, {-11, 5, 70, 1.2f}, {15, 5, 20}});
    island.Scatter(Nest(), 14, Zone::Turf);
    island.Scatter(Gull(), 20, Zone::Turf);
    island.Scatter(Bush(), 6, Zone::Turf);
    island.Scatter(Heather(), 55, Zone::Turf);
    island.Scatter(GrassTuft(), 80, Zone::Turf);
    island.Scatter(Gull(), 14, Zone::Beach);
    island.Scatter(Pebbles(), 46, Zone::Beach);
    island.Scatter(Reeds(), 16, Zone::Beach);
    island.Scatter(Driftwood(), 6, Zone::Beach);
}

} // namespace

void BuildGullRock(Scene& scene) {
    Island island(scene, DrawGullRock());
    island.AddLanding({1, -10.8f}, {4.2f, -12.6f, -25});
    AddStory(island);
    AddSpoils(island);
    AddScenery(island);
}

} // namespace tide
