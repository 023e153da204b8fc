/*
 * Times one fishing attempt and announces its stages through MessageHub. StartFishing sets up a
 * wait for the bite followed by a time limit, plus a separate timer that opens the attempt to
 * endings. Catch, miss and cancel all arrive at Finish, which accepts the first and hands over to
 * PrepareToFinish. The content of a message matters: a callback says that an attempt has begun or
 * a fish is biting, while empty content says that it is over or the line comes in. Dispose resets
 * timers and state but leaves the rod out until DetachFishingRod.
 */
#include "game/sea/fishing/Fishing.h"

#include "game/core/messages/PlayerActionMessages.h"
#include "game/core/processes/ProcessManager.h"
#include "game/data/models/GameConfig.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/records/Inventory.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/player/outfit/Outfit.h"
#include "game/raft/inventory/InventoryController.h"

namespace tide {

namespace {

/// Nothing ends an attempt before this, so that a double tap does not cancel it.
constexpr float SETTLING_SECONDS = 1;

} // namespace

Fishing::Fishing(const models::GameConfig& config, InventoryController& inventory, ProcessManager& processes,
                 DelayProcess::Factory& delays, Outfit& outfit)
    : _gameConfig(config), _inventoryController(inventory), _processManager(processes),
      _delayProcFactory(delays), _outfit(outfit) {}

bool Fishing::CanStart() const {
    return _inventoryController.GetFirstFishingRod() && IsFinished();
}

bool Fishing::CanStartFishing() {
    if (_state != State::None) {
        return false;
    }
    _state = State::InProgress;
    return _inventoryController.GetFirstFishingRod() != nullptr;
}

void Fishing::PrepareToFishing(const Callback<SceneNode*, const Rod&>& callback) {
    const Rod rod = _inventoryController.GetFirstFishingRod();
    if (!rod || !rod->GetItem()) {
        // This exit leaves _isRodOut as it was, so DetachFishingRod will not fetch back a tool
        // that was not stowed here.
        callback(nullptr, rod);
        return;
    }
    if (!std::exchange(_isRodOut, true)) {
        _outfit.MoveToolToBack();
    }
    _outfit.TakeTool(rod->GetItem()->assetName,
                     {this, [callback, rod](SceneNode* model) { callback(model, rod); }});
}

void Fishing::DetachFishingRod() {
    if (std::exchange(_isRodOut, false)) {
        _outfit.RemoveTool();
        _outfit.TakeToolFromBack();
    }
}

bool Fishing::PayForCast(const Rod& rod) {
    // A null cost, from a null rod or from GetActionCost itself, makes the cast free.
    const models::Ingredient* cost = rod ? InventoryController::GetActionCost(rod->GetItem()) : nullptr;
    return !cost || _inventoryController.TryToTakeResources(*cost);
}

void Fishing::StartFishing(const Rod& rod, float delayAfterFinish) {
    if (!rod) {
        MessageHub::Publish<FishingStarted>(this, {});
        return;
    }
    // The inner lambda copies the rod pointer and the delay, because the callbacks outlive this
    // call and its reference parameters.
    const auto finishWith = [&](Outcome outcome) {
        return Callback<>(this, [=, this] { Finish(outcome, rod, delayAfterFinish); });
    };
    Dispose();
    StartTimers(ItemModelExtension::GetFishingDuration(rod->GetItem()), finishWith(Outcome::Catch),
                finishWith(Outcome::Fail));
    MessageHub::Publish<FishingStarted>(this, finishWith(Outcome::Cancel));
}

void Fishing::PrepareToFinish(float delayAfterFinish) {
    // The old root may still hold the time limit, which must not report a miss after a catch. Its
    // replacement keeps IsFinished false while the line comes in.
    DisposeAndForget(_rootProcess);
    _rootProcess = _delayProcFactory.Create(delayAfterFinish);
    _processManager.AttachProcess(_rootProcess, ProcessFlag::Independent);
    MessageHub::Publish<FishHooked>(this, {});
}

void Fishing::Dispose() {
    DisposeAndForget(_rootProcess);
    DisposeAndForget(_firstSecond);
    _state = State::None;
    _canCancel = false;
}

void Fishing::StartTimers(float secondsToBite, const Callback<>& land, const Callback<>& lose) {
    const auto secondsToLand = static_cast<float>(_gameConfig.generalSettings.maxFishingTime);
    // The time limit hangs on the bite's delay as a child, so it counts from the bite: with 8
    // seconds to the bite and a limit of 5, the miss comes at 13.
    _rootProcess = _delayProcFactory.Create(
        secondsToBite, {this, [this, land] { MessageHub::Publish<FishHooked>(this, land); }});
    _rootProcess->AttachChild(_delayProcFactory.Create(secondsToLand, lose), ProcessFlag::Independent);
    _processManager.AttachProcess(_rootProcess, ProcessFlag::Independent);
    _firstSecond = _delayProcFactory.Create(SETTLING_SECONDS, {this, &Fishing::Settle});
    _processManager.AttachProcess(_firstSecond, ProcessFlag::Independent);
}

void Fishing::Settle() {
    _canCancel = true;
    MessageHub::Publish<FishingHeedsEnding>(this, true);
}

void Fishing::Finish(Outcome outcome, const Rod& rod, float delayAfterFinish) {
    // Endings in the first second are dropped, not queued: a cancel at 0.4 seconds has no effect
    // and must be repeated.
    if (_state == State::Finishing || !_canCancel) {
        return;
    }
    _state = State::Finishing;
    MessageHub::Publish<FishingHeedsEnding>(this, false);
    switch (outcome) {
    case Outcome::Catch:
        _inventoryController.CatchFish(rod);
        break;
    case Outcome::Fail:
        _inventoryController.FailFishing(rod);
        break;
    case Outcome::Cancel:
        _inventoryController.CancelFishing(rod);
        break;
    }
    // Whoever heard of the catch may have interrupted the attempt.
    if (_state == State::Finishing) {
        // Dispose sets _state to None, so this test fails after an interruption and no new delay
        // is left running.
        PrepareToFinish(delayAfterFinish);
    }
}

} // namespace tide
