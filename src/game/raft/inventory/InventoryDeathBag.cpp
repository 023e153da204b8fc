// The inventory service: what becomes of the hero's items at death.

#include "game/data/GameProfile.h"
#include "game/data/models/world/IslandModel.h"
#include "game/data/rules/inventory/ItemSlotExtension.h"
#include "game/raft/inventory/InventoryController.h"

namespace tide {

using SharedSlot = InventoryController::SharedSlot;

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
    std::vector<SharedSlot> dropped = DropEverything();
    if (dropped.empty()) {
        return;
    }
    const auto important = std::ranges::stable_partition(
        dropped, [](const SharedSlot& slot) { return ItemSlotExtension::CanRemoveItem(*slot); });
    FillDeathBag({dropped.begin(), important.begin()}, island);
    for (const SharedSlot& slot : important) {
        records::ItemInSlot& stack = slot->GetItemInSlot();
        PickUpItem(stack);
        SendByMail(stack.GetItem(), stack.GetCount());
    }
}

/// Empties the hero's slots into new ones, which belong to no inventory.
std::vector<SharedSlot> InventoryController::DropEverything() {
    std::vector<SharedSlot> dropped;
    for (const SharedSlot& slot : GetAllSlotsToMoveToDeathBag()) {
        dropped.push_back(ItemSlotExtension::Create(SlotType::None));
        ItemInSlotExtension::MoveItemToAnotherSlot(slot->GetItemInSlot(), dropped.back()->GetItemInSlot());
        if (IsBagSlot(*slot)) {
            ApplyNewBag(slot->GetItemInSlot());
        }
    }
    return dropped;
}

/// Whatever lay in it before is gone. On an unsafe island the new slots are too.
void InventoryController::FillDeathBag(std::span<const SharedSlot> slots, const models::IslandModel* island) {
    records::DeathBag& deathBag = _profile.GetHero().GetDeathBag();
    deathBag.GetInventory().GetItemSlots().Clear();
    if (island && !island->safeDeath) {
        return;
    }
    deathBag.SetIsland(island);
    for (const SharedSlot& slot : slots) {
        deathBag.GetInventory().GetItemSlots().Add(slot);
    }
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
