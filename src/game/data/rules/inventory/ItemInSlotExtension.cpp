/*
 * Changes the item and count of a single stack and reports each change to listeners. New stacks
 * are written through Fill alone, with no event, while changes to existing ones end in
 * ItemInSlotWasUpdated. A stack that runs out stays in place as an object with a null item and a
 * count of 0. A move chooses between filling an empty target, merging equal items and exchanging
 * the two contents.
 */
#include "game/data/rules/inventory/ItemInSlotExtension.h"

#include "game/core/events/InventoryEvents.h"
#include "game/data/rules/Arithmetic.h"
#include "game/data/rules/inventory/InventoryEventManager.h"

namespace tide {

using records::ItemInSlot;

namespace {

// Raises no event, so that a caller can finish all its writes before a listener looks at them.
void Fill(ItemInSlot& slot, const models::ItemModel* item, int count) {
    slot.SetItem(item);
    slot.SetCount(count);
}

} // namespace

std::shared_ptr<ItemInSlot> ItemInSlotExtension::Create(Item item, int count) {
    auto content = ItemInSlot::Instantiate();
    Fill(*content, item, count);
    return content;
}

std::shared_ptr<ItemInSlot> ItemInSlotExtension::Clone(const Content& slot) {
    return Create(slot.GetItem(), slot.GetCount());
}

void ItemInSlotExtension::PutNewItemInSlot(Content& slot, Item item, int amount) {
    Fill(slot, item, amount);
    ItemInSlotWasUpdated(slot);
}

void ItemInSlotExtension::RemoveItemFromSlot(Content& slot) {
    PutNewItemInSlot(slot, nullptr, 0);
}

int ItemInSlotExtension::IncreaseAmountOfItemsInSlot(Content& slot, int increaseAmount,
                                                     bool overrideMaxStack) {
    // The override replaces the stack limit with the largest int. Without it, a stack of 15 whose
    // item has a maxStack of 20 takes 5 of an offered 8, and 5 is returned.
    const int room = overrideMaxStack ? SaturatedDifference(std::numeric_limits<int>::max(), slot.GetCount())
                                      : GetAvailableSlotsForItem(slot);
    const int amount = std::min(increaseAmount, room);
    if (room == 0 || amount == 0) {
        return 0;
    }
    slot.SetCount(SaturatedSum(slot.GetCount(), amount));
    ItemInSlotWasUpdated(slot);
    return amount;
}

void ItemInSlotExtension::DecreaseAmountOfItemsInSlot(Content& slot, int decreaseAmount) {
    slot.SetCount(std::max(0, SaturatedDifference(slot.GetCount(), decreaseAmount)));
    // The item is cleared before the event, so a listener sees either a live stack or a fully
    // empty one.
    if (!AnyItem(slot)) {
        slot.SetItem(nullptr);
    }
    ItemInSlotWasUpdated(slot);
}

void ItemInSlotExtension::DamageItem(Content& slot, int damage) {
    if (!AnyItem(slot)) {
        return;
    }
    // Kept aside because the decrease clears the item when the count, which is the durability
    // here, reaches 0.
    const Item item = slot.GetItem();
    DecreaseAmountOfItemsInSlot(slot, damage);
    if (!AnyItem(slot)) {
        GlobalEvents::Inventory().ItemBroke.Invoke(item);
    }
}

void ItemInSlotExtension::MergeItems(Content& slotFrom, Content& slotTo) {
    // The source loses exactly what the target gained, so the total stays the same. With 8 moved
    // onto 15 of 20, the target ends at 20 and the source keeps 3. A full target changes nothing
    // and raises no event.
    const int moved = IncreaseAmountOfItemsInSlot(slotTo, slotFrom.GetCount());
    if (moved > 0) {
        DecreaseAmountOfItemsInSlot(slotFrom, moved);
    }
}

void ItemInSlotExtension::ExchangeItemsInSlots(Content& first, Content& second) {
    const Item firstItem = first.GetItem();
    const int firstCount = first.GetCount();
    // Both stacks are written before either event, so no listener finds the same content in both.
    Fill(first, second.GetItem(), second.GetCount());
    Fill(second, firstItem, firstCount);
    ItemInSlotWasUpdated(first);
    ItemInSlotWasUpdated(second);
}

void ItemInSlotExtension::MoveItemToAnotherSlot(Content& slotFrom, Content& slotTo) {
    if (!AnyItem(slotFrom)) {
        return;
    }
    if (!AnyItem(slotTo)) {
        // The target must be filled first, as clearing the source would lose the item and count
        // that are read from it.
        PutNewItemInSlot(slotTo, slotFrom.GetItem(), slotFrom.GetCount());
        RemoveItemFromSlot(slotFrom);
    } else if (CanMergeSlots(slotFrom, slotTo.GetItem())) {
        MergeItems(slotFrom, slotTo);
    } else {
        // Two equal items that wear out also end up here, because they cannot merge.
        ExchangeItemsInSlots(slotFrom, slotTo);
    }
}

bool ItemInSlotExtension::CanMergeSlots(Item item1, Item item2) {
    return item1 == item2 && ItemModelExtension::CanMerge(item1);
}

bool ItemInSlotExtension::CanMergeItem(const Content& slot) {
    return AnyItem(slot) && ItemModelExtension::CanMerge(slot.GetItem());
}

int ItemInSlotExtension::GetAvailableSlotsForItem(const Content& slot) {
    const Item item = slot.GetItem();
    // Without an item there is no limit to read, so the room is 0 and an empty stack has to be
    // filled by PutNewItemInSlot. A stack that was raised above its limit by the override gives 0,
    // not a negative room.
    return item ? std::max(0, SaturatedDifference(item->maxStack, slot.GetCount())) : 0;
}

bool ItemInSlotExtension::NeedToDisplayProgressBar(const Content& slot) {
    return AnyItem(slot) && ItemModelExtension::NeedToDisplayProgressBar(slot.GetItem());
}

std::string ItemInSlotExtension::GetIconName(const Content& slot) {
    return AnyItem(slot) ? ItemModelExtension::GetIconName(slot.GetItem(), slot.GetCount()) : "";
}

void ItemInSlotExtension::ItemInSlotWasUpdated(Content& slot) {
    InventoryEventManager::ItemInSlotWasUpdated(slot);
}

} // namespace tide
