/*
 * Steps a run through its frames and ends it in order. RunFrame interleaves the phase handlers
 * that systems have hooked in with the scheduler's component callbacks, the routines and the scene
 * loads. Phases, events and flags live in one run-local state, which the constructor resets and
 * the static methods share. Quit pauses, tells the components, destroys the nodes and frees them,
 * and the destructor calls it before the run-local state goes.
 */
#include "engine/scene/Engine.h"

#include "engine/assets/Sprite.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/RunLocal.h"
#include "engine/base/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Screen.h"
#include "engine/text/Font.h"

#include <array>

namespace tide {

namespace {

/// An event whose handlers fail one by one.
class Phase : public Event<> {
public:
    void Run(FramePhase phase) const {
        if (const Snapshot handlers = TakeSnapshot()) {
            for (const auto& handler : *handlers) {
                Guard([&] { Handler::Call(handler); }, [&] { return "Frame phase " + EnumName(phase); });
            }
        }
    }
};

struct EngineState {
    Phase& GetPhase(FramePhase phase) { return phases[static_cast<std::size_t>(phase)]; }

    // Sized by the last phase: EndOfFrame is 8, so there are 9. A phase added after it would fall
    // outside the array.
    std::array<Phase, static_cast<std::size_t>(FramePhase::EndOfFrame) + 1> phases;
    Event<bool> onPauseChanged;
    Event<> onQuitting;
    Event<> onQuitted;
    bool isPaused = false;
    bool isQuitting = false;
    bool isQuitRequested = false;
};

RunLocal<EngineState> state;

void RunPhase(FramePhase phase) {
    state->GetPhase(phase).Run(phase);
}

template <class Tell> void TellActiveComponents(Tell tell) {
    for (Component* component : Scenes::FindComponents<Component>()) {
        // Checked just before each call, since the callback of an earlier component may have
        // deactivated or destroyed this one.
        if (component->GetNode().IsActiveInHierarchy() && !component->IsDestroyed()) {
            Guard([&] { tell(*component); }, [&] { return component->GetNode().GetPath(); });
        }
    }
}

} // namespace

Engine::Engine(const EngineOptions& options) {
    // Run-local state goes in the reverse order of its first use, and everything else relies on these.
    Log::OnMessage();
    Time::SetDeviceTime(options.deviceTime);
    Random::Seed(options.seed);
    Screen::SetSize(options.screenWidth, options.screenHeight);
    Assets::SetFolder(options.assetsFolder);
    Sprite::RegisterFolder(options.assetsFolder / "icons");
    Font::RegisterStandard();
    *state = {};
    // Called only for the first use, which settles where these two stand in the order of teardown.
    Scheduler::Get();
    SceneGraph::Get();
}

Engine::~Engine() {
    Quit();
    detail::ResetRunLocals();
}

void Engine::RunFrame(double realSeconds) {
    Scheduler& scheduler = Scheduler::Get();
    Time::BeginFrame(realSeconds);

    // What the last frame loaded starts before any input reaches it.
    scheduler.RunStarts();
    RunPhase(FramePhase::Input);
    RunPhase(FramePhase::Loading);
    Assets::AnswerRequests();
    // Gives OnStart to whatever the handlers and asset answers above brought in, before its first
    // update.
    scheduler.RunStarts();

    RunPhase(FramePhase::Update);
    scheduler.Run(Scheduler::Step::Update);
    RoutineRunner::Get().Run();
    RunPhase(FramePhase::Tweens);
    RunPhase(FramePhase::Animation);
    scheduler.Run(Scheduler::Step::LateUpdate);
    scheduler.Run(Scheduler::Step::PhysicsStep);
    RunPhase(FramePhase::Physics);

    // Loads wait until the component steps are over, so no scene is swapped in the midst of them.
    // The new scene still gets this frame's Placement and Layout, but its OnStart comes in the
    // next frame. A load requested in a later phase waits a frame.
    SceneGraph::Get().RunLoads();
    RunPhase(FramePhase::Placement);
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::EndOfFrame);
    SceneGraph::Get().FreeBuried();
}

void Engine::SetPaused(bool isPaused) {
    // The new state is stored before anyone is told, so IsPaused already agrees with the
    // callbacks.
    if (std::exchange(state->isPaused, isPaused) == isPaused) {
        return;
    }
    TellActiveComponents([isPaused](Component& component) {
        if (component._isCreated) {
            component.OnApplicationPause(isPaused);
        }
    });
    Guard([isPaused] { state->onPauseChanged.Invoke(isPaused); }, [] { return "Pausing"; });
}

void Engine::Quit() {
    // Set at once, so a Quit from one of the callbacks below, or later from the destructor,
    // returns here.
    if (std::exchange(state->isQuitting, true)) {
        return;
    }
    const auto describe = [] { return "Quitting"; };
    SetPaused(true);
    TellActiveComponents([](Component& component) {
        if (component._isCreated) {
            component.OnApplicationQuit();
        }
    });
    Guard([] { state->onQuitting.Invoke(); }, describe);

    // Nodes go before the assets are disabled, so OnDestroy still runs with the assets in place.
    SceneGraph::Get().DestroyAll();
    Assets::DisableAll();
    Guard([] { state->onQuitted.Invoke(); }, describe);
    // No frame end follows to free what DestroyAll buried.
    SceneGraph::Get().FreeBuried();
}

void Engine::AddToPhase(FramePhase phase, const Callback<>& handler) {
    state->GetPhase(phase).Add(handler);
}

void Engine::RemoveFromPhase(FramePhase phase, const Callback<>& handler) {
    state->GetPhase(phase).Remove(handler);
}

Event<bool>& Engine::OnPauseChanged() {
    return state->onPauseChanged;
}

Event<>& Engine::OnQuitting() {
    return state->onQuitting;
}

Event<>& Engine::OnQuitted() {
    return state->onQuitted;
}

bool Engine::IsPaused() {
    return state->isPaused;
}

bool Engine::IsQuitting() {
    return state->isQuitting;
}

void Engine::RequestQuit() {
    state->isQuitRequested = true;
}

bool Engine::IsQuitRequested() {
    return state->isQuitRequested;
}

} // namespace tide
