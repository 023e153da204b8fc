#include "content/screens/hud/Feeds.h"
#include "content/screens/shop/ShopScreens.h"

#include "content/screens/Gui.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Template.h"
#include "game/ui/hud/MainHudBeh.h"
#include "game/ui/hud/feeds/HUDDamageNumbers.h"
#include "game/ui/hud/feeds/LootViewManagerBeh.h"
#include "game/ui/hud/feeds/OutfitNotices.h"
#include "game/ui/hud/feeds/StaysLeftOf.h"
#include "game/ui/hud/feeds/WarningMessageText.h"
#include "game/ui/hud/statuses/UIHeroStatChangeEffect.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

using namespace kit;

namespace {

constexpr const char* FEED_ENTRY = "PickUpFeedEntry";
constexpr const char* DAMAGE_NUMBER = "DamageNumber";
constexpr const char* WEAR_NOTICE = "WearNotice";

/// From the bottom right corner: over the action buttons and above where the lesson cards stand, and clear
/// of the side menu; and left of the deals below it, which may grow to reach its place.
constexpr Vec2 FEED_MARGIN{180, 590};
constexpr float FEED_GAP = 16;
/// From the top left corner, beside the vital bars.
constexpr Vec2 WEAR_MARGIN{500, 112};
/// From the top of the screen, between the top bar and the hero's speech.
constexpr float WARNING_DROP = 112;
/// Where the text wraps at the foot of the screen, which is as wide as the reference at the least.
constexpr float WARNING_WIDEST_AT_THE_FOOT = 1500;
constexpr Color WORN_AWAY{0.75f, 0.2f, 0.15f, 0.8f};

/// The name comes first and the count after it, as a label and its tally: "Plank + 2" reads right for any
/// count, where "+ 2 Plank" asks for a plural that the names do not have.
Widget FeedEntry(BaseItem& item) {
    // clang-format off
    return Backed("ui_plate", Row({.gap = 12, .padding = {14, 4, 28, 4}}, {
        Icon().Size(64).Bind(item.image),
        Readout({}, LIGHT.Sized(32)).Named("Name").Bind(item.text2),
        Readout({}, LIGHT).Named("Count").Bind(item.text),
    })).Pin(anchor::RIGHT).Fading().Untouchable().With<LootViewBeh>();
    // clang-format on
}

Widget DamageNumber(DamageNumberMotion& motion) {
    return Widget("Number").Size(0).At({}).Add(
        {Readout({}, LIGHT.Sized(56)).At({}).Fading().Bind(motion.body)});
}

Widget WearNotice(BaseItem& item) {
    Widget whole = Art().Fill().Edit<Image>([](Image& image) { image.fill = ImageFill::Upward; });
    // clang-format off
    return Art("ui_plate").Size(80).Fading().With<OutfitDamageNotificator>().Add({
        Icon().Tint(WORN_AWAY).Fill(10).Bind(item.bg).Add({whole.Bind(item.image)}),
    });
    // clang-format on
}

Widget PickUpFeed(const Gui& gui) {
    const auto install = [](LootViewInstaller& installer) {
        installer.lootViewTemplate = Template::Get(FEED_ENTRY);
    };
    const auto space = [](LootViewManagerBeh& feed) { feed.spasing = 10; };
    const Widget entries = Widget("Entries").Size(0).At({}).With<LootViewManagerBeh>(space);
    return Widget("PickUps")
        .Size(0)
        .Pin(anchor::BOTTOM_RIGHT, FEED_MARGIN)
        .With<Context>()
        .With<LootViewInstaller>(install)
        .With<StaysLeftOf>([&gui](StaysLeftOf& feed) {
            feed.others = {RectTransform::Of(*gui.hud.offers)};
            feed.gap = FEED_GAP;
        })
        .Add({entries});
}

Widget WearNotices(OutfitNotificatorView& view) {
    const auto install = [](OutfitDamageNotificationInstaller& installer) {
        installer.noticeTemplate = Template::Get(WEAR_NOTICE);
    };
    return Widget("Wear")
        .Size(0)
        .Pin(anchor::TOP_LEFT, WEAR_MARGIN)
        .With<Context>()
        .With<OutfitDamageNotificationInstaller>(install)
        .Add({Row({.gap = 8}, {}).Named("Notices").Pin(anchor::TOP_LEFT).Bind(view.container)});
}

Widget WarningLine() {
    const auto wire = [](SceneNode& plate) {
        auto& line = plate.GetChild(0).AddComponent<WarningMessageText>();
        line.background = plate.GetComponent<Image>();
        line.dropFromTop = WARNING_DROP;
        line.liftFromBottom = WARNING_LIFT;
        line.widestAtTheFoot = WARNING_WIDEST_AT_THE_FOOT;
    };
    // The line takes a tap that lands on it while it stands at full strength, past the moment of its coming,
    // when a finger may already be on its way to what lies under it.
    return Backed("hud_warning", Row({.padding = {40, 16, 40, 22}}, {Paragraph({}, LIGHT.Sized(34), 780)}))
        .Do(wire)
        .Named("Warning")
        .Pin(anchor::TOP, {0, WARNING_DROP})
        .Touchable();
}

Widget DamageNumbers(HUDDamageNumbers& numbers) {
    numbers.numberTemplate = Template::Get(DAMAGE_NUMBER);
    numbers.playerDamageColor = Color::Hex(0xFF5A48);
    numbers.enemyDamageColor = Color::Hex(0xFFD65E);
    numbers.constructionDamageColor = Color::Hex(0xF2A263);
    return Layer("DamageNumbers");
}

Widget HealthFlash(UIHeroStatChangeEffect& flash) {
    flash.randomSpritesDamage = {Sprite::Get("hud_flash_damage_1"), Sprite::Get("hud_flash_damage_2")};
    flash.randomSpritesLowHP = {Sprite::Get("hud_flash_low_health")};
    flash.randomSpritesHealing = {Sprite::Get("hud_flash_healing")};
    flash.disappearTime = 0.45f;
    return Art().Fill();
}

/// Stays in its place, so that the buttons beside it stay where a thumb has learned them; its badge shows
/// while mail waits.
Widget MailButton() {
    return OpeningMail(HudButton("mail_icon", "MAIL_TITLE", MENU_BUTTON_SIZE))
        .Named("Mail")
        .Add({Badge().With<MailBoxIndicator>()});
}

template <class T> void RegisterView(const char* name, Widget (*describe)(T&)) {
    Template::Register(name, [describe](SceneNode& root) { View<T>(describe).BuildOn(root); });
}

} // namespace

void RegisterFeedTemplates() {
    RegisterView(FEED_ENTRY, FeedEntry);
    RegisterView(DAMAGE_NUMBER, DamageNumber);
    RegisterView(WEAR_NOTICE, WearNotice);
}

void AddMailButton(const Gui& gui) {
    MailButton().BuildUnder(*gui.hud.sideMenu);
}

void AddFeeds(const Gui& gui) {
    SceneNode& hud = *gui.hud.root;
    // Behind the rest of the HUD.
    View<HUDDamageNumbers>(DamageNumbers).BuildUnder(hud).SetSiblingIndex(0);
    // No part of the HUD, which hides while a window is open: a hero failing in the Bag must be seen to fail.
    View<UIHeroStatChangeEffect>(HealthFlash).BuildUnder(*gui.healthFlash);
    PickUpFeed(gui).BuildUnder(hud);
    View<OutfitNotificatorView>(WearNotices).BuildUnder(hud);
    // Windows give warnings too, so the line is no part of the HUD.
    SceneNode& line = WarningLine().BuildUnder(*gui.banners);
    line.GetComponentInChildren<WarningMessageText>()->keptClear = hud;
}

} // namespace tide
