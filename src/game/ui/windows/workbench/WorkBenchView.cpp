#include "game/ui/windows/workbench/WorkBenchView.h"

#include "engine/canvas/Image.h"
#include "engine/inject/Container.h"
#include "game/core/events/UiEvents.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/models/store/StoreItem.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/raft/production/ProductionController.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/windows/craft/LockedRecipePanels.h"
#include "game/ui/windows/items/description/ItemDescriptionView.h"
#include "game/ui/windows/workbench/WorkbenchCraftProcessView.h"
#include "game/ui/windows/workbench/WorkstationStorageView.h"

#include <algorithm>

namespace tide {

namespace {

bool Sells(const models::StoreCategory* category, const models::ItemModel* item) {
    const auto* lots = DataEditor::GetStoreItemsPerCategory(category);
    return category->type == ItemCategoryType::Store && lots &&
           std::ranges::any_of(*lots, [item](const models::StoreItem* lot) {
               return ItemModelExtension::FindItemInIngredients(item, lot->items) != nullptr;
           });
}

bool IsInShop(const models::ItemModel* item) {
    return std::ranges::any_of(DataEditor::GetSortedListOfStoreCategories(),
                               [item](const auto* category) { return Sells(category, item); });
}

} // namespace

void WorkBenchView::Hide() {
    GetNode().SetActive(false);
    EnterWorkstationState();
}

/// Anything but a recipe is an item on the storage pages, which stay as they are.
void WorkBenchView::ItemSelected(const ItemSelectedArgs& args) {
    if (const auto* recipe = args.data.As<const models::RecipeModel>()) {
        EnterWorkstationState();
        Describe(args);
        ShowRecipe(*recipe);
    }
}

void WorkBenchView::Construct(Container& container) {
    _production = container.Resolve<ProductionController>();
    craftProcessView->InventoryClicked.Add({this, &WorkBenchView::EnterStorageState});
    shopButton->onClick.Add({this, &WorkBenchView::OpenShop});
}

void WorkBenchView::EnterWorkstationState() {
    storageView->Hide();
    workbenchContainer->SetActive(true);
}

void WorkBenchView::EnterStorageState(const std::shared_ptr<records::Workstation>& workstation) {
    workbenchContainer->SetActive(false);
    storageView->Show(workstation);
}

void WorkBenchView::Describe(const ItemSelectedArgs& args) {
    if (const IItemInfo* info = args.itemInfo) {
        description->Init(args.image.Get(), info->GetIconName(), info->GetName(), info->GetDescription(),
                          info->GetAmount(), info->GetChangeStatuses());
        description->ApplyItemInfo(info);
    }
}

void WorkBenchView::ShowRecipe(const models::RecipeModel& recipe) {
    const bool isAvailable = _production->IsRecipeAvailable(&recipe);
    _product = recipe.item.Get();
    shopButton->GetNode().SetActive(isAvailable && IsInShop(_product));
    if (isAvailable) {
        lockedRecipeInfo->Hide();
        craftProcessView->Show(_construction, recipe);
    } else {
        craftProcessView->Hide();
        lockedRecipeInfo->Show(&recipe);
    }
}

void WorkBenchView::OpenShop() {
    GlobalEvents::Ui().OpenWindow.Invoke(WindowType::Shop, _product);
}

} // namespace tide
