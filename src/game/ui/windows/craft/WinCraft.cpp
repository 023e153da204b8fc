/*
 * Runs the crafting window: tabs, the recipes of the chosen tab, and the details of the chosen
 * recipe with its craft button. ShowWindow builds the tabs and selects one, whose event draws its
 * recipes and selects a card. The card answers with the global ItemSelected event, and from there
 * ItemSelected fills in the details. The recipe on show is remembered, so that later inventory
 * changes can restyle the button.
 */
#include "game/ui/windows/craft/WinCraft.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/inject/Container.h"
#include "game/core/ErrorsHandler.h"
#include "game/core/InventoryError.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/core/scene/ObjectId.h"
#include "game/core/utilities/TransformExtensions.h"
#include "game/data/GameProfile.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/models/store/StoreItem.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/raft/GameRaft.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/raft/inventory/UseController.h"
#include "game/ui/badges/CraftNotificators.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/hud/feeds/LootViewManagerBeh.h"
#include "game/ui/localization/ILocalizationManager.h"
#include "game/ui/windows/craft/CraftItemsView.h"
#include "game/ui/windows/craft/LockedRecipePanels.h"
#include "game/world/travel/IslandsController.h"

#include <algorithm>

namespace tide {

namespace {

constexpr int CATEGORIES_POOL_SIZE = 2;

// A tab without a badge counts as not marked.
bool IsMarked(const Ref<CraftCategoryButton>& tab) {
    const auto* badge = tab->GetComponent<ButtonNotificatorBase>();
    return badge && badge->IsNotificatorOn();
}

} // namespace

bool WinCraft::ShowWindow(const Value& setup) {
    if (!WinBase::ShowWindow(setup)) {
        return false;
    }
    // The tabs must exist first, as FindToolRecipe and ShowRecipe both search them.
    AddCategories();
    const std::optional<ItemType> tool = setup.AsCopy<ItemType>();
    // The set-up may be a tool type or a recipe. Anything else, or a tool without an available
    // recipe, gives null, which ShowRecipe refuses, so the default tab comes up.
    if (!ShowRecipe(tool ? FindToolRecipe(*tool) : setup.As<const models::RecipeModel>())) {
        ShowDefaultCategory();
    }
    return true;
}

void WinCraft::HideWindow() {
    for (const Ref<CraftCategoryButton>& tab : std::exchange(_categories, {})) {
        tab->ButtonClickedEvent.Remove({this, &WinCraft::OnCategoryButtonClicked});
    }
    TransformExtensions::RemoveChildren(*ingredientsContainer);
    // From here on OnInventoryChanged has no recipe to restyle the button for.
    _shownRecipe = nullptr;
    _itemsView->Hide();
    WinBase::HideWindow();
}

void WinCraft::Construct(Container& container) {
    _useController = container.Resolve<UseController>();
    _localizer = container.Resolve<ILocalizationManager>();
    _categoryFactory = container.Resolve<CraftCategoryButton::Factory>();
    _islandsController = container.Resolve<IslandsController>();
    _ingredientFactory = container.Resolve<RecipeItemBase::Factory>();
    _gameRaft = container.Resolve<GameRaft>();
    _gameProfile = container.Resolve<GameProfile>();
    _itemsView = GetComponent<CraftItemsView>();
    // Both panels hide by switching off their own node, so a search of active nodes alone could
    // miss them.
    _lockedRecipeInfo = GetComponentInChildren<LockedRecipeInfo>(Search::IncludeInactive);
    _lockedByLevelInfo = GetComponentInChildren<LockedByLevelInfo>(Search::IncludeInactive);
}

void WinCraft::OnEnable() {
    GlobalEvents::Ui().ItemSelected.Add({this, &WinCraft::OnItemSelected});
    GlobalEvents::Inventory().ItemInSlotUpdated.Add({this, &WinCraft::OnInventoryChanged});
}

void WinCraft::OnDisable() {
    GlobalEvents::Ui().ItemSelected.Remove({this, &WinCraft::OnItemSelected});
    GlobalEvents::Inventory().ItemInSlotUpdated.Remove({this, &WinCraft::OnInventoryChanged});
}

void WinCraft::AddCategories() {
    auto categories = DataEditor::GetSortedListOfCraftCategories();
    if (_islandsController->IsOnIsland()) {
        std::erase_if(categories,
                      [](const auto* tab) { return !HasAnyFlag(tab->type, ItemCategoryType::Island); });
    }
    // Emptied before the fill, since FactoryWrapper appends each tab as it is made.
    _categories.clear();
    TransformExtensions::Fill(
        *categoriesContainer,
        categories, [this](const auto* category) -> auto& { return FactoryWrapper(category); });
}

CraftCategoryButton& WinCraft::FactoryWrapper(const models::StoreCategory* category) {
    CraftCategoryButton& tab = _categoryFactory->Create(category);
    // A pooled tab can be handed out again; a second copy of the handler would draw the list twice
    // for one tap.
    tab.ButtonClickedEvent.AddUnique({this, &WinCraft::OnCategoryButtonClicked});
    tab.GetNode().GetOrAddComponent<ObjectId>().SetId("Category_" + category->bexelId);
    _categories.emplace_back(tab);
    return tab;
}

bool WinCraft::ShowRecipe(Recipe recipe) {
    // A null recipe matches no tab, so the search runs to the end and the method returns false.
    const auto tab = std::ranges::find_if(_categories, [recipe](const auto& tab) {
        return recipe && tab->GetData() == recipe->category.Get();
    });
    if (tab == _categories.end()) {
        return false;
    }
    (*tab)->Select();
    // Has to follow the tab's selection, which draws the cards and selects one by default. If the
    // recipe was filtered out of the list, that default stays.
    _itemsView->SelectRecipe(recipe);
    return true;
}

WinCraft::Recipe WinCraft::FindToolRecipe(ItemType tool) const {
    // Goes through the tabs in their order and takes the first available recipe whose product is
    // such a tool.
    for (const Ref<CraftCategoryButton>& tab : _categories) {
        for (const Recipe recipe : tab->GetModels()) {
            if (IsItemAvailable(recipe) && ItemModelExtension::GetMiningType(recipe->item) == tool) {
                return recipe;
            }
        }
    }
    return nullptr;
}

void WinCraft::ShowDefaultCategory() {
    if (_categories.empty()) {
        return;
    }
    // The first tab with its badge on wins; with none marked it is the first tab.
    const auto marked = std::ranges::find_if(_categories, IsMarked);
    (marked != _categories.end() ? *marked : _categories.front())->Select();
}

void WinCraft::OnCategoryButtonClicked(CraftCategoryButton& tab) {
    categoryTitle->SetText(tab.GetName());
    _itemsView->DrawRecipes(tab.GetModels());
    _itemsView->SelectMarkedOrFirstItem();
}

void WinCraft::OnItemSelected(const Value&, const ItemSelectedArgs& args) {
    // The event is global and its data may be of another type, which is ignored.
    if (const Recipe recipe = args.data.As<const models::RecipeModel>()) {
        ItemSelected(recipe);
    }
}

void WinCraft::ItemSelected(Recipe recipe) {
    _shownRecipe = recipe;
    ShowRequiredItems(recipe);
    UpdateCraftButton(recipe);
    ShowInfoTab(recipe);
    // For a locked recipe UpdateCraftButton has already hidden the button, so its old handler and
    // text can stay.
    if (IsItemAvailable(recipe)) {
        ListenCraftButton(recipe);
        // Depends on the order of the enum: types up to and including WorkStation read as built,
        // those after it as crafted.
        craftButtonText->SetText(
            _localizer->GetText(recipe->type > RecipeType::WorkStation ? "CRAFT" : "BUILD"));
    }
}

void WinCraft::ShowRequiredItems(Recipe recipe) {
    TransformExtensions::Fill(
        *ingredientsContainer, recipe->ingredients, [this](const auto& needed) -> auto& {
            return _ingredientFactory->Create(needed);
        });
}

void WinCraft::UpdateCraftButton(Recipe recipe) {
    // Missing resources are left out on purpose of this test, as they only pale the button. At
    // level 4 with 5 required, the button is hidden even for an available recipe.
    const bool canCraft =
        IsItemAvailable(recipe) && _gameProfile->GetPlayerInfo().GetLevel() >= recipe->requiredLevel;
    craftButton->GetNode().SetActive(canCraft);
    craftButton->SetInteractable(canCraft);
    PaleCraftButtonWhileShort(recipe);
}

void WinCraft::PaleCraftButtonWhileShort(Recipe recipe) {
    // The button stays usable, to say what is short; only its look follows what the player holds.
    craftButton->GetNode().GetOrAddComponent<CanvasGroup>().greyscale =
        !_useController->IsResourcesEnough(recipe);
}

void WinCraft::OnInventoryChanged() {
    if (_shownRecipe) {
        PaleCraftButtonWhileShort(_shownRecipe);
    }
}

void WinCraft::ShowInfoTab(Recipe recipe) {
    // The two panels exclude each other: the level is mentioned only once the recipe itself is
    // available.
    if (IsItemAvailable(recipe)) {
        _lockedRecipeInfo->Hide();
        _lockedByLevelInfo->ShowIfRequired(recipe);
    } else {
        _lockedRecipeInfo->Show(recipe);
        _lockedByLevelInfo->Hide();
    }
}

void WinCraft::ListenCraftButton(Recipe recipe) {
    // Each selection replaces the handler; otherwise one tap would craft the recipes selected
    // before as well.
    craftButton->onClick.Clear();
    craftButton->onClick.Add({this, [this, recipe] { OnCraft(recipe); }});
}

bool WinCraft::IsItemAvailable(Recipe recipe) const {
    return recipe->available || _useController->IsRecipeAvailable(recipe);
}

void WinCraft::OnCraft(Recipe recipe) {
    // Checked at the tap, since the pale button can still be pressed.
    if (!_useController->IsResourcesEnough(recipe)) {
        ErrorsHandler::LogError(this, InventoryError::NotEnoughResources);
        return;
    }
    const auto* construction = dynamic_cast<const models::ConstructionModel*>(recipe->item.Get());
    // The limit applies to constructions alone, and a true result ends the attempt before
    // CraftItem is called.
    if (construction && ConstructionModelExtension::CheckForConstructionLimit(construction, *_gameRaft)) {
        return;
    }
    {
        // The inner braces end the life of toTell right after CraftItem, before the button is
        // updated.
        const PickUpsForTheFeed toTell;
        _useController->CraftItem(windowType, recipe);
    }
    // Crafting can change what the player holds and whether the recipe is available, so the button
    // is judged again.
    UpdateCraftButton(recipe);
}

void CraftWndInstaller::Install(Container& container) {
    container.Bind<CraftItemBeh::Factory>(PoolSettings{craftItemTemplate.Get(), craftItemsPoolSize});
    container.Bind<RecipeItemBase::Factory>(PoolSettings{recipeItemTemplate.Get(), recipeItemsPoolSize});
    container.Bind<CraftCategoryButton::Factory>(PoolSettings{categoryTemplate.Get(), CATEGORIES_POOL_SIZE});
}

} // namespace tide
