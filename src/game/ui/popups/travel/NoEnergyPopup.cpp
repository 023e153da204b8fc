/*
 * Sells a refill of energy or gives some for a watched advertisement. The set-up travels from
 * ShowWindow through the buy button's handler into Buy, which repeats the interrupted action once
 * the purchase has succeeded. While the popup is enabled, changes of energy refresh the price and
 * the advertisement button.
 */
#include "game/ui/popups/travel/NoEnergyPopup.h"

#include "engine/canvas/Text.h"
#include "engine/inject/Container.h"
#include "engine/text/FormatText.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/data/models/GameConfig.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/services/ads/RewardedAdsManager.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/popups/travel/TravelSetups.h"

namespace tide {

bool NoEnergyPopup::ShowWindow(const Value& setup) {
    if (!WinBase::ShowWindow(setup)) {
        return false;
    }
    buttonBuy->onClick.Add({this, [this, setup] { Buy(setup); }});
    buttonWatchAd->onClick.Add({this, &NoEnergyPopup::WatchAd});
    return true;
}

const Text* NoEnergyPopup::GetPriceText() const {
    return IsClosed() ? nullptr : buttonBuyText.Get();
}

int NoEnergyPopup::GetPrice() const {
    return _inventoryController->GetRefillEnergyCost();
}

void NoEnergyPopup::Construct(Container& container) {
    _inventoryController = container.Resolve<InventoryController>();
    const auto& energy = container.Resolve<const models::GameConfig>().generalSettings.energy;
    // Without energy settings the reward is 0, and the button then reads "+0"; a reward of 5 would
    // read "+5".
    _energyForAdVal = energy ? energy->rewardForAd : 0;
}

void NoEnergyPopup::OnCreate() {
    buttonWatchAdText->SetText(FormatText("+{0}", _energyForAdVal));
}

void NoEnergyPopup::OnEnable() {
    GlobalEvents::Inventory().EnergyWasUpdated.Add({this, &NoEnergyPopup::ShowOffers});
    // The event tells only of later changes, so the first offers are drawn here.
    ShowOffers();
}

void NoEnergyPopup::OnDisable() {
    GlobalEvents::Inventory().EnergyWasUpdated.Remove({this, &NoEnergyPopup::ShowOffers});
    // ShowWindow adds these handlers on each showing; left in place, two showings would make one
    // click buy twice.
    buttonBuy->onClick.Clear();
    buttonWatchAd->onClick.Clear();
}

void NoEnergyPopup::ShowOffers() {
    buttonBuyText->SetText(std::to_string(GetPrice()));
    // Energy has no room above its maximum: an advertisement watched at full energy would give nothing.
    buttonWatchAd->SetInteractable(_inventoryController->GetEnergyToAdd() > 0);
}

void NoEnergyPopup::Buy(const Value& setup) {
    // The popup closes before the interrupted click is repeated, because that click may find
    // energy still short and open this popup again.
    GlobalEvents::Ui().CloseWindow.Invoke(windowType);
    if (!_inventoryController->BuyEnergy()) {
        GlobalEvents::Ui().OpenWindow.Invoke(WindowType::Shop, {});
    } else if (auto* interrupted = setup.As<IClickable>()) {
        interrupted->OnClick();
    }
}

void NoEnergyPopup::WatchAd() {
    RewardedAdsManager::ShowRewardedAd({this, &NoEnergyPopup::OnAdWatched}, RewardedAdPlacement::AddEnergy);
}

void NoEnergyPopup::OnAdWatched() {
    GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
    int amount = _energyForAdVal;
    _inventoryController->AddResources(InventoryController::ENERGY_ITEM(), amount);
}

} // namespace tide
