/*
 * Builds the HUD icons for offers, the window that shows one offer, and the configs that hold each
 * offer's look. RegisterOffers files the configs and the icon template under their names, and
 * AddOfferIcons fetches the template by its name for the installer. The window also relies on the
 * item template and on two notices that RegisterShop files under the shared shop_asset names. The
 * builders mostly bind empty texts and pictures to fields of the view they are given, so an
 * offer's own words and goods are not set here.
 */
#include "content/screens/Gui.h"
#include "content/screens/popups/PopupConfigs.h"
#include "content/screens/shop/ShopScreens.h"
#include "engine/assets/Sprite.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Template.h"
#include "game/services/offers/Offer.h"
#include "game/ui/buttons/ButtonView.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/windows/items/BaseItem.h"
#include "game/ui/windows/offers/OfferNotificationManager.h"
#include "game/ui/windows/offers/WinOffer.h"

namespace tide {

using namespace kit;

namespace {

constexpr const char* ICON_TEMPLATE = "OfferIconView";
/// Wide enough for the timer's longest time, such as "14m 55s", at its full size under every icon.
constexpr float ICON_WIDTH = 128;
// The 440 sunburst in Goods has to fit inside this: 460 leaves 10 on either side of it.
constexpr Vec2 BACKDROP_SIZE{460, 520};

/// The looks that the offers' definitions name.
struct OfferLook {
    // The key that RegisterOffers authors the config under, so it has to match the name in the
    // offer's definition letter for letter.
    const char* name;
    const char* icon;
    const char* backdrop;
};

// A new look needs only a row here, since RegisterOffers walks the whole table. Icons and
// backdrops may repeat, but names are keys and must differ.
constexpr OfferLook LOOKS[]{
    {"OfferBag", "sea_bag_icon", "offer_backdrop_day"},
    {"OfferHarpoon", "harpoon_icon", "offer_backdrop_sunset"},
    {"OfferEngine", "gear_icon", "offer_backdrop_sunset"},
    {"OfferArmour", "cutlass_icon", "offer_backdrop_night"},
    {"OfferParcel", "shop_parcel_icon", "offer_backdrop_day"},
};

// clang-format off
Widget OfferIcon(OfferNotificatorView& view) {
    const Widget timer = Row({.padding = {12, 2}}, {Readout("", LIGHT.Sized(24)).Bind(view.timerText)});
    // The negative gap draws the ribbon 4 units up onto the button. It is untouchable so that it
    // doesn't take taps meant for the button under it.
    return Column({.gap = -4}, {
        RoundButton(Tone::Gold, "shop_parcel_icon", 104).Named("Open").Bind(view.button).Bind(view.icon, "Icon"),
        Backed("shop_ribbon", timer).Named("Timer").Bind(view.timerNode).Untouchable(),
    }).Width(ICON_WIDTH);
}

Widget Goods(WinOffer& window) {
    // Binds to the BaseItem that the view makes, and that item as a whole is then bound to the
    // window's offerItem.
    const auto picture = [](BaseItem& item) { return Stack({Icon().Size(280).Bind(item.image)}); };
    // The burst and the item share one offset, so the 280 picture stays centred on the 440 burst
    // with 80 showing on each side. The burst comes first to lie behind.
    return Art("offer_backdrop_day").Named("Backdrop").Size(BACKDROP_SIZE.x, BACKDROP_SIZE.y)
        .Bind(window.backgroundImage)
        .Add({
            Art("popup_sunburst").Size(440).At({0, 30}),
            View<BaseItem>(picture).At({0, 30}).Bind(window.offerItem),
        });
}

Widget OfferWindow(WinOffer& window) {
    window.buttonSprite = Sprite::Get(ButtonSprite(Tone::Positive));
    window.adSprite = Sprite::Get("ui_video");
    window.purchaseSuccessPopupConfig = Assets::Get<PopupConfig>(shop_asset::OFFER_RECEIVED_POPUP);
    window.checkMailPopupConfig = Assets::Get<PopupConfig>(shop_asset::CHECK_MAIL_POPUP);
    window.goToShopPopupConfig = Assets::Get<PopupConfig>(popup_config::SHORT_OF_GOLD);
    // The cross calls the window's own CloseWnd, while the shop's windows give no handler and keep
    // the frame's default.
    return WindowFrame({.onClose = {&window, &WinOffer::CloseWnd}}, {
        Row({.gap = 36, .stretch = true}, {
            Goods(window),
            Column({.gap = 20}, {
                Paragraph().Bind(window.descriptionText),
                Well({Row({.gap = 12}, {}).Named("Items").Bind(window.slotsContainer)}).Bind(window.itemsView),
                Row({.gap = 10}, {Icon("ui_clock", 48), Readout().Bind(window.timerText)})
                    .Named("Timer").Bind(window.timerNode),
                BuyButton().MinWidth(380).Bind(window.buttonView),
            }).Width(640),
        }),
    }).Bind(window.nameText, "Title").Bind(window.headerImage, "Ribbon").Bind(window.frameImage, "Frame")
        .Edit<MyButton>([&window](MyButton& close) {
            // The visible face of the close button is the image on its pressedBody, so that is the
            // one the window gets to change.
            window.closeImage = close.pressedBody->GetComponent<Image>();
        }, "Close")
        .With<Context>().With<OfferWndInstaller>([](OfferWndInstaller& installer) {
            installer.itemTemplate = Template::Get(shop_asset::ITEM_TEMPLATE);
        });
}
// clang-format on

void Dress(OfferConfig& config, const OfferLook& look) {
    config.notificatorSprite = Sprite::Get(look.icon);
    config.background = Sprite::Get(look.backdrop);
    // The frame, header and close button are the same for every look; only the icon and the
    // backdrop come from the table.
    config.frame = Sprite::Get("ui_frame");
    config.header = Sprite::Get("offer_header");
    // The close of every other window.
    config.closeButton = Sprite::Get(RoundButtonSprite(Tone::Primary));
}

} // namespace

void RegisterOffers() {
    for (const OfferLook& look : LOOKS) {
        // The look is copied into the function, and its members point to literals, so it stays
        // valid after the loop has moved on.
        Assets::Author<OfferConfig>(look.name, [look](OfferConfig& config) { Dress(config, look); });
    }
    Template::Register(ICON_TEMPLATE,
                       [](SceneNode& root) { View<OfferNotificatorView>(OfferIcon).BuildOn(root); });
}

void AddOfferIcons(const Gui& gui) {
    Stack({Row({.align = anchor::TOP}, {}).Named("OfferIcons").With<OfferNotificationManager>()})
        .Named("Offers")
        .With<Context>()
        .With<OffersInstaller>(
            [](OffersInstaller& installer) { installer.iconTemplate = Template::Get(ICON_TEMPLATE); })
        .BuildUnder(*gui.hud.offers);
}

void AddOfferWindow(const Gui& gui) {
    WindowView<WinOffer>(WindowType::Offer, OfferWindow).BuildUnder(*gui.windows);
}

} // namespace tide
