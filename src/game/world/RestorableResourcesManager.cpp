/*
 * Turns elapsed time into energy. The regular tick, the time since the saved stamp and the length
 * of a pause all feed one fractional accumulator. UpdateResource moves its whole part into the
 * inventory, keeps the fraction, and notes whether the energy is full, which decides if the saved
 * stamp moves. Initialize sets up the tick and the two subscriptions, and Dispose takes all three
 * down again.
 */
#include "game/world/RestorableResourcesManager.h"

#include "engine/base/Time.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/messages/ItemMessages.h"
#include "game/data/GameProfile.h"
#include "game/data/models/GameConfig.h"
#include "game/data/rules/Arithmetic.h"
#include "game/raft/inventory/InventoryController.h"
#include "platform/backend/Backend.h"

#include <cmath>

namespace tide {

namespace {

constexpr float TICK_SECONDS = 1;

} // namespace

RestorableResourcesManager::RestorableResourcesManager(const UpdateProcessHelper::Factory& updateFactory,
                                                       GameProfile& gameProfile,
                                                       InventoryController& inventoryController,
                                                       const models::GameConfig& config)
    : _update(updateFactory.Create()), _inventoryController(inventoryController),
      _generalSettings(config.generalSettings), _gameProfile(gameProfile) {}

void RestorableResourcesManager::Initialize() {
    _update->Start({this, &RestorableResourcesManager::UpdateResource}, ProcessFlag::MainGameplay, {},
                   TICK_SECONDS);
    _tokens.push_back(
        MessageHub::Subscribe<ItemWasTaken>({this, &RestorableResourcesManager::OnItemWasTaken}));
    GlobalEvents::General().AppPaused.Add({this, &RestorableResourcesManager::OnAppPaused});
    UpdateOfflineResource();
}

void RestorableResourcesManager::Dispose() {
    _update->Stop();
    MessageHub::Unsubscribe(_tokens);
    GlobalEvents::General().AppPaused.Remove({this, &RestorableResourcesManager::OnAppPaused});
}

void RestorableResourcesManager::UpdateResource(float dt) {
    _accumulatedEnergy += GetRestoreSpeed() * dt;
    // With no energy settings the speed is 0, so nothing builds up and the tick ends here.
    if (_accumulatedEnergy <= 0) {
        return;
    }
    int whole = TruncateToInt(_accumulatedEnergy);
    // Only the fraction is carried over. With 2.51 gathered, 2 is offered to the inventory and
    // 0.51 stays, even if the 2 did not fit.
    _accumulatedEnergy -= std::trunc(_accumulatedEnergy);
    const int before = _gameProfile.GetEnergy();
    const InventoryError result =
        _inventoryController.AddResources(InventoryController::ENERGY_ITEM(), whole);
    // Any refusal by the inventory counts as full. The stamp is then left alone until energy is
    // spent or can be added again.
    _energyIsFull = result != InventoryError::None;
    if (!_energyIsFull) {
        _gameProfile.UpdateResourcesTimer();
    }
    // A tick that tops the stack up drops what does not fit, but the energy has still changed: whatever shows
    // a price that depends on it must hear of it.
    if (!_energyIsFull || _gameProfile.GetEnergy() != before) {
        GlobalEvents::Inventory().EnergyWasUpdated.Invoke(_gameProfile.GetEnergy());
    }
}

void RestorableResourcesManager::UpdateOfflineResource() {
    const ServerSeconds away =
        SecondsBetween(_gameProfile.GetLastResourcesRestore(), Backend::GetServerTime());
    // Replaces what was gathered instead of adding to it, so it belongs at the start, before ticks
    // have earned anything. At a speed of 0.01, an absence of 250 seconds gives 2.5, and the next
    // one-second tick makes it 2.51 and hands over 2.
    _accumulatedEnergy = GetRestoreSpeed() * static_cast<float>(away);
}

float RestorableResourcesManager::GetTimeTilTheNextRecover() const {
    const models::ItemModel* energy = InventoryController::ENERGY_ITEM();
    if (!energy || _inventoryController.GetTotalItemsCountAvailableToTake(energy) >= energy->maxStack) {
        return -1;
    }
    // The missing part of a unit divided by the speed: with 0.25 gathered at 0.05 a second, 0.75 /
    // 0.05 = 15 seconds.
    return (1 - _accumulatedEnergy) / GetRestoreSpeed();
}

float RestorableResourcesManager::GetRestoreSpeed() const {
    return _generalSettings.energy ? _generalSettings.energy->restoreSpeed : 0;
}

/// The stamp stands still while the energy is full, so spending starts it afresh.
void RestorableResourcesManager::OnItemWasTaken(const ItemWasTaken& taken) {
    // The flag is not lowered here; the next tick whose energy is accepted does that.
    if (_energyIsFull && taken.content->GetItem() == InventoryController::ENERGY_ITEM()) {
        _gameProfile.UpdateResourcesTimer();
    }
}

// Taking the pause time also clears it, so a pause is counted once and a resume without a pause
// before it does nothing. Paused at 100 and resumed at 160, the hero regenerates for 60 seconds.
void RestorableResourcesManager::OnAppPaused(bool paused) {
    if (paused) {
        _pauseTime = Time::GetDeviceTime();
    } else if (const auto pauseTime = std::exchange(_pauseTime, std::nullopt)) {
        // A clock that was set back must not put the hero in debt.
        UpdateResource(static_cast<float>(std::max(Time::GetDeviceTime() - *pauseTime, 0.0)));
    }
}

} // namespace tide
