/*
 * Draws recipes as cards and selects among them. DrawRecipes filters and sorts its own copy of the
 * list and makes a card for each recipe left. No list of cards is kept: the other operations
 * search the container's nodes for them. Selecting clicks the card, so it sends the same events as
 * a tap.
 */
#include "game/ui/windows/craft/CraftItemsView.h"

#include "engine/inject/Container.h"
#include "game/core/scene/ObjectId.h"
#include "game/core/utilities/TransformExtensions.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/raft/production/ProductionController.h"
#include "game/raft/production/ResearchFacade.h"
#include "game/ui/badges/CraftNotificators.h"
#include "game/ui/controls/SelectableItemBeh.h"

#include <algorithm>

namespace tide {

void CraftItemsView::DrawRecipes(Recipes recipes, SceneNode* container) {
    // Recipes without a product must go, as CreateItemBeh reads the product's asset name
    // unconditionally.
    std::erase_if(recipes, [this](const auto* recipe) {
        return !recipe->item || !_researchFacade->IsLinkedResearchModelVisible(recipe);
    });
    // Stable, so the given order survives within both groups: with B and C available, the list A,
    // B, C, D becomes B, C, A, D.
    std::ranges::stable_partition(
        recipes, [this](const auto* recipe) { return _productionController->IsRecipeAvailable(recipe); });
    TransformExtensions::Fill(
        OrOwn(container), recipes, [this](const auto* recipe) -> auto& { return CreateItemBeh(recipe); });
}

void CraftItemsView::SelectMarkedOrFirstItem() {
    const auto badges = itemsContainer->GetComponentsInChildren<ButtonNotificatorBase>();
    const auto marked = std::ranges::find_if(badges, &ButtonNotificatorBase::IsNotificatorOn);
    // Only the place to search differs: the node of the first badge that is on, or else the whole
    // container. The first selectable item found there is clicked, and an empty list selects
    // nothing.
    const SceneNode& place = marked != badges.end() ? (*marked)->GetNode() : *itemsContainer;
    if (auto* item = place.GetComponentInChildren<SelectableItemBeh>()) {
        item->OnClick();
    }
}

void CraftItemsView::SelectRecipe(const models::RecipeModel* recipe) {
    for (CraftItemBeh* view : itemsContainer->GetComponentsInChildren<CraftItemBeh>()) {
        if (view->Compare(recipe)) {
            view->OnClick();
            return;
        }
    }
}

void CraftItemsView::Hide(SceneNode* container) {
    TransformExtensions::RemoveChildren(OrOwn(container));
}

void CraftItemsView::LockSlots(bool lockSlots, SceneNode* container) {
    for (CraftItemBeh* view : OrOwn(container).GetComponentsInChildren<CraftItemBeh>()) {
        view->SetInteractable(!lockSlots);
    }
}

void CraftItemsView::Deselect(SceneNode* container) {
    for (CraftItemBeh* view : OrOwn(container).GetComponentsInChildren<CraftItemBeh>()) {
        view->Deselect();
    }
}

void CraftItemsView::Construct(Container& container) {
    _factory = container.Resolve<CraftItemBeh::Factory>();
    _productionController = container.Resolve<ProductionController>();
    _researchFacade = container.Resolve<ResearchFacade>();
}

SceneNode& CraftItemsView::OrOwn(SceneNode* container) const {
    return container ? *container : *itemsContainer;
}

CraftItemBeh& CraftItemsView::CreateItemBeh(const models::RecipeModel* recipe) {
    CraftItemBeh& view = _factory->Create(recipe);
    // A product with the asset name Axe gives Slot_Axe. The id is set on every card, the node's
    // name only on request.
    const std::string name = "Slot_" + recipe->item->assetName;
    if (namesCardsForTheirProducts) {
        view.GetNode().SetName(name);
    }
    view.GetNode().GetOrAddComponent<ObjectId>().SetId(name);
    return view;
}

} // namespace tide
