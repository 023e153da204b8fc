/*
 * Lays out one island, from its coastline to the last pebble. BuildWreckCove makes the ground
 * first, because placing things needs its heights, and then adds the landing, tug, story objects,
 * spoils and scenery. The hull's measurements are shared by the mesh recipes and the obstacles, so
 * that what is drawn and what blocks stay together. Placed nodes claim circles of ground, and the
 * scattering at the end fills only what is left, so fixed things have to come before it.
 */
#include "content/islands/Islands.h"
#include "content/islands/Wildlife.h"
#include "content/islands/kit/Containers.h"
#include "content/islands/kit/Mechanisms.h"
#include "content/islands/kit/Resources.h"
#include "content/islands/kit/Scenery.h"
#include "content/islands/scenery/Maritime.h"
#include "content/story/StoryItems.h"

namespace tide {

using namespace palette;

namespace {

// Here `y` is the world's z. The model, obstacles, door and strongbox follow this point, but the
// shore, the trails and the cargo alongside are plain numbers and do not.
constexpr Vec2 TUG{3, 3};
// The centre of a rise and the end of a trail; the tent, campfire and purser's chest are set off
// from it, so the camp moves as one.
constexpr Vec2 PURSERS_CAMP{-12, 9};
constexpr Vec2 QUARRY{13, 11};

constexpr Color TUG_PAINT = Color::Hex(0x1F7580);
constexpr float HOLD_LENGTH = 5.6f;
constexpr float BEAM = 4.8f;
/// The length of the hold's side on either hand of its gate.
constexpr float BESIDE_GATE = (HOLD_LENGTH - GATE_WIDTH) / 2;
constexpr float RAIL_HEIGHT = 1.6f;
constexpr float BOW_LENGTH = 4.4f;
constexpr float STERN_LENGTH = 4;

/// A cove bites in from the south-east, and the tug lies at its head. The purser camped on the western hill.
Landscape DrawWreckCove() {
    // clang-format off
    return {.shore = {{-9, -14}, {-1, -14}, {3, -9}, {4, -3}, {11, -2}, {13, -8}, {17, -13}, {22, -8}, {22, 4},
                      {21, 15}, {12, 20}, {0, 17}, {-10, 20}, {-20, 15}, {-22, 4}, {-19, -8}},
            .beachWidth = 4,
            .rises = {{.at = PURSERS_CAMP, .radius = 3.8f, .height = 1.5f, .flank = 4},
                      {.at = {13, 15}, .radius = 2.6f, .height = 2.6f, .flank = 1.5f},
                      {.at = {8, 14.5f}, .radius = 1.4f, .height = 1.8f, .flank = 1.3f}},
            .trails = {{{{-5, -10}, {-6, -5}, {-3, -2}, {3, -1}}},
                       {{{-5.6f, -5}, {-9, -1}, {-9, 4}, PURSERS_CAMP}},
                       {{{-9, 3}, {-5, 8}, {3, 9}, QUARRY, {16, 4}, {17, -6}}},
                       {{PURSERS_CAMP}, 5}, {{QUARRY}, 4.5f}}};
    // clang-format on
}

/// A length of the hull's side, along x.
void AddPlating(MeshKit& kit, float length, Vec2 middle) {
    // The three strips stack from -0.35 up to 0.55, 1.41 and 1.6 (RAIL_HEIGHT), each thicker than
    // the one below it. Grouping them lets one `At` move the whole side.
    kit.Add([length](MeshKit& side) {
           side.Box({length, 0.9f, 0.2f}, HULL_BOTTOM, 0).At(0, 0.1f, 0);
           side.Box({length, 0.86f, 0.26f}, TUG_PAINT, 0).At(0, 0.98f, 0);
           side.Box({length, 0.2f, 0.34f}, CLOTH, 0).At(0, RAIL_HEIGHT - 0.1f, 0);
       })
        .At(middle.x, 0, middle.y);
}

void BuildHold(MeshKit& kit) {
    // The far side is whole; the near one, toward -z, is two pieces. Each runs from half of
    // GATE_WIDTH out to half of HOLD_LENGTH, which leaves the gate's gap in the middle.
    AddPlating(kit, HOLD_LENGTH, {0, BEAM / 2 - 0.1f});
    for (const float side : {-1.0f, 1.0f}) {
        AddPlating(kit, BESIDE_GATE, {side * (HOLD_LENGTH - BESIDE_GATE) / 2, 0.1f - BEAM / 2});
    }
    kit.Box({0.18f, 1.5f, 0.2f}, WOOD_DARK, 0).At(-2.2f, 0.65f, BEAM / 2 - 0.3f).Repeat(5, {1.1f, 0, 0});
    // A floor he walks on, so no higher than a step.
    kit.Plank({HOLD_LENGTH, 0.2f, 0.5f}, WOOD).At(0, -0.01f, -1.9f).Repeat(8, {0, 0, 0.55f}).Mottle(0.1f);
    kit.Add(BuildLifebuoy).Turn(90, 0, 0).At(-2.25f, 0.95f, -BEAM / 2 - 0.12f);
}

void BuildWheelhouse(MeshKit& kit) {
    kit.Box({1.9f, 1.4f, 2.1f}, CLOTH).At(0, 0.7f, 0);
    kit.Box({2.2f, 0.16f, 2.4f}, CORAL).At(0, 1.45f, 0);
    // One box passes right through the cabin and shows as a window on both sides: it is 2.14 deep
    // against the cabin's 2.1, so its faces stand 0.02 clear and do not flicker in the wall's
    // plane.
    kit.Box({0.5f, 0.45f, 2.14f}, TEAL, 0).At(0.4f, 0.9f, 0).MirrorX();
    kit.Box({1.94f, 0.45f, 1.4f}, TEAL, 0).At(0, 0.9f, 0);
}

void BuildFunnel(MeshKit& kit) {
    kit.Lathe({{0.75f, 0}, {0.6f, 0.2f}, {0.6f, 1.1f}}, GOLD, 10);
    kit.Lathe({{0.6f, 1.1f}, {0.6f, 1.5f}}, CORAL, 10);
    // The profile turns in at the top and drops from 1.9 to 1.4, which gives the funnel a hollow
    // mouth. Each band starts at the radius where the last one ended, 0.6.
    kit.Lathe({{0.6f, 1.5f}, {0.66f, 1.9f}, {0.52f, 1.9f}, {0.5f, 1.4f}, {0, 1.4f}}, COAL, 10);
}

/// The landmark: the Unsinkable, bow to the east, with her hold open to the sky.
void BuildTug(MeshKit& kit) {
    constexpr float DECK = RAIL_HEIGHT * 0.85f;
    const auto end = [](float length) {
        // Copies `length`, since the outer call is over before the kit runs the recipe.
        return [length](MeshKit& hull) { BuildHullEnd(hull, {length, BEAM, RAIL_HEIGHT, TUG_PAINT}); };
    };
    kit.Add(BuildHold);
    kit.Add(end(BOW_LENGTH)).At(HOLD_LENGTH / 2, 0, 0);
    kit.Add(end(STERN_LENGTH)).Turn(0, 180, 0).At(-HOLD_LENGTH / 2, 0, 0);
    kit.Add(BuildWheelhouse).Turn(0, 0, -3).At(4.1f, DECK, 0);
    kit.Add(BuildFunnel).Turn(6, 0, 12).At(-3.9f, DECK - 0.1f, 0);
    kit.Cylinder(0.14f, 0.5f, IRON, 6).At(-5.5f, DECK, 0.35f).MirrorZ();
    kit.Torus(0.3f, 0.13f, COAL, 8).Turn(90, -14, 0).At(3.6f, 0.9f, -2.3f).Repeat(2, {1.1f, 0.05f, 0.4f});
    kit.Torus(0.3f, 0.13f, COAL, 8).Turn(90, 14, 0).At(-3.7f, 0.9f, -2.3f);
}

void AddTug(Island& island) {
    SceneNode& tug = island.AddNode("Tug", {TUG.x, TUG.y}, 4);
    AddModel(tug, "Tug", BuildTug);
    // Takes positions in the tug's own space. An obstacle's foot is at its node, so with a height
    // of 3 this one spans -0.5 to 2.5, well past the rail at 1.6.
    const auto block = [&tug](Vec2 middle, Vec2 size) {
        AddObstacle(tug, {size.x, 3, size.y}).SetLocalPosition({middle.x, -0.5f, middle.y});
    };
    block({0, BEAM / 2 - 0.1f}, {HOLD_LENGTH, 0.4f});
    for (const float side : {-1.0f, 1.0f}) {
        block({side * (HOLD_LENGTH - BESIDE_GATE) / 2, 0.1f - BEAM / 2}, {BESIDE_GATE, 0.4f});
        // Empty nodes that only claim ground, because the tug's own circle of 4 stops short of the
        // hull's ends. The eastern one reaches 4.8 + 2.4 = 7.2 from the middle, which is half of
        // HOLD_LENGTH plus BOW_LENGTH.
        island.AddNode("TugEnd", {TUG.x + side * 4.8f, TUG.y}, 2.4f);
    }
    BlockHullEnd(tug, {BOW_LENGTH, BEAM, RAIL_HEIGHT, TUG_PAINT}, HOLD_LENGTH / 2, 1);
    BlockHullEnd(tug, {STERN_LENGTH, BEAM, RAIL_HEIGHT, TUG_PAINT}, -HOLD_LENGTH / 2, -1);
}

void AddStory(Island& island) {
    AddNote(island, "note_wreck_cove", {-2.6f, -0.6f, 10});
    AddChest(island, "chest_purser", {PURSERS_CAMP.x + 1.4f, PURSERS_CAMP.y + 1.4f, 10}, {.lootId = "6101"});
    // On the centre line of the near side, in the gap between its two pieces: z is 3 + 0.1 - 2.4 =
    // 0.7.
    auto& door = AddLockedDoor(island, "door_hold", {TUG.x, TUG.y + 0.1f - BEAM / 2}, "1062");
    AddMilestone(door, SceneObjectState::Activated, std::string(StoryItems::HOLD_OPENED));
    // In the middle of the hold, where the hero cannot reach it over the side while the door is shut.
    auto& strongbox =
        AddChest(island, "chest_hold", {TUG.x, TUG.y}, {.lootId = "6102", .look = ChestLook::Strongbox});
    HintTheWayIn(strongbox, door, "Speech/IN_THE_LOCKED_HOLD");
}

void AddSpoils(Island& island) {
    using enum Resource;
    AddChest(island, "WreckCoveCrate", {17.5f, -8.5f, 20},
             {.look = ChestLook::Crate, .canDoubleForAd = true});
    AddGroundLoot(island, "WreckCoveBundle", {-15.5f, -6}, "2007");
    AddResources(island, Palm,
                 {{-9.5f, -7.5f, 170},
                  {-2.3f, -7.3f, -10, 1.1f},
                  {-13, -2.3f, 200, 0.9f},
                  {14.5f, 3.5f, 190}, // North of the crab's beat, not in the way of its fight.
                  {19, 2, 0, 1.1f}});
    AddResources(island, Rock, {{-6, 2.5f}, {7, 10.8f, 50}});
    AddResources(island, IronVein, {{10.6f, 11.8f}, {15.8f, 10.9f, 40}});
    AddResources(island, CoalSeam, {{13.2f, 10.9f}, {-2, 11.5f, 70}});
    AddResources(island, Thicket, {{-11.7f, 1.1f}, {-16, 4, 70}, {2.5f, 11.5f, 20}});
    AddResources(island, Wreck, {{0.6f, -6.1f, -20}, {12, 0, 60}});
    AddResource(island, SandPit, {-11, -10.3f});
    // One boar roams the western hill and takes the bait; the other keeps to the east shore, far enough from
    // the first and from the hold that a hero meets them one at a time.
    AddBaitFor(island, {-4.5f, 10.5f}, {&AddBoar(island, {{-7, 13}, {-1, 8.6f}})});
    // Starts some 26.7 from the other boar, nearly twice the default `wakeRadius` of 14.
    AddBoar(island, {{19.5f, 10}, {20, 5}});
    AddCrab(island, {{19, -5}, {16, -5}});
}

void AddScenery(Island& island) {
    using namespace scenery;
    island.Place(Tent(), {PURSERS_CAMP.x - 1.6f, PURSERS_CAMP.y + 1.6f, -20});
    AddCampfire(island, {PURSERS_CAMP.x - 1.2f, PURSERS_CAMP.y - 1.5f});
    island.Place(Anchor(), {9.5f, -1.4f, -15});
    island.PlaceAfloat(HullRibs(), {8.5f, -5, 25});
    island.PlaceAll(Cargo(), {{0.8f, 4.6f}, {5.2f, 4.5f, 100, 0.9f}, {-8.4f, -10.5f, 40}, {-8.3f, 11.5f}});
    island.PlaceAll(LampPost(), {{-7.4f, -4.6f}, {-10.4f, 4}});
    island.PlaceAll(Lifebuoy(), {{-2.2f, -9.6f}, {15, -7}});
    island.PlaceAll(Gull(), {{6.4f, -1.3f, 200}, {1.4f, -8, -20}, {0.8f, -8.8f, 140}});
    island.PlaceAll(Crag(), {{17.5f, 14, 30}, {-18.5f, 11, 80}, {4.5f, 14.5f, 10, 0.9f}, {-20, -3, 0, 0.8f}});
    island.PlaceAll(ShadeTree(), {{-15.4f, 14},
                                  {-10, 15, 90, 1.1f},
                                  {-4, 14.5f, 200},
                                  {0.5f, 13.8f, 40, 0.9f},
                                  {-16.5f, 7, 150},
                                  {13, 15.2f},
                                  {-14.5f, 0.5f, 60, 0.9f}});
    // The counts are upper limits: Scatter gives up after 40 tries for each prop asked for, so 14
    // bushes get 560. Scattered props claim room too, so the order of these lines decides which
    // finds a place first.
    island.Scatter(Bush(), 14, Zone::Turf);
    island.Scatter(Fern(), 40, Zone::Turf);
    island.Scatter(Flowers(), 24, Zone::Turf);
    island.Scatter(GrassTuft(), 90, Zone::Turf);
    island.Scatter(LoosePlanks(), 18, Zone::Beach);
    island.Scatter(Reeds(), 20, Zone::Beach);
    island.Scatter(Pebbles(), 20, Zone::Beach);
    island.Scatter(Starfish(), 10, Zone::Beach);
    island.Scatter(Coral(), 20, Zone::Shallows);
}

} // namespace

void BuildWreckCove(Scene& scene) {
    Island island(scene, DrawWreckCove());
    island.AddLanding({-5, -10.6f}, {-1.8f, -12.6f, -30});
    AddTug(island);
    AddStory(island);
    AddSpoils(island);
    AddScenery(island);
}

} // namespace tide
