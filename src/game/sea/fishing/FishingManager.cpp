/*
 * Drives the hero through a fishing attempt, from taking the rod to putting it away, while Fishing
 * keeps the time. StartFishing takes the pause and asks for the rod; OnRodReady finds its bobber,
 * starts listening and has the hero turn. After the turn one step starts Fishing's timers and a
 * later one pays and throws. From then on messages lead: FishingStarted shows the waiting state,
 * and an empty FishHooked reels the bobber in. Each ending here goes through InterruptFishing,
 * including the normal one after the bobber is back.
 */
#include "game/sea/fishing/FishingManager.h"

#include "engine/inject/Container.h"
#include "game/core/InjectTag.h"
#include "game/core/events/UiEvents.h"
#include "game/core/messages/CombatMessages.h"
#include "game/core/messages/PlayerActionMessages.h"
#include "game/core/processes/ProcessManager.h"
#include "game/core/toolkit/FloatVariable.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/story/StoryEnums.h"
#include "game/player/PlayerInteractionMonitor.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/sea/fishing/Bobber.h"

namespace tide {

namespace {

constexpr float CAST_DISTANCE = 2;
// An upper limit: a slow turn is cut short at half a second and the cast goes on from there.
constexpr float MAX_TURN_SECONDS = 0.5f;
constexpr float FINISH_SECONDS = 2;

} // namespace

void FishingManager::StartFishing() {
    if (_pause.IsTaken() || !CanStart()) {
        return;
    }
    // Taken before the rod is requested, because the callback may come at once and fail, and
    // Dispose must then find the pause to release.
    _pause.Take();
    _fishing->PrepareToFishing({this, &FishingManager::OnRodReady});
}

void FishingManager::Dispose() {
    // Listeners go first, so that nothing published during the clean-up comes back into this
    // object.
    StopListening();
    DisposeAndForget(_rootProc);
    DisposeAndForget(_rotationProcTimer);
    Show(false, false);
    // The member is emptied before Clear runs, and the bobber returns to the rod before
    // DetachFishingRod takes the rod away.
    if (const Ref<BobberBeh> bobber = std::exchange(_bobberBeh, nullptr)) {
        bobber->Clear();
    }
    _fishing->Dispose();
    _fishing->DetachFishingRod();
    _pause.Release();
}

void FishingManager::Construct(Container& container) {
    _fishing = container.Resolve<Fishing>();
    _heroTransform = container.Resolve<SceneNode>(InjectTag::PlayerTransform);
    _processManager = container.Resolve<ProcessManager>();
    _rotateProcFactory = container.Resolve<RotateProcess::Factory>();
    _delayProcFactory = container.Resolve<DelayProcess::Factory>();
    _rotationSpeed = container.Resolve<FloatVariable>(InjectTag::RotationSpeed);
    _delayBeforeThrow = container.Resolve<FloatVariable>(InjectTag::DelayBeforeShootBobber);
    _monitor = container.Resolve<PlayerInteractionMonitor>();
}

void FishingManager::OnDisable() {
    if (_pause.IsTaken()) {
        InterruptFishing();
    }
}

void FishingManager::OnRodReady(SceneNode* model, const Fishing::Rod& rod) {
    _bobberBeh = model ? model->GetComponentInChildren<BobberBeh>(Search::IncludeInactive) : nullptr;
    if (!_bobberBeh) {
        InterruptFishing();
        return;
    }
    // Must come after the bobber is found, since OnFishHooked uses it, and before the turn, whose
    // first step publishes FishingStarted.
    Listen();
    TurnAndCast(GetTarget(), rod);
}

void FishingManager::Listen() {
    _tokens.push_back(MessageHub::Subscribe<FishingStarted>({this, &FishingManager::OnFishingStarted}));
    _tokens.push_back(MessageHub::Subscribe<FishHooked>({this, &FishingManager::OnFishHooked}));
    _tokens.push_back(MessageHub::Subscribe<PlayerHadDied>({this, &FishingManager::OnPlayerHadDied}));
    GlobalEvents::Ui().WindowWasClosed.AddUnique({this, &FishingManager::OnWindowClosed});
}

void FishingManager::StopListening() {
    MessageHub::Unsubscribe(_tokens);
    GlobalEvents::Ui().WindowWasClosed.Remove({this, &FishingManager::OnWindowClosed});
}

void FishingManager::OnWindowClosed(WindowType type) {
    if (type != WindowType::DialogueBubble) { // It closes by itself, and must not cost the player a cast.
        InterruptFishing();
    }
}

Vec3 FishingManager::GetTarget() const {
    // A default model stands in for a construction, as only the conversion to a board cell and
    // back is wanted here.
    const models::ConstructionModel sizeless;
    const Vec3 ahead = _heroTransform->GetPosition() + _heroTransform->GetForward() * CAST_DISTANCE;
    return ConstructionModelExtension::BoardToWorld(
        ConstructionModelExtension::GetBoardPosition(sizeless, ahead, RotationType::Top));
}

void FishingManager::TurnAndCast(Vec3 spot, const Fishing::Rod& rod) {
    const Callback<> begin{this, [this, rod] { _fishing->StartFishing(rod, FINISH_SECONDS); }};
    const Callback<> cast{this, [this, spot, rod] { Cast(spot, rod); }};

    _rootProc = _rotateProcFactory->Create(Flattened(spot - _heroTransform->GetPosition()), *_heroTransform,
                                           _rotationSpeed->GetValue());
    // Both steps follow the turn and count from its end. With a throw delay of 0.7 seconds and a
    // turn cut off at 0.5, the timers of Fishing start at about 0.5 and the bobber flies at about
    // 1.2.
    _rootProc->AttachChild(_delayProcFactory->Create(0, IfStillPossible(begin)), ProcessFlag::Independent);
    _rootProc->AttachChild(_delayProcFactory->Create(_delayBeforeThrow->GetValue(), IfStillPossible(cast)),
                           ProcessFlag::Independent);
    _rotationProcTimer =
        _delayProcFactory->Create(MAX_TURN_SECONDS, {this, [this] { _rootProc->Succeed(); }});
    _processManager->AttachProcess(_rootProc, ProcessFlag::Independent);
    _processManager->AttachProcess(_rotationProcTimer, ProcessFlag::Independent);
}

void FishingManager::Cast(Vec3 spot, const Fishing::Rod& rod) {
    // Paid for only now: an attempt that ends while the hero turns to the sea has cost him nothing.
    if (!_fishing->PayForCast(rod)) {
        // Ending the attempt first removes the window listener, so closing the NoEnergy window
        // does not interrupt a second time.
        InterruptFishing();
        GlobalEvents::Ui().OpenWindow.Invoke(WindowType::NoEnergy, {});
        return;
    }
    _bobberBeh->Throw(*launchPoint, spot);
}

Callback<> FishingManager::IfStillPossible(const Callback<>& step) {
    // The check is made when the step runs, not when it is scheduled, as conditions may change
    // during the turn or the delay.
    return {this, [this, step] { _monitor->CanFishing() ? step() : InterruptFishing(); }};
}

void FishingManager::OnFishingStarted(const FishingStarted& message) {
    if (message.content) {
        Show(true, false);
    }
}

void FishingManager::OnFishHooked(const FishHooked& message) {
    // With content the message is a bite, and the attempt goes on; empty content means that an
    // outcome has been settled.
    if (!message.content) {
        Show(false, true);
        _bobberBeh->Pull(*returnTarget, {this, &FishingManager::InterruptFishing});
    }
}

void FishingManager::OnPlayerHadDied(const PlayerHadDied& message) {
    if (message.content.diedJustNow) {
        InterruptFishing();
    }
}

void FishingManager::Show(bool isWaiting, bool isReeling) {
    startState->SetActive(isWaiting);
    finishState->SetActive(isReeling);
}

void FishingManager::InterruptFishing() {
    Dispose();
    MessageHub::Publish<FishingStarted>(this, {});
}

} // namespace tide
