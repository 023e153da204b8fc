#pragma once

#include "game/data/rules/inventory/ItemInSlotExtension.h"
#include "game/data/rules/inventory/ItemSlotExtension.h"

namespace tide {

/// The rules of a whole inventory. "First" always means first in slot order. An amount that is passed by
/// reference comes back holding the part that found no room, or was not found.
class InventoryExtension {
    using Inventory = records::Inventory;
    using Item = const models::ItemModel*;
    using SharedSlot = std::shared_ptr<records::ItemSlot>;
    using SharedContent = std::shared_ptr<records::ItemInSlot>;

public:
    [[nodiscard]] static std::shared_ptr<Inventory> Create() { return Inventory::Instantiate(); }

    // Adding and taking

    /// Tops up the item's stacks, then fills empty slots.
    static InventoryError AddItem(Inventory& inventory, Item item, int& amount);
    static void AddItemOnlyMerge(Inventory& inventory, Item item, int& amount);
    static InventoryError AddItemWithoutMerge(Inventory& inventory, Item item, int& amount);
    static void TryToMergeItemWithOtherSlots(Inventory& inventory, Item item, int& count);
    static InventoryError PlaceItemIntoTheFirstAvailableSlot(Inventory& inventory, Item item, int& count);
    /// Empties the smallest stacks first. From an item that wears out, it takes durability.
    static void TakeItems(Inventory& inventory, Item item, int& amount);

    // Room

    /// How many more of the item fit.
    static int GetAvailableSlotsForItem(const Inventory& inventory, Item item);
    static int GetAvailableSlotsForMerge(const Inventory& inventory, Item item);
    static int GetAvailableEmptySlotsCount(const Inventory& inventory, Item item);
    /// The first empty slot that accepts the item, or null.
    static SharedSlot GetAvailableSlotOfType(const Inventory& inventory, Item item);
    /// The first slot that accepts the item, full or not, or null.
    static SharedSlot GetSlotOfType(const Inventory& inventory, Item item);
    static bool CanAcceptItem(const Inventory& inventory, Item item);
    static int GetTakenSlotsCount(const Inventory& inventory);
    static int GetEmptySlotsCount(const Inventory& inventory);

    // Size

    /// Up to the hero's largest inventory.
    static InventoryError AddOneNewSlot(Inventory& inventory);
    static void Expand(Inventory& inventory, int slotsCount);
    /// Stacks of removed slots are added back; what finds no room is lost.
    static void ChangeSlotsCountWithRearrangement(Inventory& inventory, int newSlotsCount);

    // Contents

    static bool Contains(const Inventory& inventory, const records::ItemSlot& itemSlot);
    static bool Contains(const Inventory& inventory, const records::ItemInSlot& itemInSlot);
    /// Whatever the count.
    static bool Contains(const Inventory& inventory, Item itemModel);
    /// Of any item when `item` is null. An item that wears out counts as 1.
    static int GetItemsCount(const Inventory& inventory, Item item);
    static int GetItemsCount(const Inventory& inventory, std::string_view itemBexelId);
    static bool IsEmpty(const Inventory& inventory);
    /// The slot of the first bag that gives the most slots, or null.
    static SharedSlot GetTheBiggestBag(const Inventory& inventory);

    /// How much of a status consuming everything would restore.
    static int GetTotalStatusRestoreItems(const Inventory& inventory, HeroStatType heroStatType);
    /// What the items add to a status: those of all slots, or of the slots of exactly one type.
    static int GetTotalStatsValueFromActions(const Inventory& inventory, HeroStatType heroStatType,
                                             std::optional<SlotType> slotType = {});

    template <class Action>
    static std::vector<SharedContent> FindItemsWithActionType(const Inventory& inventory) {
        std::vector<SharedContent> found;
        for (const SharedSlot& slot : inventory.GetItemSlots()) {
            if (HasAction<Action>(*slot)) {
                found.push_back(slot->GetItemInSlot().Share());
            }
        }
        return found;
    }

    template <class Action> static SharedContent FindItemWithActionType(const Inventory& inventory) {
        const SharedSlot slot = inventory.GetItemSlots().Find(HasAction<Action>);
        return slot ? slot->GetItemInSlot().Share() : nullptr;
    }

private:
    template <class Action> static bool HasAction(const records::ItemSlot& slot) {
        return ItemInSlotExtension::GetActionOfType<Action>(slot.GetItemInSlot()) != nullptr;
    }
};

} // namespace tide
