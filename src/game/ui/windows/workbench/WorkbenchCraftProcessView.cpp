/*
 * Shows one recipe for one station, with its ingredients, its Craft button or the reason there is
 * none, and the station's queue and finished products. Show stores the pair and draws everything;
 * production events then call Refresh while the view is enabled, and the slots and buttons report
 * their own changes through StatusChanged. A tap on Craft goes to the production controller, whose
 * status decides whether the button is redrawn and the start announced.
 */
#include "game/ui/windows/workbench/WorkbenchCraftProcessView.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/inject/Container.h"
#include "engine/text/FormatText.h"
#include "game/core/ErrorsHandler.h"
#include "game/core/events/ProductionEvents.h"
#include "game/core/utilities/TimeFormatter.h"
#include "game/core/utilities/TransformExtensions.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/raft/GameConstruction.h"
#include "game/raft/production/ProductionController.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/localization/ILocalizationManager.h"
#include "game/ui/windows/workbench/WorkbenchItemsDivider.h"
#include "game/ui/windows/workbench/WorkstationCraftedItemSlot.h"
#include "game/ui/windows/workbench/WorkstationCraftingPrecessesItemSlot.h"

namespace tide {

void WorkbenchCraftProcessView::Show(std::shared_ptr<GameConstruction> construction,
                                     const models::RecipeModel& recipe) {
    // Both members are set before Refresh, which reads them. The recipe is kept as a bare pointer,
    // so the model must outlive its time on show.
    _construction = std::move(construction);
    _recipe = &recipe;
    productionTimeText->SetText(_localizer->GetText("UI/PRODUCTION_TIME_PER_ITEM") + ": " +
                                TimeFormatter::GetTimeString(recipe.duration));
    TransformExtensions::Fill(*ingredientsContainer, recipe.ingredients,
                              [this](const auto& part) { return &_ingredientFactory->Create(part); });
    Refresh();
    GetNode().SetActive(true);
}

void WorkbenchCraftProcessView::Construct(Container& container) {
    _production = container.Resolve<ProductionController>();
    _ingredientFactory = container.Resolve<RecipeItemBase::Factory>();
    _localizer = container.Resolve<ILocalizationManager>();

    craftButton->onClick.Add({this, &WorkbenchCraftProcessView::Craft});
    // The three parts share one handler, so a claim or a use in one of them redraws the queue, the
    // products and the tip together.
    for (Event<>* changed :
         {&queueSlot->StatusChanged, &completedSlot->StatusChanged, &buttons->StatusChanged}) {
        changed->Add({this, &WorkbenchCraftProcessView::UpdateCraftProcessView});
    }
    buttons->InventoryClicked.Add(
        {this, [this](const auto& workstation) { InventoryClicked.Invoke(workstation); }});
}

// Events missed while the view is disabled do no harm to the next Show, which refreshes by itself.
void WorkbenchCraftProcessView::OnEnable() {
    ProductionEvents& events = GlobalEvents::Production();
    events.ProductionProcessAdded.Add({this, &WorkbenchCraftProcessView::Refresh});
    events.ReadyToClaim.Add({this, &WorkbenchCraftProcessView::Refresh});
    events.NewItemCrafted.Add({this, &WorkbenchCraftProcessView::Refresh});
}

void WorkbenchCraftProcessView::OnDisable() {
    ProductionEvents& events = GlobalEvents::Production();
    events.ProductionProcessAdded.Remove({this, &WorkbenchCraftProcessView::Refresh});
    events.ReadyToClaim.Remove({this, &WorkbenchCraftProcessView::Refresh});
    events.NewItemCrafted.Remove({this, &WorkbenchCraftProcessView::Refresh});
}

void WorkbenchCraftProcessView::Refresh() {
    // The view can be enabled, and so hear events, before the first Show has given it a station
    // and a recipe.
    if (_construction) {
        UpdateCraftButton();
        UpdateCraftProcessView();
    }
}

// Exactly one of the button and the notice is visible. A missing grade comes first and shows the
// required level, whatever the status; then come the reasons for no room. Any other refusal leaves
// the button visible but not interactable.
void WorkbenchCraftProcessView::UpdateCraftButton() {
    const bool hasGrade = ProductionController::HasRequiredConstructionLevel(_recipe, *_construction);
    const ProductionStatus status = _production->CheckCraft(_recipe, _construction.get());
    // What another recipe made or is making leaves no room for this one until it is taken out, nor does a
    // queue of this one that fills the station: said in words, as a pale button beside a price that is all
    // there tells nothing. A station being upgraded says so on its own page.
    const bool isHeldByAnother = hasGrade && status == ProductionStatus::AllCraftPointsAreUsed;
    // A start time of 0 means that no upgrade is running. With one running, busy slots do not
    // count as a full queue, and the button stays visible but pale.
    const bool isFull =
        hasGrade && status == ProductionStatus::AllSlotsAreBusy && _construction->GetUpgradeStartTime() == 0;
    craftButtonRoot->SetActive(hasGrade && !isHeldByAnother && !isFull);
    requiredLevelNotice->SetActive(!hasGrade || isHeldByAnother || isFull);
    if (!hasGrade) {
        ShowRequiredLevel();
        return;
    }
    if (isHeldByAnother || isFull) {
        ShowWhyNoRoom(isFull ? "WORKBENCH_FULL" : "WORKBENCH_HELD");
        return;
    }
    // Lit only for a craft that a tap would queue.
    const bool canCraft = status == ProductionStatus::Started;
    craftButton->SetInteractable(canCraft);
    // The gauge shows what is left, not what is used: a progress of 0.25 fills it to 0.75. When
    // the craft cannot start, it is empty.
    craftPointsGauge->SetFillAmount(canCraft ? 1 - _production->CraftPointsProgress(_recipe, *_construction)
                                             : 0);
}

void WorkbenchCraftProcessView::ShowWhyNoRoom(const std::string& reason) {
    requiredLevelText->SetText(_localizer->GetText(reason));
    // Clears the stars that ShowRequiredLevel may have drawn in the same notice, since these
    // reasons have nothing to do with a grade.
    requiredLevelStars->Init(0);
}

void WorkbenchCraftProcessView::ShowRequiredLevel() {
    requiredLevelText->SetText(
        FormatText("{0}\n{1}", _localizer->GetText("REQUIRED"), _construction->GetModel()->name.GetValue()));
    // A recipe without a construction gives no level to show, so the row of stars is left empty.
    requiredLevelStars->Init(_recipe->construction ? _recipe->construction->level : 0);
}

// The workstation can be null; both slots are still initialised with it, so the completed slot
// empties itself, and the tip stays hidden. Otherwise the tip needs both no crafting process and
// nothing to claim. Initialising the completed slot raises SlotInitialized and not StatusChanged,
// so it does not call back into this method.
void WorkbenchCraftProcessView::UpdateCraftProcessView() {
    const auto workstation = _production->GetWorkstation(*_construction);
    queueSlot->Init(workstation);
    completedSlot->Init(workstation);
    craftingTip->SetActive(workstation &&
                           WorkstationExtension::GetCraftingProcessesAmount(*workstation) <= 0 &&
                           !WorkstationCraftedItemSlot::HasActiveButtons(*workstation));
}

// The controller checks the craft again at the tap, and its status is passed to the log whatever
// it is. A refused craft stops there: the button is not redrawn and ItemCraftStarted is not
// raised.
void WorkbenchCraftProcessView::Craft() {
    const ProductionStatus status = _production->CraftRecipe(_recipe, _construction.get());
    ErrorsHandler::LogError(this, status);
    if (status == ProductionStatus::Completed || status == ProductionStatus::Started) {
        UpdateCraftButton();
        GlobalEvents::Production().ItemCraftStarted.Invoke(_recipe);
    }
}

} // namespace tide
