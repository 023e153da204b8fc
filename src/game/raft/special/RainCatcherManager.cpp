/*
 * Refills the raft's rain catchers when the day manager reports that a rain is over, then tells
 * its listeners. It listens from Initialize until Dispose, and keeps plain references to its three
 * collaborators, which must therefore outlive it.
 */
#include "game/raft/special/RainCatcherManager.h"

#include "game/data/rules/inventory/ItemSlotExtension.h"
#include "game/data/rules/production/FeatureExtensions.h"
#include "game/raft/GameRaft.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/raft/production/ProductionController.h"
#include "game/world/day/DayManager.h"

namespace tide {

namespace {

void FillSlots(const records::RainCatcher& catcher) {
    for (const auto& slot : catcher.GetSlots().ToVector()) {
        // Each slot gets a new bottle made for it alone, so none is taken from the hero's
        // inventory.
        const auto bottle = ItemSlotExtension::Create(SlotType::Bottle);
        bottle->SetItemInSlot(ItemInSlotExtension::Create(InventoryController::BOTTLE_ITEM(), 1));
        RainCatcherSlotExtension::FillImmediate(*slot, *bottle);
    }
}

} // namespace

RainCatcherManager::RainCatcherManager(DayManager& dayManager, GameRaft& gameRaft,
                                       ProductionController& productionController)
    : _dayManager(dayManager), _gameRaft(gameRaft), _productionController(productionController) {}

void RainCatcherManager::Initialize() {
    _dayManager.SubscribeOnRain({this, &RainCatcherManager::OnRain});
}

void RainCatcherManager::Dispose() {
    _dayManager.UnSubscribeOnRain({this, &RainCatcherManager::OnRain});
}

void RainCatcherManager::OnRain(bool isStarted) {
    if (!isStarted) {
        // Filling comes first because the listeners of RainEnded read the slots at once to set
        // their markers.
        Fill();
        RainEnded.Invoke();
    }
}

void RainCatcherManager::Fill() {
    for (const auto& construction : _gameRaft.GetConstructions()) {
        // Null for a construction that has no rain catcher record.
        if (const auto catcher = _productionController.GetRainCatcher(*construction)) {
            FillSlots(*catcher);
        }
    }
}

} // namespace tide
