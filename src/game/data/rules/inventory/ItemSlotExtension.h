#pragma once

#include "game/core/InventoryError.h"
#include "game/data/records/Inventory.h"

namespace tide {

/// The rules of one typed slot.
class ItemSlotExtension {
    using Slot = records::ItemSlot;

public:
    [[nodiscard]] static std::shared_ptr<Slot> Create(SlotType type);

    static bool AnyItem(const Slot& slot);
    static bool CanAcceptItem(const Slot& slot, const models::ItemModel* item);
    static int IncreaseAmountOfItemsInSlot(Slot& slot, int amount, bool overrideMaxStack = false);
    static int GetAvailableSlotsForItem(const Slot& slot);

    /// Moves, merges or exchanges. Between slots of different types, each must accept what it would get.
    static InventoryError MoveItemToAnotherSlot(Slot& slotFrom, Slot& slotTo);

    static bool HasItemSpecialType(const Slot& slot, ItemSpecialType type);
    static bool HasAnyItemSpecialType(const Slot& slot);
    /// Holds something that may be thrown away.
    static bool CanRemoveItem(const Slot& slot);
    /// What the slot's item adds to a status, whatever its count.
    static int GetTotalStatsValueFromActions(const Slot& slot, HeroStatType heroStatType);
};

} // namespace tide
