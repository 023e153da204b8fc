/*
 * Draws a workstation's craft queue and keeps it moving. Init chooses between the empty look and
 * the queue look, and the latter starts an updater whose Tick refreshes the workstation's record,
 * redraws the time left and raises StatusChanged once no crafts remain. The caption of the skip
 * button and the price last written into it (shownPrice) change together, so that a press can be
 * checked against what the player was shown. Tick and SpeedUp dereference the workstation, so they
 * rely on an Init that was given one.
 */
#include "game/ui/windows/workbench/WorkstationCraftingPrecessesItemSlot.h"

#include "engine/assets/Sprite.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/inject/Container.h"
#include "engine/text/FormatText.h"
#include "game/core/events/UiEvents.h"
#include "game/core/messages/ProductionMessages.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/core/utilities/TimeFormatter.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/records/ConstructionFeatures.h"
#include "game/data/rules/inventory/ItemInSlotExtension.h"
#include "game/raft/GameRaft.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/raft/production/ProductionController.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/localization/ILocalizationManager.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

using QueueSlot = WorkstationCraftingPrecessesItemSlot;

void QueueSlot::Init(std::shared_ptr<records::Workstation> workstation) {
    _workstation = std::move(workstation);
    // No real price is -1, so the caption is written afresh for the new workstation even if it
    // costs the same as the last one.
    shownPrice = -1;
    // Stopped before the choice below: the empty look starts no updater, and a tick left running
    // would dereference a workstation that may now be null.
    _updater->Stop();
    const int crafts = _workstation ? WorkstationExtension::GetCraftingProcessesAmount(*_workstation) : 0;
    if (crafts > 0) {
        ShowQueue(*WorkstationExtension::GetCraftingSlot(*_workstation), crafts);
    } else {
        ShowEmpty();
    }
}

void QueueSlot::Construct(Container& container) {
    _production = container.Resolve<ProductionController>();
    _gameRaft = container.Resolve<GameRaft>();
    _localizer = container.Resolve<ILocalizationManager>();
    _updater = container.ResolveShared<UpdateProcessHelper>();
    baseItem->BlockBgAutoUpdate(true);
    speedUpButton->onClick.Add({this, &QueueSlot::SpeedUp});
    WatchPresses(*speedUpButton);
}

void QueueSlot::ShowEmpty() {
    baseItem->SetDefaultBg();
    baseItem->SetImageAlpha(0);
    baseItem->SetText("");
    progress->SetFillAmount(0);
    timer->SetActive(false);
    speedUpButton->GetNode().SetActive(false);
}

void QueueSlot::ShowQueue(const records::WorkstationSlot& slot, int crafts) {
    baseItem->SetBg(hasProcessesBgSprite.Get());
    baseItem->SetImage(ItemInSlotExtension::GetIconName(slot.GetItemSlot().GetItemInSlot()));
    baseItem->SetImageAlpha(1);
    baseItem->SetText(std::to_string(crafts));
    // Drawn once by hand, so that the timer and bar are right before the first tick comes.
    ShowTimeLeft();
    _updater->Start({this, &QueueSlot::Tick}, ProcessFlag::UI);
}

// Does not stop the updater itself. That is left to the next Init, and until then each tick on an
// empty queue raises StatusChanged again.
void QueueSlot::Tick() {
    // Comes first, so that the time left and the count below are both read from the refreshed
    // record.
    WorkstationExtension::Refresh(*_workstation);
    ShowTimeLeft();
    if (WorkstationExtension::GetCraftingProcessesAmount(*_workstation) <= 0) {
        StatusChanged.Invoke();
    }
}

/// A finished craft stays in the queue while another kind of item waits to be taken; it has nothing to skip.
void QueueSlot::ShowTimeLeft() {
    const int seconds = WorkstationExtension::GetProductionTimeLeft(*_workstation, *_production);
    timer->SetActive(seconds > 0);
    speedUpButton->GetNode().SetActive(seconds > 0);
    if (seconds <= 0) {
        progress->SetFillAmount(0);
        return;
    }
    const auto crafting = WorkstationExtension::GetCraftingSlot(*_workstation);
    const models::RecipeModel* recipe = crafting ? crafting->GetRecipe() : nullptr;
    timerText->SetText(TimeFormatter::GetTimeLeftString(seconds, recipe ? recipe->duration : 0));
    progress->SetFillAmount(WorkstationExtension::GetProductionProgress(*_workstation, *_production));
    UpdateSpeedUpCaption();
}

// Null while the button is hidden, since no price is on display then.
const Text* QueueSlot::GetPriceText() const {
    return speedUpButton->GetNode().IsActiveInHierarchy() ? speedUpText.Get() : nullptr;
}

// Gives 0 both when a skip is free and when there is no craft to skip.
int QueueSlot::GetPrice() const {
    const auto slot = _workstation ? WorkstationExtension::GetCraftingSlot(*_workstation) : nullptr;
    return slot ? _production->GetSkipForGoldPrice(*slot).count : 0;
}

void QueueSlot::UpdateSpeedUpCaption() {
    const int cost = GetPrice();
    // Stores the new price and compares the old one in a single step. After Init a price of 5
    // meets -1 and is written; the next tick meets 5 and returns early; a drop to 4 is written
    // again.
    if (std::exchange(shownPrice, cost) == cost) {
        return;
    }
    speedUpText->SetText(
        cost == 0 ? _localizer->GetText("UI/FREE_SKIP")
                  : FormatText("{0} <sprite=0> {1}", _localizer->GetText("UI/SPEED_UP_FOR_GOLD"), cost));
}

void QueueSlot::SpeedUp() {
    // The price may have changed since it was drawn. Such a press spends nothing and only corrects
    // the caption; the player has to press again to accept the new price.
    if (!IsPriceAsShown()) {
        UpdateSpeedUpCaption();
        return;
    }
    const auto construction = _gameRaft->GetConstructionById(_workstation->GetConstructionId());
    if (!construction) {
        return;
    }
    // Fetched before the skip, because the message must name the craft that was skipped, and the
    // queue may have moved on by then.
    const auto slot = WorkstationExtension::GetCraftingSlot(*_workstation);
    if (_production->SkipForGold(*slot) == ProductionStatus::Completed) {
        MessageHub::Publish<SkipForGold>(this, {slot, _production, construction});
    } else {
        GlobalEvents::Ui().OpenWindow.Invoke(WindowType::Shop, InventoryController::GOLD_ITEM());
    }
}

} // namespace tide
