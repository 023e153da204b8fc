/*
 * Drives the panel of one research through its states: ready to start, running, or claimed.
 * ShowResearchState and ShowProgressState both go through HideAll first and then switch on only
 * what their state needs. While a research runs, an update helper calls Tick until the facade says
 * it can be claimed, and the helper's stop notice leads back to ShowProgressState, which then
 * claims it. The facade holds the time, price and status, so the panel itself remembers little
 * more than the entry its start button acts on.
 */
#include "game/ui/windows/research/ResearchProgressView.h"

#include "engine/base/EnumNames.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/inject/Container.h"
#include "game/core/GameLog.h"
#include "game/core/events/UiEvents.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/core/utilities/TimeFormatter.h"
#include "game/data/models/GameConfig.h"
#include "game/data/models/raft/ProductionConfig.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/raft/production/ResearchFacade.h"
#include "game/services/ads/RewardedAdsManager.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/localization/ILocalizationManager.h"
#include "game/ui/popups/PopupConfig.h"
#include "game/ui/windows/research/BlueprintItemBeh.h"
#include "platform/backend/BackendLocalization.h"

namespace tide {

// The entry is kept for the start button, which passes its model to the facade. The button is
// shown but disabled while another research runs.
void ResearchProgressView::ShowResearchState(BlueprintItemBeh& entry) {
    HideAll();
    _entry = entry;
    durationText->SetText(TimeFormatter::GetTimeString(entry.GetResearchModel()->duration));
    researchButton->GetNode().SetActive(true);
    researchButton->SetInteractable(!_research->IsAnyResearchInProgress());
}

// A claimable research is claimed without the bar appearing, since HideAll has just put it away
// and only ShowProgress brings it back.
void ResearchProgressView::ShowProgressState() {
    HideAll();
    if (_research->CanClaimResearch()) {
        ClaimResearch();
    } else {
        ShowProgress();
    }
}

// Stopping the helper keeps Tick from writing a duration over the text emptied here. The kept
// entry is not cleared.
void ResearchProgressView::HideAll() {
    _updateProcessHelper->Stop();
    progressNode->SetActive(false);
    researchButton->GetNode().SetActive(false);
    durationText->SetText("");
}

// Null while the bar is hidden, because the gold price is then not on show.
const Text* ResearchProgressView::GetPriceText() const {
    return progressNode->IsActiveInHierarchy() ? goldButtonText.Get() : nullptr;
}

int ResearchProgressView::GetPrice() const {
    return _research->GetSkipCurrentResearchForGoldPrice();
}

void ResearchProgressView::Construct(Container& container) {
    _research = container.Resolve<ResearchFacade>();
    _updateProcessHelper = container.ResolveShared<UpdateProcessHelper>();
    _gameConfig = &container.Resolve<const models::GameConfig>();
    _localizer = container.Resolve<ILocalizationManager>();
}

void ResearchProgressView::OnCreate() {
    researchButton->onClick.Add({this, &ResearchProgressView::StartResearch});
    adButton->onClick.Add({this, &ResearchProgressView::WatchAd});
    goldButton->onClick.Add({this, &ResearchProgressView::SkipForGold});
    WatchPresses(*goldButton);
    _updateProcessHelper->OnStop.Add({this, &ResearchProgressView::OnUpdateStopped});
    BackendLocalization::OnLocalizationChanged().Add({this, &ResearchProgressView::InitSpeedUpButtons});
}

// On any status but Started the entry stays unmarked and the start button stays in view.
void ResearchProgressView::StartResearch() {
    const ProductionStatus status = _research->StartResearch(_entry->GetResearchModel());
    if (status != ProductionStatus::Started) {
        GameLog::Error(this, "RESEARCH: " + EnumName(status));
        return;
    }
    _entry->StartResearch();
    ShowProgressState();
}

// The first Tick is made by hand, so the bar opens with current values instead of those of the
// last research.
void ResearchProgressView::ShowProgress() {
    progressNode->SetActive(true);
    Tick();
    _updateProcessHelper->Start({this, &ResearchProgressView::Tick}, ProcessFlag::UI,
                                {_research.Get(), &ResearchFacade::CanClaimResearch});
}

/// The speed-ups are priced by the time left, so their buttons follow it too.
void ResearchProgressView::Tick() {
    durationText->SetText(TimeFormatter::GetTimeLeftString(
        static_cast<std::int64_t>(_research->GetTimeLeft()), _research->GetDuration()));
    // The bar is filled by the complement of the progress: 0.25 fills it to 0.75.
    progress->SetFillAmount(1 - _research->GetProgress());
    InitSpeedUpButtons();
}

/// The notice comes a tick late, when another blueprint may have been selected.
void ResearchProgressView::OnUpdateStopped() {
    // A hidden bar means ShowResearchState or HideAll has taken over since, and the late notice
    // must not replace what they show.
    if (progressNode->IsActiveInHierarchy()) {
        ShowProgressState();
    }
}

// The research is read before the claim, so that the event can still carry it afterwards. A
// refused claim is logged and raises no event.
void ResearchProgressView::ClaimResearch() {
    const models::ResearchModel* research = _research->GetCurrentResearch();
    const ProductionStatus status = _research->ClaimCurrentResearch();
    if (status != ProductionStatus::Completed) {
        GameLog::Error(this, "RESEARCH claim: " + EnumName(status));
        return;
    }
    ClaimedResearch.Invoke(research);
}

// Also runs when the language changes, since both button texts may be localized.
void ResearchProgressView::InitSpeedUpButtons() {
    const int secondsSaved = _gameConfig->production->speedUpAd;
    // The comparison is strict: with 600 seconds saved, 900 left shows the time taken off, while
    // 600 left shows the plain speed-up text. std::cmp_greater compares correctly even if the two
    // differ in signedness.
    const bool isLonger = std::cmp_greater(_research->GetTimeLeft(), secondsSaved);
    adButtonText->SetText(isLonger ? "- " + TimeFormatter::GetTimeString(secondsSaved)
                                   : _localizer->GetText("SPEED_UP"));
    // The number is stored as it is displayed, so that SkipForGold can tell whether the player saw
    // the price now asked.
    const int price = shownPrice = GetPrice();
    goldButtonText->SetText(price > 0 ? std::to_string(price) : _localizer->GetText("FREE"));
    goldButtonIcon->SetActive(price > 0);
    // Nobody watches an advertisement for what is free.
    adButton->GetNode().SetActive(price > 0);
}

void ResearchProgressView::WatchAd() {
    RewardedAdsManager::ShowRewardedAd({this, &ResearchProgressView::SpeedUpForAd},
                                       RewardedAdPlacement::ResearchSpeedUp);
}

void ResearchProgressView::SpeedUpForAd() {
    _research->SpeedUpCurrentResearchForAd();
    InitSpeedUpButtons();
}

void ResearchProgressView::SkipForGold() {
    // The price may have moved since it was drawn. The tap then only redraws the buttons and
    // spends nothing.
    if (!IsPriceAsShown()) {
        InitSpeedUpButtons();
        return;
    }
    // Any result but Completed leads to the store popup.
    if (_research->SkipCurrentResearchForGold() != ProductionStatus::Completed) {
        GlobalEvents::Ui().OpenWindow.Invoke(goToStorePopupConfig->GetWindowType(),
                                             goToStorePopupConfig.Get());
    }
}

} // namespace tide
