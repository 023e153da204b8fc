#pragma once

#include "game/ui/windows/craft/CraftItemBeh.h"

#include <vector>

namespace tide {

class ResearchFacade;

/// A list of recipes. Where an operation takes a container, null means `itemsContainer`.
class CraftItemsView final : public Component {
public:
    using Recipes = std::vector<const models::RecipeModel*>;

    Link<SceneNode> itemsContainer{this, "itemsContainer"};
    /// Names each recipe's card for its product, as the Crafting window does, so that a hint may come at a
    /// tap on one recipe.
    bool namesCardsForTheirProducts = false;

    /// Lists those that the player may know of, the available ones first.
    void DrawRecipes(Recipes recipes, SceneNode* container = nullptr);
    /// Selects the first recipe that has its badge on, or else the first.
    void SelectMarkedOrFirstItem();
    /// Keeps the selection when the recipe is not listed.
    void SelectRecipe(const models::RecipeModel* recipe);
    void Hide(SceneNode* container = nullptr);
    void LockSlots(bool lockSlots, SceneNode* container = nullptr);
    /// Draws every recipe as not chosen, for a page that shows no recipe.
    void Deselect(SceneNode* container = nullptr);

private:
    void Construct(Container& container) override;

    [[nodiscard]] SceneNode& OrOwn(SceneNode* container) const;
    CraftItemBeh& CreateItemBeh(const models::RecipeModel* recipe);

    Ref<CraftItemBeh::Factory> _factory;
    Ref<ProductionController> _productionController;
    Ref<ResearchFacade> _researchFacade;
};

} // namespace tide
