#pragma once

#include "engine/inject/Context.h"
#include "game/data/models/items/ItemEnums.h"
#include "game/ui/WinBase.h"
#include "game/ui/windows/craft/CraftCategoryButton.h"
#include "game/ui/windows/items/RecipeItemBeh.h"

#include <vector>

namespace tide {

class CraftItemsView;
class GameProfile;
class GameRaft;
class ILocalizationManager;
class IslandsController;
class LockedByLevelInfo;
class LockedRecipeInfo;
class MyButton;
class Text;
class UseController;
struct ItemSelectedArgs;

/// Where the player crafts by hand and starts to build. Its set-up is a recipe, the `ItemType` of a tool, or
/// nothing.
class WinCraft final : public WinBase {
public:
    Link<SceneNode> categoriesContainer{this, "categoriesContainer"};
    Link<SceneNode> ingredientsContainer{this, "ingredientsContainer"};
    Link<Text> categoryTitle{this, "categoryTitle"};
    Link<MyButton> craftButton{this, "craftButton"};
    Link<Text> craftButtonText{this, "craftButtonText"};

    bool ShowWindow(const Value& setup) override;
    void HideWindow() override;

private:
    using Recipe = const models::RecipeModel*;

    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    void AddCategories();
    CraftCategoryButton& FactoryWrapper(const models::StoreCategory* category);
    /// False when no tab holds the recipe.
    bool ShowRecipe(Recipe recipe);
    [[nodiscard]] Recipe FindToolRecipe(ItemType tool) const;
    void ShowDefaultCategory();
    void OnCategoryButtonClicked(CraftCategoryButton& tab);

    void OnItemSelected(const Value& sender, const ItemSelectedArgs& args);
    void ItemSelected(Recipe recipe);
    void ShowRequiredItems(Recipe recipe);
    void UpdateCraftButton(Recipe recipe);
    /// Pale while the recipe cannot be paid for; a tap still says what is short.
    void PaleCraftButtonWhileShort(Recipe recipe);
    void OnInventoryChanged();
    void ShowInfoTab(Recipe recipe);
    void ListenCraftButton(Recipe recipe);
    [[nodiscard]] bool IsItemAvailable(Recipe recipe) const;
    void OnCraft(Recipe recipe);

    std::vector<Ref<CraftCategoryButton>> _categories; ///< The tabs shown now, in order.
    Recipe _shownRecipe = nullptr;
    Ref<UseController> _useController;
    Ref<ILocalizationManager> _localizer;
    Ref<CraftCategoryButton::Factory> _categoryFactory;
    Ref<IslandsController> _islandsController;
    Ref<RecipeItemBase::Factory> _ingredientFactory;
    Ref<GameRaft> _gameRaft;
    Ref<GameProfile> _gameProfile;
    Ref<CraftItemsView> _itemsView;
    Ref<LockedRecipeInfo> _lockedRecipeInfo;
    Ref<LockedByLevelInfo> _lockedByLevelInfo;
};

/// Binds the pools of the craft window's recipes, ingredients and tabs.
class CraftWndInstaller final : public Installer {
public:
    Link<Template> craftItemTemplate{this, "craftItemTemplate"};
    Link<Template> recipeItemTemplate{this, "recipeItemTemplate"};
    Link<Template> categoryTemplate{this, "categoryTemplate"};
    int craftItemsPoolSize = 10;
    int recipeItemsPoolSize = 3;

    void Install(Container& container) override;
};

} // namespace tide
