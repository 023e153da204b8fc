// The inventory service: how items come to the hero.

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "game/core/InjectHelper.h"
#include "game/core/events/InventoryEvents.h"
#include "game/data/models/world/ItemsLoot.h"
#include "game/data/records/ConstructionFeatures.h"
#include "game/data/rules/Arithmetic.h"
#include "game/data/rules/inventory/ItemInSlotExtension.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/data/rules/inventory/ItemSlotExtension.h"
#include "game/data/rules/world/LootExtensions.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/raft/inventory/UseController.h"
#include "game/services/mail/MailBoxController.h"

#include <algorithm>

namespace tide {

using records::Inventory;
using records::ItemInSlot;
using records::ItemSlot;

namespace {

constexpr InventoryError PLACED = InventoryError::None;
constexpr InventoryError NO_ROOM = InventoryError::InventoryIsFull;
constexpr InventoryError PARTLY_PLACED = InventoryError::InventoryIsFullButPickedUpSomeItems;

/// Folds the results of a loot's stacks into one.
class LootTally {
public:
    void Add(InventoryError stackResult) {
        // One whole stack turns an earlier NO_ROOM into PARTLY_PLACED, and a later NO_ROOM gives
        // the same, so for these two the order does not matter. Two stacks without room stay
        // NO_ROOM. Once reached, PARTLY_PLACED does not change again.
        if (stackResult == PLACED) {
            _anyPlacedWhole = true;
            _result = _result == NO_ROOM ? PARTLY_PLACED : _result;
        } else if (!_anyPlacedWhole) {
            _result = _result == PARTLY_PLACED ? _result : stackResult;
        } else if (stackResult == NO_ROOM || stackResult == PARTLY_PLACED) {
            _result = PARTLY_PLACED;
        }
    }

    [[nodiscard]] InventoryError GetResult() const { return _result; }

private:
    // A loot without stacks therefore counts as placed.
    InventoryError _result = PLACED;
    bool _anyPlacedWhole = false;
};

// The items whose unpacking is under way, the innermost last. Barrels and items used on arrival
// share the list, so a loop that runs through both kinds is noticed too.
RunLocal<std::vector<const models::ItemModel*>> itemsBeingUnpacked;

/// Lives while a barrel is opened or an item is used up, to notice one that yields itself without end.
class Unpacking {
public:
    // Looks for the item before adding it, or each would find itself. If A yields B and B yields
    // A, the list holds A and B when A comes up again, and that third unpacking is the loop.
    explicit Unpacking(const models::ItemModel& item)
        : _isLoop(std::ranges::count(*itemsBeingUnpacked, &item) > 0) {
        // Added even in a loop, because the destructor takes one entry off in either case.
        itemsBeingUnpacked->push_back(&item);
        if (_isLoop) {
            Log::Error("Item {} contains itself", item.bexelId);
        }
    }
    // A copy would take a second entry off the list for a single one added.
    Unpacking(const Unpacking&) = delete;
    Unpacking& operator=(const Unpacking&) = delete;
    // Takes off the last entry without looking, which is right as long as these objects live on
    // the stack and end in reverse order.
    ~Unpacking() { itemsBeingUnpacked->pop_back(); }

    [[nodiscard]] bool IsLoop() const { return _isLoop; }

private:
    bool _isLoop;
};

/// The slots that accept the item, those that hold a stack first.
std::vector<std::shared_ptr<ItemSlot>> ListSlotsFor(const Inventory& equipped,
                                                    const models::ItemModel* item) {
    auto slots = equipped.GetItemSlots().ToVector();
    std::erase_if(slots, [item](const auto& slot) { return !ItemSlotExtension::CanAcceptItem(*slot, item); });
    // Lets EquipInto add to a worn stack, or exchange a worn bag, before it starts a new stack in
    // a free slot. The partition is stable, so each group keeps the order of the slots.
    std::ranges::stable_partition(slots, [](const auto& slot) { return ItemSlotExtension::AnyItem(*slot); });
    return slots;
}

/// The room in the hero's inventories as plain counts, which a trial fills as a pick-up fills the slots
/// (the worn slots first, then stacks of the same item, then the first free slots), so as to learn whether
/// stacks fit before any is placed. A bag that would be exchanged for the worn one is tried as any item.
class RoomTrial {
public:
    // `equipped` is compared by address only, to mark which places are worn; its slots take part
    // if it is also among `inventories`. The slots must outlive the trial, which keeps plain
    // pointers to them.
    RoomTrial(const std::vector<Inventory*>& inventories, const Inventory& equipped) {
        for (const Inventory* inventory : inventories) {
            for (const auto& slot : inventory->GetItemSlots()) {
                const bool isFilled = ItemSlotExtension::AnyItem(*slot);
                const ItemInSlot& stack = slot->GetItemInSlot();
                _places.push_back({slot.get(), inventory == &equipped, isFilled ? stack.GetItem() : nullptr,
                                   isFilled ? stack.GetCount() : 0});
            }
        }
    }

    /// Takes the room that the amount would take, and answers how much of it would find none.
    int Take(const models::ItemModel* item, int amount) {
        // These are opened or used as they arrive and need no slot themselves, so they always fit.
        // What a barrel would yield is not tried.
        if (ItemModelExtension::HasBarrelAction(item) ||
            ItemModelExtension::HasItemSpecialType(item, ItemSpecialType::AutoUse)) {
            return 0;
        }
        // The worn places go first, as PickUpItem equips before it stores. `amount` is passed by
        // reference, so the second pass deals only with what the first left over.
        Fill(item, amount, /*wornOnly=*/true);
        Fill(item, amount, /*wornOnly=*/false);
        return std::max(amount, 0);
    }

private:
    // One slot as the trial imagines it: `item` and `count` change with the trial, while `slot` is
    // only asked what it accepts. A null `item` marks a free place.
    struct Place {
        const ItemSlot* slot;
        bool isWorn;
        const models::ItemModel* item;
        int count;
    };

    /// Merges into the stacks of the item, then starts stacks in free places, in order.
    void Fill(const models::ItemModel* item, int& amount, bool wornOnly) {
        // All merges come before the first free place is used, as in Store.
        for (Place& place : _places) {
            if (amount > 0 && (place.isWorn || !wornOnly) && place.item == item &&
                ItemModelExtension::CanMerge(item)) {
                // A stack of 15 with a limit of 20 takes 5 of 8 and leaves 3. A stack already over
                // its limit takes 0 rather than a negative number.
                const int taken = std::clamp(item->maxStack - place.count, 0, amount);
                place.count += taken;
                amount -= taken;
            }
        }
        for (Place& place : _places) {
            // Without the test of maxStack, an item with a limit of 0 would use up free places and
            // put nothing in them.
            if (amount > 0 && (place.isWorn || !wornOnly) && !place.item && item->maxStack > 0 &&
                ItemSlotExtension::CanAcceptItem(*place.slot, item)) {
                // Starts one stack of at most maxStack: 8 with a limit of 5 put 5 here and leave 3
                // for the next free place.
                place = {place.slot, place.isWorn, item, std::min(amount, item->maxStack)};
                amount -= place.count;
            }
        }
    }

    std::vector<Place> _places;
};

} // namespace

InventoryError InventoryController::PickUpItem(Item item, int& amount, const Inventories& targets,
                                               bool notify) {
    if (!item) {
        return InventoryError::CustomError;
    }
    if (ItemModelExtension::HasBarrelAction(item)) {
        // The barrels count as used up whatever becomes of their loot, so the caller finds 0 left.
        // The result speaks of the loot, not of the barrels.
        return OpenBarrels(item, std::exchange(amount, 0));
    }
    // Each step lowers `amount` by what it used and answers true only when nothing is left. If 4
    // of 10 are equipped, Store gets the other 6.
    if (amount <= 0 || TryToAutoUse(item, amount, notify) || TryToEquip(item, amount, notify)) {
        return PLACED;
    }
    // An empty list of targets stands for the hero's usual inventories.
    return Store(item, amount, targets.empty() ? _inventoriesToTakeResources : targets, notify);
}

InventoryError InventoryController::PickUpItem(ItemInSlot& stack, const Inventories& targets) {
    const SharedStack kept = stack.Share(); // A listener may take its slot away.
    int left = stack.GetCount();
    const InventoryError result = PickUpItem(stack.GetItem(), left, targets);
    // Takes off only what found a place, so the caller can read from the stack what was left
    // behind.
    if (left < stack.GetCount()) {
        ItemInSlotExtension::DecreaseAmountOfItemsInSlot(stack, stack.GetCount() - left);
    }
    return result;
}

InventoryError InventoryController::PutAway(ItemInSlot& stack) {
    if (!ItemInSlotExtension::AnyItem(stack)) {
        return PLACED;
    }
    const SharedStack kept = stack.Share();
    int left = stack.GetCount();
    const InventoryError result =
        Store(stack.GetItem(), left, {&_resourcesInventory, &_pockets, &_bag}, true);
    ItemInSlotExtension::DecreaseAmountOfItemsInSlot(stack, stack.GetCount() - left);
    return result;
}

InventoryError InventoryController::Store(Item item, int& amount, const Inventories& targets, bool notify) {
    const int offered = amount;
    const auto offerToEach = [&](auto add) {
        for (Inventory* target : targets) {
            // The fall in `amount` is what this target took, so each target's share is announced
            // separately.
            const int before = amount;
            add(*target, item, amount);
            if (notify) {
                AnnouncePickUp(item, before - amount);
            }
        }
    };
    // Every target is offered a merge before any starts a new stack. Otherwise the first inventory
    // would use up a free slot while a half-full stack of the item lay in the second.
    offerToEach(InventoryExtension::AddItemOnlyMerge);
    offerToEach(InventoryExtension::AddItemWithoutMerge);
    if (amount == 0) {
        return PLACED;
    }
    // Of 10 offered, 4 left over mean partly placed, and 10 left over mean no room.
    return amount < offered ? PARTLY_PLACED : NO_ROOM;
}

void InventoryController::AnnouncePickUp(Item item, int amount) {
    if (amount > 0) {
        // For an item with durability the amount tells its condition, not a number of pieces, so
        // it is announced as one.
        const int count = ItemModelExtension::HasDurabilityAction(item) ? 1 : amount;
        GlobalEvents::Inventory().ItemPickedUp.Invoke(item, count);
    }
}

void InventoryController::AnnounceLeftBehind(Item item, int amount) {
    // Does not test the amount itself; CheckRoomFor and PickUpStacks call it only for stacks that
    // hold something.
    const int count = ItemModelExtension::HasDurabilityAction(item) ? 1 : amount;
    GlobalEvents::Inventory().ItemNotPickedUp.Invoke(item, count);
}

InventoryError InventoryController::PickUpLoot(const models::ItemsLoot* loot) {
    // No loot at all counts as placed, so a barrel without loot opens without a failure.
    return loot ? PickUpStacks(ItemsLootExtension::GenerateLoot(*loot)) : PLACED;
}

InventoryError InventoryController::PickUpLootWhole(const models::ItemsLoot& loot) {
    // The loot is rolled once, and the stacks that are tested are the same ones that are picked
    // up.
    return PickUpWhole(ItemsLootExtension::GenerateLoot(loot));
}

InventoryError InventoryController::PickUpWhole(std::span<const SharedStack> roll) {
    // All or nothing: unless every stack fits, none is touched. CheckRoomFor has by then told the
    // feed what stays behind, so the caller need not.
    return CheckRoomFor(roll) ? PickUpStacks(roll) : NO_ROOM;
}

bool InventoryController::CheckRoomFor(std::span<const SharedStack> stacks) const {
    if (FindWhatFindsNoRoom(stacks).empty()) {
        return true;
    }
    // None of the stacks is taken, so the feed names each of them: naming only those that the trial placed
    // last would tell of a free slot that one of them alone would fill.
    std::vector<std::pair<Item, int>> leftBehind;
    for (const SharedStack& stack : stacks) {
        if (!ItemInSlotExtension::AnyItem(*stack)) {
            continue;
        }
        // Stacks of one item are added up, so two stacks of 5 and 7 are named once, as 12.
        const auto same = std::ranges::find(leftBehind, stack->GetItem(), &std::pair<Item, int>::first);
        if (same == leftBehind.end()) {
            leftBehind.emplace_back(stack->GetItem(), stack->GetCount());
        } else {
            same->second = SaturatedSum(same->second, stack->GetCount());
        }
    }
    for (const auto& [item, count] : leftBehind) {
        AnnounceLeftBehind(item, count);
    }
    return false;
}

std::vector<InventoryController::SharedStack>
InventoryController::FindWhatFindsNoRoom(std::span<const SharedStack> stacks) const {
    // One trial serves all the stacks, so each finds the room that those before it have left. With
    // a single free slot and two different items that cannot merge, the second is returned.
    RoomTrial room(_inventoriesToTakeResources, _equipped);
    std::vector<SharedStack> noRoom;
    for (const SharedStack& stack : stacks) {
        if (!ItemInSlotExtension::AnyItem(*stack)) {
            continue;
        }
        if (const int left = room.Take(stack->GetItem(), stack->GetCount()); left > 0) {
            // A new stack with just the part that does not fit; the stacks passed in stay
            // unchanged.
            noRoom.push_back(ItemInSlotExtension::Create(stack->GetItem(), left));
        }
    }
    return noRoom;
}

InventoryError InventoryController::PickUpStacks(std::span<const SharedStack> stacks) {
    LootTally tally;
    for (const SharedStack& stack : stacks) {
        // PickUpItem takes off the stack whatever it placed, so what the stack still holds
        // afterwards is what found no room.
        tally.Add(PickUpItem(*stack));
        // What found no room is gone; the feed names it beside the warning, so that none goes unseen.
        if (ItemInSlotExtension::AnyItem(*stack)) {
            AnnounceLeftBehind(stack->GetItem(), stack->GetCount());
        }
    }
    return tally.GetResult();
}

InventoryError InventoryController::AutoOpenBarrel(Item item) {
    const auto* barrel = ItemModelExtension::GetActionOfType<models::ItemActionBarrel>(item);
    // Opens a single barrel and rolls its loot afresh on each call. The watch for loops lies in
    // OpenBarrels.
    return barrel ? PickUpLoot(barrel->loot) : PLACED;
}

InventoryError InventoryController::OpenBarrels(Item barrel, int count) {
    // Lives through the whole loop below, because the loot goes back through PickUpItem and may
    // hold further barrels. `barrel` must not be null.
    const Unpacking unpacking(*barrel);
    // A barrel found inside itself yields nothing, which ends the recursion.
    if (unpacking.IsLoop()) {
        return InventoryError::CustomError;
    }
    InventoryError lastFailure = PLACED;
    for (int opened = 0; opened < count; ++opened) {
        // A failure does not stop the rest: of 3 barrels, if only the second finds no room, the
        // third is still opened and the second's result is returned.
        if (const InventoryError result = AutoOpenBarrel(barrel); result != PLACED) {
            lastFailure = result;
        }
    }
    return lastFailure;
}

InventoryError InventoryController::AddResources(Item item, int& amount) {
    // Goes straight to the resources inventory and announces nothing itself. `amount` is passed on
    // by reference, so callers need a variable of their own.
    return InventoryExtension::AddItem(_resourcesInventory, item, amount);
}

void InventoryController::Refund(std::span<const models::Ingredient> price) {
    for (const models::Ingredient& ingredient : price) {
        // What one place cannot take is passed to the next: of 10, the hero may take 6 and the
        // storages 3, and the last 1 goes by mail.
        int left = ingredient.count;
        PickUpItem(ingredient.item, left, {}, /*notify=*/false);
        // The storages are asked wherever the hero is, not only while he is on the raft.
        for (const auto& storage : GetAllStorages()) {
            InventoryExtension::AddItem(storage->GetInventory(), ingredient.item, left);
        }
        SendByMail(ingredient.item, left);
    }
}

void InventoryController::SendAllByMail(std::span<const models::Ingredient> held) {
    for (const models::Ingredient& each : held) {
        SendByMail(each.item.Get(), each.count);
    }
}

void InventoryController::SendByMail(Item item, int amount) {
    MailBoxController* mail = InjectHelper::GetMailBoxController();
    // Callers may pass a remainder of 0, as Refund does when everything has found a place; no mail
    // is sent then.
    if (mail && item && amount > 0) {
        mail->AddItem(item, amount);
    }
}

bool InventoryController::TryToAutoUse(Item item, int& amount, bool notify) {
    if (!ItemModelExtension::HasItemSpecialType(item, ItemSpecialType::AutoUse)) {
        return false;
    }
    const Unpacking unpacking(*item);
    // An item that comes back while it is being used is not used again. The answer false lets
    // PickUpItem equip or store it instead.
    if (unpacking.IsLoop()) {
        return false;
    }
    // A stack of its own, outside any inventory, for the use to count down.
    const SharedStack stack = ItemInSlotExtension::Create(item, amount);
    // Asked before the use, which may empty the stack and leave nothing to ask about.
    const bool isAnnouncedByUse = UseController::CanResearch(*stack) || UseController::IsMap(*stack);
    if (UseController* use = InjectHelper::GetUseController()) {
        use->UseItem(*stack);
    }
    // Of 5 offered, 2 still in the stack mean 3 used; the answer is then false, and the 2 go on to
    // be equipped or stored.
    const int used = amount - stack->GetCount();
    amount -= used;
    if (notify && !isAnnouncedByUse) {
        GlobalEvents::Inventory().ItemPickedUp.Invoke(item, used);
    }
    return amount == 0;
}

bool InventoryController::TryToEquip(Item item, int& amount, bool notify) {
    const int offered = amount;
    // The list shares ownership of the slots, so they stay alive even if equipping changes the
    // inventories on the way.
    for (const SharedSlot& slot : ListSlotsFor(_equipped, item)) {
        if (amount > 0) {
            EquipInto(*slot, item, amount);
        }
    }
    if (notify) {
        // Announced once, as the sum over all the slots, while Store announces each target
        // separately.
        AnnouncePickUp(item, offered - amount);
    }
    return amount == 0;
}

void InventoryController::EquipInto(ItemSlot& slot, Item item, int& amount) {
    ItemInSlot& stack = slot.GetItemInSlot();
    if (!ItemSlotExtension::AnyItem(slot)) {
        // A free slot takes one stack at most: 8 with a limit of 5 put 5 here, and the rest goes
        // on to the next slot.
        const int placed = std::min(item->maxStack, amount);
        amount -= placed;
        ItemInSlotExtension::PutNewItemInSlot(stack, item, placed);
        // A first bag has to open its slots in `_bag`, or it would be worn without giving any
        // room.
        if (IsBagSlot(slot)) {
            ApplyNewBag(stack);
        }
    } else if (IsBagSlot(slot) && CanChangeBags(item, slot)) {
        // With durability the amount is the condition of a single bag and goes over whole.
        // Otherwise one bag is put on, and the others stay in `amount` to be stored.
        const int oneBag = ItemModelExtension::HasDurabilityAction(item) ? amount : 1;
        amount -= oneBag;
        ExchangeBags(item, slot, oneBag);
    } else if (ItemInSlotExtension::CanMergeSlots(stack, item)) {
        // Lowers `amount` only by what the stack took. A slot that holds something else, with
        // which the item cannot merge, is left as it is.
        amount -= ItemInSlotExtension::IncreaseAmountOfItemsInSlot(stack, amount);
    }
}

} // namespace tide
