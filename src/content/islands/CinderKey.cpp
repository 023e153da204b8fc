/*
 * Lays out a volcanic island with two roads from one landing: an eastern one by the ruin to the
 * captain's camp, and a western one past acid and gas to a strongbox. BuildCinderKey makes the
 * Island from DrawCinderKey's ground and hands it in turn to the functions that add story,
 * hazards, spoils and scenery. They share the place constants, which keep much of a place
 * together, but many spots are plain numbers and do not follow.
 */
#include "content/islands/Islands.h"
#include "content/islands/Wildlife.h"
#include "content/islands/kit/Containers.h"
#include "content/islands/kit/Mechanisms.h"
#include "content/islands/kit/Resources.h"
#include "content/islands/kit/Scenery.h"
#include "content/islands/scenery/Maritime.h"
#include "content/islands/scenery/Volcanic.h"

namespace tide {

using namespace palette;

namespace {

constexpr Vec2 VOLCANO{0, 6};
constexpr Vec2 RUIN{7, -5};
constexpr Vec2 CAPTAINS_CAMP{13, 8};
// Only the two gas clouds are placed from this; the western trail, the strongbox and the sulphur
// are written out and have to be moved with it.
constexpr Vec2 FUMAROLES{-13, 5};

/// A volcano, whose lava parts the safe road in the east from the poisoned ground in the west.
Landscape DrawCinderKey() {
    // clang-format off
    return {.shore = {{-5, -15}, {4, -16}, {13, -13}, {19, -6}, {18, 1}, {22, 8}, {17, 17}, {7, 16}, {0, 19},
                      {-9, 15}, {-18, 15}, {-22, 5}, {-19, -4}, {-14, -11}},
            .beachWidth = 3.4f,
            .rises = {{.at = VOLCANO, .radius = 2.6f, .height = 1.3f, .flank = 4.5f},
                      {.at = CAPTAINS_CAMP, .radius = 3.4f, .height = 1.1f, .flank = 3.5f},
                      {.at = {-6, 12}, .radius = 1.5f, .height = 2.2f, .flank = 1.4f}},
            .trails = {{{{0, -12}, {1, -8}, RUIN, {12, -1}, {11, 3}, CAPTAINS_CAMP}},
                       {{{0.6f, -8.5f}, {-5, -7}, {-11, -4}, {-13, 1}, {-14, 8}}},
                       {{{6, -4}, {3, -1}, {2, 2}}},
                       {{RUIN}, 6}, {{CAPTAINS_CAMP}, 5}},
            .biome = biome::VOLCANIC};
    // clang-format on
}

/// The captain's house: his boat, upturned on two oars, under his flag.
void BuildBoatShelter(MeshKit& kit) {
    // The first Turn rolls the boat keel up and sets it crosswise; the 24 degree lean is a Turn of
    // its own, so that it tilts the boat as it then lies.
    kit.Add(scenery::Rowboat().recipe).Scale(1.25f).Turn(0, 90, 180).Turn(24, 0, 0).At(0, 1.15f, 0);
    // One oar is drawn, and MirrorX makes its twin at x = -1. The feet start at -0.1, below the
    // ground, so that no gap shows on a slope.
    kit.Rod({1, -0.1f, -0.75f}, {0.9f, 1, -0.55f}, 0.05f, WOOD_LIGHT).MirrorX();
    kit.Plank({1.8f, 0.14f, 0.8f}, CORAL).At(0, 0.08f, -0.3f);
    kit.Rod({1.9f, -0.1f, 0.3f}, {1.9f, 2.6f, 0.3f}, 0.05f, WOOD_DARK);
    // Two corners lie on the pole, at x = 1.9 and z = 0.3, and the third flies free; if the pole
    // moves, both must follow.
    kit.Sheet({{1.9f, 2.55f, 0.3f}, {3, 2.25f, 0.2f}, {1.9f, 1.9f, 0.3f}}, TEAL.Shaded(1.6f));
}

void AddStory(Island& island) {
    AddNote(island, "note_cinder_key", {CAPTAINS_CAMP.x - 2.4f, CAPTAINS_CAMP.y + 0.2f, -15});
    AddChest(island, "chest_captain", {CAPTAINS_CAMP.x + 2.5f, CAPTAINS_CAMP.y, 20}, {.lootId = "6104"});
    AddVendingMachine(island, "CinderKeyTrader", {RUIN.x - 0.4f, RUIN.y + 2.6f}, "6900");
}

/// The richest chest lies beyond acid, in the thick of the gas.
void AddPoisonedGround(Island& island) {
    // The acid flanks the western trail instead of covering it: the third pool, at {-10.2, -0.6},
    // is 2 from the leg between {-11, -4} and {-13, 1}, and 1.2 in size.
    AddHazard(island, Hazard::Acid, {-9, -7.6f}, 1.3f);
    AddHazard(island, Hazard::Acid, {-14.6f, -2.6f}, 1.6f);
    AddHazard(island, Hazard::Acid, {-10.2f, -0.6f}, 1.2f);
    // The gas does lie across the trail: this cloud's middle, {-12, 4}, is 1.4 from it, with a
    // size of 2.2.
    AddHazard(island, Hazard::Gas, {FUMAROLES.x + 1, FUMAROLES.y - 1}, 2.2f);
    AddHazard(island, Hazard::Gas, {FUMAROLES.x - 2.4f, FUMAROLES.y + 2.6f}, 2.6f);
    AddChest(island, "FumaroleStrongbox", {-14, 9}, {.lootId = "6107", .look = ChestLook::Strongbox});
    // The first six stand round the fumaroles. The last three mark the acid, each more than 2 from
    // the middle of the nearest pool and so outside it.
    island.PlaceAll(scenery::Sulphur(), {{-11, 5},
                                         {-13.4f, 3, 40},
                                         {-16.6f, 6.4f, 80, 1.3f},
                                         {-15.6f, 9.4f},
                                         {-12.4f, 8},
                                         {-10.6f, 2.6f, 20, 1.2f},
                                         {-16.8f, -1},
                                         {-7.2f, -8.6f},
                                         {-12.4f, -1.4f}});
}

void AddSpoils(Island& island) {
    using enum Resource;
    // Beside the eastern palm, not behind it, where its crown is drawn over the ground.
    AddChest(island, "CinderKeyCrate", {15.8f, -10.2f, 25},
             {.lootId = "2008", .look = ChestLook::Crate, .canDoubleForAd = true});
    AddResources(island, CoalSeam, {{-1.8f, -4.2f}, {5.6f, 1.6f, 40}, {-17, 2.5f}, {7, 11}});
    AddResources(island, CopperVein, {{0.4f, -2.2f}, {-10.5f, 9.5f, 50}});
    AddResources(island, IronVein, {{14.6f, 0.6f}, {-7.6f, 3}});
    // None stands by the landing, where the lizards come at the hero from the west: its crown would lie over
    // the fight.
    AddResources(island, Palm, {{5.5f, -11.2f, 200, 0.9f}, {11.3f, -9.9f}, {18, 7, 10}});
    AddResource(island, SandPit, {7, -12.2f});
    // Beside the landing, on the side the lizards come from.
    AddBaitFor(
        island, {-2.4f, -11.4f},
        {&AddLizard(island, {{-12, -6}, {-7, -4.5f}}), &AddLizard(island, {{-9, 6.5f}, {-11.5f, 11}})});
    AddLizard(island, {{6, 13}, {8, 7}});
}

void AddScenery(Island& island) {
    using namespace scenery;
    AddScorchedAir(island);
    AddCrater(island, {VOLCANO.x, VOLCANO.y - 0.5f});
    // The west flow stops about 2.9 short of the western trail, which stays passable, while the
    // north flow runs to y = 18.2, just past the shoreline there at about 18, and so cuts the
    // northern beach.
    AddLavaFlow(island, "CinderKeyWestFlow", {{0, 2.8f}, {-1.6f, 0.6f}, {-4.4f, -1}, {-5.4f, -3.6f}});
    AddLavaFlow(island, "CinderKeyNorthFlow", {{2.4f, 7}, {3.6f, 11}, {2.4f, 18.2f}});
    // Round the upturned boat, its oars and its flag.
    island.Place({.name = "BoatShelter", .recipe = BuildBoatShelter, .isSolidAsDrawn = true},
                 {CAPTAINS_CAMP.x, CAPTAINS_CAMP.y + 2.6f});
    AddCampfire(island, {CAPTAINS_CAMP.x + 1.6f, CAPTAINS_CAMP.y - 2.2f});
    // These follow RUIN. The first two stand 2.2 to either side of the trader at x = 6.6; the
    // flagstones below are plain numbers and have to be moved by hand.
    island.PlaceAll(
        Pillar(),
        {{RUIN.x - 2.6f, RUIN.y + 3}, {RUIN.x + 1.8f, RUIN.y + 3.2f}, {RUIN.x + 4.2f, RUIN.y + 0.2f}});
    island.PlaceAll(FallenPillar(), {{RUIN.x - 3.8f, RUIN.y + 0.6f, 170}, {RUIN.x + 1.4f, RUIN.y - 3, 10}});
    island.PlaceAll(Flagstones(),
                    {{6.4f, -4}, {8, -4.6f, 90}, {6.2f, -5.8f, 200}, {4, -6.8f, 30}, {9.6f, -3, 140}});
    island.PlaceAll(BasaltColumns(), {{-7, -13},
                                      {-8.6f, -12.2f, 40, 0.7f},
                                      {17.5f, -2, 20, 1.2f},
                                      {-6, 12, 0, 1.2f},
                                      {-17, 11, -20, 1.4f},
                                      {-13, 12, 10, 1.2f},
                                      {-19, -2, 60},
                                      {17, 12.5f, 30, 1.3f},
                                      {9.5f, -14, 0, 0.8f},
                                      {-5, 7, -30}});
    island.Place(WhaleBones(), {-13.5f, -8.4f, 35, 0.8f});
    island.Scatter(CharredTree(), 12, Zone::Turf);
    island.Scatter(Cactus(), 12, Zone::Turf);
    island.Scatter(FireLily(), 32, Zone::Turf);
    island.Scatter(Cinders(), 36, Zone::Turf);
    island.Scatter(DryGrass(), 80, Zone::Turf);
    island.Scatter(Cinders(), 30, Zone::Beach);
    island.Scatter(Shell(), 14, Zone::Beach);
    island.Scatter(Driftwood(), 6, Zone::Beach);
    island.Scatter(Coral(), 16, Zone::Shallows);
}

} // namespace

void BuildCinderKey(Scene& scene) {
    Island island(scene, DrawCinderKey());
    // At the foot of the first trail, which starts at {0, -12}; the western one leaves it near
    // {0.6, -8.5}, so the choice of road comes soon after landing.
    island.AddLanding({0, -12.2f}, {3.2f, -14.3f, -25});
    AddStory(island);
    AddPoisonedGround(island);
    AddSpoils(island);
    AddScenery(island);
}

} // namespace tide
