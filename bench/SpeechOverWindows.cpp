// The hero's remark finds a clear place over a window: a frame should cost little more with it than without.

#include "drive/driver/Driver.h"
#include "game/core/InjectHelper.h"
#include "game/core/events/GeneralEvents.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/WindowType.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/raft/GameConstruction.h"
#include "game/raft/GameRaft.h"
#include "game/ui/GUIManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <functional>

namespace tide {

namespace {

/// Long enough for the sea to fill with drifting loot.
constexpr double WARM_UP_SECONDS = 30;
constexpr int FRAMES = 1800;
/// A remark lasts three seconds; a new one comes before it goes, so that one always stands.
constexpr int FRAMES_PER_REMARK = 150;

/// What the remark stands over: nothing but the HUD, a popup, or a window full of controls and texts.
struct Cover {
    const char* name;
    std::function<void()> open; ///< Empty for none.
};

void OpenStation(WindowType type, const char* construction) {
    const auto* model = DataEditor::GetModelByBexelId<models::ConstructionModel>(construction);
    GUIManager::OpenWindow(type, InjectHelper::GetGameRaft()->GetGameConstruction(model));
}

const std::array<Cover, 4> COVERS{{
    {"nothing", nullptr},
    {"settings", [] { GUIManager::OpenWindow(WindowType::SettingsPopup); }},
    {"workbench", [] { OpenStation(WindowType::Workbench, "1217"); }},
    {"storage", [] { OpenStation(WindowType::Storage, "1206"); }},
}};

void Remark() {
    GlobalEvents::General().CharacterSaid.Invoke(nullptr, "Speech/ISLAND_SIGHTED");
}

bool IsRemarkShown() {
    return std::ranges::count(GUIManager::GetInstance()->GetOpenedPopupTypes(), WindowType::DialogueBubble) >
           0;
}

/// One frame's update, without drawing, on a new raft while the hero's remark stands over what the argument
/// picks of `COVERS`. With a window, the median should stay within 0.3 ms of the one without.
void UpdateSpeechOverAWindow(benchmark::State& state) {
    const Cover& cover = COVERS.at(state.range(0));
    state.SetLabel(cover.name);
    Driver game({.skipsTutorial = true});
    game.TapText("Accept");
    game.Wait(WARM_UP_SECONDS);
    if (cover.open) {
        cover.open();
    }
    game.RunFrames(3);
    const bool isCovered = GUIManager::GetInstance()->IsAnyOpened() == static_cast<bool>(cover.open);
    game.TakeStats();
    int frame = 0;
    int framesWithout = 0;
    for ([[maybe_unused]] auto iteration : state) {
        if (frame++ % FRAMES_PER_REMARK == 0) {
            Remark();
        }
        game.RunFrames();
        framesWithout += IsRemarkShown() ? 0 : 1;
    }
    const TimeSpread update = game.TakeStats().update;
    state.counters["median_ms"] = update.median;
    state.counters["p99_ms"] = update.p99;
    if (!isCovered || framesWithout > 0 || game.GetErrorCount() > 0) {
        state.SkipWithError(
            "The remark did not stand over the window throughout, or the game logged an error");
    }
}

BENCHMARK(UpdateSpeechOverAWindow)
    ->DenseRange(0, COVERS.size() - 1)
    ->Iterations(FRAMES)
    ->Unit(benchmark::kMillisecond);

} // namespace

} // namespace tide
