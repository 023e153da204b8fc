#pragma once

#include "engine/base/Object.h"
#include "game/data/models/items/Ingredient.h"
#include "game/data/records/RecordsFwd.h"

#include <memory>
#include <span>

namespace tide {

class ConstructionUpgradeHelper;
class GameConstruction;
class InventoryController;
class ProductionController;

/// Gathers the parts of the broken steam engine, and fuels the working one. Both lie in the engine's storage,
/// and the price of its upgrade says what it wants: the parts, or the fuel and how much of it fits.
class SteamEngineHelper : public Object {
public:
    SteamEngineHelper(ProductionController& productionController, InventoryController& inventoryController,
                      ConstructionUpgradeHelper& upgradeHelper);

    static std::span<const models::Ingredient> GetRequiredItems(const GameConstruction& engine);
    // Both are null once the engine has left the raft.
    [[nodiscard]] std::shared_ptr<records::ExternalStorage> GetStorage(const GameConstruction& engine) const;
    [[nodiscard]] records::Inventory* GetCollectedItems(const GameConstruction& engine) const;

    /// Moves as many as are still wanted. False for an item that the engine or the slot does not want.
    bool MoveItemToCollector(records::ItemSlot& from, records::ItemSlot& to, const GameConstruction& engine);
    [[nodiscard]] bool IsCollected(const GameConstruction& engine) const;
    /// Spends the parts, and replaces the engine with the working one.
    void SetAsActivated(GameConstruction& engine);

    /// Turns the hero's raw material into fuel, one for one, until the engine is full.
    void LoadEngine(const GameConstruction& engine);
    /// How much raw material a load takes now: what the hero has, up to what the engine still holds.
    [[nodiscard]] int GetAmountToLoad(const GameConstruction& engine) const;
    bool BurnFuel(const GameConstruction& engine, int amount);
    // Null, or -1, for an engine that wants nothing.
    static const models::Ingredient* GetFuelModel(const GameConstruction& engine);
    static const models::ItemModel* GetItemRequiredToCreateFuel(const GameConstruction& engine);
    static int GetMaxLoad(const GameConstruction& engine);
    [[nodiscard]] int GetLoadedAmount(const GameConstruction& engine) const;
    [[nodiscard]] int GetAvailableToLoad(const GameConstruction& engine) const;

private:
    ProductionController& _productionController;
    InventoryController& _inventoryController;
    ConstructionUpgradeHelper& _upgradeHelper;
};

} // namespace tide
