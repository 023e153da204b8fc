#pragma once

#include "game/data/models/ModelsFwd.h"
#include "game/ui/badges/ButtonNotificatorBase.h"

#include <vector>

namespace tide {

class CraftCategoryButton;
class GameProfile;
class GameRaft;
class InventoryController;
class ProductionController;
class UseController;

/// Marks a craft tab, or the craft button, while it leads to something that a quest wants and the player can
/// make.
class CraftButtonNotificator : public ButtonNotificatorBase {
public:
    void UpdateNotificator() override { Show(ShouldNotify()); }

protected:
    [[nodiscard]] bool ShouldNotify() const override;
    [[nodiscard]] bool IsCraftableAndWanted(const models::RecipeModel* recipe) const;

private:
    using Recipes = std::vector<const models::RecipeModel*>;

    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] const Recipes& GetTrackedRecipes() const;
    [[nodiscard]] bool IsOwned(const models::ItemModel* item) const;
    [[nodiscard]] bool IsWanted(const models::ItemModel* item) const;

    Ref<GameRaft> _gameRaft;
    Ref<InventoryController> _inventoryController;
    Ref<ProductionController> _productionController;
    Ref<UseController> _useController;
    Ref<GameProfile> _gameProfile;
    Ref<CraftCategoryButton> _categoryButton;
    mutable Recipes _recipes; ///< Of all craft categories; listed on first use.
};

/// The same mark on a single recipe, which `SetData` gives it.
class CraftItemNotificator final : public CraftButtonNotificator {
public:
    void SetData(const Value& data) override;

private:
    [[nodiscard]] bool ShouldNotify() const override { return _recipe && IsCraftableAndWanted(_recipe); }

    const models::RecipeModel* _recipe = nullptr;
};

} // namespace tide
