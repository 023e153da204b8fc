/*
 * Shows on a raft construction whether rainwater is waiting in it, and lets the hero drink it when
 * he interacts. The record that holds the water is looked up when the construction is added and
 * dropped when the node is disabled. In between, the marker is worked out anew from the record's
 * slots after a rain, a slot update or a drink. Construct has to run before OnEnable, which
 * already uses the injected manager.
 */
#include "game/raft/special/RainCatcherBeh.h"

#include "engine/inject/Container.h"
#include "game/core/ErrorsHandler.h"
#include "game/core/events/InventoryEvents.h"
#include "game/data/rules/inventory/ItemInSlotExtension.h"
#include "game/data/rules/inventory/ItemSlotExtension.h"
#include "game/fx/FlayingAwayNumber.h"
#include "game/player/statuses/StatusController.h"
#include "game/raft/inventory/ConsumeController.h"
#include "game/raft/production/ProductionController.h"
#include "game/raft/special/RainCatcherManager.h"

namespace tide {

void RainCatcherBeh::Construct(Container& container) {
    _rainCatcherManager = container.Resolve<RainCatcherManager>();
    _productionController = container.Resolve<ProductionController>();
    _consumeController = container.Resolve<ConsumeController>();
    _statusController = container.Resolve<StatusController>();
    // Added as unique, so that being constructed again does not make the handler run twice.
    ConstructionAdded.AddUnique({this, &RainCatcherBeh::OnConstructionAdded});
}

void RainCatcherBeh::OnEnable() {
    GameConstructionBeh::OnEnable();
    _rainCatcherManager->RainEnded.Add({this, &RainCatcherBeh::RefreshMarker});
    GlobalEvents::Inventory().ItemInSlotUpdated.Add({this, &RainCatcherBeh::RefreshMarker});
    // A node that is not bound yet hides its marker here, whatever an earlier use left showing.
    RefreshMarker();
}

void RainCatcherBeh::OnDisable() {
    GameConstructionBeh::OnDisable();
    if (_rainCatcherManager) {
        _rainCatcherManager->RainEnded.Remove({this, &RainCatcherBeh::RefreshMarker});
    }
    GlobalEvents::Inventory().ItemInSlotUpdated.Remove({this, &RainCatcherBeh::RefreshMarker});
    _rainCatcher = nullptr; // The pool may hand the node out as a preview next.
}

void RainCatcherBeh::OnConstructionAdded() {
    _rainCatcher = _productionController->GetRainCatcher(*GetGameConstruction());
    RefreshMarker();
}

bool RainCatcherBeh::HaveWater() const {
    return !_rainCatcher || _rainCatcher->GetSlots().Any([](const records::RainCatcherSlot& slot) {
        return ItemSlotExtension::AnyItem(slot.GetItemSlot());
    });
}

void RainCatcherBeh::RefreshMarker() {
    // HaveWater is also true without a record, so the record is tested first. Otherwise an unbound
    // preview would show water.
    const bool showWater = _rainCatcher && HaveWater();
    notificator->SetActive(showWater);
    if (waterInCap) {
        waterInCap->SetActive(showWater);
    }
}

InventoryError RainCatcherBeh::Interact() {
    if (!HaveWater()) {
        ErrorsHandler::LogError(this, "MSG_RAINCATCHER_NO_WATER");
        return InventoryError::None;
    }
    // Read before drinking, so that the number shown is the gain: going from 40 to 65 shows 25.
    const int waterBefore = _statusController->GetStatusValue(HeroStatType::Water);
    Drink();
    RefreshMarker();
    if (auto* number = GetNode().GetComponentInChildren<FlayingAwayNumber>()) {
        number->Show(_statusController->GetStatusValue(HeroStatType::Water) - waterBefore);
    }
    return InventoryError::None;
}

bool RainCatcherBeh::WouldQuench(const records::ItemInSlot& water) const {
    const models::ItemActionConsume* action = ConsumeController::GetAction(water);
    return action && _consumeController->GetMaxRequiredItemsToConsume(*action) > 0;
}

void RainCatcherBeh::Drink() {
    if (!_rainCatcher) {
        return;
    }
    bool hasDrunk = false;
    // The first slot is tried whatever his thirst. With three full slots and a thirst for two, the
    // first is drunk unasked, the second passes WouldQuench and the third is kept.
    for (const auto& slot : _rainCatcher->GetSlots().ToVector()) {
        records::ItemInSlot& water = slot->GetItemSlot().GetItemInSlot();
        // Once he has drunk his fill, the water left is kept without a word: being told that he needs none
        // would gainsay the drink just taken.
        if (hasDrunk && !WouldQuench(water)) {
            continue;
        }
        if (_consumeController->ConsumeItem(water)) {
            // Water leaves the slot only after ConsumeItem has accepted it, so a refused drink
            // costs nothing.
            ItemInSlotExtension::RemoveItemFromSlot(water);
            hasDrunk = true;
        }
    }
}

} // namespace tide
