/*
 * Builds an island whose outline, paths and landmark are fixed, while some of its finds and props
 * are picked from short lists. BuildPalmCay hands the drawn landscape to an Island, and that one
 * object then takes the landing, the finds and the scenery. AddSpoils and AddScenery pass nothing
 * to each other and share only the LOOKOUT anchor.
 */
#include "content/islands/Islands.h"
#include "content/islands/Wildlife.h"
#include "content/islands/kit/Containers.h"
#include "content/islands/kit/Scenery.h"
#include "content/islands/kit/Variety.h"
#include "content/islands/scenery/Maritime.h"

namespace tide {

using namespace palette;

namespace {

// Moving this shifts the dune, the platform and the chest beside it together, but not the path,
// whose last point (-5, 2) is written out in DrawPalmCay.
constexpr Vec2 LOOKOUT{-6, 4};
constexpr const char* HOT_SEA = "2102";

/// A hook of sand round a lagoon, with a castaway's lookout on its one dune.
Landscape DrawPalmCay() {
    // clang-format off
    return {.shore = {{-9, -11}, {0, -12}, {3, -7}, {2, -1}, {7, 1}, {9, -6}, {14, -7}, {16, 2}, {11, 11}, {0, 12},
                      {-11, 12}, {-16, 3}, {-14, -6}},
            .beachWidth = 3.2f,
            .rises = {{.at = LOOKOUT, .radius = 2.6f, .height = 1.2f, .flank = 3.4f}},
            .trails = {{{{-4, -8}, {-6, -3}, {-5, 2}}}, {{{-5.5f, 0}, {-1, 4}, {6, 6}, {11, 3}, {12, -2}}}}};
    // clang-format on
}

/// The landmark: a thatched platform on stilts.
void BuildLookout(MeshKit& kit) {
    kit.Log({1, -0.3f, 0.9f}, {0.85f, 2.7f, 0.75f}, 0.09f).MirrorX().MirrorZ();
    // Five planks 0.4 deep at steps of 0.44 run from -0.88 to 0.88, so they lie centred over the
    // legs with gaps of 0.04.
    kit.Plank({2.3f, 0.1f, 0.4f}, WOOD_LIGHT).At(0, 1.3f, -0.88f).Repeat(5, {0, 0, 0.44f}).Mottle(0.1f);
    kit.Cone(1.6f, 0.9f, Color::Hex(0xD8B45E), 7).Jitter(0.06f).Mottle(0.1f).At(0, 2.6f, 0.1f);
    kit.Rod({0.3f, -0.1f, -1.7f}, {0.3f, 1.45f, -1.05f}, 0.045f, WOOD).MirrorX();
    // Each rung goes 0.36 up and 0.15 inward, which matches the slope of the rails (0.65 over
    // 1.55) and keeps the rungs on them. A change to the rails needs a new step here.
    kit.Rod({-0.3f, 0.25f, -1.55f}, {0.3f, 0.25f, -1.55f}, 0.035f, WOOD, 4).Repeat(3, {0, 0.36f, 0.15f});
    kit.Sheet({{-0.9f, 2.4f, 0.8f}, {0.9f, 2.4f, 0.8f}, {0.9f, 1.5f, 0.85f}, {-0.9f, 1.6f, 0.85f}}, CORAL);
}

void AddSpoils(Island& island) {
    using enum Resource;
    // About 2.3 from LOOKOUT, so still inside the dune's radius of 2.6.
    auto& chest =
        AddChest(island, "PalmCayChest", {LOOKOUT.x + 2.2f, LOOKOUT.y + 0.6f, 15}, {.canDoubleForAd = true});
    OverrideLoot(chest, HOT_SEA, "2008");
    MakeOccasional(island,
                   AddChest(island, "PalmCayStrongbox", {12, -4},
                            {.lootId = "2018", .look = ChestLook::Strongbox, .keyId = "1061"}),
                   50);
    MakeOccasional(island, AddGroundLoot(island, "PalmCayBundle", {-11, -4.3f}, "2007"), 60);
    AddResources(island, Palm,
                 {{-1.9f, -4.4f}, {-9, -5.5f, 180, 1.1f}, {0.9f, 2.7f, 60}, {12.6f, 5, -20, 1.1f}});
    for (const Spot spot :
         {Spot{-10.5f, 0, 170}, Spot{-2.4f, -0.8f}, Spot{1, 7.6f}, Spot{7.4f, 8}, Spot{-11, 6, 200}}) {
        // A kind added to this list has to fit all five spots, since they share it.
        AddOneOf(island, {Palm, Thicket, Rock}, spot);
    }
    AddOneOf(island, {SandPit, Wreck}, {-8.6f, -8.6f});
    AddOneOf(island, {SandPit, Wreck}, {9, 2.6f, 40});
    AddCrab(island, {{5, 6}, {11, 2}});
}

void AddScenery(Island& island) {
    using namespace scenery;
    // Round its legs, its ladder and the platform, too low to pass under.
    island.Place({.name = "Lookout", .recipe = BuildLookout, .isSolidAsDrawn = true},
                 {LOOKOUT.x - 0.8f, LOOKOUT.y + 0.6f, -10});
    // The position and turn hold for whichever prop is picked, so a new candidate must have room
    // here.
    PlaceOneOf(island, {Anchor(), Cargo(), Tent()}, {0.5f, -6.8f, 20});
    PlaceOneOf(island, {HullRibs(), WhaleBones(), Crag()}, {5.2f, 1.4f, -10, 0.75f});
    island.PlaceAll(ShadeTree(), {{-3, 8.6f}, {-8.6f, 8.4f, 100, 0.9f}});
    // The eastern path ends at the spit's tip, where a boat was once tied up.
    island.PlaceAll(MooringPost(), {{13.2f, -1.4f}, {11.4f, -0.4f, 40, 0.8f}});
    // Lies between the two mooring posts, whose x runs from 11.4 to 13.2.
    island.Place(Lifebuoy(), {12.4f, -1.4f, 30});
    island.Scatter(Bush(), 4, Zone::Turf);
    island.Scatter(Fern(), 16, Zone::Turf);
    island.Scatter(Flowers(), 22, Zone::Turf);
    island.Scatter(GrassTuft(), 40, Zone::Turf);
    island.Scatter(Shell(), 18, Zone::Beach);
    island.Scatter(Starfish(), 12, Zone::Beach);
    island.Scatter(Gull(), 5, Zone::Beach);
    island.Scatter(Coral(), 26, Zone::Shallows);
}

} // namespace

void BuildPalmCay(Scene& scene) {
    Island island(scene, DrawPalmCay());
    island.AddLanding({-4, -8.4f}, {-1, -10.4f, -30});
    AddSpoils(island);
    AddScenery(island);
}

} // namespace tide
