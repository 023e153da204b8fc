/*
 * Makes the shop: the templates of its tabs, lots, shelves and mail rows, its notices, its two
 * windows and the HUD button that opens it. RegisterShop files the templates and popup configs
 * under names, and the windows and their installers get them back by those names alone. Most
 * builders take a view component and bind empty widgets to its fields. LotCard holds what the
 * three kinds of lot share, and SideTab what the category tabs and the mail tab share. BuyButton
 * serves the lots here and the offer window too.
 */
#include "content/screens/Gui.h"
#include "content/screens/items/ItemWidgets.h"
#include "content/screens/popups/PopupConfigs.h"
#include "content/screens/shop/ShopScreens.h"
#include "engine/assets/Sprite.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/ui/buttons/ButtonView.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/controls/SelectableItemBeh.h"
#include "game/ui/windows/items/BaseItem.h"
#include "game/ui/windows/items/CurrencyViews.h"
#include "game/ui/windows/shop/MailBoxView.h"
#include "game/ui/windows/shop/ShopInstallers.h"
#include "game/ui/windows/shop/WinPurchaseProduct.h"
#include "game/ui/windows/shop/WinShop.h"

namespace tide {

using namespace kit;

namespace {

constexpr const char* TAB_TEMPLATE = "ShopCategoryView";
constexpr const char* SHELF_TEMPLATE = "ShopShelf";
constexpr const char* SMALL_LOT_TEMPLATE = "ShopLotSmallView";
constexpr const char* BIG_LOT_TEMPLATE = "ShopLotBigView";
constexpr const char* ICONS_LOT_TEMPLATE = "ShopLotBigWithIconsView";
constexpr const char* MAIL_TEMPLATE = "MailEntryView";
// One group for the category tabs and the mail tab, so that they form a single selection although
// only the former come from a template.
constexpr const char* TAB_GROUP = "ShopTabSelection";

constexpr float SMALL_LOT_WIDTH = 316;
// Two small lots and the gap between them take exactly the width of one big lot: 632 plus GAP.
constexpr float BIG_LOT_WIDTH = 2 * SMALL_LOT_WIDTH + GAP;
// Fits two big lots, or four small ones, or one big and two small. Each mix comes to 1264 plus
// three gaps, so the edges of different shelves line up.
constexpr float SHELF_WIDTH = 2 * BIG_LOT_WIDTH + GAP;
constexpr float LOT_HEIGHT = 392;
constexpr float PAGE_HEIGHT = 852;
constexpr float PRICE_FONT_SIZE = 52; ///< Also the size of the icon beside it.
constexpr Vec2 TAB_SIZE{250, 168};

// clang-format off
/// A selectable `BaseItem`: an icon over a caption.
Widget SideTab(std::string icon, Widget caption) {
    // Captures by value because the function can run after SideTab has returned, and once for each
    // tab made from the template.
    const auto describe = [=](BaseItem& item) {
        const Widget column = Column({.gap = 0, .padding = 14}, {Icon(icon).Size(92).Bind(item.image), caption});
        return Tappable(Backed("ui_tab", column).Bind(item.bg)).Size(TAB_SIZE.x, TAB_SIZE.y);
    };
    return SelectableIn(View<BaseItem>(describe), TAB_GROUP, "ui_tab_selected");
}

// The caption is made before there is a BaseItem to bind it to, so its Text is looked up among the
// children afterwards. This works because the caption is the only Text in the tab; another one
// placed before it would be taken instead. The mail tab has a fixed label and needs no such step.
Widget CategoryTab() {
    return SideTab({}, Readout("", LIGHT.Sized(32)))
        .Edit<BaseItem>([](BaseItem& item) { item.text = item.GetComponentInChildren<Text>(); })
        .With<ShopCategoryButton>();
}

// Binds the item's image and text, so text is the count here. The lots that also have a
// description put it in text2.
Widget LotPicture(BaseItem& item) {
    return Art("popup_sunburst").Size(190).Add({
        Icon().Fill(20).Bind(item.image),
        Readout("", LIGHT.Sized(48)).Named("Count").Pin(anchor::BOTTOM_RIGHT, {-8, 0}).Bind(item.text),
    });
}

/// `describeGoods` makes the middle of the card from its `BaseItem`.
template <class Describe> Widget LotCard(ShopLot& lot, float width, Describe describeGoods) {
    // These fields are given to the lot itself, apart from the widgets, since all three kinds of
    // lot use the same ones.
    lot.buttonSprite = Sprite::Get(ButtonSprite(Tone::Gold));
    lot.purchaseSuccessPopupConfig = Assets::Get<PopupConfig>(shop_asset::PURCHASED_POPUP);
    // Not the CHECK_MAIL_POPUP that the offer window uses: a lot rewrites the words of this
    // config, and sharing one would carry them over to offers.
    lot.chekMailPopupConfig = Assets::Get<PopupConfig>(shop_asset::PART_MAILED_POPUP);
    // The heading is a view of its own, because its text belongs to ShopLotHeader while the lot
    // holds only the header.
    const auto name = [](ShopLotHeader& header) {
        return Row({Readout("", HEADING.Sized(34)).Bind(header.headerText)}).Height(48);
    };
    const Widget ribbon = Row({.padding = {16, 3}}, {Readout("", LIGHT.Sized(26)).Bind(lot.badgeText)});
    // The middle is Tall and takes the height that the heading and the price row leave, so cards
    // with different goods still measure LOT_HEIGHT. The ribbon is pinned to a corner so that it
    // lies over the card and takes no place in the column.
    return Panel({.gap = 4, .padding = {20, 16, 20, 18}, .stretch = true}, {
        View<ShopLotHeader>(name).Bind(lot.header),
        View<BaseItem>(describeGoods).Bind(lot.baseItem).Tall(),
        Row({
            BuyButton().Bind(lot.buttonView),
            RoundButton(Tone::Secondary, "ui_info").Named("ShowOffer").Bind(lot.openOfferWndButton),
        }),
        Backed("shop_ribbon", ribbon).Named("Ribbon").Pin(anchor::TOP_LEFT, {-8, 68}).Bind(lot.badge),
    }).Size(width, LOT_HEIGHT);
}

Widget SmallLot(ShopLotSmall& lot) {
    return LotCard(lot, SMALL_LOT_WIDTH, [](BaseItem& item) { return Row({LotPicture(item)}); });
}

Widget BigLot(ShopLotBig& lot) {
    // The description is capped at 190, the side of the picture, so a long text can't make the row
    // taller than the picture.
    return LotCard(lot, BIG_LOT_WIDTH, [](BaseItem& item) {
        return Row({.gap = 28}, {
            LotPicture(item),
            Paragraph({}, BODY.Sized(30).Left()).Wide().MaxHeight(190).Bind(item.text2),
        });
    });
}

Widget LotWithIcons(ShopLotBigWithIcons& lot) {
    // The lot is captured too, because the container of the icons is a field of the lot and not of
    // its BaseItem. The note's cap of 76 and the gap of 8 leave 106 of the picture's 190 for the
    // icons.
    return LotCard(lot, BIG_LOT_WIDTH, [&lot](BaseItem& item) {
        return Row({.gap = 12}, {
            LotPicture(item),
            Column({.gap = 8}, {
                Paragraph({}, NOTE).MaxHeight(76).Bind(item.text2),
                Row({.gap = 6}, {}).Named("Items").Bind(lot.iconsContainer),
            }).Wide(),
        });
    });
}

Widget MailRow(MailEntry& entry) {
    // The tile must stay ahead of the paragraph. The tile's Bind sets entry.baseItem, and the
    // paragraph's Edit goes through that reference to set text2, which lies outside the tile and
    // so can't be bound within it.
    return Panel({.padding = {20, 16}, .stretch = true}, {
        Row({.gap = 24}, {
            ItemTile(SLOT_SIZE).Bind(entry.baseItem),
            Column({.gap = 0, .align = anchor::LEFT}, {
                Readout("", HEADING.Sized(38).Left()).Bind(entry.headerText),
                Paragraph({}, NOTE.Left()).Edit<Text>([&entry](Text& text) { entry.baseItem->text2 = text; }),
            }).Wide(),
            TextButton(Tone::Positive, "MAIL_TAKE").Named("Take").Bind(entry.button),
        }),
    }).Width(SHELF_WIDTH);
}

Widget Purse(CurrencyItemTextView& view) {
    return Plate({Icon("gold_icon", 56), Readout("", LIGHT).Bind(view.text)});
}

// Each name here has to be one that RegisterShop files. A new kind of lot needs its template
// registered there and handed over here.
void AuthorPools(ShopWndInstaller& installer) {
    installer.categoryTemplate = Template::Get(TAB_TEMPLATE);
    installer.itemTemplate = Template::Get(shop_asset::ITEM_TEMPLATE);
    installer.smallLotTemplate = Template::Get(SMALL_LOT_TEMPLATE);
    installer.bigLotTemplate = Template::Get(BIG_LOT_TEMPLATE);
    installer.bigLotWithIconsTemplate = Template::Get(ICONS_LOT_TEMPLATE);
    installer.mailEntryTemplate = Template::Get(MAIL_TEMPLATE);
}

Widget ShopWindow(WinShop& window) {
    // Both views go on the window's own node, and have to be there before the frame is described,
    // because the containers below bind to their fields.
    auto& lots = window.GetNode().AddComponent<ShopView>();
    auto& mail = window.GetNode().AddComponent<MailBoxView>();
    lots.shelfTemplate = Template::Get(SHELF_TEMPLATE);
    // Shelves, deliveries and the empty notice share one scroll list. The list keeps at least the
    // width of a shelf, so it doesn't shrink when it holds little. The notice starts hidden and is
    // 752 high, 100 less than the page, so it fills most of the page without reaching past it. The
    // spacer pushes the purse down to the foot of the side column.
    return WindowFrame({.title = "SHOP_TITLE"}, {
        Row({.gap = 20, .stretch = true}, {
            Column({.gap = 12, .stretch = true}, {
                Column({.gap = 12}, {}).Named("Categories").Bind(window.tabsContainer),
                SideTab("mail_icon", Label("MAIL_TITLE", LIGHT.Sized(32))).Named("MailTab")
                    .Bind(window.mailButton),
                Spacer(),
                View<CurrencyItemTextView>(Purse),
            }),
            ScrollList(PAGE_HEIGHT, Column({
                Column({}).Named("Shelves").Bind(lots.lotsContainer),
                Column({.gap = 12}, {}).Named("Deliveries").Bind(mail.container),
                Column({Icon("mail_icon", 220), Paragraph("MAIL_EMPTY", NOTE.Sized(36))})
                    .Named("NoMail").Height(PAGE_HEIGHT - 100).Bind(mail.mailEmptyText).Hidden(),
            }).MinWidth(SHELF_WIDTH)),
        }).Height(PAGE_HEIGHT),
    }).With<Context>().With<ShopWndInstaller>(AuthorPools);
}

Widget ProductWindow(WinPurchaseProduct& window) {
    // The stack starts empty and is bound as the container for the product. Only two templates are
    // handed over here, against the six of the shop window.
    return WindowFrame({.title = "SHOP_TITLE"}, {Stack({}).Named("Product").Bind(window.container)})
        .With<Context>().With<PurchaseProductWndInstaller>([](PurchaseProductWndInstaller& installer) {
            installer.itemTemplate = Template::Get(shop_asset::ITEM_TEMPLATE);
            installer.bigLotWithIconsTemplate = Template::Get(ICONS_LOT_TEMPLATE);
        });
}
// clang-format on

void Register(const char* name, const Widget& widget) {
    // Keeps a copy of the description, since callers pass temporaries. The same copy serves each
    // time the template is built.
    Template::Register(name, [widget](SceneNode& root) { widget.BuildOn(root); });
}

// Without a descriptionKey, the description's key is made from the title's: "SHOP_CHECK_MAIL"
// gives "SHOP_CHECK_MAIL_DESC". Passing one lets two notices share a title and differ in the text
// below it.
void RegisterNotice(const char* name, std::string key, const char* icon, std::string descriptionKey = {}) {
    if (descriptionKey.empty()) {
        descriptionKey = key + "_DESC";
    }
    // The keys are copied but the icon is kept as a bare pointer, so it must outlast the config,
    // as a literal does.
    Assets::Author<PopupConfig>(name, [key, icon, descriptionKey](PopupConfig& config) {
        config.SetNameAndDescription(key, descriptionKey, false);
        config.iconSprite = Sprite::Get(icon);
        config.buttonConfigFacades = {
            PopupButton(Tone::Primary, "POPUP_OK", Assets::Make<CloseWndButtonHandler>())};
    });
}

} // namespace

Widget kit::BuyButton() {
    // The gold face and the coin are a starting look. The face, icon and text are all bound to the
    // ButtonView, through which a lot or an offer can change them.
    const auto looks = [](ButtonView& view) {
        return TextButton(Tone::Gold, {}, "ui_coin")
            .Bind(view.buttonImage, "Face")
            .Bind(view.icon, "Icon")
            .Bind(view.text)
            .Edit<Text>([](Text& price) { price.SetFontSize(PRICE_FONT_SIZE); });
    };
    return View<ButtonView>(looks).Named("Buy");
}

Widget kit::OpeningMail(Widget button) {
    // The setup component travels with the button and names the tab to open, so the shop window
    // itself needs no special case here.
    return Opening(WindowType::Shop, std::move(button)).With<ShopWindowSetup>([](ShopWindowSetup& setup) {
        setup.openTab = ShopWindowSetup::Tab::Mail;
    });
}

void RegisterShop() {
    Assets::Author<Tag>(TAB_GROUP);
    RegisterNotice(shop_asset::PURCHASED_POPUP, "SHOP_PURCHASED", "shop_parcel_icon");
    // An offer only gives goods, which all went to the bag when none went by mail.
    RegisterNotice(shop_asset::OFFER_RECEIVED_POPUP, "SHOP_PURCHASED", "shop_parcel_icon",
                   "OFFER_RECEIVED_DESC");
    RegisterNotice(shop_asset::CHECK_MAIL_POPUP, "SHOP_CHECK_MAIL", "mail_icon");
    // A lot's own, which it words afresh for each purchase with what reached the bag and what the Mail holds.
    RegisterNotice(shop_asset::PART_MAILED_POPUP, "SHOP_CHECK_MAIL", "mail_icon");
    // The offer window's installer fetches this one as well, so a change to the tile shows in
    // offers too.
    Register(shop_asset::ITEM_TEMPLATE, ItemTile(TOUCH_SIZE).With<ShopItemView>());
    Register(TAB_TEMPLATE, CategoryTab());
    // A bare row, to be filled with lots. ShopView gets it as its shelfTemplate.
    Register(SHELF_TEMPLATE, Row({}));
    Register(SMALL_LOT_TEMPLATE, View<ShopLotSmall>(SmallLot));
    Register(BIG_LOT_TEMPLATE, View<ShopLotBig>(BigLot));
    Register(ICONS_LOT_TEMPLATE, View<ShopLotBigWithIcons>(LotWithIcons));
    Register(MAIL_TEMPLATE, View<MailEntry>(MailRow));
}

void AddShopButton(const Gui& gui) {
    Opening(WindowType::Shop, HudButton("ui_shop", "SHOP_TITLE", MENU_BUTTON_SIZE))
        .Named("ShopButton")
        .BuildUnder(*gui.hud.menu);
}

void AddShopWindows(const Gui& gui) {
    WindowView<WinShop>(WindowType::Shop, ShopWindow).BuildUnder(*gui.windows);
    WindowView<WinPurchaseProduct>(WindowType::PurchaseProduct, ProductWindow).BuildUnder(*gui.windows);
}

} // namespace tide
