/*
 * Runs one hook throw as a chain of callbacks. A pick announces the throw and starts a timeout;
 * enabling the component swaps that timeout for the throw itself, which fetches the rope, then the
 * hook model, then turns the hero, winds up and throws. Disposing ends either stage, and disabling
 * the component does the same. The timeout and the wind-up share _rootProc, and _throws marks
 * which throw an asset request belongs to.
 */
#include "game/sea/hook/HookManager.h"

#include "engine/inject/Container.h"
#include "game/core/InjectTag.h"
#include "game/core/messages/PlayerActionMessages.h"
#include "game/core/processes/ProcessManager.h"
#include "game/core/scene/ObjectsPool.h"
#include "game/core/toolkit/FloatVariable.h"
#include "game/player/movement/RotationBeh.h"
#include "game/player/picking/Handlers.h"
#include "game/sea/RopeBeh.h"

namespace tide {

namespace {

constexpr float TURN_SECONDS = 0.15f;
/// Should death or a fall keep the hero from entering the state, the pick is given up after so long.
constexpr float PATIENCE_SECONDS = 0.5f;

} // namespace

void HookManager::OnObjectPicked(const FloatingLootSelectedPayload& payload) {
    // Stored before the check, because CanStart needs a target; a throw already running is
    // unaffected, since it works from _aim.
    _target = payload;
    if (!CanStart() || _isAnnounced) {
        return;
    }
    _isAnnounced = true;
    _rootProc = _delay->Create(PATIENCE_SECONDS, {this, &HookManager::Dispose}, ProcessFlag::Independent);
    _pause.Take();
    MessageHub::Publish<HookingStarted>(this, {this, &HookManager::CancelHooking});
}

void HookManager::CancelHooking() {
    // With the hook active, nothing is put away here: the rope, the models and the running state
    // last until Dispose.
    if (_hookBeh->IsActiveAndEnabled()) {
        _hookBeh->PullBack();
    } else {
        Dispose();
    }
}

void HookManager::Dispose() {
    // Outdates pending asset requests: a rope asked for at number 3 and arriving at 4 goes
    // straight back to the pool.
    ++_throws;
    _target.reset();
    DisposeAndForget(_rootProc);
    // Only a throw that got past OnEnable has things to put away; a pick that timed out, or a
    // second call, skips this.
    if (!std::exchange(_isFinished, true)) {
        PutAway();
    }
    AnnounceEnd();
    _pause.Release();
}

void HookManager::Construct(Container& container) {
    _processManager = container.Resolve<ProcessManager>();
    _delayProcFactory = container.Resolve<DelayProcess::Factory>();
    _delay = container.Resolve<Delay::Factory>();
    _delayBeforeThrow = container.Resolve<FloatVariable>(InjectTag::DelayBeforeTrowHook);
    _hookBeh = container.Resolve<HookBeh>();
    _rotator = heroTransform->GetComponent<RotationBeh>();
}

void HookManager::OnEnable() {
    if (!CanStart()) {
        return;
    }
    DisposeAndForget(_rootProc);
    _isFinished = false;
    _aim = _target->sceneNode;
    const auto receive = [this, number = _throws](SceneNode* rope) {
        if (number == _throws) {
            OnRopeArrived(rope);
        } else {
            ObjectsPool::ReturnObject(rope);
        }
    };
    ObjectsPool::GetInstantiatedObject(RopeBeh::ASSET_NAME, {this, receive});
}

void HookManager::OnRopeArrived(SceneNode* rope) {
    _rope = rope;
    if (!rope) {
        WindUp();
        return;
    }
    rope->SetActive(false).SetParent(ropeHolder.Get());
    const auto receive = [this, number = _throws](SceneNode* model) {
        if (number == _throws) {
            OnModelArrived(model);
        } else {
            ObjectsPool::ReturnObject(model);
        }
    };
    _hookBeh->AttachModel({this, receive});
}

void HookManager::OnModelArrived(SceneNode* model) {
    if (model) {
        WindUp();
    } else {
        AnnounceEnd();
    }
}

void HookManager::WindUp() {
    _hookBeh->Clear();
    // The aim may be gone by the time the assets arrive; the hero then turns to his own forward
    // direction.
    _rotator->Rotate(
        Flattened(_aim ? _aim->GetPosition() - heroTransform->GetPosition() : heroTransform->GetForward()));
    _rootProc = _delayProcFactory->Create(TURN_SECONDS, {this, [this] { throwHookState->SetActive(true); }});
    // The child starts once its parent is over, so a delay of 0.4 s puts the throw 0.55 s after
    // the turn began.
    _rootProc->AttachChild(
        _delayProcFactory->Create(_delayBeforeThrow->GetValue(), {this, &HookManager::Throw}),
        ProcessFlag::Independent);
    _processManager->AttachProcess(_rootProc, ProcessFlag::Independent);
}

void HookManager::Throw() {
    throwHookState->SetActive(false);
    _hookBeh->SubscribeOnHooked({this, &HookManager::Grab});
    _hookBeh->ThrowHook(_aim.Get(), {this, [this] { pullState->SetActive(true); }});
    if (_rope) {
        RopeBeh::Stretch(*_rope, *ropeHolder, _hookBeh->GetNode());
    }
}

void HookManager::Grab(HookBeh&, const HookBeh::Haul& haul) {
    for (const Ref<SceneNode>& loot : haul) {
        if (loot) {
            takeLootHandler->Handle(*loot);
        }
    }
    GlobalEvents::General().LootWasGrabbedByHook.Invoke(haul);
    AnnounceEnd();
}

void HookManager::AnnounceEnd() {
    // The exchange lets the end go out once per announcement, though both Grab and Dispose come
    // through here.
    if (std::exchange(_isAnnounced, false)) {
        MessageHub::Publish<HookingStarted>(this, {});
    }
}

void HookManager::PutAway() {
    throwHookState->SetActive(false);
    pullState->SetActive(false);
    _hookBeh->UnSubscribeOnHooked({this, &HookManager::Grab});
    for (SceneNode* model : _hookBeh->DetachModels()) {
        ObjectsPool::ReturnObject(model);
    }
    _hookBeh->Clear();
    _hookBeh->RestoreTool();
    RopeBeh::ReturnAll(*ropeHolder);
}

} // namespace tide
