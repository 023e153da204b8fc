#include "drive/driver/Driver.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/core/InjectHelper.h"
#include "game/player/damage/PlayerDamageHandler.h"
#include "game/sea/enemies/EnemyAggroWatcher.h"
#include "game/sea/enemies/EnemyInstaller.h"
#include "game/sea/enemies/EnemyWayPoints.h"
#include "game/world/travel/IslandsController.h"

#include <array>
#include <benchmark/benchmark.h>

namespace tide {

namespace {

constexpr int CHASERS = 20;
constexpr int FRAMES = 1800;
constexpr int FRAMES_A_SIDE = 50;
constexpr std::array LAP{Key::W, Key::D, Key::S, Key::A};

/// Sets a boar on the hero.
void AddChaser(Vec3 place, PlayerDamageHandler& hero) {
    SceneNode& home = SceneNode::Create("Home").SetPosition(place);
    auto& route = home.AddComponent<EnemyWayPoints>();
    route.wayPoints = {{home}};

    SceneNode& root = Template::Get("EnemyController")->Instantiate().SetPosition(place);
    auto& installer = *root.GetComponent<EnemyInstaller>();
    installer.enemy = Assets::Make<assets::EnemyConfig>();
    installer.enemy->SetBexelId("7004");
    installer.wayPoints = route;
    installer.startWayPoint = home;
    installer.Launch();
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
        AddChaser(hero.GetNode().GetPosition() + Vec3(i % 5 - 2, 1, 2 + i / 5), hero);
    }

    game.TakeStats();
    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const Key key = LAP[static_cast<std::size_t>(frame / FRAMES_A_SIDE) % LAP.size()];
        if (frame % FRAMES_A_SIDE == 0) {
            game.SetKey(key, true);
        } else if (frame % FRAMES_A_SIDE == FRAMES_A_SIDE - 1) {
            game.SetKey(key, false);
        } else {
            game.RunFrames();
        }
        ++frame;
    }
    const TimeSpread update = game.TakeStats().update;
    state.counters["median_ms"] = update.median;
    state.counters["p99_ms"] = update.p99;
    state.counters["chasers"] = static_cast<double>(Scenes::FindComponents<EnemyAggroWatcher>().size());
    if (!hero.IsAlive() || game.GetErrorCount() > 0) {
        state.SkipWithError("The chase did not run cleanly");
    }
}

BENCHMARK(UpdateTwentyChasers)->Iterations(FRAMES)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace tide
