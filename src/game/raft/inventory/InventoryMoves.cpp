// The inventory service: moves between slots, and the rules of bags.

#include "game/core/InjectHelper.h"
#include "game/data/records/ConstructionFeatures.h"
#include "game/data/rules/inventory/ItemSlotExtension.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/raft/inventory/UseController.h"

#include <algorithm>

namespace tide {

using records::ItemInSlot;
using records::ItemSlot;

namespace {

/// 0 for anything but a bag.
int CountBagSlots(const models::ItemModel* item) {
    const models::ItemActionBag* bag = ItemModelExtension::GetBagAction(item);
    return bag ? bag->slotsCount : 0;
}

// An empty stack counts as a bag of 0 slots, so ApplyNewBag can be given the bag slot just after
// its bag was taken off.
int CountBagSlots(const ItemInSlot& stack) {
    return ItemInSlotExtension::AnyItem(stack) ? CountBagSlots(stack.GetItem()) : 0;
}

} // namespace

InventoryError InventoryController::MoveItemToAnotherSlot(ItemSlot& from, ItemSlot& to) {
    const SharedSlot keptFrom = from.Share(); // A move that changes the bag may remove either slot.
    const SharedSlot keptTo = to.Share();
    // Asked in both directions, because a move onto a filled slot can exchange the stacks, and
    // then the one in `to` lands in `from`.
    if (WouldLeaveBehind(from, to) || WouldLeaveBehind(to, from)) {
        return InventoryError::CantPutItemIntoThisSlot;
    }
    // A change of the worn bag also changes the size of `_bag`, so it goes through MoveBags, which
    // neither announces a pick-up nor captures special items.
    if (IsBagSlot(from) || IsBagSlot(to)) {
        return MoveBags(from, to);
    }
    const InventoryError result = MoveAndAnnounce(from, to);
    // Both slots are looked at, since after an exchange either may hold something that does not
    // belong in a pocket.
    CaptureSpecificItems(from);
    CaptureSpecificItems(to);
    return result;
}

/// Once the hero has it, an important item stays with him or in the raft's storages: a chest ashore may be
/// gone by the next visit, and the story with it.
bool InventoryController::WouldLeaveBehind(const ItemSlot& from, const ItemSlot& to) const {
    // A slot is safe if it lies in one of the hero's own inventories or in a storage of the raft.
    // The storages count here wherever the hero is, unlike in GetSpendableInventories.
    const auto isKeptSafe = [this](const ItemSlot& slot) {
        const auto holds = [&](const records::Inventory* inventory) {
            return InventoryExtension::Contains(*inventory, slot);
        };
        return std::ranges::any_of(_inventoriesToTakeResources, holds) ||
               std::ranges::any_of(GetAllStorages(), [&](const auto& storage) {
                   return InventoryExtension::Contains(storage->GetInventory(), slot);
               });
    };
    // Refuses just the step from a safe place to an unsafe one. An unremovable item that still
    // lies in a chest ashore may be taken, or moved about within that chest.
    return ItemSlotExtension::AnyItem(from) && !ItemSlotExtension::CanRemoveItem(from) && !isKeptSafe(to) &&
           isKeptSafe(from);
}

InventoryError InventoryController::MoveAndAnnounce(ItemSlot& from, ItemSlot& to) {
    // Copies of both stacks as they were, since the move changes the originals and the
    // announcements below need the old items and counts.
    const SharedStack offered = ItemInSlotExtension::Clone(from.GetItemInSlot());
    const SharedStack held = ItemInSlotExtension::Clone(to.GetItemInSlot());
    const InventoryError result = ItemSlotExtension::MoveItemToAnotherSlot(from, to);
    if (result != InventoryError::None) {
        return result;
    }
    // After a merge, the amount moved is what the target gained: a stack of 4 that now holds 9
    // announces 5, whatever was offered. Otherwise the stacks changed places, and each is looked
    // at in its own direction with its full count.
    if (ItemInSlotExtension::CanMergeSlots(*offered, held->GetItem())) {
        CaptureExternalSlotExchange(from, to, held->GetItem(),
                                    to.GetItemInSlot().GetCount() - held->GetCount());
    } else {
        CaptureExternalSlotExchange(from, to, offered->GetItem(), offered->GetCount());
        CaptureExternalSlotExchange(to, from, held->GetItem(), held->GetCount());
    }
    return result;
}

void InventoryController::CaptureExternalSlotExchange(const ItemSlot& from, const ItemSlot& to, Item item,
                                                      int amountMoved) {
    // Announces an item only as it crosses from outside into the pockets or the bag, so sorting
    // what the hero already carries stays silent. An empty side of an exchange has no item to
    // announce.
    if (item && IsInPocketsOrBag(to) && !IsInPocketsOrBag(from)) {
        AnnouncePickUp(item, amountMoved);
    }
}

/// Gold, blueprints and the like never stay in a pocket. Their arrival has been announced by the move.
void InventoryController::CaptureSpecificItems(ItemSlot& slot) {
    if (!ItemSlotExtension::AnyItem(slot) || !IsInPocketsOrBag(slot)) {
        return;
    }
    ItemInSlot& stack = slot.GetItemInSlot();
    // The resources inventory is asked first; an item is used on arrival only if that inventory
    // does not accept it.
    if (InventoryExtension::CanAcceptItem(_resourcesInventory, stack.GetItem())) {
        int amount = stack.GetCount();
        AddResources(stack.GetItem(), amount);
        ItemInSlotExtension::RemoveItemFromSlot(stack);
    } else if (ItemSlotExtension::HasItemSpecialType(slot, ItemSpecialType::AutoUse)) {
        // With no use controller at hand, the item stays in its slot.
        if (UseController* use = InjectHelper::GetUseController()) {
            use->UseItem(stack);
        }
    }
}

void InventoryController::MoveItemToAnotherSlot(ItemSlot& from, ItemSlot& to, int amount,
                                                bool overrideMaxStack) {
    ItemInSlot& source = from.GetItemInSlot();
    ItemInSlot& target = to.GetItemInSlot();
    // Asking for 8 from a stack of 5 moves 5 at most. An amount of 0 or less, or a target that
    // holds another item, leaves both slots as they were.
    const int wanted = std::min(source.GetCount(), amount);
    if (wanted <= 0 || (ItemSlotExtension::AnyItem(to) && target.GetItem() != source.GetItem())) {
        return;
    }
    // The target gets its item before the count is raised, because an empty slot does not yet know
    // what it is to hold.
    target.SetItem(source.GetItem());
    const int moved = ItemInSlotExtension::IncreaseAmountOfItemsInSlot(target, wanted, overrideMaxStack);
    // The source loses just what the target took: if 3 of a wanted 5 went in, 2 stay behind.
    ItemInSlotExtension::DecreaseAmountOfItemsInSlot(source, moved);
}

bool InventoryController::TryToEquip(ItemSlot& slot) {
    // Goes through the full move rather than filling the slot directly, so a bag put on this way
    // still resizes `_bag`. With no slot available the answer is false and the item stays put.
    const SharedSlot free =
        InventoryExtension::GetAvailableSlotOfType(_equipped, slot.GetItemInSlot().GetItem());
    return free && MoveItemToAnotherSlot(slot, *free) == InventoryError::None;
}

void InventoryController::PutBackOn(std::span<const SharedSlot> worn) {
    // The slots filled so far in this call. Leaving them out of the candidates keeps a later item
    // from pushing off one that was just put back on.
    std::vector<const ItemSlot*> dressed;
    for (const SharedSlot& slot : worn) {
        if (!ItemSlotExtension::AnyItem(*slot)) {
            continue;
        }
        const Item item = slot->GetItemInSlot().GetItem();
        auto candidates = _equipped.GetItemSlots().ToVector();
        // The bag slot is left out, so putting things back on cannot change the size of `_bag`.
        std::erase_if(candidates, [&](const SharedSlot& candidate) {
            return IsBagSlot(*candidate) || !ItemSlotExtension::CanAcceptItem(*candidate, item) ||
                   std::ranges::count(dressed, candidate.get()) > 0;
        });
        // Free slots come first, so a filled one is used only when no free one accepts the item.
        // Within each group the slots keep their own order.
        std::ranges::stable_partition(
            candidates, [](const SharedSlot& candidate) { return !ItemSlotExtension::AnyItem(*candidate); });
        if (!candidates.empty() &&
            MoveItemToAnotherSlot(*slot, *candidates.front()) == InventoryError::None) {
            // Noted only after a successful move; an item that could not be put on stays where it
            // was and blocks no slot for the next.
            dressed.push_back(candidates.front().get());
        }
    }
}

InventoryError InventoryController::RemoveItem(ItemSlot& slot) {
    if (!ItemSlotExtension::AnyItem(slot)) {
        return InventoryError::None;
    }
    // The worn bag cannot go while anything lies in it, for without a bag `_bag` has no slots to
    // hold its contents.
    if (IsBagSlot(slot) && !InventoryExtension::IsEmpty(_bag)) {
        return InventoryError::NotEmpty;
    }
    ItemInSlotExtension::RemoveItemFromSlot(slot.GetItemInSlot());
    // The test reads the slot's type, not its content, so it still holds after the removal.
    // ApplyNewBag then finds an empty stack and shrinks `_bag` to 0 slots.
    if (IsBagSlot(slot)) {
        ApplyNewBag(slot.GetItemInSlot());
    }
    return InventoryError::None;
}

InventoryError InventoryController::MoveBags(ItemSlot& from, ItemSlot& to) {
    // `candidate` is the slot whose stack would become the worn bag, whichever way the move goes.
    const ItemSlot& candidate = IsBagSlot(to) ? from : to;
    const ItemSlot& bagSlot = IsBagSlot(to) ? to : from;
    // With 6 slots taken, a bag of 8 may replace the worn one and a bag of 4 may not. An empty
    // candidate counts as 0, so the bag comes off only when nothing is in it. A candidate inside
    // `_bag` is refused, because it lies in the very slots that the move would resize.
    if (!CanReplaceBag(candidate.GetItemInSlot()) || InventoryExtension::Contains(_bag, candidate)) {
        return InventoryError::CustomError;
    }
    const InventoryError result = ItemSlotExtension::MoveItemToAnotherSlot(from, to);
    // Resized only once the move has succeeded, for the new size is read from what the bag slot
    // now holds.
    if (result == InventoryError::None) {
        ApplyNewBag(bagSlot.GetItemInSlot());
    }
    return result;
}

bool InventoryController::IsBagSlot(const ItemSlot& slot) {
    return slot.GetType() == SlotType::Bag;
}

bool InventoryController::CanChangeBags(Item newBag, const ItemSlot& bagSlot) {
    // Only a strictly larger bag replaces the worn one: 12 slots beat 8, but 8 do not beat 8. A
    // new item that is no bag counts as 0 and so never wins.
    const ItemInSlot& worn = bagSlot.GetItemInSlot();
    return ItemInSlotExtension::AnyItem(worn) && ItemModelExtension::HasBagAction(worn.GetItem()) &&
           CountBagSlots(newBag) > CountBagSlots(worn);
}

bool InventoryController::CanReplaceBag(const ItemInSlot& stack) const {
    return CountBagSlots(stack) >= InventoryExtension::GetTakenSlotsCount(_bag);
}

bool InventoryController::HasBagEquipped() const {
    const SharedSlot slot = GetEquippedSlotByType(SlotType::Bag);
    return slot && ItemSlotExtension::AnyItem(*slot);
}

void InventoryController::ApplyNewBag(const ItemInSlot& stack) {
    // Resizes to the count of the stack given. MoveBags and RemoveItem make sure beforehand that
    // the contents fit.
    InventoryExtension::ChangeSlotsCountWithRearrangement(_bag, CountBagSlots(stack));
}

void InventoryController::ExchangeBags(Item newBag, ItemSlot& bagSlot, int amount) {
    // The old bag is copied first, because its slot is about to be overwritten.
    const SharedStack oldBag = ItemInSlotExtension::Clone(bagSlot.GetItemInSlot());
    // Expects a larger bag, which EquipInto checks with CanChangeBags: going from 8 slots to 12
    // adds 4, and what lies in the bag stays in it.
    InventoryExtension::Expand(_bag, CountBagSlots(newBag) - CountBagSlots(*oldBag));
    ItemInSlotExtension::PutNewItemInSlot(bagSlot.GetItemInSlot(), newBag, amount);
    // Comes last, so the old bag can go into the room just gained. Being the smaller one, it fails
    // CanChangeBags against the new bag, so the two do not keep changing places.
    PickUpItem(*oldBag);
}

} // namespace tide
