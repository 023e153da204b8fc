/*
 * Shows one item slot of a search result and passes a tap on to the inventory. Refresh draws the
 * slot or, when there is nothing in it, disposes of the view.
 */
#include "game/ui/hud/search/SearchWidgetItem.h"

#include "engine/inject/Container.h"
#include "game/core/events/InventoryEvents.h"
#include "game/data/models/items/ItemModel.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

void SearchWidgetItem::Construct(Container& container) {
    _inventoryController = container.Resolve<InventoryController>();
}

void SearchWidgetItem::OnCreate() {
    button->Subscribe({this, &SearchWidgetItem::Take});
}

void SearchWidgetItem::Refresh() {
    if (!_data || !ItemSlotExtension::AnyItem(*_data)) {
        Dispose();
        return;
    }
    const records::ItemInSlot& stack = _data->GetItemInSlot();
    baseItem->SetImage(ItemInSlotExtension::GetIconName(stack));
    // Only stacks that can merge show a number; for other items the text is blank.
    baseItem->SetText(ItemInSlotExtension::CanMergeItem(stack) ? std::to_string(stack.GetCount()) : "");
    blueprintIcon->SetActive(ItemModelExtension::HasResearchAction(stack.GetItem()));
}

const models::ItemModel* SearchWidgetItem::GetModel() const {
    return _data ? _data->GetItemInSlot().GetItem() : nullptr;
}

int SearchWidgetItem::GetAmount() const {
    // This is the item's stack limit, not the count in the slot, and 0 when there is no item.
    return GetModel() ? GetModel()->maxStack : 0;
}

void SearchWidgetItem::Take() {
    // Taking refills the list, which hands this view another slot.
    const auto slot = _data;
    // Read before the pick-up, which may empty the slot. The count in the failure event is read
    // afterwards, so it tells what the slot still holds.
    const models::ItemModel* item = GetModel();
    if (item && _inventoryController->PickUpItem(slot->GetItemInSlot()) != InventoryError::None) {
        GlobalEvents::Inventory().ItemNotPickedUp.Invoke(item, slot->GetItemInSlot().GetCount());
    }
}

} // namespace tide
