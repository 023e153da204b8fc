/*
 * Lays out a shingle island that changes with the sea it lies in: AddSpoils and AddScenery pass
 * COLD_SEA to OverrideLoot and PlaceBySea, so the ground and the spots stay the same while loot
 * and props differ. BuildGreySkerry first makes the Island from DrawGreySkerry's shape, since both
 * add to it. STONE_RING ties together the hump, the end of the eastern trail, the chest and the
 * dolmen.
 */
#include "content/islands/Islands.h"
#include "content/islands/Wildlife.h"
#include "content/islands/kit/Containers.h"
#include "content/islands/kit/Scenery.h"
#include "content/islands/kit/Variety.h"
#include "content/islands/scenery/Frozen.h"
#include "content/islands/scenery/Maritime.h"

namespace tide {

using namespace palette;

namespace {

constexpr Vec2 STONE_RING{4, 3};
constexpr const char* COLD_SEA = "2103";

// The colours are told apart by their order alone, so a swapped pair would still compile.
constexpr Biome TUNDRA{Color::Hex(0x858C92), Color::Hex(0xB4B8B6), Color::Hex(0xB5B98C), Color::Hex(0x8FA67E),
                       Color::Hex(0x9DB08E), Color::Hex(0x747C88), Color::Hex(0xC9C2AC)};

/// A ridge of shingle: standing stones on its eastern hump, and crabs' burrows along its western tail.
Landscape DrawGreySkerry() {
    // clang-format off
    return {.shore = {{-2, -12}, {7, -12}, {14, -6}, {16, 4}, {10, 13}, {0, 12}, {-6, 7}, {-14, 9}, {-18, 2},
                      {-14, -5}, {-7, -5}},
            .beachWidth = 2.8f,
            .rises = {{.at = STONE_RING, .radius = 3.8f, .height = 1.3f, .flank = 3.2f}},
            .trails = {{{{2, -8}, {4, -4}, STONE_RING}}, {{{3, -5}, {-3, -2}, {-8, 1}, {-13, 2}}},
                       {{STONE_RING}, 4}},
            .biome = TUNDRA};
    // clang-format on
}

void BuildMenhir(MeshKit& kit) {
    // The box is 2.1 high and centred at 0.85, so it runs from -0.2 to 1.9: the foot is sunk, and
    // no gap shows on uneven ground.
    kit.Box({0.85f, 2.1f, 0.55f}, STONE, 0.14f).Taper(0.72f).Jitter(0.05f).At(0, 0.85f, 0);
    kit.Torus(0.17f, 0.03f, SEA_SHALLOW, 6).Turn(90, 0, 0).At(0, 1.15f, -0.25f).Glow();
}

/// The landmark's head: two stones and a lintel.
void BuildDolmen(MeshKit& kit) {
    kit.Add(BuildMenhir).At(0.95f, 0, 0).MirrorX();
    // The lintel runs from 1.8 to 2.3 in height and so bites 0.1 into the uprights, which end at
    // 1.9. At 3 wide it reaches just past their outer faces at 1.375.
    kit.Box({3, 0.5f, 0.85f}, STONE.Shaded(1.08f), 0.14f).Jitter(0.05f).At(0, 2.05f, 0);
}

void AddSpoils(Island& island) {
    using enum Resource;
    auto& chest =
        AddChest(island, "SkerryChest", {STONE_RING.x, STONE_RING.y + 0.4f}, {.canDoubleForAd = true});
    // The chest names no loot id of its own, so this one counts in COLD_SEA and the default
    // elsewhere.
    OverrideLoot(chest, COLD_SEA, "2008");
    AddChest(island, "ColonyStrongbox", {-14.4f, 3.4f, -20},
             {.lootId = "2018", .look = ChestLook::Strongbox});
    MakeOccasional(island, AddGroundLoot(island, "SkerryBundle", {12.6f, -3.6f}, "2007"), 60);
    for (const Spot spot : {Spot{7, -5}, Spot{-0.6f, -5.6f, 40}, Spot{-3.4f, 1.6f}, Spot{11.4f, 1, 80},
                            Spot{-7.4f, -0.7f}, Spot{9.6f, 8}}) {
        AddOneOf(island, {Rock, IronVein, CopperVein, CoalSeam}, spot);
    }
    AddOneOf(island, {Wreck, SandPit}, {7.6f, -9});
    AddCrabColony(island, {{-10.6f, 4}, {-12.6f, -1}});
}

void AddScenery(Island& island) {
    using namespace scenery;
    // The two uprights and the way between them, under a capstone too low to pass under.
    island.Place({.name = "Dolmen", .recipe = BuildDolmen, .isSolidAsDrawn = true},
                 {STONE_RING.x, STONE_RING.y + 3});
    // Pairs about x = 4, some 3.4 from the middle of the ring and smaller towards the south, where
    // the trail enters between {2.2, 0} and {5.9, 0}.
    island.PlaceAll({"Menhir", BuildMenhir, 0.45f}, {{1, 4.6f, -30},
                                                     {7, 4.6f, 30},
                                                     {0.8f, 2, -20, 0.8f},
                                                     {7.2f, 2, 20, 0.8f},
                                                     {2.2f, 0, 0, 0.55f},
                                                     {5.9f, 0, 0, 0.55f}});
    PlaceOneOf(island, {WhaleBones(), HullRibs()}, {-4.6f, 5.2f, 25, 0.85f});
    for (const Spot spot :
         {Spot{-5, -8.6f}, Spot{12.6f, -9, 80}, Spot{-17.5f, 6.5f}, Spot{15, 8, 30}, Spot{2, 11.4f}}) {
        // The first prop is for COLD_SEA, the second for other seas. Four of the five spots lie
        // off the shore, {-5, -8.6} for one, where the shoreline is at about -7.8.
        PlaceBySea(island, COLD_SEA, Iceberg(), SeaStack(), spot);
    }
    for (const Spot spot :
         {Spot{-1.4f, -8.4f, -30}, Spot{-2.2f, -7.4f, 20}, Spot{10, -6.4f, 40}, Spot{5.4f, -7.2f}}) {
        PlaceBySea(island, COLD_SEA, Penguin(), Gull(), spot);
    }
    for (const Spot spot :
         {Spot{0, -1.6f}, Spot{9.4f, -2}, Spot{-7.2f, 2.4f}, Spot{11.6f, 4.6f}, Spot{-1, 7.6f}}) {
        PlaceBySea(island, COLD_SEA, SnowyPine(), Bush(), spot);
    }
    island.Scatter(Heather(), 32, Zone::Turf);
    island.Scatter(FrostGrass(), 40, Zone::Turf);
    island.Scatter(Pebbles(), 12, Zone::Turf);
    island.Scatter(Pebbles(), 36, Zone::Beach);
    island.Scatter(Reeds(), 12, Zone::Beach);
    island.Scatter(Driftwood(), 5, Zone::Beach);
}

} // namespace

void BuildGreySkerry(Scene& scene) {
    Island island(scene, DrawGreySkerry());
    // The landing is 0.8 south of {2, -8}, where the trail to the ring begins.
    island.AddLanding({2, -8.8f}, {5, -10.8f, -25});
    AddSpoils(island);
    AddScenery(island);
}

} // namespace tide
