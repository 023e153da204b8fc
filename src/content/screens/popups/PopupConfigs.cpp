/*
 * Authors the shared popup configurations as named assets, made of a header, a description, an
 * icon and a list of buttons whose handlers act on the player's choice. `RegisterPopupConfigs`
 * pairs a name with the function that fills its config, and those functions make their buttons
 * through `PopupButton`. Some handlers hold a further config, which forms chains: the gold button
 * for speeding up refers to the short-of-gold popup, whose own button opens the shop.
 */
#include "content/screens/popups/PopupConfigs.h"

#include "content/screens/kit/Kit.h"
#include "engine/assets/Sprite.h"
#include "game/ui/buttons/SpeedUpHandlers.h"

namespace tide {

using kit::Tone;

namespace {

constexpr int ICON_SIZE = 160;

ButtonConfigFacade& OkButton() {
    return PopupButton(Tone::Primary, "POPUP_OK", Assets::Make<CloseWndButtonHandler>());
}

ButtonConfigFacade& CancelButton() {
    return PopupButton(Tone::Secondary, "POPUP_CANCEL", Assets::Make<CloseWndButtonHandler>());
}

// Leaves the buttons to the caller. Either key may be empty where the text is not fixed by the
// config.
void Say(PopupConfig& config, std::string headerKey, std::string descriptionKey, std::string_view icon) {
    config.SetNameAndDescription(std::move(headerKey), std::move(descriptionKey), false);
    config.iconSprite = Sprite::Get(icon);
    config.iconWith = config.iconHeight = ICON_SIZE;
}

void AdsUnavailable(PopupConfig& config) {
    Say(config, "POPUP_NO_ADS", "POPUP_NO_ADS_DESC", "popup_no_video");
    config.buttonConfigFacades = {OkButton()};
}

void OldVersion(PopupConfig& config) {
    Say(config, "POPUP_OLD_VERSION", "POPUP_OLD_VERSION_DESC", "popup_warning");
    config.buttonConfigFacades = {PopupButton(Tone::Primary, "POPUP_UPDATE", Assets::Make<GoToAppPage>())};
}

// Sets nothing but the button, so header, text and icon stay as a new config has them. Taking the
// base `PopupConfig` lets it serve both types it is registered for.
void Plain(PopupConfig& config) {
    config.buttonConfigFacades = {OkButton()};
}

void WorkstationRequired(PopupConfig& config) {
    Say(config, {}, {}, "popup_warning");
    config.buttonConfigFacades = {OkButton()};
}

void CraftItem(PopupConfig& config) {
    auto& goCraft = Assets::Make<OpenCraftItemWndButtonHandler>();
    // Keep this type in step with the one that `RegisterPopupConfigs` authors under the same name.
    goCraft.popupConfig = Assets::Get<AlreadyLocalizedPopupConfig>(popup_config::WORKSTATION_REQUIRED);
    config.buttonConfigFacades = {PopupButton(Tone::Primary, "POPUP_GO_CRAFT", goCraft, "ui_hammer")};
}

void ShortOfGold(PopupConfig& config) {
    auto& openShop = Assets::Make<OpenWndButtonHandler>();
    openShop.windowType = WindowType::Shop;
    Say(config, "POPUP_NO_GOLD", "POPUP_NO_GOLD_DESC", "ui_coin");
    config.buttonConfigFacades = {CancelButton(),
                                  PopupButton(Tone::Primary, "POPUP_TO_SHOP", openShop, "ui_shop")};
}

void SpeedUp(PopupConfig& config) {
    auto& watch = PopupButton(Tone::Positive, {}, Assets::Make<SpeedUpForAdButtonHandler>(), "ui_video");
    // Assigned after `PopupButton`, which has already put in the default text handler. The key is
    // left empty because this handler gives the label, as its counterpart does for the gold
    // button.
    watch.textHandler = Assets::Make<SpeedUpForAdButtonTextHandler>();

    auto& payGold = Assets::Make<SpeedUpForGoldButtonHandler>();
    payGold.popupConfig = Assets::Get<PopupConfig>(popup_config::SHORT_OF_GOLD);
    auto& pay = PopupButton(Tone::Gold, {}, payGold, "ui_coin");
    pay.textHandler = Assets::Make<SpeedUpForGoldButtonTextHandler>();

    Say(config, "POPUP_SPEED_UP", "POPUP_SPEED_UP_DESC", "ui_clock");
    config.buttonConfigFacades = {watch, pay};
}

void Recycle(PopupConfig& config) {
    Say(config, "HEADER_WARNING", {}, "popup_warning");
    // The handler is generic: what happens on confirming comes with the popup's data, so this
    // config needs no knowledge of the item.
    config.buttonConfigFacades = {
        CancelButton(), PopupButton(Tone::Primary, "POPUP_USE_ANYWAY", Assets::Make<CustomButtonHandler>())};
}

void Discard(PopupConfig& config) {
    // The question is written for each item as it is asked.
    Say(config, "HEADER_WARNING", {}, "popup_warning");
    config.buttonConfigFacades = {CancelButton(), PopupButton(Tone::Primary, "POPUP_DISCARD",
                                                              Assets::Make<CustomButtonHandler>(), "ui_bin")};
}

} // namespace

// Makes a new facade and new looks on each call, so a caller may alter the button it gets back, as
// `SpeedUp` does, without changing another popup's.
ButtonConfigFacade& PopupButton(Tone tone, std::string key, ButtonHandler& handler, std::string_view icon) {
    auto& looks = Assets::Make<ButtonViewConfig>();
    looks.buttonSprite = Sprite::Get(kit::ButtonSprite(tone));
    // An empty name, which is the default argument, means a button without an icon, so no sprite
    // is looked up for it.
    looks.iconSprite = icon.empty() ? nullptr : Sprite::Get(icon);

    auto& button = Assets::Make<ButtonConfigFacade>();
    button.viewConfig = looks;
    button.textHandler = Assets::Make<DefaultButtonTextHandler>();
    button.textKey = std::move(key);
    button.handler = handler;
    return button;
}

void RegisterPopupConfigs() {
    using namespace popup_config;
    Assets::Author<PopupConfig>(ADS_UNAVAILABLE, AdsUnavailable);
    Assets::Author<PopupConfig>(OLD_VERSION, OldVersion);
    Assets::Author<AlreadyLocalizedPopupConfig>(DEFAULT, Plain);
    Assets::Author<PopupConfig>(SIMPLE_ITEM, Plain);
    Assets::Author<PopupConfig>(CRAFT_ITEM, CraftItem);
    Assets::Author<AlreadyLocalizedPopupConfig>(WORKSTATION_REQUIRED, WorkstationRequired);
    Assets::Author<PopupConfig>(SHORT_OF_GOLD, ShortOfGold);
    Assets::Author<PopupConfig>(SPEED_UP, SpeedUp);
    Assets::Author<PopupConfig>(RECYCLE, Recycle);
    Assets::Author<PopupConfig>(DISCARD, Discard);
}

} // namespace tide
