/*
 * Turns the configured ways back to life into offers worked out from what the hero carries now,
 * and later applies the one that is handed back. An offer is a snapshot: `SelectOption` trusts its
 * figures and does not work them out again. Payment comes first because it alone can fail, then
 * the stacks are cut, and both public ways to revive end in `Resurrect`.
 */
#include "game/player/death/DeathController.h"

#include "game/core/events/HeroEvents.h"
#include "game/data/GameProfile.h"
#include "game/data/models/hero/HeroConfig.h"
#include "game/data/rules/Arithmetic.h"
#include "game/player/statuses/StatusController.h"
#include "game/raft/inventory/InventoryController.h"

namespace tide {

namespace {

constexpr int FULL_STATUS = 100;

float ShareOf(int percent) {
    return static_cast<float>(percent) / 100;
}

DeathController::DeathOption MakeOffer(const models::DeathOption& option, int itemsCarried) {
    // With 7 items and 30 percent saved, 2.1 rounds to 2 saved and 5 lost. The loss is the
    // remainder, so the two always add up to the items carried. The product is taken as a double,
    // which keeps a large count from overflowing.
    const int saved = RoundToInt(static_cast<double>(itemsCarried) * option.inventoryItems / 100);
    return {.price = option.price,
            .watchVideo = option.watchVideo,
            .inventoryItemsLost = itemsCarried - saved,
            .inventoryItemsSave = saved,
            .inventoryItemsSavePercentage = ShareOf(option.inventoryItems),
            .storageItemsSavePercentage = ShareOf(option.storageItems),
            .health = option.health,
            .water = option.water,
            .food = option.food};
}

void CutStack(records::ItemSlot& slot, float share) {
    if (ItemSlotExtension::CanRemoveItem(slot)) {
        records::ItemInSlot& stack = slot.GetItemInSlot();
        // The share is what is lost, and the result is cut down for each stack. At a share of 0.7
        // a stack of 7 loses 4 and a single item loses none, so the sum over the stacks can be
        // less than the loss shown in the offer.
        const int lost = TruncateToInt(static_cast<float>(stack.GetCount()) * share);
        ItemInSlotExtension::DecreaseAmountOfItemsInSlot(stack, lost);
    }
}

} // namespace

DeathController::DeathController(GameProfile& profile, const models::DeathConfig& deathConfig,
                                 InventoryController& inventoryController, StatusController& statusController)
    : _profile(profile), _deathConfig(deathConfig), _inventoryController(inventoryController),
      _statusController(statusController) {}

std::vector<DeathController::DeathOption> DeathController::GetDeathOptions() const {
    const int itemsCarried = _inventoryController.GetTotalItemsInInventoriesAndEquipped();
    std::vector<DeathOption> offers;
    for (const models::DeathOption& option : _deathConfig.options) {
        offers.push_back(MakeOffer(option, itemsCarried));
    }
    return offers;
}

bool DeathController::SelectOption(const DeathOption& option) {
    // An option without a price never asks the inventory, so it cannot be refused.
    if (!option.price.empty() && !_inventoryController.TryToTakeResources(option.price)) {
        return false;
    }
    if (option.inventoryItemsLost > 0) {
        // The price has already been taken, so the cut applies to what is left after paying.
        for (const auto& slot : _inventoryController.GetAllSlotsToAffectAfterDeath()) {
            CutStack(*slot, 1 - option.inventoryItemsSavePercentage);
        }
    }
    Resurrect(option.health, option.water, option.food);
    return true;
}

// Skips the price and the item loss, but still counts as a death.
void DeathController::ResurrectPlayer() {
    Resurrect(FULL_STATUS, FULL_STATUS, FULL_STATUS);
}

void DeathController::Resurrect(int health, int water, int food) {
    for (const HeroStatType ailment : ResettableStats) {
        _statusController.SetStatusValue(ailment, 0);
    }
    _statusController.SetStatusValue(HeroStatType::Health, health);
    _statusController.SetStatusValue(HeroStatType::Water, water);
    _statusController.SetStatusValue(HeroStatType::Food, food);

    records::PlayerStatistics& statistics = _profile.GetPlayerStatistics();
    // A death is counted when the hero returns, not when he falls. The sum stops at the limit
    // instead of wrapping round.
    statistics.SetDeathsCount(SaturatedSum(statistics.GetDeathsCount(), 1));
    // Comes last, so that listeners find the new statuses and the new count in place.
    GlobalEvents::Hero().PlayerResurrected.Invoke();
}

} // namespace tide
