#include "drive/driver/Driver.h"

#include <benchmark/benchmark.h>

namespace tide {

namespace {

/// Long enough for the sea to fill with drifting loot.
constexpr double WARM_UP_SECONDS = 30;
constexpr int FRAMES = 3600;

/// One frame's update, without drawing, of a new game on its first raft. The median should stay under 0.3 ms.
void UpdateStartingRaft(benchmark::State& state) {
    Driver game({.skipsTutorial = true});
    game.TapText("Accept");
    game.Wait(WARM_UP_SECONDS);
    game.TakeStats();
    for ([[maybe_unused]] auto iteration : state) {
        game.RunFrames();
    }
    const TimeSpread update = game.TakeStats().update;
    state.counters["median_ms"] = update.median;
    state.counters["p99_ms"] = update.p99;
    if (game.GetScene() != "Raft" || game.GetErrorCount() > 0) {
        state.SkipWithError("The game did not run cleanly on the raft");
    }
}

BENCHMARK(UpdateStartingRaft)->Iterations(FRAMES)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace tide
