/*
 * Times the game's update while enemies chase the hero round a square on an island. Each chaser
 * gets a way point of its own, is launched, and is then set on the hero through a battle event.
 * Statistics are taken once and dropped after the setup, so that the reported ones cover the laps.
 * An iteration is a whole side of the square, so the time of a frame comes from the driver and not
 * from the benchmark's own clock.
 */
#include "drive/driver/Driver.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/core/InjectHelper.h"
#include "game/player/damage/PlayerDamageHandler.h"
#include "game/sea/enemies/EnemyAggroWatcher.h"
#include "game/sea/enemies/EnemyInstaller.h"
#include "game/sea/enemies/EnemyWayPoints.h"
#include "game/world/travel/IslandsController.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>

namespace tide {

namespace {

constexpr int CHASERS = 20;
constexpr int SIDES = 32;
constexpr double SECONDS_A_SIDE = 0.9;

// A corner and the key that leads from it to the next one.
struct Side {
    Vec3 corner;
    Key key;
};

// The sides form a closed ring, four units each: W raises z from -6 to -2, D raises x, and S and A
// lead back.
constexpr std::array LAP{Side{{-2, 0.6f, -6}, Key::W}, Side{{-2, 0.6f, -2}, Key::D},
                         Side{{2, 0.6f, -2}, Key::S}, Side{{2, 0.6f, -6}, Key::A}};

/// Sets a boar on the hero.
void AddChaser(Vec3 place, PlayerDamageHandler& hero) {
    SceneNode& home = SceneNode::Create("Home").SetPosition(place);
    auto& route = home.AddComponent<EnemyWayPoints>();
    // The route is a single point, the place where the chaser starts.
    route.wayPoints = {{home}};

    SceneNode& root = Template::Get("EnemyController")->Instantiate().SetPosition(place);
    auto& installer = *root.GetComponent<EnemyInstaller>();
    installer.enemy = Assets::Make<assets::EnemyConfig>();
    installer.enemy->SetBexelId("7004");
    installer.wayPoints = route;
    installer.startWayPoint = home;
    // The enemy, the route and the starting point are all set before this call.
    installer.Launch();
    // Reports a hit by the hero on this enemy. The enemy's logic is looked up only now, after the
    // launch.
    GlobalEvents::Battle().PlayerMadeDamage.Invoke(hero, root.GetComponentInChildren<EnemyLogic>());
}

/// One frame's update, without drawing, while the hero runs laps of an island's bay with twenty boars after
/// him. The median should stay under 1 ms.
void UpdateTwentyChasers(benchmark::State& state) {
    Driver game;
    game.TapText("Accept");
    game.Wait(3);
    InjectHelper::GetIslandController()->LaunchIsland("IslandShellBeach", "");
    game.Wait(5);
    auto& hero = *Scenes::FindComponent<PlayerDamageHandler>();
    hero.SetSmallSharkDamage(true);
    for (int i = 0; i < CHASERS; ++i) {
        // Places them five abreast and four deep, starting two units from the hero along z: number
        // 7 stands at an offset of (0, 1, 3).
        AddChaser(hero.GetNode().GetPosition() + Vec3(i % 5 - 2, 1, 2 + i / 5), hero);
    }

    game.Wait(1);
    game.TakeStats();
    // Starts at the full count and can only fall. It is sampled once a side and reported, but a
    // low value does not fail the run.
    std::size_t fewestChasers = CHASERS;
    std::size_t side = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The pack blocks him, so he is put on each corner rather than left to drift out to sea.
        const Side& next = LAP[side++ % LAP.size()];
        hero.GetNode().SetPosition(next.corner);
        game.HoldKey(next.key, SECONDS_A_SIDE);
        fewestChasers = std::min(fewestChasers, Scenes::FindComponents<EnemyAggroWatcher>().size());
    }
    const TimeSpread update = game.TakeStats().update;
    state.counters["median_ms"] = update.median;
    state.counters["p99_ms"] = update.p99;
    state.counters["fewest_chasers"] = static_cast<double>(fewestChasers);
    if (!hero.IsAlive() || game.GetErrorCount() > 0) {
        state.SkipWithError("The chase did not run cleanly");
    }
}

BENCHMARK(UpdateTwentyChasers)->Iterations(SIDES)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace tide
