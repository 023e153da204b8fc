#include "game/ui/windows/items/slots/ItemSlotBeh.h"

#include "engine/inject/Container.h"
#include "game/data/rules/inventory/ItemSlotExtension.h"
#include "game/raft/inventory/InventoryManager.h"
#include "game/ui/controls/SelectableItemBeh.h"
#include "game/ui/windows/items/slots/DragAndDrop.h"

namespace tide {

void ItemSlotBeh::OnSpawned(std::shared_ptr<records::ItemSlot> slot) {
    _data = std::move(slot);
    _dropHandler->ItemDropped.AddUnique({this, &ItemSlotBeh::OnDrop});
    SlotSpawned.Invoke();
}

bool ItemSlotBeh::IsEmpty() const {
    return !_data || !ItemSlotExtension::AnyItem(*_data);
}

void ItemSlotBeh::OnDrop(Component&, IItem& otherItem) {
    // Shares of both, because a change of bags returns slot views to their pool in mid-move.
    const std::shared_ptr<records::ItemSlot> source = otherItem.GetItemSlotData();
    const std::shared_ptr<records::ItemSlot> target = _data;
    if (!source || !target || source == target || (!IsEmpty() && otherItem.IsLockedForExchange())) {
        return;
    }
    if (_inventoryManager->MoveItemToAnotherSlot(*source, *target) != InventoryError::None) {
        return;
    }
    // The stack that the finger carried here is the one chosen now, framed and described where it landed,
    // not the pocket it left. A change of bags may have handed this view another slot meanwhile.
    auto* landed = GetComponentInChildren<SelectableItemBeh>();
    if (landed && _data == target && !IsEmpty()) {
        landed->OnClick();
    }
}

void ItemSlotBeh::Construct(Container& container) {
    _inventoryManager = container.Resolve<InventoryManager>();
    _dropHandler = GetComponent<DropHandlerBeh>();
}

void ItemSlotBeh::OnDespawned() {
    _data = nullptr;
    _dropHandler->ItemDropped.Remove({this, &ItemSlotBeh::OnDrop});
}

} // namespace tide
