/*
 * Lays out a small volcanic island. DrawAshShoal gives the ground's shape, BuildAshShoal makes an
 * Island from it, and AddSpoils and AddScenery then set things on that same Island. Spots are
 * plain map positions, x to the east and y to the north, so they have to be checked again when the
 * shore or a trail changes.
 */
#include "content/islands/Islands.h"
#include "content/islands/Wildlife.h"
#include "content/islands/kit/Containers.h"
#include "content/islands/kit/Mechanisms.h"
#include "content/islands/kit/Scenery.h"
#include "content/islands/kit/Variety.h"
#include "content/islands/scenery/Maritime.h"
#include "content/islands/scenery/Volcanic.h"

namespace tide {

namespace {

// Shared by the ground and what stands on it: moving VENT moves the hill and its crater, but the
// lava flow's points are written out and have to follow by hand.
constexpr Vec2 VENT{-5, 2};
constexpr Vec2 SHRINE{8, 5};

/// A young cone in the west, and a spit with the last pillars of a shrine in the east.
Landscape DrawAshShoal() {
    // clang-format off
    return {.shore = {{-6, -12}, {4, -12}, {8, -6}, {15, -2}, {16, 8}, {9, 13}, {2, 9}, {-5, 12}, {-14, 8},
                      {-16, -1}, {-11, -6}},
            .beachWidth = 2.8f,
            .rises = {{.at = VENT, .radius = 2, .height = 0.9f, .flank = 3.5f},
                      {.at = SHRINE, .radius = 3, .height = 0.8f, .flank = 3}},
            .trails = {{{{-1, -8}, {1, -4}, {5, -1}, SHRINE}}, {{SHRINE}, 4.5f}},
            .biome = biome::VOLCANIC};
    // clang-format on
}

void AddSpoils(Island& island) {
    using enum Resource;
    AddChest(island, "ShrineChest", {SHRINE.x, SHRINE.y + 0.9f}, {.lootId = "2008", .canDoubleForAd = true});
    MakeOccasional(
        island,
        AddChest(island, "AshShoalStrongbox", {-12, 3}, {.lootId = "2018", .look = ChestLook::Strongbox}),
        60);
    AddHazard(island, Hazard::Gas, {-11, 1.4f}, 2.2f);
    AddHazard(island, Hazard::Acid, {1.4f, 3.4f}, 1.2f);
    // The six places are fixed; which of the three resources lies at each is left to AddOneOf.
    for (const Spot spot : {Spot{3.8f, -5}, Spot{-2.4f, -4, 50}, Spot{8.6f, -0.4f}, Spot{-1, 6.6f, 20},
                            Spot{12.6f, 2.4f}, Spot{-8.6f, 7}}) {
        AddOneOf(island, {CoalSeam, CopperVein, IronVein}, spot);
    }
    AddOneOf(island, {SandPit, Wreck}, {-5, -8.6f});
    AddLizard(island, {{10, 2}, {5, 6}});
}

void AddScenery(Island& island) {
    using namespace scenery;
    AddScorchedAir(island);
    AddCrater(island, {VENT.x, VENT.y, 0, 0.75f});
    // From {-5, 0}, 2 south of VENT and so at the edge of the hill's top, to a last point beyond
    // the shoreline, so that the lava reaches the sea.
    AddLavaFlow(island, "AshShoalFlow", {{-5, 0}, {-6, -3}, {-9, -5}, {-11.2f, -7.6f}});
    // An arc about 3 to 3.6 from SHRINE, from the west round by the north to the east; the south,
    // where the trail comes up, stays open.
    for (const Spot spot : {Spot{5.4f, 6.4f, 180}, Spot{7.05f, 8.5f}, Spot{9.4f, 8}, Spot{11, 5.4f}}) {
        PlaceOneOf(island, {Pillar(), FallenPillar()}, spot);
    }
    island.PlaceAll(Flagstones(), {{8, 4.6f}, {6.8f, 3, 70}, {9.2f, 3.6f, 160}});
    PlaceOneOf(island, {WhaleBones(), HullRibs()}, {9, -5.6f, -35, 0.8f});
    island.PlaceAll(BasaltColumns(),
                    {{-7.6f, -10.4f, 0, 0.8f}, {-14, 5.6f, 20, 1.2f}, {-4, 9, 0, 1.2f}, {14, 8, -20}});
    island.Scatter(CharredTree(), 5, Zone::Turf);
    island.Scatter(Cactus(), 5, Zone::Turf);
    island.Scatter(FireLily(), 16, Zone::Turf);
    island.Scatter(Sulphur(), 8, Zone::Turf);
    island.Scatter(DryGrass(), 40, Zone::Turf);
    island.Scatter(Cinders(), 34, Zone::Beach);
    island.Scatter(Coral(), 12, Zone::Shallows);
}

} // namespace

void BuildAshShoal(Scene& scene) {
    Island island(scene, DrawAshShoal());
    // The landing is 0.8 south of the trail's first point, {-1, -8}, so that the hero comes ashore
    // at its foot.
    island.AddLanding({-1, -8.8f}, {2.2f, -10.6f, -25});
    AddSpoils(island);
    AddScenery(island);
}

} // namespace tide
