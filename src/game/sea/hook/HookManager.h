#pragma once

#include "game/core/events/InventoryEvents.h"
#include "game/core/processes/Delay.h"
#include "game/core/processes/DelayProcess.h"
#include "game/core/toolkit/states/State.h"
#include "game/sea/PlayerPause.h"
#include "game/sea/hook/HookBeh.h"

#include <optional>

namespace tide {

class FloatVariable;
class PointerHandler;
class ProcessManager;
class RotationBeh;

/// Leads the hero through one throw, from the pick to the grab. It lives on the hooking state: a pick is
/// announced, the state machine then enters the state, and the throw lasts until the state is left.
class HookManager final : public Component, public IDisposable, public ICanStart {
public:
    Link<SceneNode> heroTransform{this, "heroTransform"};
    Link<SceneNode> throwHookState{this, "throwHookState"}; ///< Active during the wind-up.
    Link<SceneNode> pullState{this, "pullState"};           ///< Active from the splash on.
    Link<SceneNode> ropeHolder{this, "ropeHolder"};
    Link<PointerHandler> takeLootHandler{this, "takeLootHandler"};

    /// During a throw the pick is only remembered.
    void OnObjectPicked(const FloatingLootSelectedPayload& payload);
    /// What is caught already is still taken.
    void CancelHooking();
    void Dispose() override;

    [[nodiscard]] bool CanStart() const override { return _target && _isFinished && _hookBeh->CanStart(); }
    [[nodiscard]] bool IsFinished() const override { return _isFinished; }
    /// What the throw now running or about to start is for, if anything.
    [[nodiscard]] const SceneNode* GetAim() const {
        return !_isFinished ? _aim.Get() : _target ? _target->sceneNode.Get() : nullptr;
    }

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override { Dispose(); }

    void OnRopeArrived(SceneNode* rope);
    void OnModelArrived(SceneNode* model);
    void WindUp();
    void Throw();
    void Grab(HookBeh& hook, const HookBeh::Haul& haul);
    void AnnounceEnd();
    void PutAway();

    Ref<ProcessManager> _processManager;
    Ref<DelayProcess::Factory> _delayProcFactory;
    Ref<Delay::Factory> _delay;
    Ref<FloatVariable> _delayBeforeThrow;
    Ref<HookBeh> _hookBeh;
    Ref<RotationBeh> _rotator;

    std::optional<FloatingLootSelectedPayload> _target;
    Ref<SceneNode> _aim; ///< What the running throw is for.
    Ref<SceneNode> _rope;
    std::shared_ptr<Process> _rootProc;
    PlayerPause _pause;
    int _throws = 0; ///< Tells the assets of an abandoned throw from those of the running one.
    bool _isAnnounced = false;
    bool _isFinished = true;
};

/// Met while the hook manager on its node is idle.
class FinishHookingCondition final : public StateTransitionCondition {
public:
    bool IsMet() override { return Ref(GetComponent<HookManager>())->IsFinished(); }
};

} // namespace tide
