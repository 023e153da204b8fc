#pragma once

#include "engine/base/Object.h"
#include "engine/base/Value.h"
#include "game/data/models/ModelsFwd.h"
#include "game/data/records/RecordsFwd.h"

namespace tide {

class ConsumeController;
class CurrentGameMode;
class InventoryController;
class LocationsController;
class ProductionController;

/// Decides what using an item does, and what the craft button does.
class UseController : public Object {
public:
    UseController(ConsumeController& consumeController, ProductionController& productionController,
                  LocationsController& locationsController, InventoryController& inventoryController,
                  CurrentGameMode& currentGameMode);

    /// Builds, learns, equips or consumes: the first that applies.
    void UseItem(records::ItemInSlot& stack);
    /// Whether to offer a use button. Wearables have none.
    static bool CanUseItem(const records::ItemInSlot& stack);
    static bool CanResearch(const records::ItemInSlot& stack);
    static bool IsMap(const records::ItemInSlot& stack);
    static bool ShouldBuild(const models::ItemModel* item);

    /// Sends a construction to construction mode, and crafts anything else.
    void CraftItem(const Value& sender, const models::RecipeModel* recipe);
    /// Shows a warning when it fails.
    void Craft(const models::RecipeModel* recipe);
    /// Enters construction mode. `data` is a construction model or a recipe.
    void Build(const Value& sender, const Value& data);
    [[nodiscard]] bool IsResourcesEnough(const models::RecipeModel* recipe) const;
    [[nodiscard]] bool IsRecipeAvailable(const models::RecipeModel* recipe) const;

    bool TryToResearch(records::ItemInSlot& stack);
    bool TryToLearnMap(records::ItemInSlot& stack);
    bool TryToEquip(records::ItemInSlot& stack);

private:
    /// An item that is used straight from a chest counts as picked up.
    void CheckForExternalItemUsage(const records::ItemInSlot& stack);

    ConsumeController& _consumeController;
    ProductionController& _productionController;
    LocationsController& _locationsController;
    InventoryController& _inventoryController;
    CurrentGameMode& _currentGameMode;
};

} // namespace tide
