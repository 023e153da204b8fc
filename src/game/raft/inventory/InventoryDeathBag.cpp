// The inventory service: what becomes of the hero's items at death.

#include "game/data/GameProfile.h"
#include "game/data/models/world/IslandModel.h"
#include "game/data/rules/inventory/ItemSlotExtension.h"
#include "game/raft/inventory/InventoryController.h"

#include <algorithm>

namespace tide {

using SharedSlot = InventoryController::SharedSlot;

namespace {

/// Far more than any inventory has slots.
constexpr int PLACES_PER_INVENTORY = 1000;

bool IsIn(const InventoryController::Inventories& inventories, const records::ItemSlot& slot) {
    return std::ranges::any_of(inventories, [&](const records::Inventory* inventory) {
        return InventoryExtension::Contains(*inventory, slot);
    });
}

std::vector<SharedSlot> ListEmptySlots(const InventoryController::Inventories& inventories) {
    std::vector<SharedSlot> empty;
    for (const records::Inventory* inventory : inventories) {
        for (const SharedSlot& slot : inventory->GetItemSlots()) {
            if (!ItemSlotExtension::AnyItem(*slot)) {
                empty.push_back(slot);
            }
        }
    }
    return empty;
}

} // namespace

void InventoryController::OnPlayerDied(bool justNow) {
    if (justNow) {
        CreateDeathBag();
    }
}

void InventoryController::CreateDeathBag() {
    MoveItemsAfterDeath(_profile.GetVisitedIslands().GetCurrentIsland());
}

void InventoryController::MoveItemsAfterDeath(const models::IslandModel* island) {
    CutEquippedItems(GetAllSlotsToAffectAfterDeath(), EQUIPPED_ITEMS_CUT);
    std::vector<DroppedStack> dropped = DropEverything();
    if (dropped.empty()) {
        return;
    }
    const auto important = std::ranges::stable_partition(
        dropped, [](const DroppedStack& stack) { return ItemSlotExtension::CanRemoveItem(*stack.held); });
    const std::span<const DroppedStack> lost(dropped.begin(), important.begin());
    const auto worn = std::ranges::count_if(
        lost, [this](const DroppedStack& stack) { return IsEquippedSlot(*stack.from); });
    // A hero who carries only what he keeps loses nothing, and the sack he left before stays as it was.
    if (!lost.empty()) {
        FillDeathBag(lost, static_cast<int>(worn), island);
    }
    for (const DroppedStack& stack : important) {
        KeepWithHero(stack, !lost.empty());
    }
}

/// Empties the hero's slots into new ones, which belong to no inventory. The equipment comes last.
/// Each place is noted before the first slot empties, while the bag still has its slots.
std::vector<InventoryController::DroppedStack> InventoryController::DropEverything() {
    std::vector<DroppedStack> dropped;
    for (const SharedSlot& slot : GetAllSlotsToMoveToDeathBag()) {
        dropped.push_back(
            {.from = slot, .held = ItemSlotExtension::Create(SlotType::None), .place = PlaceOf(*slot)});
    }
    for (const DroppedStack& stack : dropped) {
        ItemInSlotExtension::MoveItemToAnotherSlot(stack.from->GetItemInSlot(), stack.held->GetItemInSlot());
        if (IsBagSlot(*stack.from)) {
            ApplyNewBag(stack.from->GetItemInSlot());
        }
    }
    return dropped;
}

/// An important stack goes back where it lay, or where there is room when a lost bag took its slot, and by
/// mail when there is none. Dying uses nothing up and tells of nothing, so this is no pick-up. Where a bag is
/// left, the place found is noted, for the stack to go home when the bag is taken back.
void InventoryController::KeepWithHero(const DroppedStack& kept, bool isBagLeft) {
    records::ItemInSlot& stack = kept.held->GetItemInSlot();
    if (IsIn(_inventoriesToUseItems, *kept.from) && !ItemSlotExtension::AnyItem(*kept.from)) {
        ItemInSlotExtension::MoveItemToAnotherSlot(stack, kept.from->GetItemInSlot());
    }
    int left = stack.GetCount();
    if (left == 0) {
        return;
    }
    const Item item = stack.GetItem();
    const std::vector<SharedSlot> wereEmpty = ListEmptySlots(_inventories);
    Store(item, left, _inventoriesToTakeResources, /*notify=*/false);
    SendByMail(item, left);
    ItemInSlotExtension::RemoveItemFromSlot(stack);
    const int taken = FindPlaceTaken(wereEmpty, item);
    if (isBagLeft && kept.place >= 0 && taken >= 0) {
        records::RecordList<int>& aside = _profile.GetHero().GetDeathBag().GetMovedAside();
        aside.Add(kept.place);
        aside.Add(taken);
    }
}

/// Whatever lay in it before is gone. On an unsafe island the new slots are too. The last `worn` slots hold
/// what the hero wore.
void InventoryController::FillDeathBag(std::span<const DroppedStack> lost, int worn,
                                       const models::IslandModel* island) {
    records::DeathBag& deathBag = _profile.GetHero().GetDeathBag();
    deathBag.GetInventory().GetItemSlots().Clear();
    deathBag.GetPlaces().Clear();
    deathBag.GetMovedAside().Clear();
    deathBag.SetWornCount(0);
    if (island && !island->safeDeath) {
        return;
    }
    deathBag.SetIsland(island);
    deathBag.SetWornCount(worn);
    for (const DroppedStack& stack : lost) {
        deathBag.GetInventory().GetItemSlots().Add(stack.held);
        deathBag.GetPlaces().Add(stack.place);
    }
}

void InventoryController::PutBackWhereTheyLay(const records::Inventory& bag) {
    records::DeathBag& deathBag = _profile.GetHero().GetDeathBag();
    if (&bag != &deathBag.GetInventory()) {
        return;
    }
    const std::vector<int> aside = deathBag.GetMovedAside().ToVector();
    for (std::size_t pair = 0; pair + 1 < aside.size(); pair += 2) {
        const SharedSlot kept = SlotAt(aside[pair + 1]);
        if (kept && ItemSlotExtension::HasItemSpecialType(*kept, ItemSpecialType::ImportantItem)) {
            ReturnToPlace(kept, aside[pair]);
        }
    }
    const auto slots = bag.GetItemSlots().ToVector();
    const std::vector<int> places = deathBag.GetPlaces().ToVector();
    // A save's list that does not match the bag's slots says nothing of where they lay.
    if (places.size() == slots.size()) {
        const std::vector<SharedSlot> held = ListFilledSlots(_inventories);
        for (std::size_t index = 0; index < slots.size(); ++index) {
            MergeIntoHeld(*slots[index], held);
            ReturnToPlace(slots[index], places[index]);
        }
    }
    deathBag.GetPlaces().Clear();
    deathBag.GetMovedAside().Clear();
}

/// A stack of a kind that the hero has come by since he died joins it, as a pick-up merges before it fills
/// an empty slot; only what is left over goes home.
void InventoryController::MergeIntoHeld(records::ItemSlot& stack, std::span<const SharedSlot> held) {
    for (const SharedSlot& slot : held) {
        if (ItemInSlotExtension::CanMergeSlots(slot->GetItemInSlot(), stack.GetItemInSlot().GetItem())) {
            MoveItemToAnotherSlot(stack, *slot);
        }
    }
}

void InventoryController::ReturnToPlace(const SharedSlot& stack, int place) {
    const SharedSlot home = SlotAt(place);
    if (!home || home == stack || !ItemSlotExtension::AnyItem(*stack) || ItemSlotExtension::AnyItem(*home) ||
        !ItemSlotExtension::CanAcceptItem(*home, stack->GetItemInSlot().GetItem())) {
        return;
    }
    MoveItemToAnotherSlot(*stack, *home);
}

int InventoryController::PlaceOf(const records::ItemSlot& slot) const {
    for (std::size_t inventory = 0; inventory < _inventoriesToUseItems.size(); ++inventory) {
        const int index = _inventoriesToUseItems[inventory]->GetItemSlots().FindIndex(
            [&slot](const records::ItemSlot& candidate) { return &candidate == &slot; });
        if (index >= 0) {
            return static_cast<int>(inventory) * PLACES_PER_INVENTORY + index;
        }
    }
    return -1;
}

SharedSlot InventoryController::SlotAt(int place) const {
    const auto inventory = static_cast<std::size_t>(place / PLACES_PER_INVENTORY);
    const int index = place % PLACES_PER_INVENTORY;
    if (place < 0 || inventory >= _inventoriesToUseItems.size()) {
        return nullptr;
    }
    const auto& slots = _inventoriesToUseItems[inventory]->GetItemSlots();
    return index < slots.GetCount() ? slots[index] : nullptr;
}

int InventoryController::FindPlaceTaken(std::span<const SharedSlot> wereEmpty, Item item) const {
    for (const SharedSlot& slot : wereEmpty) {
        if (ItemSlotExtension::AnyItem(*slot) && slot->GetItemInSlot().GetItem() == item) {
            return PlaceOf(*slot);
        }
    }
    return -1;
}

std::vector<SharedSlot> InventoryController::TakeWornFromDeathBag(const records::Inventory& bag) {
    records::DeathBag& deathBag = _profile.GetHero().GetDeathBag();
    if (&bag != &deathBag.GetInventory()) {
        return {};
    }
    const auto slots = bag.GetItemSlots().ToVector();
    // Clamped as a count, so that a save's count below none counts none and not every stack.
    const auto worn =
        static_cast<std::ptrdiff_t>(std::clamp(deathBag.GetWornCount(), 0, static_cast<int>(slots.size())));
    deathBag.SetWornCount(0);
    return {slots.end() - worn, slots.end()};
}

void InventoryController::CutEquippedItems(const std::vector<SharedSlot>& slots, float share) {
    for (const SharedSlot& slot : slots) {
        if (ItemSlotExtension::CanRemoveItem(*slot)) {
            records::ItemInSlot& stack = slot->GetItemInSlot();
            const float loss = static_cast<float>(stack.GetItem()->maxStack) * share;
            ItemInSlotExtension::DecreaseAmountOfItemsInSlot(stack, static_cast<int>(loss));
        }
    }
}

std::vector<SharedSlot> InventoryController::GetAllSlotsToAffectAfterDeath() const {
    auto slots = _equipped.GetItemSlots().ToVector();
    std::erase_if(slots, [](const SharedSlot& slot) { return IsBagSlot(*slot); });
    return slots;
}

std::vector<SharedSlot> InventoryController::GetAllSlotsToMoveToDeathBag() const {
    return ListFilledSlots(_inventoriesToUseItems);
}

} // namespace tide
