/*
 * Keeps one event for all inventories and raises it with the content that changed. Listeners
 * receive a shared pointer, so the content stays alive while they run, even if one of them takes
 * it out of its slot.
 */
#include "game/data/rules/inventory/InventoryEventManager.h"

#include "engine/base/RunLocal.h"
#include "game/data/records/Inventory.h"

namespace tide {

namespace {
RunLocal<Event<std::shared_ptr<records::ItemInSlot>>> itemInSlotWasUpdated;
}

Event<std::shared_ptr<records::ItemInSlot>>& InventoryEventManager::OnItemInSlotWasUpdated() {
    return *itemInSlotWasUpdated;
}

void InventoryEventManager::ItemInSlotWasUpdated(records::ItemInSlot& content) {
    itemInSlotWasUpdated->Invoke(content.Share());
}

} // namespace tide
