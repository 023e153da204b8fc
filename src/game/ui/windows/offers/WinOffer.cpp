/*
 * Shows one offer, takes the player's click on it and reports the outcome in a popup. ShowWindow
 * stores the offer first, because the helpers it then calls for the goods, the button and the
 * timer dereference it unchecked. From there two things drive the window: a one-second tick, which
 * closes it when the time is up, and the button, whose click goes to the offer and comes back
 * through OnResult.
 */
#include "game/ui/windows/offers/WinOffer.h"

#include "engine/assets/Sprite.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Template.h"
#include "engine/text/FormatText.h"
#include "game/core/events/UiEvents.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/core/utilities/TimeFormatter.h"
#include "game/core/utilities/TransformExtensions.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/services/offers/Offer.h"
#include "game/ui/buttons/ButtonView.h"
#include "game/ui/localization/ILocalizationManager.h"
#include "game/ui/popups/PopupConfig.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

namespace {

constexpr float TICK_SECONDS = 1;

} // namespace

// Returns false when the base refuses or the set-up holds no offer, and in both cases nothing
// below has been filled or started.
bool WinOffer::ShowWindow(const Value& setup) {
    if (!WinBase::ShowWindow(setup)) {
        return false;
    }
    _offer = setup.AsShared<Offer>();
    if (!_offer) {
        return false;
    }
    _offer->GetConfig({this, &WinOffer::ApplyConfig});
    ShowGoods();
    SetButton();
    StartTimer();
    return true;
}

void WinOffer::CloseWnd() {
    GlobalEvents::Ui().CloseAllWindows.Invoke();
}

void WinOffer::Construct(Container& container) {
    _localizer = container.Resolve<ILocalizationManager>();
    _updater = container.ResolveShared<UpdateProcessHelper>();
    _itemFactory = container.Resolve<RecipeItemBase::Factory>();
}

void WinOffer::OnDisable() {
    _updater->Stop();
}

void WinOffer::ShowGoods() {
    nameText->SetText(_offer->GetName());
    descriptionText->SetText(_offer->GetDescription());
    offerItem->SetImage(_offer->GetSpriteName());
    itemsView->SetActive(_offer->HasSlots());
    TransformExtensions::Fill(
        *slotsContainer,
        _offer->GetItems(), [this](const auto& item) -> auto& { return _itemFactory->Create(item); });
}

void WinOffer::ApplyConfig(OfferConfig* config) {
    if (config) {
        headerImage->SetSprite(config->header.Get());
        closeImage->SetSprite(config->closeButton.Get());
        frameImage->SetSprite(config->frame.Get());
        backgroundImage->SetSprite(config->background.Get());
    }
}

void WinOffer::SetButton() {
    buttonView->SetButtonSprite(buttonSprite.Get());
    buttonView->AddListener({this, &WinOffer::OnClick});
    // An empty price list marks an offer that costs no items, so the button gets the ad icon and
    // the localized word instead of a cost.
    if (_offer->GetPrice().empty()) {
        buttonView->SetIconSprite(adSprite.Get());
        buttonView->SetText(_localizer->GetText("FREE"));
        return;
    }
    // Only the first ingredient reaches the button: a price of 50 of one item gives that item's
    // icon and the text "50".
    const models::Ingredient& price = _offer->GetPrice().front();
    buttonView->SetIconSprite(ItemModelExtension::GetIconName(price.item, price.count));
    buttonView->SetText(std::to_string(price.count));
}

void WinOffer::StartTimer() {
    timerNode->SetActive(_offer->ShouldShowTimer());
    if (_offer->ShouldShowTimer()) {
        _updater->Start({this, &WinOffer::Tick}, ProcessFlag::UI, {}, TICK_SECONDS);
        // Writes the text at once; for an offer already at zero this call closes the window
        // straight away.
        Tick();
    }
}

void WinOffer::Tick() {
    const int secondsLeft = _offer->GetTimeLeft();
    if (secondsLeft <= 0) {
        CloseWnd();
        return;
    }
    timerText->SetText(FormatText("{0}: <color=#E9131C>{1}</color>", _localizer->GetText("OFFER_ENDS_IN"),
                                  TimeFormatter::GetTimeLeftString(secondsLeft, _offer->GetDuration())));
}

void WinOffer::OnClick() {
    _offer->Click({this, &WinOffer::OnResult});
}

// Lack of resources leaves the window open and puts the shop popup over it. Other results close
// it: None leads to the success popup, and the rest to the one about checking the mail.
void WinOffer::OnResult(InventoryError result) {
    PopupConfig* popup = goToShopPopupConfig.Get();
    if (result != InventoryError::NotEnoughResources) {
        // Comes before OpenWindow, since a request to close all windows sent afterwards would
        // reach the new popup too.
        CloseWnd();
        popup =
            result == InventoryError::None ? purchaseSuccessPopupConfig.Get() : checkMailPopupConfig.Get();
    }
    GlobalEvents::Ui().OpenWindow.Invoke(popup->GetWindowType(), popup);
}

void OfferWndInstaller::Install(Container& container) {
    container.Bind<RecipeItemBase::Factory>(PoolSettings{itemTemplate.Get(), 1});
}

} // namespace tide
