/*
 * Switches between two exclusive states: the workbench container with the selected recipe, and the
 * storage pages. A selected recipe leads back to the first state, fills the description, and then
 * shows either the craft panel or the locked panel. The craft panel's inventory event leads to the
 * storage pages. The product of the last recipe shown is kept for the shop button.
 */
#include "game/ui/windows/workbench/WorkBenchView.h"

#include "engine/canvas/Image.h"
#include "engine/inject/Container.h"
#include "game/core/events/UiEvents.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/raft/production/ProductionController.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/windows/craft/LockedRecipePanels.h"
#include "game/ui/windows/items/description/ItemDescriptionView.h"
#include "game/ui/windows/shop/WinShop.h"
#include "game/ui/windows/workbench/WorkbenchCraftProcessView.h"
#include "game/ui/windows/workbench/WorkstationStorageView.h"

namespace tide {

// The storage pages are closed as well, so the next Show starts from the recipe and not from where
// the player left off.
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

// Without item info the description keeps what it showed before.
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
    // The shop is offered only when the recipe is available and some shop category sells its
    // product, so OpenShop has a product to pass on.
    shopButton->GetNode().SetActive(isAvailable && WinShop::FindCategorySelling(_product));
    if (isAvailable) {
        lockedRecipeInfo->Hide();
        // The construction comes from SetConstruction, which must have run before a recipe is
        // shown.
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
