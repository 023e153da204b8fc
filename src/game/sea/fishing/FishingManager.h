#pragma once

#include "engine/base/Link.h"
#include "engine/scene/Component.h"
#include "game/core/messages/MessageToken.h"
#include "game/core/processes/RotateProcess.h"
#include "game/data/models/WindowType.h"
#include "game/sea/PlayerPause.h"
#include "game/sea/fishing/Fishing.h"

#include <vector>

namespace tide {

class BobberBeh;
class FloatVariable;
class PlayerInteractionMonitor;
struct FishHooked;
struct FishingStarted;
struct PlayerHadDied;

/// Leads the hero through fishing: he takes the rod, turns to the water, casts, waits and reels in. It lives
/// on the fishing state, but begins its work before the state is entered.
class FishingManager final : public Component, public IDisposable, public ICanStart {
public:
    Link<SceneNode> startState{this, "startState"};   ///< Active while he waits for a bite.
    Link<SceneNode> finishState{this, "finishState"}; ///< Active while he reels in.
    Link<SceneNode> launchPoint{this, "launchPoint"};
    Link<SceneNode> returnTarget{this, "returnTarget"};

    void StartFishing();
    void Dispose() override;

    [[nodiscard]] bool CanStart() const override { return _fishing->CanStart(); }
    [[nodiscard]] bool IsFinished() const override { return _fishing->IsFinished(); }
    /// Whether a press of the cancel would end the attempt now.
    [[nodiscard]] bool CanEndAttempt() const { return _fishing->CanEnd(); }

private:
    void Construct(Container& container) override;
    void OnDisable() override;

    void OnRodReady(SceneNode* model, const Fishing::Rod& rod);
    void Listen();
    void StopListening();
    /// The middle of the cell ahead of the hero.
    [[nodiscard]] Vec3 GetTarget() const;
    void TurnAndCast(Vec3 spot, const Fishing::Rod& rod);
    /// Takes the cast's price and throws the bobber; without the means to pay, ends the attempt and says so.
    void Cast(Vec3 spot, const Fishing::Rod& rod);
    /// Runs the step, unless fishing has become impossible meanwhile.
    [[nodiscard]] Callback<> IfStillPossible(const Callback<>& step);

    void OnFishingStarted(const FishingStarted& message);
    void OnFishHooked(const FishHooked& message);
    void OnPlayerHadDied(const PlayerHadDied& message);
    void OnWindowClosed(WindowType type);
    void Show(bool isWaiting, bool isReeling);
    void InterruptFishing();

    Ref<Fishing> _fishing;
    Ref<SceneNode> _heroTransform;
    Ref<ProcessManager> _processManager;
    Ref<RotateProcess::Factory> _rotateProcFactory;
    Ref<DelayProcess::Factory> _delayProcFactory;
    Ref<FloatVariable> _rotationSpeed;
    Ref<FloatVariable> _delayBeforeThrow;
    Ref<PlayerInteractionMonitor> _monitor;

    std::vector<MessageToken> _tokens;
    Ref<BobberBeh> _bobberBeh;
    std::shared_ptr<Process> _rootProc;
    std::shared_ptr<Process> _rotationProcTimer;
    PlayerPause _pause; ///< Held for just as long as an attempt lasts.
};

} // namespace tide
