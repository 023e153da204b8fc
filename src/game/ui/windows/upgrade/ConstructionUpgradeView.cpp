/*
 * Drives the upgrade page of a construction as a small state machine: ready, in progress,
 * finished, or nothing at the top grade. Show stores the construction and EnterState chooses the
 * state from the rules, so no state is kept here that could drift from the construction. Each
 * Enter method starts from HideAllStates and then turns on its own parts. While an upgrade runs,
 * CheckRemainingTime is called by the updater and moves the page to finished when the time is up.
 * Popups and ads answer later, so their callbacks carry the construction they were opened for.
 */
#include "game/ui/windows/upgrade/ConstructionUpgradeView.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/inject/Container.h"
#include "engine/text/FormatText.h"
#include "game/core/ProductionStatus.h"
#include "game/core/events/UiEvents.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/core/utilities/TimeFormatter.h"
#include "game/core/utilities/TransformExtensions.h"
#include "game/data/models/items/ItemActions.h"
#include "game/data/models/raft/ProductionConfig.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/data/rules/production/ConstructionUpgradeExtension.h"
#include "game/data/rules/production/ProductionConfigExtension.h"
#include "game/raft/GameConstruction.h"
#include "game/raft/production/ConstructionUpgradeHelper.h"
#include "game/services/ads/RewardedAdsManager.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/localization/ILocalizationManager.h"
#include "game/ui/popups/PopupConfig.h"
#include "game/ui/popups/PopupsManager.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

namespace {

using Upgrade = ConstructionUpgradeExtension;

// The button must carry a BaseItem on its own node, as the result is dereferenced at once.
BaseItem& TextsOf(const MyButton& button) {
    return *Ref(button.GetComponent<BaseItem>());
}

} // namespace

void ConstructionUpgradeView::Show(std::shared_ptr<GameConstruction> construction) {
    // Null leaves the page as it was. The methods below dereference the stored construction, so it
    // has to be set before they run.
    if (!construction) {
        return;
    }
    _construction = std::move(construction);
    GetNode().SetActive(true);
    ShowGrades();
    SetInstantCraftText();
    EnterState();
}

const Text* ConstructionUpgradeView::GetPriceText() const {
    // There is a price label to point at only while the progress part is visible; in the other
    // states the result is null.
    return progressView->IsActiveInHierarchy() ? TextsOf(*goldButton).text.Get() : nullptr;
}

int ConstructionUpgradeView::GetPrice() const {
    return _construction ? Upgrade::GetUpgradePrice(*_construction).count : 0;
}

void ConstructionUpgradeView::Construct(Container& container) {
    _upgradeHelper = container.Resolve<ConstructionUpgradeHelper>();
    _ingredientFactory = container.Resolve<RecipeItemBase::Factory>();
    _localizer = container.Resolve<ILocalizationManager>();
    _updater = container.ResolveShared<UpdateProcessHelper>();
}

void ConstructionUpgradeView::OnCreate() {
    adButton->onClick.Add({this, &ConstructionUpgradeView::WatchAd});
    goldButton->onClick.Add({this, &ConstructionUpgradeView::SpeedUpForGold});
    WatchPresses(*goldButton);
}

void ConstructionUpgradeView::OnDisable() {
    // Without this the updater would go on calling CheckRemainingTime on a hidden page.
    _updater->Stop();
}

void ConstructionUpgradeView::ShowGrades() {
    const std::string level = _localizer->GetText("LEVEL");
    currentGrade->SetImage(_construction->GetModel()->iconName);
    currentGrade->SetText(FormatText("{0} {1}", level, Upgrade::CurrentLevel(*_construction)));
    nextGrade->SetImage(Upgrade::NextLevelIcon(*_construction));
    nextGrade->SetText(FormatText("{0} {1}", level, Upgrade::NextLevel(*_construction)));
}

void ConstructionUpgradeView::SetInstantCraftText() {
    const models::ConstructionModel* model = _construction->GetModel();
    const models::ConstructionModel* next = model->upgrade.next.Get();
    const auto* bag = ItemModelExtension::GetBagAction(model);
    const auto* nextBag = ItemModelExtension::GetBagAction(next);
    // What the next grade brings, as the slots are: not the chance that the station has now.
    const auto* instantCraft = ItemModelExtension::GetInstantCraftChanceAction(next);
    if (model->type == ConstructionType::Storage && bag && nextBag) {
        // The difference is shown, not the new total: a bag that grows from 10 to 15 slots reads
        // +5.
        const int added = nextBag->slotsCount - bag->slotsCount;
        effectText->SetText(FormatText("{0} +{1}", _localizer->GetText("UI/SLOTS_ADDED"), added));
    } else if (model->type == ConstructionType::WorkStation && instantCraft) {
        effectText->SetText(FormatText(_localizer->GetText("GIVE_CHANCE"), instantCraft->chance));
    } else {
        effectText->SetText("");
    }
}

void ConstructionUpgradeView::EnterState() {
    // The order matters: a construction at its top grade shows nothing, and ready is what remains
    // once a running and a finished upgrade are ruled out.
    if (Upgrade::IsFullUpgrade(*_construction)) {
        HideAllStates();
    } else if (Upgrade::IsUpgradeInProgress(*_construction)) {
        EnterInProgress();
    } else if (Upgrade::HasFinishedUpgrade(*_construction)) {
        EnterFinished();
    } else {
        EnterReady();
    }
}

void ConstructionUpgradeView::HideAllStates() {
    _updater->Stop();
    // One button serves both starting and finishing. Its old action has to go before
    // OfferMainButton adds the next, or one tap would run both.
    upgradeButton->onClick.Clear();
    for (SceneNode* part : {requiredView.Get(), levelRequired.Get(), progressView.Get(),
                            upgradeIsCompleteLabel.Get(), finishBadge.Get(), &upgradeButton->GetNode()}) {
        part->SetActive(false);
    }
    ShowHeldBack(false);
}

void ConstructionUpgradeView::ShowHeldBack(bool isHeldBack) {
    busyNote->SetActive(isHeldBack);
    priceContainer->GetOrAddComponent<CanvasGroup>().greyscale = isHeldBack;
}

void ConstructionUpgradeView::EnterReady() {
    HideAllStates();
    const models::ConstructionUpgrade& upgrade = _construction->GetModel()->upgrade;
    requiredView->SetActive(true);
    TransformExtensions::Fill(*priceContainer, upgrade.price,
                              [this](const auto& part) { return &_ingredientFactory->Create(part); });
    // Below the required level the price stays visible, but the method returns before the button
    // is offered, so there is nothing to tap.
    if (!_upgradeHelper->IsLevelEnough(*_construction)) {
        const std::string required = _localizer->GetText("UI/REQUIRED_LEVEL");
        levelRequiredText->SetText(FormatText("{0}: {1}", required, upgrade.levelRequired));
        levelRequired->SetActive(true);
        return;
    }
    OfferMainButton(*upgradePosition, "UPGRADE",
                    _localizer->GetText("UPGRADE_TIME") + " " + GetDurationText(),
                    {this, &ConstructionUpgradeView::AskToStart});
    // The button is shown even when the upgrade cannot start, only without reacting to taps.
    upgradeButton->SetInteractable(_upgradeHelper->CanUpgrade(*_construction));
    ShowHeldBack(_upgradeHelper->HoldsProducts(*_construction));
}

void ConstructionUpgradeView::EnterInProgress() {
    HideAllStates();
    progressView->SetActive(true);
    // Every frame: the price of a skip changes with each second left, and a tap pays the price of that frame.
    _updater->Start({this, &ConstructionUpgradeView::CheckRemainingTime}, ProcessFlag::UI);
    // Fills the texts at once instead of waiting for the first update. It has to follow Start: if
    // the time is already up, this call enters the finished state, which stops the updater, and a
    // later Start would set it running again.
    CheckRemainingTime();
}

void ConstructionUpgradeView::EnterFinished() {
    HideAllStates();
    upgradeIsCompleteLabel->SetActive(true);
    finishBadge->SetActive(true);
    OfferMainButton(*finishPosition, "FINISH", {}, {this, &ConstructionUpgradeView::Finish});
    // EnterReady may have left the same button disabled.
    upgradeButton->SetInteractable(true);
}

void ConstructionUpgradeView::OfferMainButton(SceneNode& position, std::string_view key,
                                              std::string_view note, Callback<> action) {
    // The button moves between the two places and keeps its local pose, so it sits the same way in
    // each. Callers run HideAllStates first, since the action is added to whatever is already
    // there.
    upgradeButton->GetNode().SetParent(&position, KeepPose::Local);
    upgradeButton->GetNode().SetActive(true);
    upgradeButton->onClick.Add(action);
    BaseItem& texts = TextsOf(*upgradeButton);
    texts.SetText(_localizer->GetText(key), note);
    texts.text2->GetNode().SetActive(!note.empty());
}

void ConstructionUpgradeView::UpdateSpeedUpButtons() {
    const int skipped = ProductionConfigExtension::GetSelected().speedUpAd;
    // The comparison is strict. If an ad skips 600, then with 900 left the label names the time
    // taken off, while with 600 or less left it only offers to speed up, as the ad covers the
    // rest.
    const bool leavesTime = skipped < Upgrade::UpgradeTimeLeft(*_construction);
    TextsOf(*adButton).SetText(leavesTime ? "- " + TimeFormatter::GetTimeString(skipped)
                                          : _localizer->GetText("SPEED_UP"));
    // The price put on the button is remembered, and both come from the same call, so label and
    // number agree.
    shownPrice = GetPrice();
    TextsOf(*goldButton).SetText(std::to_string(shownPrice));
}

void ConstructionUpgradeView::CheckRemainingTime() {
    if (Upgrade::IsUpgradeInProgress(*_construction)) {
        timerText->SetText(TimeFormatter::GetTimeLeftString(Upgrade::UpgradeTimeLeft(*_construction),
                                                            _construction->GetModel()->upgrade.duration));
        progressBar->SetFillAmount(Upgrade::GetUpgradeProgress(*_construction));
        UpdateSpeedUpButtons();
        return;
    }
    // The page is already in its finished state when listeners hear of it, and the updater has
    // stopped.
    EnterFinished();
    UpgradeReadyToFinish.Invoke();
}

/// The price is told again, as the popup lies over the page that lists it.
void ConstructionUpgradeView::AskToStart() {
    const std::string question =
        FormatText(_localizer->GetText("ALERT_UPGRADE_START_PRICE"), DescribePrice()) + " " +
        _localizer->GetText("ALERT_UPGRADE_START_DESCR") + " " + GetDurationText() + ".";
    allertPopupConfig->headerKey = "ALERT_UPGRADE_START";
    allertPopupConfig->SetDescription(question, true);
    // The callback holds the construction that the question was about, so a yes applies to that
    // one even if the page has moved on to another.
    PopupsManager::ShowPopupWithAction(*allertPopupConfig,
                                       {this, [this, asked = _construction] { Start(asked); }});
}

/// The upgrade may have become impossible since it was offered, so the state is read back.
void ConstructionUpgradeView::Start(const std::shared_ptr<GameConstruction>& construction) {
    // The captured pointer keeps the object in memory, but the construction may have been
    // destroyed in the game while the popup was open.
    if (!construction->IsDestroyed()) {
        _upgradeHelper->StartUpgrade(*construction);
    }
    // The page is redrawn only if it still shows this construction, whether or not the upgrade
    // started.
    if (IsShowing(construction)) {
        EnterState();
    }
}

void ConstructionUpgradeView::WatchAd() {
    // The ad's reward comes later, so it too is tied to the construction that was on the page when
    // the ad was asked for.
    RewardedAdsManager::ShowRewardedAd({this, [this, hurried = _construction] { SpeedUpForAd(hurried); }},
                                       RewardedAdPlacement::ConstructionUpgradeSpeedUp);
}

void ConstructionUpgradeView::SpeedUpForAd(const std::shared_ptr<GameConstruction>& construction) {
    _upgradeHelper->SpeedUpForAd(*construction);
    // The speed-up applies even if the page has closed or changed; only the redraw depends on what
    // is shown.
    if (IsShowing(construction)) {
        CheckRemainingTime();
    }
}

void ConstructionUpgradeView::SpeedUpForGold() {
    // A tap on an outdated price pays nothing. It refreshes the labels, and the player has to tap
    // again to accept the new price.
    if (!IsPriceAsShown()) {
        UpdateSpeedUpButtons();
        return;
    }
    // Any result other than Completed leads to the popup that points to the store.
    if (_upgradeHelper->SpeedUpForGold(*_construction) == ProductionStatus::Completed) {
        CheckRemainingTime();
    } else {
        GlobalEvents::Ui().OpenWindow.Invoke(goToStorePopupConfig->GetWindowType(), goToStorePopupConfig);
    }
}

void ConstructionUpgradeView::Finish() {
    // The button disappears before the upgrade is applied, so it cannot be tapped twice. The page
    // then stays empty until a state is entered again.
    HideAllStates();
    _upgradeHelper->DoUpgrade(*_construction);
}

bool ConstructionUpgradeView::IsShowing(const std::shared_ptr<GameConstruction>& construction) const {
    return IsActiveAndEnabled() && construction == _construction;
}

std::string ConstructionUpgradeView::DescribePrice() const {
    std::string text;
    for (const models::Ingredient& part : _construction->GetModel()->upgrade.price) {
        // The separator goes before each part but the first, as in "Wood × 20, Stone × 5". An
        // empty price gives an empty text.
        const std::string each = FormatText("{0} × {1}", part.item->name.GetValue(), part.count);
        text += text.empty() ? each : ", " + each;
    }
    return text;
}

std::string ConstructionUpgradeView::GetDurationText() const {
    return TimeFormatter::GetTimeString(_construction->GetModel()->upgrade.duration);
}

} // namespace tide
