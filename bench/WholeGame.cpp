// The real game, drawn at 1280x720, in its four telling situations on low and on high quality:
//
//     tidewrack-bench --benchmark_filter=WholeGame --benchmark_counters_tabular=true
//
// TIDEWRACK_BENCH_SIZE, as in 2560x1080, draws it at another size.

#include "FreshProcess.h"
#include "drive/driver/Driver.h"
#include "engine/scene/Scenes.h"
#include "game/core/InjectHelper.h"
#include "game/fx/GraphicsQualityManager.h"
#include "game/startup/WinSplash.h"
#include "game/world/travel/IslandsController.h"
#include "platform/Environment.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace tide {

namespace {

/// Long enough for the sea to fill with drifting loot, and for the greeting to end.
constexpr double SETTLING_SECONDS = 20;
constexpr int WARM_UP_FRAMES = 20;
/// Longer than the wait between two autosaves.
constexpr double MEASURED_SECONDS = 7;
constexpr double GLANCE_SECONDS = 0.5;
constexpr double CLOSING_SECONDS = 0.25;

struct Situation {
    const char* save = nullptr;   ///< A folder of tests/saves; none for a new game.
    const char* island = nullptr; ///< The scene to travel to, if any.
    double strideSeconds = 0;     ///< Along each side of the square that the hero walks.
    bool keepsInventoryOpen = false;
};

/// Times are in milliseconds.
struct Figures {
    double launch = 0;
    double trip = 0;
    double cpuOfAllThreads = 0;
    double cpuOfMainThread = 0;
    DriverStats stats;
};

double ReadMilliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

void Require(bool holds, const char* complaint) {
    if (!holds) {
        throw std::runtime_error(complaint);
    }
}

void CopySave(const char* name) {
    const std::filesystem::path saves = canonical(FindAssetsFolder()).parent_path() / "tests" / "saves";
    copy_file(saves / name / "Profile.save", Platform::GetDataFolder() / "Profile.save");
}

PixelSize ReadScreenSize() {
    const char* asked = std::getenv("TIDEWRACK_BENCH_SIZE");
    return asked ? PixelSize::Parse(asked) : PixelSize();
}

DriverOptions MakeOptions(const Situation& situation, Quality::Level quality) {
    DriverOptions options{.size = ReadScreenSize(), .draws = true, .skipsTutorial = true};
    options.start = [=] {
        if (situation.save) {
            CopySave(situation.save);
        }
        Preferences::SetInt(WinSplash::CONSENT_KEY, 1);
        Preferences::SetInt(GraphicsQualityManager::GraphicsQualityLevelKey, static_cast<int>(quality));
        StartGame();
    };
    return options;
}

/// Until the hero stands there and the splash has gone, on the clock that the game keeps on a 60 Hz screen: a
/// frame lasts at least a sixtieth of a second, and moves the game on by as long as the one before it took.
double TimeArrival(Driver& game, const std::string& scene) {
    double total = 0;
    double lastFrame = Driver::FRAME_SECONDS;
    while (game.GetScene() != scene || !InjectHelper::GetPlayerTrm() || Scenes::FindComponent<WinSplash>()) {
        Require(total < Driver::DEFAULT_PATIENCE_SECONDS * 1e3, "the hero never arrived");
        const double start = ReadMilliseconds(CLOCK_MONOTONIC);
        game.RunFrameLasting(lastFrame);
        lastFrame = std::max((ReadMilliseconds(CLOCK_MONOTONIC) - start) / 1e3, Driver::FRAME_SECONDS);
        total += lastFrame * 1e3;
    }
    return total;
}

void Press(Driver& game, Key key) {
    game.HoldKey(key, 0);
}

void Settle(Driver& game, const Situation& situation) {
    game.SetDrawing(false);
    game.Wait(situation.island ? 1 : SETTLING_SECONDS);
    game.SetDrawing(true);
    game.RunFrames(WARM_UP_FRAMES);
    game.TakeStats();
}

void Glance(Driver& game, Key windowKey) {
    Press(game, windowKey);
    game.Wait(GLANCE_SECONDS);
    Require(!ListOpenWindows().empty(), "a window did not open");
    game.TapNode("Frame/Close");
    game.Wait(CLOSING_SECONDS);
}

/// Each window is opened for the first time in the run, which is the dearest.
void Play(Driver& game, const Situation& situation) {
    if (situation.keepsInventoryOpen) {
        Press(game, Key::I);
        game.Wait(MEASURED_SECONDS);
        return;
    }
    Glance(game, Key::I);
    Glance(game, Key::C);
    constexpr std::array SQUARE{Key::W, Key::D, Key::S, Key::A};
    const int strides =
        RoundToInt((MEASURED_SECONDS - 2 * (GLANCE_SECONDS + CLOSING_SECONDS)) / situation.strideSeconds);
    for (int stride = 0; stride < strides; ++stride) {
        game.HoldKey(SQUARE[static_cast<std::size_t>(stride) % SQUARE.size()], situation.strideSeconds);
    }
}

Figures Measure(const Situation& situation, Quality::Level quality) {
    Figures figures;
    figures.launch = -ReadMilliseconds(CLOCK_MONOTONIC);
    Driver game(MakeOptions(situation, quality));
    figures.launch += ReadMilliseconds(CLOCK_MONOTONIC);
    figures.launch += TimeArrival(game, "Raft");
    if (situation.island) {
        InjectHelper::GetIslandController()->LaunchIsland(situation.island, {});
        figures.trip = TimeArrival(game, situation.island);
    }
    Settle(game, situation);

    const double allThreadsBefore = ReadMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
    const double mainThreadBefore = ReadMilliseconds(CLOCK_THREAD_CPUTIME_ID);
    Play(game, situation);
    figures.stats = game.TakeStats();
    const auto frames = static_cast<double>(figures.stats.frames);
    figures.cpuOfAllThreads = (ReadMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - allThreadsBefore) / frames;
    figures.cpuOfMainThread = (ReadMilliseconds(CLOCK_THREAD_CPUTIME_ID) - mainThreadBefore) / frames;
    Require(game.GetErrorCount() == 0, "the game logged an error");
    return figures;
}

/// The two CPU figures are means for a frame. On a busy machine they say more than the clock does.
void Report(benchmark::State& state, const Figures& figures) {
    state.counters = {{"update_ms", figures.stats.update.median},
                      {"frame_ms", figures.stats.frame.median},
                      {"frame_p99", figures.stats.frame.p99},
                      {"frame_worst", figures.stats.frame.max},
                      {"draw_calls", figures.stats.mostDrawCalls},
                      {"memory_mb", figures.stats.residentMegabytes},
                      {"launch_ms", figures.launch},
                      {"trip_ms", figures.trip},
                      {"cpu_all", figures.cpuOfAllThreads},
                      {"cpu_main", figures.cpuOfMainThread}};
}

void WholeGame(benchmark::State& state, const Situation& situation) {
    const Quality::Level quality = state.range(0) == 0 ? Quality::Level::Low : Quality::Level::High;
    for ([[maybe_unused]] auto iteration : state) {
        if (const auto figures = RunInFreshProcess([&] { return Measure(situation, quality); })) {
            Report(state, *figures);
        } else {
            state.SkipWithError("The game did not run cleanly");
        }
    }
}

void OnceOnEachQuality(benchmark::internal::Benchmark* row) {
    row->ArgName("high")->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kSecond);
}

constexpr Situation EARLY_RAFT{.strideSeconds = 0.15};
constexpr Situation LATE_RAFT{.save = "late", .strideSeconds = 1.2};
constexpr Situation ISLAND{.save = "late", .island = "IslandWreckCove", .strideSeconds = 1.75};
constexpr Situation INVENTORY{.save = "late", .keepsInventoryOpen = true};

BENCHMARK_CAPTURE(WholeGame, EarlyRaft, EARLY_RAFT)->Apply(OnceOnEachQuality);
BENCHMARK_CAPTURE(WholeGame, LateRaft, LATE_RAFT)->Apply(OnceOnEachQuality);
BENCHMARK_CAPTURE(WholeGame, Island, ISLAND)->Apply(OnceOnEachQuality);
BENCHMARK_CAPTURE(WholeGame, Inventory, INVENTORY)->Apply(OnceOnEachQuality);

} // namespace

} // namespace tide
