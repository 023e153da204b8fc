// The inventory service: what becomes of the hero's items at death.

#include "game/data/GameProfile.h"
#include "game/data/models/world/IslandModel.h"
#include "game/data/rules/inventory/ItemSlotExtension.h"
#include "game/raft/inventory/InventoryController.h"

#include <algorithm>

namespace tide {

using SharedSlot = InventoryController::SharedSlot;

namespace {

bool IsIn(const InventoryController::Inventories& inventories, const records::ItemSlot& slot) {
    return std::ranges::any_of(inventories, [&](const records::Inventory* inventory) {
        return InventoryExtension::Contains(*inventory, slot);
    });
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
    std::vector<SharedSlot> lost;
    int worn = 0;
    for (const DroppedStack& stack : std::ranges::subrange(dropped.begin(), important.begin())) {
        lost.push_back(stack.held);
        worn += IsEquippedSlot(*stack.from) ? 1 : 0;
    }
    // A hero who carries only what he keeps loses nothing, and the sack he left before stays as it was.
    if (!lost.empty()) {
        FillDeathBag(lost, worn, island);
    }
    for (const DroppedStack& stack : important) {
        KeepWithHero(*stack.held, *stack.from);
    }
}

/// Empties the hero's slots into new ones, which belong to no inventory. The equipment comes last.
std::vector<InventoryController::DroppedStack> InventoryController::DropEverything() {
    std::vector<DroppedStack> dropped;
    for (const SharedSlot& slot : GetAllSlotsToMoveToDeathBag()) {
        dropped.push_back({.from = slot, .held = ItemSlotExtension::Create(SlotType::None)});
        ItemInSlotExtension::MoveItemToAnotherSlot(slot->GetItemInSlot(),
                                                   dropped.back().held->GetItemInSlot());
        if (IsBagSlot(*slot)) {
            ApplyNewBag(slot->GetItemInSlot());
        }
    }
    return dropped;
}

/// An important stack goes back where it lay, or where there is room when a lost bag took its slot, and by
/// mail when there is none. Dying uses nothing up and tells of nothing, so this is no pick-up.
void InventoryController::KeepWithHero(records::ItemSlot& kept, records::ItemSlot& from) {
    records::ItemInSlot& stack = kept.GetItemInSlot();
    if (IsIn(_inventoriesToUseItems, from) && !ItemSlotExtension::AnyItem(from)) {
        ItemInSlotExtension::MoveItemToAnotherSlot(stack, from.GetItemInSlot());
    }
    int left = stack.GetCount();
    if (left > 0) {
        Store(stack.GetItem(), left, _inventoriesToTakeResources, /*notify=*/false);
        SendByMail(stack.GetItem(), left);
        ItemInSlotExtension::RemoveItemFromSlot(stack);
    }
}

/// Whatever lay in it before is gone. On an unsafe island the new slots are too. The last `worn` slots hold
/// what the hero wore.
void InventoryController::FillDeathBag(std::span<const SharedSlot> slots, int worn,
                                       const models::IslandModel* island) {
    records::DeathBag& deathBag = _profile.GetHero().GetDeathBag();
    deathBag.GetInventory().GetItemSlots().Clear();
    deathBag.SetWornCount(0);
    if (island && !island->safeDeath) {
        return;
    }
    deathBag.SetIsland(island);
    deathBag.SetWornCount(worn);
    for (const SharedSlot& slot : slots) {
        deathBag.GetInventory().GetItemSlots().Add(slot);
    }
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
