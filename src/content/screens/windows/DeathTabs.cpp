/*
 * Lays out the card that offers one way back to life and authors the four configs that word and
 * colour it. The layout functions put no offer text into the widgets; they bind them to fields of
 * `DeathTabBeh`, `BaseItem` and `ButtonView`, which get their content later. On the config side,
 * `Dress` writes what the four share, and each config's own function then adds or replaces fields.
 * `RegisterDeathTabs` publishes both halves by name, and the death window fetches the card through
 * `DEATH_TAB_TEMPLATE`.
 */
#include "content/screens/windows/DeathTabs.h"

#include "content/screens/items/ItemWidgets.h"
#include "content/screens/popups/PopupConfigs.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Template.h"
#include "game/ui/buttons/ButtonView.h"
#include "game/ui/hud/statuses/HeroStatsBeh.h"
#include "game/ui/windows/death/DeathTabBeh.h"
#include "game/ui/windows/death/DeathTabConfig.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

using namespace kit;

namespace {

// Serves both as the wrapping width of the offer's paragraph and as the panel's minimum width, so
// that a short text does not make a narrower card.
constexpr float TAB_WIDTH = 440;

// clang-format off
Widget OfferBanner(BaseItem& banner) {
    return Row({Icon("ui_star", 48).Bind(banner.image), Readout({}, NOTE).Bind(banner.text)});
}

Widget Offer(BaseItem& offer) {
    return Column({
        Icon().Size(128).Bind(offer.image),
        Readout({}, HEADING).Bind(offer.text),
        Paragraph({}, BODY, TAB_WIDTH).Bind(offer.text2),
    });
}

Widget ChoiceButton(ButtonView& view) {
    return PrimaryButton({}).Bind(view.buttonImage, "Face").Bind(view.text, "Label");
}

// The choice button is bound twice, so `buttonView` and `button` both reach the same widget.
Widget DeathTab(DeathTabBeh& tab) {
    return Panel({
        View<BaseItem>(OfferBanner).Bind(tab.offerBanner),
        View<BaseItem>(Offer).Bind(tab.baseItem),
        Row({
            StatLine(HeroStatType::Health, false),
            StatLine(HeroStatType::Water, false),
            StatLine(HeroStatType::Food, false),
        }).With<HeroStatsBeh>().Bind(tab.statHandler),
        View<ButtonView>(ChoiceButton).Bind(tab.buttonView).Bind(tab.button),
    }).MinWidth(TAB_WIDTH);
}
// clang-format on

void Dress(DeathTabConfig& config, std::string titleKey, std::string_view icon, Tone tone) {
    auto& looks = Assets::Make<ButtonViewConfig>();
    looks.buttonSprite = Sprite::Get(ButtonSprite(tone));
    config.buttonConfig = Assets::Make<ButtonConfigFacade>();
    config.buttonConfig->viewConfig = looks;
    config.buttonConfig->textHandler = Assets::Make<DefaultButtonTextHandler>();
    config.buttonConfig->textKey = "DEATH_RESURRECT";
    config.titleTextKey = std::move(titleKey);
    config.iconSprite = Sprite::Get(icon);
    // This is a default: a config that wants another colour must set it after calling `Dress`, or
    // it is overwritten here.
    config.descriptionTextColor = palette::LEAF_DARK;
}

// Cancel gets a handler that closes the popup, while the confirming button gets a
// `CustomButtonHandler`, which is given no action here.
PopupConfig& MakeConfirmation() {
    auto& popup = Assets::Make<PopupConfig>();
    popup.SetNameAndDescription("HEADER_WARNING", "DEATH_CONFIRM", false);
    popup.buttonConfigFacades = {
        PopupButton(Tone::Secondary, "POPUP_CANCEL", Assets::Make<CloseWndButtonHandler>()),
        PopupButton(Tone::Primary, "DEATH_RESURRECT", Assets::Make<CustomButtonHandler>())};
    return popup;
}

// Of the four configs, this one alone is given a confirmation here. The red has to follow `Dress`,
// which has just set the leaf colour.
void ForFree(DeathTabConfig_Free& config) {
    Dress(config, "DEATH_LOSE", "death_bag", Tone::Secondary);
    config.descriptionTextColor = WARNING_RED;
    config.confirmPopupConfig = MakeConfirmation();
}

void ForAnAd(DeathTabConfig_Ad& config) {
    Dress(config, "DEATH_KEEP", "ui_video", Tone::Positive);
    config.descriptionTextColor2 = palette::LEAF_DARK;
}

// The popup for too little gold is looked up by name instead of being made here, unlike the
// confirmation of the free tab.
void ForGold(DeathTabConfig_Gold& config) {
    Dress(config, "DEATH_KEEP", "ui_coin", Tone::Gold);
    config.popupConfig = Assets::Get<PopupConfig>(popup_config::SHORT_OF_GOLD);
}

// Looks the same as the ad tab and differs by its banner.
void AtTheFirstDeath(DeathTabConfig_FirstDeath& config) {
    Dress(config, "DEATH_KEEP", "ui_video", Tone::Positive);
    config.bannerText = "DEATH_FIRST_TIME";
}

} // namespace

void RegisterDeathTabs() {
    Template::Register(DEATH_TAB_TEMPLATE,
                       [](SceneNode& root) { View<DeathTabBeh>(DeathTab).BuildOn(root); });
    Assets::Author<DeathTabConfig_Free>(death_tab::FREE, ForFree);
    Assets::Author<DeathTabConfig_Ad>(death_tab::AD, ForAnAd);
    Assets::Author<DeathTabConfig_Gold>(death_tab::GOLD, ForGold);
    Assets::Author<DeathTabConfig_FirstDeath>(death_tab::FIRST_DEATH, AtTheFirstDeath);
}

} // namespace tide
