/*
 * Adds the rules of a slot's type to those of the stack inside it. The type decides which items
 * are accepted and whether a move between two slots is allowed. Amounts and the move itself are
 * handed to ItemInSlotExtension, which also raises the events, and questions about the item go to
 * ItemModelExtension.
 */
#include "game/data/rules/inventory/ItemSlotExtension.h"

#include "game/data/rules/inventory/ItemInSlotExtension.h"

namespace tide {

namespace {

const models::ItemModel* ItemOf(const records::ItemSlot& slot) {
    return slot.GetItemInSlot().GetItem();
}

bool CanExchange(const records::ItemSlot& from, const records::ItemSlot& to) {
    // Slots of one type skip the item checks, as whatever one holds may lie in the other.
    if (from.GetType() == to.GetType()) {
        return true;
    }
    // An occupied target may send its item back in an exchange, so the source has to accept that
    // item too. An empty target sends nothing back.
    return ItemSlotExtension::CanAcceptItem(to, ItemOf(from)) &&
           (!ItemSlotExtension::AnyItem(to) || ItemSlotExtension::CanAcceptItem(from, ItemOf(to)));
}

} // namespace

std::shared_ptr<records::ItemSlot> ItemSlotExtension::Create(SlotType type) {
    auto slot = Slot::Instantiate();
    slot->SetType(type);
    return slot;
}

bool ItemSlotExtension::AnyItem(const Slot& slot) {
    return ItemInSlotExtension::AnyItem(slot.GetItemInSlot());
}

// One flag shared by the slot type and the item's mask is enough. Whether the slot is already
// occupied plays no part.
bool ItemSlotExtension::CanAcceptItem(const Slot& slot, const models::ItemModel* item) {
    return item && HasAnyFlag(slot.GetType(), item->slotMask);
}

int ItemSlotExtension::IncreaseAmountOfItemsInSlot(Slot& slot, int amount, bool overrideMaxStack) {
    return ItemInSlotExtension::IncreaseAmountOfItemsInSlot(slot.GetItemInSlot(), amount, overrideMaxStack);
}

int ItemSlotExtension::GetAvailableSlotsForItem(const Slot& slot) {
    return ItemInSlotExtension::GetAvailableSlotsForItem(slot.GetItemInSlot());
}

InventoryError ItemSlotExtension::MoveItemToAnotherSlot(Slot& slotFrom, Slot& slotTo) {
    if (!AnyItem(slotFrom)) {
        return InventoryError::NoItem;
    }
    if (!CanExchange(slotFrom, slotTo)) {
        return InventoryError::CantPutItemIntoThisSlot;
    }
    // Shared for the length of the move, because a listener may take either slot out of its inventory.
    const auto source = slotFrom.GetItemInSlot().Share();
    const auto target = slotTo.GetItemInSlot().Share();
    ItemInSlotExtension::MoveItemToAnotherSlot(*source, *target);
    // Also the result when both hold the same item and the target stack is full, in which case
    // nothing has moved.
    return InventoryError::None;
}

bool ItemSlotExtension::HasItemSpecialType(const Slot& slot, ItemSpecialType type) {
    return ItemModelExtension::HasItemSpecialType(ItemOf(slot), type);
}

bool ItemSlotExtension::HasAnyItemSpecialType(const Slot& slot) {
    return ItemModelExtension::HasAnyItemSpecialType(ItemOf(slot));
}

bool ItemSlotExtension::CanRemoveItem(const Slot& slot) {
    return AnyItem(slot) && !HasItemSpecialType(slot, ItemSpecialType::ImportantItem);
}

int ItemSlotExtension::GetTotalStatsValueFromActions(const Slot& slot, HeroStatType heroStatType) {
    return ItemModelExtension::SumOfType(ItemModelExtension::GetStatsStatuses(ItemOf(slot)), heroStatType);
}

} // namespace tide
