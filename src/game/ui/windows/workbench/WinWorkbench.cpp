/*
 * Runs the window of one workstation and switches it between the selected recipe with its queue
 * and the upgrade page. The set-up is resolved to a construction, RefreshWindow follows its events
 * and draws its recipes by grade, and ShowUpgradeView decides which side is seen. Item selections
 * arrive through a global event, and a finished upgrade brings a successor construction and a full
 * refresh. Follow sets _construction, which is null again once the window is disabled, so the
 * drawing methods need Follow to have run first.
 */
#include "game/ui/windows/workbench/WinWorkbench.h"

#include "engine/canvas/CanvasGroup.h"

#include "engine/canvas/Text.h"
#include "engine/inject/Container.h"
#include "engine/scene/Template.h"
#include "game/core/events/UiEvents.h"
#include "game/core/utilities/TransformExtensions.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/rules/production/ConstructionUpgradeExtension.h"
#include "game/raft/GameRaft.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/windows/craft/CraftItemBeh.h"
#include "game/ui/windows/craft/CraftItemsView.h"
#include "game/ui/windows/items/RecipeItemBeh.h"
#include "game/ui/windows/upgrade/ConstructionUpgradeHeader.h"
#include "game/ui/windows/upgrade/ConstructionUpgradeView.h"
#include "game/ui/windows/workbench/WorkBenchView.h"
#include "game/ui/windows/workbench/WorkbenchItemsDivider.h"

namespace tide {

// The set-up is resolved before the base class shows anything, so one that leads to no
// construction returns false without the base being called.
bool WinWorkbench::ShowWindow(const Value& setup) {
    Construction construction = GetData(setup);
    if (!construction || !WinBase::ShowWindow(setup)) {
        return false;
    }
    // The recipe is null when the set-up is a construction or empty; the list then selects its
    // marked or first item, unless an upgrade takes the window.
    RefreshWindow(std::move(construction), setup.As<const models::RecipeModel>());
    return true;
}

void WinWorkbench::HideWindow() {
    RemoveRecipes();
    workbenchView->Hide();
    WinBase::HideWindow();
}

void WinWorkbench::Construct(Container& container) {
    _gameRaft = container.Resolve<GameRaft>();
}

void WinWorkbench::OnCreate() {
    upgradeHeader->ButtonClicked.Add({this, [this] { ShowUpgradeView(true); }});
    closeUpgradeViewButton->onClick.Add({this, [this] { ShowWorkbenchView(nullptr); }});
    upgradeView->UpgradeReadyToFinish.Add(
        {upgradeHeader.Get(), &ConstructionUpgradeHeader::OnUpgradeReadyToFinish});
}

void WinWorkbench::OnEnable() {
    GlobalEvents::Ui().ItemSelected.Add({this, &WinWorkbench::OnItemSelected});
}

// Following nothing unsubscribes from the construction and lets go of it, so an upgrade that
// finishes while the window is disabled does not redraw it.
void WinWorkbench::OnDisable() {
    GlobalEvents::Ui().ItemSelected.Remove({this, &WinWorkbench::OnItemSelected});
    Follow(nullptr);
}

WinWorkbench::Construction WinWorkbench::GetData(const Value& setup) const {
    if (auto* construction = setup.As<GameConstruction>()) {
        return construction->shared_from_this();
    }
    if (const auto* recipe = setup.As<const models::RecipeModel>()) {
        return _gameRaft->GetGameConstruction(recipe->construction.Get());
    }
    // Only an empty set-up falls back to the first station. A filled one that is neither a
    // construction nor a recipe gives null, and ShowWindow refuses it.
    return setup.IsEmpty() ? _gameRaft->GetFirstGameConstructionWithProductionAction() : nullptr;
}

// The steps build on each other: the later ones read _construction, the workbench view needs its
// station before a selected recipe is shown there, and the recipes must be drawn before one can be
// selected.
void WinWorkbench::RefreshWindow(Construction construction, const models::RecipeModel* recipe) {
    Follow(std::move(construction));
    nameText->SetText(_construction->GetModel()->name.GetValue());
    workbenchView->SetConstruction(_construction);
    DrawRecipes();
    if (IsUpgrading()) {
        ShowUpgradeView(true);
    } else {
        ShowWorkbenchView(recipe);
    }
}

// The handlers move with the pointer: they leave the old construction before it is released and
// then join the new one, so a replaced station can no longer refresh the window. Null only
// detaches.
void WinWorkbench::Follow(Construction construction) {
    if (_construction) {
        _construction->ConstructionUpgradeStarted.Remove({this, &WinWorkbench::OnUpgradeStarted});
        _construction->ConstructionUpgradeFinished.Remove({this, &WinWorkbench::OnUpgradeFinished});
    }
    _construction = std::move(construction);
    if (_construction) {
        _construction->ConstructionUpgradeStarted.Add({this, &WinWorkbench::OnUpgradeStarted});
        _construction->ConstructionUpgradeFinished.Add({this, &WinWorkbench::OnUpgradeFinished});
    }
}

void WinWorkbench::DrawRecipes() {
    RemoveRecipes();
    SceneNode* list = recipeList->itemsContainer.Get();
    for (const auto* grade : DataEditor::GetAllConstructionGrades(_construction->GetModel())) {
        // A grade without recipes gets neither divider nor group. For a station of level 2, the
        // recipes of grades 1 and 2 are drawn normally and those of grade 3 are greyed, as 3 > 2.
        if (const auto& recipes = DataEditor::GetRecipeForWorkstation(grade); !recipes.empty()) {
            // A grade above the station's is drawn grey under a padlock, as a recipe still to be learned is.
            const bool isOutOfReach = grade->level > _construction->GetModel()->level;
            auto& divider =
                *dividerTemplate->Instantiate({.parent = list}).GetComponent<WorkbenchItemsDivider>();
            divider.Init(grade->level);
            divider.ShowOutOfReach(isOutOfReach);
            SceneNode& group = groupTemplate->Instantiate({.parent = list});
            if (auto* veil = group.GetComponent<CanvasGroup>()) {
                veil->greyscale = isOutOfReach;
            }
            recipeList->DrawRecipes(recipes, &group);
        }
    }
}

/// The recipe views go back to their pool before the groups that hold them are destroyed.
void WinWorkbench::RemoveRecipes() {
    for (CraftItemBeh* view : recipeList->itemsContainer->GetComponentsInChildren<CraftItemBeh>()) {
        view->Dispose();
    }
    recipeList->Hide();
}

// The upgrade page is closed first, which also unlocks the slots, and only then is a recipe
// selected.
void WinWorkbench::ShowWorkbenchView(const models::RecipeModel* recipe) {
    ShowUpgradeView(false);
    if (recipe) {
        recipeList->SelectRecipe(recipe);
    } else {
        recipeList->SelectMarkedOrFirstItem();
    }
}

void WinWorkbench::ShowUpgradeView(bool show) {
    // With show true and an upgrade under way, the slots are locked and the close button is
    // hidden; with show true and none, the slots are free and the button is shown. With show
    // false, the slots are free and the button is hidden.
    recipeList->LockSlots(show && IsUpgrading());
    // While an upgrade runs or waits to be finished, the page is all that the station has to show.
    closeUpgradeViewButton->GetNode().SetActive(show && !IsUpgrading());
    if (show) {
        // The page is the station's own: no recipe stays drawn as chosen, and a tap on any brings it back.
        recipeList->Deselect();
        workbenchView->Hide();
        upgradeView->Show(_construction);
    } else {
        upgradeView->Hide();
        workbenchView->Show();
    }
    upgradeHeader->Show(_construction, show);
}

// A finished upgrade still waiting to be collected counts too, so the window stays on the upgrade
// page until then. _construction must not be null here.
bool WinWorkbench::IsUpgrading() const {
    return ConstructionUpgradeExtension::IsUpgradeInProgress(*_construction) ||
           ConstructionUpgradeExtension::HasFinishedUpgrade(*_construction);
}

// The event is global and can come while no construction is followed, hence the null test before
// IsUpgrading dereferences it. During an upgrade a selection is ignored, as it would close the
// page.
void WinWorkbench::OnItemSelected(const Value& /*sender*/, const ItemSelectedArgs& args) {
    if (_construction && !IsUpgrading()) {
        workbenchView->ItemSelected(args);
        ShowUpgradeView(false);
    }
}

// Sets the same lock and hidden button that ShowUpgradeView(true) would set for a running upgrade,
// without showing the page again.
void WinWorkbench::OnUpgradeStarted() {
    recipeList->LockSlots(true);
    closeUpgradeViewButton->GetNode().SetActive(false);
}

void WorkbenchWindowInstaller::Install(Container& container) {
    container.Bind<CraftItemBeh::Factory>(PoolSettings{craftItemTemplate.Get(), craftItemsPoolSize});
    container.Bind<RecipeItemBase::Factory>(PoolSettings{recipeItemTemplate.Get(), recipeItemsPoolSize});
}

} // namespace tide
