/*
 * Builds a crescent-shaped island with a camp in the west, a giant shell on a knoll and a guarded
 * find toward either spit. BuildShellBeach gives the drawn landscape to an Island, then adds the
 * landing, the things to take or fight, and last the scenery. KNOLL and CAMP tie parts of the
 * terrain to the props on them, while most other positions are plain coordinates that must be kept
 * in step by hand.
 */
#include "content/islands/Islands.h"
#include "content/islands/kit/Containers.h"
#include "content/islands/kit/Creatures.h"
#include "content/islands/kit/Mechanisms.h"
#include "content/islands/kit/Resources.h"
#include "content/islands/kit/Scenery.h"

namespace tide {

using namespace palette;

namespace {

// Anchors the rise and the great shell. The path's end at (3, 7) and the chest at (5.4, 7.6) are
// written out, so they stay behind if this moves.
constexpr Vec2 KNOLL{3, 9};
// Anchors the western path's end, the clearing and the cold campfire, but not the tent, which has
// its own coordinates.
constexpr Vec2 CAMP{-8, 0};

/// A crescent that opens to the south, with a knoll behind the bay and a spit to either side.
Landscape DrawShellBeach() {
    // clang-format off
    return {.shore = {{-3, -10}, {4, -9}, {9, -12}, {15, -16}, {20, -11}, {18, -2}, {17, 7}, {12, 17}, {2, 20},
                      {-7, 16}, {-12, 10}, {-19, 5}, {-20, -4}, {-16, -13}, {-10, -13}},
            .beachWidth = 4.2f,
            .rises = {{.at = KNOLL, .radius = 3.6f, .height = 1.7f, .flank = 4},
                      {.at = {-3, 12}, .radius = 1.8f, .height = 2.8f, .flank = 1.6f}},
            .trails = {{{{0, -6}, {-1, -2}, {2, 1}, {3, 7}}},
                       {{{-0.6f, -2.5f}, {-4, -2}, CAMP}},
                       {{{2, 1}, {7, 0}, {11, -3}, {13, -8}}},
                       {{CAMP}, 5.5f}}};
    // clang-format on
}

/// The landmark: a scallop taller than the hero, gaping toward the bay. Empty: a pearl in it would look
/// like something to take.
void BuildGreatShell(MeshKit& kit) {
    const auto valve = [](MeshKit& ribs) {
        for (int rib = -4; rib <= 4; ++rib) {
            // Shortens the ribs by the square of their distance from the middle, which rounds the
            // rim: 2.7 at rib 0, 2.14 at ribs -4 and 4.
            const float length = 2.7f - 0.035f * static_cast<float>(rib * rib);
            // Every rib starts at the origin, so turning them by 14 degrees each spreads a fan
            // from one hinge, 56 degrees to either side. Comparing the remainder with 0 also works
            // for negative ribs, where -3 % 2 is -1, so the colours alternate across the whole
            // fan.
            ribs.Tube(MeshKit::Curve({}, {0, -0.45f, -length * 0.6f}, {0, 0.1f, -length}, 4),
                      {0.1f, 0.2f, 0.3f, 0.36f, 0.2f}, rib % 2 == 0 ? Color::Hex(0xF7A8A0) : CLOTH, 5)
                .Turn(0, static_cast<float>(rib) * 14, 0);
        }
    };
    kit.Add(valve).At(0, 0.35f, 1.2f);
    // The half turn puts the hollow side inward and the 88 degrees then raise the valve almost
    // upright, to about 3 above the ground. Both turns come before the move, so they pivot on the
    // hinge that the two valves share.
    kit.Add(valve).Turn(0, 0, 180).Turn(88, 0, 0).At(0, 0.35f, 1.2f);
}

void AddObjects(Island& island) {
    AddNote(island, "note_shell_beach", {-5.9f, 1.9f, 10});
    AddChest(island, "ShellBeachCrate", {-5.6f, -2.9f, -35},
             {.look = ChestLook::Crate, .canDoubleForAd = true});
    AddChest(island, "chest_engineer", {5.4f, 7.6f, 25}, {.lootId = "6100"});
    // Lies beyond the end of the eastern path at (13, -8), past the southern end of the first
    // crab's beat.
    AddChest(island, "ShellBeachStrongbox", {15.6f, -11.5f, 15},
             {.lootId = "2018", .look = ChestLook::Strongbox, .keyId = "1061"});
    AddGroundLoot(island, "ShellBeachBundle", {-14, -9}, "2007");

    // None stands on the southern side of a crab's beat, where its crown would lie over the fight.
    for (const Spot spot : {Spot{4.2f, -4.2f, -20}, Spot{-2.4f, -4.4f, 200, 0.9f}, Spot{7.5f, -5, 30, 1.1f},
                            Spot{-9, 10.5f, 160}, Spot{-14.5f, 2.5f, 180, 1.1f}, Spot{13.5f, 1, -30}}) {
        AddResource(island, Resource::Palm, spot);
    }
    for (const Spot spot : {Spot{-2.4f, 2.6f}, Spot{9.5f, 2.8f, 40}, Spot{-7.5f, 7.5f, -30}}) {
        AddResource(island, Resource::Rock, spot);
    }
    AddResource(island, Resource::IronVein, {-4.6f, 8.2f});
    AddResource(island, Resource::SandPit, {-9.5f, -7.8f});
    AddResource(island, Resource::SandPit, {15.5f, -5.5f, 30});
    AddResource(island, Resource::Thicket, {10.8f, 9});
    AddResource(island, Resource::Thicket, {-10.2f, 5.3f, 60});
    AddResource(island, Resource::Wreck, {11.5f, -10.8f, 25});

    // The route's first point repeats the crab's starting position, here and for the second crab,
    // so change the two together.
    AddEnemy(island, "ShellBeachCrab", {16, -2},
             {.enemyId = "7003", .lootId = "2021", .route = {{16, -2}, {14, -8}}});
    // This beat ends about 2.7 from the bundle at (-14, -9).
    AddEnemy(island, "ShellBeachShyCrab", {-16, -3},
             {.enemyId = "7003", .lootId = "2021", .route = {{-16, -3}, {-15, -6.5f}}});
}

void AddScenery(Island& island) {
    using namespace scenery;
    // The model reaches 1.5 south of its centre, to about y = 8.5, which leaves the path's end at
    // y = 7 clear of the solid shell.
    island.Place({.name = "GreatShell", .recipe = BuildGreatShell, .isSolidAsDrawn = true},
                 {KNOLL.x - 0.5f, KNOLL.y + 1});
    island.Place(Tent(), {-8.8f, 2.2f, -15});
    island.Place(ColdCampfire(), {CAMP.x + 0.4f, CAMP.y - 0.8f});
    for (const Spot spot :
         {Spot{-4, 12.5f}, Spot{9.5f, 15, 70}, Spot{-18.5f, 1, 20, 0.8f}, Spot{18.5f, -12, 90, 0.7f}}) {
        // The first crag stands on the small steep rise at (-3, 12), inside its radius of 1.8. The
        // others keep near the shore.
        island.Place(Crag(), spot);
    }
    for (const Spot spot :
         {Spot{1.6f, 14.8f}, Spot{5.7f, 13.9f, 120, 0.9f}, Spot{12.5f, 5, 200}, Spot{-13, 4.9f, 60}}) {
        // The first two trees stand north of the shell, so they rise behind it as seen from the
        // bay.
        island.Place(ShadeTree(), spot);
    }
    island.Scatter(Bush(), 12, Zone::Turf);
    island.Scatter(Fern(), 22, Zone::Turf);
    island.Scatter(Flowers(), 30, Zone::Turf);
    island.Scatter(GrassTuft(), 80, Zone::Turf);
    island.Scatter(Driftwood(), 6, Zone::Beach);
    island.Scatter(Shell(), 34, Zone::Beach);
    island.Scatter(Starfish(), 14, Zone::Beach);
    island.Scatter(Pebbles(), 14, Zone::Beach);
    island.Scatter(Coral(), 22, Zone::Shallows);
}

} // namespace

// The landing at (0, -6.8) lies just south of the main path's first point (0, -6), so moving
// either means moving both.
void BuildShellBeach(Scene& scene) {
    Island island(scene, DrawShellBeach());
    island.AddLanding({0, -6.8f}, {3.2f, -8.7f, -25});
    AddObjects(island);
    AddScenery(island);
}

} // namespace tide
