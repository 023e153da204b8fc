/*
 * Times round trips between the raft and an island, and counts what they leave behind. One trip
 * goes untimed before the first count, so that whatever is loaded once and kept does not look like
 * a gain. After a failed arrival the remaining trips are skipped, and the run is reported as an
 * error.
 */
#include "drive/driver/Driver.h"
#include "game/core/InjectHelper.h"
#include "game/world/travel/IslandsController.h"

#include <benchmark/benchmark.h>

namespace tide {

namespace {

constexpr int TRIPS = 50;

bool AwaitHeroIn(Driver& game, const std::string& scene) {
    // The scene's name alone is not enough: the hero must also be there before the next trip
    // starts.
    return game.WaitUntil([&] { return game.GetScene() == scene && InjectHelper::GetPlayerTrm(); });
}

bool MakeRoundTrip(Driver& game) {
    InjectHelper::GetIslandController()->LaunchIsland("IslandShellBeach", {});
    if (!AwaitHeroIn(game, "IslandShellBeach")) {
        return false;
    }
    InjectHelper::GetIslandController()->ReturnToRaft();
    return AwaitHeroIn(game, "Raft");
}

/// To the first island and back, without drawing. Each way should take under a second, and leave nothing
/// behind.
void RoundTrip(benchmark::State& state) {
    Driver game({.skipsTutorial = true});
    game.TapText("Accept");
    bool isSound = AwaitHeroIn(game, "Raft") && MakeRoundTrip(game);
    const DriverStats before = game.TakeStats();
    for ([[maybe_unused]] auto iteration : state) {
        isSound = isSound && MakeRoundTrip(game);
    }
    const DriverStats after = game.TakeStats();
    // Both counts are converted before the subtraction, so that a fall comes out as a negative
    // number.
    state.counters["objects_gained"] =
        static_cast<double>(after.objects) - static_cast<double>(before.objects);
    state.counters["megabytes_gained"] = after.residentMegabytes - before.residentMegabytes;
    if (!isSound || game.GetErrorCount() > 0) {
        state.SkipWithError("The trips did not run cleanly");
    }
}

BENCHMARK(RoundTrip)->Iterations(TRIPS)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace tide
