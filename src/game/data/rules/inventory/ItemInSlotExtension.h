#pragma once

#include "game/data/records/Inventory.h"
#include "game/data/rules/inventory/ItemModelExtension.h"

namespace tide {

/// The rules of one stack. Whatever changes it tells `InventoryEventManager`.
class ItemInSlotExtension {
    using Content = records::ItemInSlot;
    using Item = const models::ItemModel*;

public:
    /// A stack that is in no inventory, such as loot. No event is raised.
    [[nodiscard]] static std::shared_ptr<Content> Create(Item item, int count);
    [[nodiscard]] static std::shared_ptr<Content> Clone(const Content& slot);

    /// Has an item and a count above 0.
    static bool AnyItem(const Content& slot) { return slot.GetCount() > 0 && slot.GetItem(); }

    static void PutNewItemInSlot(Content& slot, Item item, int amount);
    static void RemoveItemFromSlot(Content& slot);
    /// Returns the amount added, which without the override is no more than there is room for.
    static int IncreaseAmountOfItemsInSlot(Content& slot, int increaseAmount, bool overrideMaxStack = false);
    /// The item is cleared when nothing is left.
    static void DecreaseAmountOfItemsInSlot(Content& slot, int decreaseAmount);
    /// Wears the item, and announces it when that breaks it.
    static void DamageItem(Content& slot, int damage);

    /// What does not fit stays in the source.
    static void MergeItems(Content& slotFrom, Content& slotTo);
    static void ExchangeItemsInSlots(Content& first, Content& second);
    /// Moves, merges or exchanges, without asking whether the slots accept the items.
    static void MoveItemToAnotherSlot(Content& slotFrom, Content& slotTo);

    static bool CanMergeSlots(Item item1, Item item2);
    static bool CanMergeSlots(const Content& slot, Item item2) {
        return CanMergeSlots(slot.GetItem(), item2);
    }
    static bool CanMergeItem(const Content& slot);
    /// The room left in the stack; never below 0.
    static int GetAvailableSlotsForItem(const Content& slot);

    static bool NeedToDisplayProgressBar(const Content& slot);
    /// Empty for an empty stack.
    static std::string GetIconName(const Content& slot);
    static bool CanBeDestroyedWhenCountZero(const Content&) { return true; }
    static void ItemInSlotWasUpdated(Content& slot);

    template <class Action> static const Action* GetActionOfType(const Content& slot) {
        return ItemModelExtension::GetActionOfType<Action>(slot.GetItem());
    }
};

} // namespace tide
