/*
 * Shows an inventory's slots as pooled views and locks them against drops or exchanges. Each Draw
 * starts with Clear, then makes the slot views and notes the items found in them, so locks have to
 * be set again after drawing.
 */
#include "game/ui/windows/containers/StorageView.h"

#include "engine/inject/Container.h"
#include "game/core/utilities/TransformExtensions.h"
#include "game/data/records/Inventory.h"
#include "game/ui/windows/items/slots/DragAndDrop.h"
#include "game/ui/windows/items/slots/ItemBeh.h"

namespace tide {

void StorageView::Draw(const records::Inventory& inventory) {
    Draw(inventory.GetItemSlots().ToVector());
}

void StorageView::Draw(const std::vector<std::shared_ptr<records::ItemSlot>>& slots) {
    Clear();
    TransformExtensions::Fill(
        *container, slots, [this](const auto& slot) -> auto& { return _itemSlotFactory->Create(slot); });
    for (ItemBeh* item : container->GetComponentsInChildren<ItemBeh>(Search::IncludeInactive)) {
        _items.emplace_back(item);
    }
}

void StorageView::Clear() {
    // The views come out of the pool again as the hero's slots.
    LockDrugging(false);
    // This walks the noted items, so it has to come before they are forgotten.
    LockExchange(false);
    _items.clear();
    TransformExtensions::RemoveChildren(*container);
}

void StorageView::LockDrugging(bool lockDrugging) {
    // Handlers are looked up under the container on each call, so only slots present now are
    // affected.
    for (auto* handler : container->GetComponentsInChildren<DropHandlerBeh>(Search::IncludeInactive)) {
        handler->SetEnabled(!lockDrugging);
    }
}

void StorageView::LockExchange(bool lockExchange) {
    for (const Ref<ItemBeh>& item : _items) {
        if (item) {
            item->SetLockedForExchange(lockExchange);
        }
    }
}

void StorageView::Construct(Container& services) {
    _itemSlotFactory = services.Resolve<ItemSlotBeh::Factory>();
}

} // namespace tide
