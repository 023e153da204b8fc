/*
 * Reads a view's item, amount and durability from its slot on each call, treating a missing slot
 * as empty.
 */
#include "game/ui/windows/items/slots/IItem.h"

#include "game/data/rules/inventory/InventoryExtension.h"

namespace tide {

bool IItem::IsEmpty() const {
    const auto slot = GetItemSlotData();
    return !slot || !ItemSlotExtension::AnyItem(*slot);
}

const models::ItemModel* IItem::GetModel() const {
    const auto slot = GetItemSlotData();
    return slot ? slot->GetItemInSlot().GetItem() : nullptr;
}

int IItem::GetAmount() const {
    const auto slot = GetItemSlotData();
    return slot ? slot->GetItemInSlot().GetCount() : 0;
}

std::optional<float> IItem::GetDurability() const {
    if (IsEmpty() || !ItemModelExtension::NeedToDisplayProgressBar(GetModel())) {
        return std::nullopt;
    }
    // Taking the larger number keeps the share at 1 or below: 30 of 100 gives 0.3, while 120 gives
    // 120/120.
    return static_cast<float>(GetAmount()) / static_cast<float>(std::max(GetModel()->maxStack, GetAmount()));
}

} // namespace tide
