/*
 * Works out what a steam engine still needs and moves items between the hero and the engine's
 * storage. Nothing is kept here between calls: each answer is read anew from the price in the
 * engine's model and from its storage record. A broken engine goes through MoveItemToCollector
 * until IsCollected holds, and then SetAsActivated. A working one is filled by LoadEngine and
 * drained by BurnFuel, with the first entry of the price as its fuel.
 */
#include "game/raft/special/SteamEngineHelper.h"

#include "game/core/messages/ItemMessages.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/rules/inventory/ItemSlotExtension.h"
#include "game/raft/GameConstruction.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/raft/production/ConstructionUpgradeHelper.h"
#include "game/raft/production/ProductionController.h"

namespace tide {

using models::Ingredient;

namespace {

// Kept apart from 0, which is the answer for a tank that exists but is empty.
constexpr int NO_FUEL = -1;

} // namespace

SteamEngineHelper::SteamEngineHelper(ProductionController& productionController,
                                     InventoryController& inventoryController,
                                     ConstructionUpgradeHelper& upgradeHelper)
    : _productionController(productionController), _inventoryController(inventoryController),
      _upgradeHelper(upgradeHelper) {}

std::span<const Ingredient> SteamEngineHelper::GetRequiredItems(const GameConstruction& engine) {
    // A view into the model's own price, not a copy.
    return engine.GetModel()->upgrade.price;
}

std::shared_ptr<records::ExternalStorage>
SteamEngineHelper::GetStorage(const GameConstruction& engine) const {
    return _productionController.GetExternalStorage(engine);
}

records::Inventory* SteamEngineHelper::GetCollectedItems(const GameConstruction& engine) const {
    const auto storage = GetStorage(engine);
    // The pointer does not own the inventory, so the callers here use it at once and do not keep
    // it.
    return storage ? &storage->GetInventory() : nullptr;
}

bool SteamEngineHelper::MoveItemToCollector(records::ItemSlot& from, records::ItemSlot& to,
                                            const GameConstruction& engine) {
    const models::ItemModel* item = from.GetItemInSlot().GetItem();
    const Ingredient* wanted = ItemModelExtension::FindItemInIngredients(item, GetRequiredItems(engine));
    if (!wanted || (ItemSlotExtension::AnyItem(to) && to.GetItemInSlot().GetItem() != item)) {
        return false;
    }
    // Only the shortfall is asked for: with 5 wanted and 2 in the slot, 3. The stack limit is
    // overridden because the price may ask for more than one stack holds.
    const int missing = wanted->count - to.GetItemInSlot().GetCount();
    _inventoryController.MoveItemToAnotherSlot(from, to, missing, /*overrideMaxStack=*/true);
    // Tested after the move, so that the part which completes the set is counted.
    if (IsCollected(engine)) {
        MessageHub::Publish<CollectorActivatedByIngredients>(this, GetRequiredItems(engine));
    }
    return true;
}

bool SteamEngineHelper::IsCollected(const GameConstruction& engine) const {
    const records::Inventory* parts = GetCollectedItems(engine);
    return parts && _upgradeHelper.CanUpgrade(engine, parts);
}

void SteamEngineHelper::SetAsActivated(GameConstruction& engine) {
    records::Inventory* parts = GetCollectedItems(engine);
    // The upgrade is carried out only if StartUpgrade has accepted the parts.
    if (parts && _upgradeHelper.StartUpgrade(engine, parts)) {
        _upgradeHelper.DoUpgrade(engine);
    }
}

void SteamEngineHelper::LoadEngine(const GameConstruction& engine) {
    const Ingredient* fuel = GetFuelModel(engine);
    records::Inventory* tank = GetCollectedItems(engine);
    if (!fuel || !tank) {
        return;
    }
    // Worked out before anything is taken, since taking lowers the very stock it is measured by.
    int amount = GetAmountToLoad(engine);
    _inventoryController.TakeItems(GetItemRequiredToCreateFuel(engine), amount);
    InventoryExtension::AddItem(*tank, fuel->item, amount);
}

int SteamEngineHelper::GetAmountToLoad(const GameConstruction& engine) const {
    const Ingredient* fuel = GetFuelModel(engine);
    const records::Inventory* tank = GetCollectedItems(engine);
    if (!fuel || !tank) {
        return 0;
    }
    // The tightest of three limits wins. With 10 wanted, 7 loaded, 5 in the hero's hands and room
    // for 20, it is 3. A tank holding 12 of 10 would give -2, which is raised to 0.
    return std::max(0, std::min({fuel->count - GetLoadedAmount(engine), GetAvailableToLoad(engine),
                                 InventoryExtension::GetAvailableSlotsForItem(*tank, fuel->item)}));
}

bool SteamEngineHelper::BurnFuel(const GameConstruction& engine, int amount) {
    const int loaded = GetLoadedAmount(engine);
    // All or nothing: asked for 4 with 3 loaded, it burns none. Passing this test also proves that
    // the fuel and the tank exist, which the call below relies on.
    if (loaded == NO_FUEL || loaded < amount) {
        return false;
    }
    _inventoryController.TakeItems(GetFuelModel(engine)->item, amount, GetCollectedItems(engine));
    return true;
}

const Ingredient* SteamEngineHelper::GetFuelModel(const GameConstruction& engine) {
    const auto required = GetRequiredItems(engine);
    return required.empty() ? nullptr : &required.front();
}

const models::ItemModel* SteamEngineHelper::GetItemRequiredToCreateFuel(const GameConstruction& engine) {
    const Ingredient* fuel = GetFuelModel(engine);
    const models::RecipeModel* recipe = fuel ? DataEditor::FindFirstRecipeForItem(fuel->item) : nullptr;
    // Only the first ingredient of the first recipe counts as raw material. Null when there is no
    // fuel, no recipe or an empty recipe.
    return recipe && !recipe->ingredients.empty() ? recipe->ingredients.front().item.Get() : nullptr;
}

int SteamEngineHelper::GetMaxLoad(const GameConstruction& engine) {
    const Ingredient* fuel = GetFuelModel(engine);
    return fuel ? fuel->count : NO_FUEL;
}

int SteamEngineHelper::GetLoadedAmount(const GameConstruction& engine) const {
    const Ingredient* fuel = GetFuelModel(engine);
    const records::Inventory* tank = GetCollectedItems(engine);
    return fuel && tank ? _inventoryController.GetTotalItemsCountAvailableToTake(fuel->item, tank) : NO_FUEL;
}

int SteamEngineHelper::GetAvailableToLoad(const GameConstruction& engine) const {
    return GetFuelModel(engine)
               ? _inventoryController.GetTotalItemsCountAvailableToTake(GetItemRequiredToCreateFuel(engine))
               : NO_FUEL;
}

} // namespace tide
