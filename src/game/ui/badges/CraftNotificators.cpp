/*
 * Decides whether a craft badge shows by testing recipes against the active quests, the production
 * rules, what the player has already and the resources at hand. A button passes when one of its
 * tracked recipes does; those come from the `CraftCategoryButton` on its node, or else from all
 * craft categories. A single item runs the same test on the recipe it was given. The badge is
 * worked out again on enabling, on each inventory slot update and when the category's data
 * changes.
 */
#include "game/ui/badges/CraftNotificators.h"

#include "engine/inject/Container.h"
#include "game/core/events/InventoryEvents.h"
#include "game/data/GameProfile.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/models/store/StoreItem.h"
#include "game/data/models/story/QuestModel.h"
#include "game/raft/GameRaft.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/raft/inventory/UseController.h"
#include "game/raft/production/ProductionController.h"
#include "game/ui/windows/craft/CraftCategoryButton.h"

#include <algorithm>

namespace tide {

namespace {

// Only tasks to collect or to build name an item. Other tasks give null, which matches nothing,
// since `IsCraftableAndWanted` rules out a recipe without an item before it asks.
const models::ItemModel* GetWantedItem(const models::QuestTask* task) {
    if (const auto* collect = dynamic_cast<const models::QuestTaskItem*>(task)) {
        return collect->item;
    }
    const auto* build = dynamic_cast<const models::QuestTaskConstruction*>(task);
    return build ? build->construction.Get() : nullptr;
}

std::vector<const models::RecipeModel*> ListCraftRecipes() {
    const auto categories = DataEditor::GetSortedListOfCraftCategories();
    auto recipes = DataEditor::GetRecipeModels();
    // A recipe whose category is not in the sorted craft list is dropped, so it cannot light the
    // badge.
    std::erase_if(recipes, [&categories](const models::RecipeModel* recipe) {
        return std::ranges::find(categories, recipe->category.Get()) == categories.end();
    });
    return recipes;
}

} // namespace

bool CraftButtonNotificator::ShouldNotify() const {
    return std::ranges::any_of(GetTrackedRecipes(),
                               [this](const auto* recipe) { return IsCraftableAndWanted(recipe); });
}

bool CraftButtonNotificator::IsCraftableAndWanted(const models::RecipeModel* recipe) const {
    // The quests come first, because they rule out nearly every recipe, and cheaply.
    return recipe->item && IsWanted(recipe->item) && _productionController->IsRecipeAvailable(recipe) &&
           !IsOwned(recipe->item) && _useController->IsResourcesEnough(recipe);
}

void CraftButtonNotificator::Construct(Container& container) {
    _gameRaft = container.Resolve<GameRaft>();
    _inventoryController = container.Resolve<InventoryController>();
    _productionController = container.Resolve<ProductionController>();
    _useController = container.Resolve<UseController>();
    _gameProfile = container.Resolve<GameProfile>();
    _categoryButton = GetComponent<CraftCategoryButton>();
}

void CraftButtonNotificator::OnEnable() {
    GlobalEvents::Inventory().ItemInSlotUpdated.Add({this, &CraftButtonNotificator::UpdateNotificator});
    if (_categoryButton) {
        _categoryButton->CategoryDataUpdated.Add({this, &CraftButtonNotificator::UpdateNotificator});
    }
    UpdateNotificator();
}

void CraftButtonNotificator::OnDisable() {
    GlobalEvents::Inventory().ItemInSlotUpdated.Remove({this, &CraftButtonNotificator::UpdateNotificator});
    if (_categoryButton) {
        _categoryButton->CategoryDataUpdated.Remove({this, &CraftButtonNotificator::UpdateNotificator});
    }
}

const CraftButtonNotificator::Recipes& CraftButtonNotificator::GetTrackedRecipes() const {
    if (_categoryButton) {
        return _categoryButton->GetModels();
    }
    // Filled once and kept, so later refreshes skip the filtering; an empty list is built again on
    // the next call.
    if (_recipes.empty()) {
        _recipes = ListCraftRecipes();
    }
    return _recipes;
}

// A construction counts as owned once the raft has it, and any item, constructions included, while
// it is in the inventory or equipped. So the mark goes out once the wanted thing is made, even if
// the quest is still active.
bool CraftButtonNotificator::IsOwned(const models::ItemModel* item) const {
    const auto* construction = dynamic_cast<const models::ConstructionModel*>(item);
    return (construction && _gameRaft->HasConstruction(construction)) ||
           _inventoryController->Contains(item) || _inventoryController->IsEquippedSlot(item);
}

bool CraftButtonNotificator::IsWanted(const models::ItemModel* item) const {
    return _gameProfile->GetQuestsInfo().GetActiveQuests().Any([item](const records::QuestData& quest) {
        return quest.GetTasks().Any(
            [item](const records::TaskData& task) { return GetWantedItem(task.GetTask()) == item; });
    });
}

void CraftItemNotificator::SetData(const Value& data) {
    // While this is null the badge stays off, as the override of `ShouldNotify` checks it first.
    _recipe = data.As<const models::RecipeModel>();
    UpdateNotificator();
}

} // namespace tide
