/*
 * Fills in the death window's cards and carries out their clicks, one class for each way back to
 * life. The shared `Configure` sets icon, texts, stats and button, and asks the virtual `Describe`
 * for the line about the items; gold and first death then add to the result. Clicks end in
 * `DeathController::SelectOption`: gold calls it at once, while the others pass it on as a
 * callback to a popup or an advertisement.
 */
#include "game/ui/windows/death/DeathTabConfig.h"

#include "engine/text/FormatText.h"
#include "game/core/events/UiEvents.h"
#include "game/data/rules/Currencies.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/services/ads/RewardedAdsManager.h"
#include "game/ui/buttons/ButtonConfig.h"
#include "game/ui/buttons/ButtonView.h"
#include "game/ui/hud/statuses/HeroStatsBeh.h"
#include "game/ui/localization/ILocalizationManager.h"
#include "game/ui/popups/PopupConfig.h"
#include "game/ui/popups/PopupsManager.h"
#include "game/ui/windows/death/DeathTabBeh.h"

#include <fmt/format.h>

namespace tide {

namespace {

std::string ColorTag(Color color) {
    // Clamping keeps each channel to two hex digits: 0.5 becomes 128 and is written as 80, while
    // an unclamped 1.5 would become 383 and spill into a third digit. Alpha is left out.
    const auto byteOf = [](float share) { return RoundToInt(Clamp01(share) * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>", byteOf(color.r), byteOf(color.g), byteOf(color.b));
}

Callback<> Selecting(DeathController& controller, const DeathController::DeathOption& option) {
    // The option is captured by value because the callback may run after the card has been
    // despawned and its own option reset. The controller is captured by reference and must outlive
    // the callback. The result of `SelectOption` is dropped here.
    return {&controller, [&controller, option] { controller.SelectOption(option); }};
}

} // namespace

void DeathTabConfig::Configure(DeathTabBeh& tab, IButtonView& buttonView, const Option& option,
                               HeroStatsBeh& statHandler, const ILocalizationManager& localizer) const {
    tab.SetIcon(iconSprite);
    tab.SetTitleText(localizer.GetText(titleTextKey));
    tab.SetDescriptionText(Describe(option, localizer));
    statHandler.SetStat(HeroStatType::Health, option.health);
    statHandler.SetStat(HeroStatType::Food, option.food);
    statHandler.SetStat(HeroStatType::Water, option.water);
    // The button comes from its own asset; overrides that change the button's text do so after
    // this call.
    buttonConfig->Configure(buttonView, {}, &localizer);
}

std::string DeathTabConfig::DescribeAllItems(int count, const ILocalizationManager& localizer) const {
    // With a count of 12 the line reads as the resources text followed by 12 and the word for
    // pieces in brackets.
    return ColorTag(descriptionTextColor) + FormatText("{0} ({1} {2})\n",
                                                       localizer.GetText("ALL_INVENTORY_RESOURCES"), count,
                                                       localizer.GetText("PCS"));
}

// For free

std::string DeathTabConfig_Free::Describe(const Option& option, const ILocalizationManager& localizer) const {
    // Counts what is lost, while the gold and first-death cards put the saved count into the same
    // wording.
    return DescribeAllItems(option.inventoryItemsLost, localizer);
}

void DeathTabConfig_Free::OnClick(DeathController& deathController, const Option& option) {
    // Nothing is selected here: the choice travels with the popup as its action.
    PopupsManager::ShowPopupWithAction(*confirmPopupConfig, Selecting(deathController, option));
}

// For an advertisement

std::string DeathTabConfig_Ad::Describe(const Option& option, const ILocalizationManager& localizer) const {
    return ColorTag(descriptionTextColor2) + FormatText("{0} ({1} %)</color>\n",
                                                        localizer.GetText("PART_OF_INVENTORY_RESOURCES"),
                                                        option.inventoryItemsSavePercentage * 100);
}

void DeathTabConfig_Ad::OnClick(DeathController& deathController, const Option& option) {
    RewardedAdsManager::ShowRewardedAd(Selecting(deathController, option), RewardedAdPlacement::Resurrection);
}

// For gold

std::string DeathTabConfig_Gold::Describe(const Option& option, const ILocalizationManager& localizer) const {
    return DescribeAllItems(option.inventoryItemsSave, localizer);
}

void DeathTabConfig_Gold::Configure(DeathTabBeh& tab, IButtonView& buttonView, const Option& option,
                                    HeroStatsBeh& statHandler, const ILocalizationManager& localizer) const {
    // The base goes first, since it configures the same button view and could otherwise replace
    // the price set below.
    DeathTabConfig::Configure(tab, buttonView, option, statHandler, localizer);
    const models::Ingredient* gold =
        ItemModelExtension::FindItemInIngredients(Currencies::GetGold(), option.price);
    // Only the gold in the price is shown: 50 gold gives "50", and a price without gold leaves the
    // button's text empty.
    buttonView.SetText(gold ? std::to_string(gold->count) : "");
}

void DeathTabConfig_Gold::OnClick(DeathController& deathController, const Option& option) {
    // Unlike the other kinds, this one looks at the result: a refused selection opens the popup's
    // window instead.
    if (!deathController.SelectOption(option)) {
        GlobalEvents::Ui().OpenWindow.Invoke(popupConfig->GetWindowType(), popupConfig.Get());
    }
}

// At the first death

std::string DeathTabConfig_FirstDeath::Describe(const Option& option,
                                                const ILocalizationManager& localizer) const {
    return DescribeAllItems(option.inventoryItemsSave, localizer);
}

void DeathTabConfig_FirstDeath::Configure(DeathTabBeh& tab, IButtonView& buttonView, const Option& option,
                                          HeroStatsBeh& statHandler,
                                          const ILocalizationManager& localizer) const {
    DeathTabConfig::Configure(tab, buttonView, option, statHandler, localizer);
    // The card hides its banner on spawning, before it calls this method, so the banner has to be
    // shown on each call.
    tab.ShowOfferBanner(bannerSprite, localizer.GetText(bannerText));
}

void DeathTabConfig_FirstDeath::OnClick(DeathController& deathController, const Option& option) {
    Option waived = option;
    // Only this copy loses its price; the card's option keeps it. `Selecting` copies the option
    // once more, so the callback does not depend on this local.
    waived.price.clear();
    RewardedAdsManager::ShowRewardedAd(Selecting(deathController, waived),
                                       RewardedAdPlacement::FirstTimeResurrectionForAdOffer);
}

} // namespace tide
