/*
 * Answers what an inventory holds or has room for, and moves items into and out of its slots.
 * Adding works in two passes: stacks of the same item are filled first, then free slots receive
 * new stacks. Amounts passed by reference are counted down as items move, so afterwards they hold
 * what could not be placed or taken. The sums over slots share one helper, and the searches for
 * room share one test of what a free slot is.
 */
#include "game/data/rules/inventory/InventoryExtension.h"

#include "game/data/models/DataEditor.h"
#include "game/data/models/GameConfig.h"
#include "game/data/models/hero/HeroConfig.h"
#include "game/data/rules/Arithmetic.h"

namespace tide {

using records::Inventory;
using records::ItemInSlot;
using records::ItemSlot;

namespace {

/// Adds up what `valueOf` gives for each slot.
template <class ValueOf> int SumOverSlots(const Inventory& inventory, ValueOf valueOf) {
    // Two slots worth 2,000,000,000 each make 4,000,000,000 here, which is returned as
    // 2,147,483,647 instead of overflowing.
    std::int64_t sum = 0;
    for (const auto& slot : inventory.GetItemSlots()) {
        sum += valueOf(*slot);
    }
    return Saturated(sum);
}

const models::ItemModel* ItemOf(const ItemSlot& slot) {
    return slot.GetItemInSlot().GetItem();
}

// The slot must be empty and also accept this item, as a slot's type may rule the item out.
bool IsFreeFor(const ItemSlot& slot, const models::ItemModel* item) {
    return !ItemSlotExtension::AnyItem(slot) && ItemSlotExtension::CanAcceptItem(slot, item);
}

int CountItems(const ItemSlot& slot) {
    if (!ItemSlotExtension::AnyItem(slot)) {
        return 0;
    }
    // An item with a durability action is one item whatever its count says: a count of 80 still
    // gives 1.
    return ItemModelExtension::HasDurabilityAction(ItemOf(slot)) ? 1 : slot.GetItemInSlot().GetCount();
}

/// A list of its own, because listeners may change the inventory while the stacks are worked through.
std::vector<std::shared_ptr<ItemInSlot>> FindStacks(const Inventory& inventory,
                                                    const models::ItemModel* item) {
    std::vector<std::shared_ptr<ItemInSlot>> stacks;
    for (const auto& slot : inventory.GetItemSlots()) {
        // Without the test for null, a null item would match the slots that have no item.
        if (item && ItemOf(*slot) == item) {
            stacks.push_back(slot->GetItemInSlot().Share());
        }
    }
    return stacks;
}

int GetInventoryMaxSize() {
    const models::GameConfig* config = DataEditor::GetGameConfig();
    // Without a config the limit is 0, so `AddOneNewSlot` refuses to add a slot.
    return config && config->hero ? config->hero->inventoryMaxSize : 0;
}

} // namespace

// Say stacks hold 20, one has 15 and `amount` is 30. Merging places 5, a free slot takes 20 and a
// second one the last 5. If there is just one free slot, `amount` ends at 5 and the result is
// `InventoryIsFull`.
InventoryError InventoryExtension::AddItem(Inventory& inventory, Item item, int& amount) {
    AddItemOnlyMerge(inventory, item, amount);
    return AddItemWithoutMerge(inventory, item, amount);
}

void InventoryExtension::AddItemOnlyMerge(Inventory& inventory, Item item, int& amount) {
    if (ItemModelExtension::CanMerge(item)) {
        TryToMergeItemWithOtherSlots(inventory, item, amount);
    }
}

InventoryError InventoryExtension::AddItemWithoutMerge(Inventory& inventory, Item item, int& amount) {
    // Nothing left to place counts as success, even in a full inventory.
    return amount <= 0 ? InventoryError::None : PlaceItemIntoTheFirstAvailableSlot(inventory, item, amount);
}

void InventoryExtension::TryToMergeItemWithOtherSlots(Inventory& inventory, Item item, int& count) {
    for (const SharedContent& stack : FindStacks(inventory, item)) {
        // The item is checked again because a listener may have changed this stack since the list
        // was made.
        if (count > 0 && stack->GetItem() == item) {
            count -= ItemInSlotExtension::IncreaseAmountOfItemsInSlot(*stack, count);
        }
    }
}

InventoryError InventoryExtension::PlaceItemIntoTheFirstAvailableSlot(Inventory& inventory, Item item,
                                                                      int& count) {
    // Walks a copy of the list, so listeners that add or remove slots don't disturb the loop.
    // Whether a slot is free is tested at its turn, not beforehand.
    for (const SharedSlot& slot : inventory.GetItemSlots().ToVector()) {
        // An item with a `maxStack` of 0 would put empty stacks into the slots, so it is left
        // unplaced.
        if (count > 0 && IsFreeFor(*slot, item) && item->maxStack > 0) {
            const int placed = std::min(count, item->maxStack);
            ItemInSlotExtension::PutNewItemInSlot(slot->GetItemInSlot(), item, placed);
            count -= placed;
        }
    }
    return count > 0 ? InventoryError::InventoryIsFull : InventoryError::None;
}

// Empties the smallest stacks first, which frees slots soonest; equal stacks go in slot order.
// Taking 7 from stacks of 10, 3 and 5 uses up the 3, takes 4 of the 5 and leaves the 10 alone. If
// the stacks run short, `amount` keeps the rest.
void InventoryExtension::TakeItems(Inventory& inventory, Item item, int& amount) {
    auto stacks = FindStacks(inventory, item);
    std::ranges::stable_sort(stacks, {}, &ItemInSlot::GetCount);
    for (const SharedContent& stack : stacks) {
        if (amount > 0 && stack->GetItem() == item) {
            // `std::clamp` needs its upper bound to be no lower than 0, which the test of `amount`
            // above ensures. A negative count in a slot takes nothing.
            const int taken = std::clamp(stack->GetCount(), 0, amount);
            ItemInSlotExtension::DecreaseAmountOfItemsInSlot(*stack, taken);
            amount -= taken;
        }
    }
}

// Counts items, not slots. With stacks of 20, two free slots and a stack with room for 5 give 45.
// An item that can't merge gets room from free slots alone.
int InventoryExtension::GetAvailableSlotsForItem(const Inventory& inventory, Item item) {
    // A slot with the item and a count of 0 is an empty slot, and its room must not be counted twice.
    return SumOverSlots(inventory, [item, stacks = ItemModelExtension::CanMerge(item)](const ItemSlot& slot) {
        if (IsFreeFor(slot, item)) {
            return item->maxStack;
        }
        return stacks && ItemOf(slot) == item ? ItemSlotExtension::GetAvailableSlotsForItem(slot) : 0;
    });
}

// Counts the room left in slots that already hold the item; free slots add nothing.
int InventoryExtension::GetAvailableSlotsForMerge(const Inventory& inventory, Item item) {
    return SumOverSlots(inventory, [item](const ItemSlot& slot) {
        return ItemOf(slot) == item ? ItemSlotExtension::GetAvailableSlotsForItem(slot) : 0;
    });
}

int InventoryExtension::GetAvailableEmptySlotsCount(const Inventory& inventory, Item item) {
    // Each free slot gives true, which adds 1 to the sum.
    return SumOverSlots(inventory, [item](const ItemSlot& slot) { return IsFreeFor(slot, item); });
}

// The first slot that is empty and accepts the item, or null if there is none.
std::shared_ptr<ItemSlot> InventoryExtension::GetAvailableSlotOfType(const Inventory& inventory, Item item) {
    return inventory.GetItemSlots().Find([item](const ItemSlot& slot) { return IsFreeFor(slot, item); });
}

// Unlike `GetAvailableSlotOfType`, this also finds slots that are already taken.
std::shared_ptr<ItemSlot> InventoryExtension::GetSlotOfType(const Inventory& inventory, Item item) {
    return inventory.GetItemSlots().Find(
        [item](const ItemSlot& slot) { return ItemSlotExtension::CanAcceptItem(slot, item); });
}

bool InventoryExtension::CanAcceptItem(const Inventory& inventory, Item item) {
    return GetSlotOfType(inventory, item) != nullptr;
}

int InventoryExtension::GetTakenSlotsCount(const Inventory& inventory) {
    return SumOverSlots(inventory, ItemSlotExtension::AnyItem);
}

int InventoryExtension::GetEmptySlotsCount(const Inventory& inventory) {
    return inventory.GetItemSlots().GetCount() - GetTakenSlotsCount(inventory);
}

InventoryError InventoryExtension::AddOneNewSlot(Inventory& inventory) {
    // The limit is checked here and not in `Expand`, which adds as many slots as it is told to.
    if (inventory.GetItemSlots().GetCount() >= GetInventoryMaxSize()) {
        return InventoryError::NothingToUnlock;
    }
    Expand(inventory, 1);
    return InventoryError::None;
}

void InventoryExtension::Expand(Inventory& inventory, int slotsCount) {
    for (int added = 0; added < slotsCount; ++added) {
        inventory.GetItemSlots().Add(ItemSlotExtension::Create(SlotType::None));
    }
}

// Going from 10 slots to 6 cuts off the last four and adds their items to the first six, as far as
// they fit. Growing appends empty slots.
void InventoryExtension::ChangeSlotsCountWithRearrangement(Inventory& inventory, int newSlotsCount) {
    auto& slots = inventory.GetItemSlots();
    // A negative size counts as 0; otherwise the start of the removed range would lie before the
    // list.
    const int kept = std::max(newSlotsCount, 0);
    if (kept >= slots.GetCount()) {
        Expand(inventory, kept - slots.GetCount());
        return;
    }
    // Holds the slots by shared pointer, so their content can still be read once the list has
    // dropped them.
    const std::vector<SharedSlot> removed(slots.begin() + kept, slots.end());
    // Must come before the items are added again, or they could land in the very slots being cut
    // off.
    slots.RemoveRange(kept, slots.GetCount() - kept);
    for (const SharedSlot& slot : removed) {
        int count = slot->GetItemInSlot().GetCount();
        AddItem(inventory, ItemOf(*slot), count);
    }
}

bool InventoryExtension::Contains(const Inventory& inventory, const ItemSlot& itemSlot) {
    // Compares addresses: another slot with equal content doesn't count.
    return inventory.GetItemSlots().Any([&](const ItemSlot& slot) { return &slot == &itemSlot; });
}

bool InventoryExtension::Contains(const Inventory& inventory, const ItemInSlot& itemInSlot) {
    return inventory.GetItemSlots().Any(
        [&](const ItemSlot& slot) { return &slot.GetItemInSlot() == &itemInSlot; });
}

bool InventoryExtension::Contains(const Inventory& inventory, Item itemModel) {
    return itemModel &&
           inventory.GetItemSlots().Any([&](const ItemSlot& slot) { return ItemOf(slot) == itemModel; });
}

int InventoryExtension::GetItemsCount(const Inventory& inventory, Item item) {
    return SumOverSlots(inventory, [item](const ItemSlot& slot) {
        // A null item means all items, so the result is then the total over the inventory.
        return !item || ItemOf(slot) == item ? CountItems(slot) : 0;
    });
}

int InventoryExtension::GetItemsCount(const Inventory& inventory, std::string_view itemBexelId) {
    const Item item = DataEditor::GetModelByBexelId<models::ItemModel>(itemBexelId);
    // An unknown id must stop here, because passing null on would count all items.
    return item ? GetItemsCount(inventory, item) : 0;
}

bool InventoryExtension::IsEmpty(const Inventory& inventory) {
    return !inventory.GetItemSlots().Any(ItemSlotExtension::AnyItem);
}

std::shared_ptr<ItemSlot> InventoryExtension::GetTheBiggestBag(const Inventory& inventory) {
    SharedSlot biggest;
    int mostSlots = 0;
    for (const SharedSlot& slot : inventory.GetItemSlots()) {
        const auto* bag = ItemModelExtension::GetBagAction(ItemOf(*slot));
        // The strict comparison keeps the earlier slot when two bags are equal, and passes over
        // bags with no slots. Without a bag the result is null.
        if (bag && bag->slotsCount > mostSlots) {
            biggest = slot;
            mostSlots = bag->slotsCount;
        }
    }
    return biggest;
}

int InventoryExtension::GetTotalStatusRestoreItems(const Inventory& inventory, HeroStatType heroStatType) {
    return SumOverSlots(inventory, [heroStatType](const ItemSlot& slot) {
        const auto statuses = ItemModelExtension::GetConsumeStatuses(ItemOf(slot));
        // A negative count is taken as 0, so it can't lower the total. An item that restores 5
        // with a count of 3 adds 15.
        const int count = std::max(slot.GetItemInSlot().GetCount(), 0);
        return SaturatedProduct(ItemModelExtension::SumOfType(statuses, heroStatType), count);
    });
}

int InventoryExtension::GetTotalStatsValueFromActions(const Inventory& inventory, HeroStatType heroStatType,
                                                      std::optional<SlotType> slotType) {
    return SumOverSlots(inventory, [=](const ItemSlot& slot) {
        // Without a slot type all slots count; with one, slots of other types add 0.
        const bool counts = !slotType || slot.GetType() == *slotType;
        return counts ? ItemSlotExtension::GetTotalStatsValueFromActions(slot, heroStatType) : 0;
    });
}

} // namespace tide
