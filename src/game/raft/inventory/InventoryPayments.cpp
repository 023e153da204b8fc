// The inventory service: testing and paying prices.

#include "game/core/messages/ItemMessages.h"
#include "game/data/models/GameConfig.h"
#include "game/data/records/ConstructionFeatures.h"
#include "game/data/rules/Arithmetic.h"
#include "game/raft/inventory/InventoryController.h"

#include <algorithm>

namespace tide {

using models::Ingredient;
using records::Inventory;

namespace {

/// One entry for each item, in the order of their first mention.
std::vector<Ingredient> AddUpByItem(std::span<const Ingredient> price) {
    std::vector<Ingredient> totals;
    // Totals matter when a price names an item twice: 3 and 4 of it need 7 in stock, while testing
    // the entries one by one would pass with 4.
    for (const Ingredient& entry : price) {
        const auto same = std::ranges::find(totals, entry.item.Get(),
                                            [](const Ingredient& total) { return total.item.Get(); });
        if (same == totals.end()) {
            totals.push_back(entry);
        } else {
            // A plain sum beyond the range of int could come out negative, and any stock would
            // then seem to cover it.
            same->count = SaturatedSum(same->count, entry.count);
        }
    }
    return totals;
}

} // namespace

InventoryController::Inventories InventoryController::GetSpendableInventories() const {
    // Works on a copy, so adding the storages leaves the hero's own list as it was. The order
    // counts: TakeItems empties what the hero carries before it turns to the storages, which join
    // only while he is on the raft.
    Inventories sources = _inventoriesToTakeResources;
    if (IsOnRaft()) {
        for (const auto& storage : GetAllStorages()) {
            sources.push_back(&storage->GetInventory());
        }
    }
    return sources;
}

bool InventoryController::IsResourcesEnough(std::span<const Ingredient> price,
                                            const Inventory* source) const {
    // An empty price has no totals to fail and so is met.
    return std::ranges::all_of(AddUpByItem(price),
                               [&](const Ingredient& total) { return IsResourceEnough(total, source); });
}

bool InventoryController::IsResourceEnough(const Ingredient& price, const Inventory* source) const {
    // A delegate that is set replaces the count entirely. It decides only the test; TakeItems
    // still draws from the real inventories.
    return _isResourceEnoughDelegate.IsSet() ? _isResourceEnoughDelegate(price, source)
                                             : IsResourceEnough_impl(price, source);
}

bool InventoryController::IsResourceEnough_impl(const Ingredient& price, const Inventory* source) const {
    // A count of 0 is met even with nothing in stock.
    return GetTotalItemsCountAvailableToTake(price.item, source) >= price.count;
}

void InventoryController::SetSomeStuff(ResourceTest test) {
    // Replaces the test set before, if there was one. Handing over an unset one brings back the
    // plain count of IsResourceEnough_impl.
    _isResourceEnoughDelegate = std::move(test);
}

bool InventoryController::TryToTakeResources(std::span<const Ingredient> price, Inventory* source) {
    // The whole price is tested before anything is taken, so a price that cannot be met costs
    // nothing. Taking entry by entry afterwards adds up to the totals that were tested.
    if (!IsResourcesEnough(price, source)) {
        return false;
    }
    for (const Ingredient& ingredient : price) {
        TakeItems(ingredient.item, ingredient.count, source);
    }
    return true;
}

bool InventoryController::TryToTakeResources(const Ingredient& price, Inventory* source) {
    return TryToTakeResources(std::span(&price, 1), source);
}

void InventoryController::TakeItems(Item item, int count, Inventory* source) {
    int left = count;
    // Each inventory lowers `left` by what it gave, and the next is asked for the rest. A given
    // `source` is the only one asked.
    for (Inventory* inventory : source ? Inventories{source} : GetSpendableInventories()) {
        InventoryExtension::TakeItems(*inventory, item, left);
    }
    // Tells what was really taken: if 5 were wanted and 3 were found, the message says 3, and if
    // none were found there is no message.
    if (left < count) {
        MessageHub::Publish<ItemWasTaken>(this, ItemInSlotExtension::Create(item, count - left));
    }
}

const Ingredient* InventoryController::GetActionCost(Item item) {
    const auto* action = ItemModelExtension::GetActionOfType<models::ItemActionCost>(item);
    // Null means that the item has no cost. Otherwise the pointer leads into the item's own
    // action, so it is not the caller's to free.
    return action ? &action->cost : nullptr;
}

void InventoryController::ActionStarted(ItemType toolType) {
    // The hook is a fixed item, while the other tools are looked up among what the hero carries.
    Item tool = HOOK_ITEM();
    if (toolType != ItemType::Hook) {
        const SharedStack carried = GetMiningItem(toolType);
        tool = carried ? carried->GetItem() : nullptr;
    }
    if (const Ingredient* cost = GetActionCost(tool)) {
        // The answer is not looked at: if the cost cannot be met, nothing is taken.
        TryToTakeResources(*cost);
    }
}

int InventoryController::GetEnergyToAdd() const {
    const Item energy = ENERGY_ITEM();
    // Never negative: with a full stack of 100, having 70 asks for 30, and having 130 asks for 0.
    return energy ? std::max(0, energy->maxStack - GetItemAmount(energy)) : 0;
}

int InventoryController::GetRefillEnergyCost() const {
    // The price is for one unit of energy: at 0.5 each, 30 missing units cost 15.
    return RoundToInt(_generalSettings.energy->price * static_cast<float>(GetEnergyToAdd()));
}

bool InventoryController::BuyEnergy() {
    // Gold is taken first, and energy is added only once that has succeeded. With energy already
    // full the price is 0 and nothing is added.
    if (!TryToTakeResources(Ingredient(GOLD_ITEM(), GetRefillEnergyCost()))) {
        return false;
    }
    // A named variable, because AddResources takes the amount by reference.
    int amount = GetEnergyToAdd();
    AddResources(ENERGY_ITEM(), amount);
    return true;
}

} // namespace tide
