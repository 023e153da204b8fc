#include "content/screens/Overlays.h"

#include "content/screens/Gui.h"
#include "engine/assets/Sprite.h"
#include "engine/canvas/Canvas.h"
#include "game/startup/GuiInstallers.h"
#include "game/ui/building/WinConstruction.h"
#include "game/ui/controls/WorldObjectToCanvasPositionSetter.h"
#include "game/ui/hud/feeds/WarningMessageText.h"
#include "game/ui/hud/statuses/ProgressBarWithFillEffectHandler.h"
#include "game/ui/overlays/Banners.h"
#include "game/ui/overlays/ClearOfPopups.h"
#include "game/ui/overlays/ConstructionDescriptionPopup.h"
#include "game/ui/overlays/CornerGivingWay.h"
#include "game/ui/overlays/TargetObjectHealthBar.h"
#include "game/ui/overlays/TooltipPopup.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

using namespace kit;

namespace {

/// From the top of the screen, between the top bar and the hero. The two banners often come together.
constexpr float LEVEL_BANNER_DROP = 112;
constexpr float QUEST_BANNER_DROP = 232;

Widget Tooltip(TooltipPopup& tooltip) {
    constexpr float TEXT_INSET = TooltipPopup::BACKGROUND_MARGIN / 2;
    tooltip.offset = {36, 36};
    tooltip.padding = 32;
    // clang-format off
    return Widget("Tooltip").Size(0).At({}).Raised(draw_order::TIPS).Bind(tooltip.popupRectTransform).Add({
        Widget("Background").Pin(anchor::BOTTOM_LEFT).Bind(tooltip.bgRectTransform).Add({
            Art("ui_bubble").Fill({-18, -8, -18, -16}),
            Paragraph({}, BODY.Sized(30).Left()).Fill(TEXT_INSET).Bind(tooltip.text),
        }),
    });
    // clang-format on
}

Widget TargetBar(TargetObjectHealthBar& target) {
    target.enemyHealthBarSprite = Sprite::Get("target_bar_enemy");
    target.resourceHealthBarSprite = Sprite::Get("target_bar_thing");
    // clang-format off
    return Column({.gap = 4}, {
        Readout({}, LIGHT.Sized(32)).Named("Name").Bind(target.objectNameText),
        TrailingBar(Color::White(), {380, 40}).Bind(target.healthBarLine).Bind(target.objectHpText, "Value"),
    }).Fading().Bind(target.canvasGroup);
    // clang-format on
}

Widget ConstructionDescription(ConstructionDescriptionPopup& popup) {
    popup.maxHp = Color::Hex(0x9BE37F);
    popup.lessThenMaxHp = Color::Hex(0xF7C548);
    popup.descriptionSize = 28;
    popup.hpSize = 32;
    // The text's own size is that of the blank lines between its paragraphs.
    const Widget text = Paragraph({}, LIGHT.Sized(10).Left(), 440);
    return Backed("ui_plate", Column({.padding = {28, 22}}, {text}))
        .Pin(anchor::TOP_RIGHT, {SCREEN_MARGIN, SCREEN_MARGIN})
        .Raised(draw_order::PANELS)
        .Untouchable();
}

/// A finger that taps a banner taps it, not what it hides of the world.
Widget Banner(AnimatedPopup& popup, Widget ribbon, float drop) {
    return ribbon.Pin(anchor::TOP, {0, drop}).Fading().Bind(popup.canvasGroup);
}

Widget LevelUp(LevelUpPopup& popup) {
    const auto star = [](Vec2 side) { return Icon("ui_star", 120).At({0, 10}, side); };
    return Banner(popup, Ribbon("BANNER_LEVEL_UP").Add({star(anchor::LEFT), star(anchor::RIGHT)}),
                  LEVEL_BANNER_DROP);
}

Widget QuestCompleted(QuestCompletedPopup& popup) {
    const auto medal = [](BaseItem& item) {
        return Art("ui_round_hud")
            .Size(132)
            .At({0, 6}, anchor::LEFT)
            .Add({Icon({}, 88).At({0, 5}).Bind(item.image)});
    };
    Widget ribbon = Ribbon("BANNER_QUEST_DONE").Add({View<BaseItem>(medal).Bind(popup.questItem)});
    return Banner(popup, ribbon, QUEST_BANNER_DROP);
}

/// The widget of a chosen construction gives way to its description, so that its repair button is never
/// under it; the description gives way to the construction and to the widget's buttons, which it would
/// otherwise hide in its corner. The repair panel steps aside off the hero who stands beyond the piece.
void KeepWidgetBelow(SceneNode& description, const Gui& gui) {
    constexpr float PIECE_REACH = 120;
    SceneNode& widget =
        gui.panels->GetComponentInChildren<WinConstruction>(Search::IncludeInactive)->GetNode();
    auto& setter = *widget.GetComponentInChildren<WorldObjectToCanvasPositionSetter>(Search::IncludeInactive);
    setter.ceilings.emplace_back(RectTransform::Of(description.GetChild(0)));
    setter.body = RectTransform::Of(*widget.FindDescendant("RepairPanel"));
    setter.bodyBesideHero = true;
    auto& corner = description.AddComponent<CornerGivingWay>();
    corner.followers.emplace_back(&setter);
    corner.margin = Vec2(SCREEN_MARGIN);
    corner.reach = PIECE_REACH;
}

} // namespace

Widget kit::TrailingBar(Color color, Vec2 size) {
    const auto wire = [](ProgressBarWithFillEffectHandler& handler) {
        SceneNode& bar = handler.GetNode();
        handler.mainProgressBar = bar.Find("Fill")->GetComponent<Image>();
        handler.deltaProgressBar = bar.Find("Trail")->GetComponent<Image>();
        handler.deltaProgressBar->fill = ImageFill::Rightward;
        bar.Find("Trail")->SetSiblingIndex(0);
    };
    const Widget trail = Art("ui_bar_fill", palette::FOAM).Named("Trail").Fill(size.y / 8);
    return Bar(color, size).Add({trail}).With<ProgressBarWithFillEffectHandler>(wire);
}

void AddOverlays(const Gui& gui) {
    auto& fillEffect = Assets::Make<ProgressBarFillEffectConfig>();
    fillEffect.fillEffectDuration = 0.6f;
    gui.installer->progressBarFillEffectConfig = fillEffect;

    View<TooltipPopup>(Tooltip).Bind(gui.installer->tooltipPopup).Hidden().BuildUnder(*gui.tooltips);
    View<TargetObjectHealthBar>(TargetBar).BuildUnder(*gui.hud.notices);
    KeepWidgetBelow(View<ConstructionDescriptionPopup>(ConstructionDescription).BuildUnder(*gui.panels), gui);
    // Part of the HUD, so that they never lie over a window; under a popup they would stick out from beneath
    // its frame, and wait unseen.
    SceneNode& hud = *gui.hud.root;
    SceneNode& banners = Widget("Announcements").Fill().Fading().BuildUnder(hud);
    auto& clear = banners.AddComponent<ClearOfPopups>();
    clear.group = *banners.GetComponent<CanvasGroup>();
    clear.banners = {RectTransform::Of(View<LevelUpPopup>(LevelUp).BuildUnder(banners)),
                     RectTransform::Of(View<QuestCompletedPopup>(QuestCompleted).BuildUnder(banners))};
    auto& line = *gui.banners->GetComponentInChildren<WarningMessageText>(Search::IncludeInactive);
    for (const AnimatedPopup* banner : hud.GetComponentsInChildren<AnimatedPopup>(Search::IncludeInactive)) {
        line.bannersAbove.emplace_back(RectTransform::Of(banner->GetNode()));
    }
}

} // namespace tide
