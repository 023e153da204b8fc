/*
 * Sells a store lot and hands out goods, sending on to the mail box what remains after the
 * pick-up. Purchase takes the price first, then GiveResources passes each ingredient of the lot's
 * items and bonus to Give, which either opens a barrel or picks the item up. A flag travels back
 * along that path, true once anything was mailed, and Purchase turns it into the code it reports.
 */
#include "game/services/shop/StoreItemExtension.h"

#include "game/core/InjectHelper.h"
#include "game/data/models/items/ItemActions.h"
#include "game/data/models/store/StoreItem.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/data/rules/world/LootExtensions.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/services/mail/MailBoxController.h"
#include "game/ui/hud/feeds/LootViewManagerBeh.h"

namespace tide {

namespace {

bool Give(const models::ItemModel* item, int amount);

/// Picking a barrel up would drop the loot that does not fit.
bool GiveBarrels(const models::ItemsLoot& loot, int count) {
    bool isMailed = false;
    for (int opened = 0; opened < count; ++opened) {
        // Loot is generated afresh for each barrel, so three barrels make three separate calls. A
        // barrel inside the loot is opened too, since Give calls back here.
        for (const auto& stack : ItemsLootExtension::GenerateLoot(loot)) {
            isMailed |= Give(stack->GetItem(), stack->GetCount());
        }
    }
    return isMailed;
}

bool Give(const models::ItemModel* item, int amount) {
    const auto* barrel = ItemModelExtension::GetActionOfType<models::ItemActionBarrel>(item);
    if (barrel && barrel->loot) {
        return GiveBarrels(*barrel->loot, amount);
    }
    InjectHelper::GetInventoryController()->PickUpItem(item, amount);
    if (!item || amount <= 0) {
        return false;
    }
    InjectHelper::GetMailBoxController()->AddItem(item, amount);
    return true;
}

} // namespace

void StoreItemExtension::Purchase(const models::StoreItem& lot, const Callback<InventoryError>& onComplete) {
    if (!InjectHelper::GetInventoryController()->TryToTakeResources(lot.price)) {
        onComplete(InventoryError::NotEnoughResources);
        return;
    }
    bool isMailed = false;
    {
        // Handed to the feed before the purchase reports: an offer's report closes its window, and the feed
        // that comes back with the HUD heard nothing given before.
        const PickUpsForTheFeed toTell;
        isMailed = GiveResources(lot);
    }
    onComplete(isMailed ? InventoryError::SomeResourcesSentByMail : InventoryError::None);
}

bool StoreItemExtension::GiveResources(const models::StoreItem& lot) {
    // Both calls run before their results are joined. Written straight into `||`, the bonus would
    // be skipped whenever an item had been mailed.
    const bool areItemsMailed = GiveResources(lot.items);
    const bool isBonusMailed = GiveResources(lot.bonus);
    return areItemsMailed || isBonusMailed;
}

bool StoreItemExtension::GiveResources(std::span<const models::Ingredient> items) {
    bool isMailed = false;
    for (const models::Ingredient& ingredient : items) {
        isMailed |= Give(ingredient.item, ingredient.count);
    }
    return isMailed;
}

} // namespace tide
