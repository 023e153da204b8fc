/*
 * Builds the HUD's gauges: the hero's level, vitals, effects and rates of change, and the gold and
 * energy plates. For vitals and effects, a widget is drawn first and then given a `StatusView`
 * that names its status, inside a panel that carries the hero-stats components. The level, the
 * rates and the currencies use view components of their own. The two functions at the end build
 * the gauges under the HUD's containers, where the order of the calls sets the order of the
 * gauges.
 */
#include "content/screens/hud/Gauges.h"

#include "content/screens/Gui.h"
#include "content/screens/Overlays.h"
#include "content/screens/StatusConfigs.h"
#include "game/ui/controls/Tooltips.h"
#include "game/ui/hud/statuses/EffectsStatsManager.h"
#include "game/ui/hud/statuses/ExpHUD.h"
#include "game/ui/hud/statuses/HeroStatsBeh.h"
#include "game/ui/hud/statuses/HeroStatsUpdater.h"
#include "game/ui/hud/statuses/IStatViewHandler.h"
#include "game/ui/hud/statuses/ItemConfig.h"
#include "game/ui/hud/statuses/StatusOverTimeView.h"
#include "game/ui/hud/statuses/StatusView.h"
#include "game/ui/windows/items/CurrencyViews.h"

namespace tide {

using namespace kit;

namespace {

constexpr Color HEALTH_COLOR = Color::Hex(0xF0524A);
constexpr Color WATER_COLOR = Color::Hex(0x45B8F0);
constexpr Color FOOD_COLOR = Color::Hex(0xF5A23C);
constexpr Color ENERGY_COLOR = Color::Hex(0xF7C548);
constexpr Color EXPERIENCE_COLOR = Color::Hex(0xFFD65E);

// Three bars with two gaps of 12 come to 3 * 42 + 2 * 12 = 150, just under the medal's 156 beside
// them.
constexpr Vec2 VITAL_BAR_SIZE{270, 42};
constexpr float MEDAL_SIZE = 156;
/// Reference pixels across the medal's inner disc, inside the ring of experience, at the foot of its level.
constexpr float LEVEL_WIDTH = 92;
// Taken up even while no gain shows, so the medal's column keeps a height of 156 + 36 = 192 and
// nothing shifts when a gain appears.
constexpr float GAIN_ROOM_HEIGHT = 36;
constexpr float EFFECT_SIZE = 64;
constexpr float CURRENCY_HEIGHT = 72;
constexpr float CURRENCY_ICON_SIZE = 76;

// The picture comes from the status's config, so a gauge names only the status. The type is
// captured by value, as the edit may run after this function has returned.
Widget StatusIcon(HeroStatType type, float size) {
    return Icon({}, size).Edit<Image>(
        [type](Image& image) { image.SetSprite(GetStatusConfig(type).GetSprite()); });
}

/// Makes a widget that has an `IStatViewHandler` follow the status.
Widget Following(HeroStatType type, bool alwaysActive, Widget widget) {
    return widget.With<StatusView>([=](StatusView& view) {
        view.statType = type;
        view.alwaysActive = alwaysActive;
    });
}

/// Gives a widget a handler that writes into its first text.
Widget AsNumber(Widget widget) {
    // The search covers the widget itself and what is under it: in `VitalBar` the widget is the
    // text, in `Effect` the text is a child of the icon. With several texts, only the first is
    // written to.
    return widget.With<StatusViewTextHandler>(
        [](StatusViewTextHandler& handler) { handler.text = handler.GetComponentInChildren<Text>(); });
}

Widget WithHeroStats(Widget panel) {
    return panel.With<HeroStatsBeh>().With<HeroStatsUpdater>();
}

// Two views follow the same status, one for the number and one for the bar. Both are always
// active, so a vital that has run down to 0 stays in sight. The icon, at 58, is taller than the
// bar's 42 and stands out above and below it.
Widget VitalBar(HeroStatType type, Color color, std::string name) {
    const Widget number = Following(type, true, AsNumber(Readout({}, LIGHT.Sized(30)))).Named("Number");
    Widget bar = TrailingBar(color, VITAL_BAR_SIZE)
                     .Add({Widget(number).Fill({8, -8}), StatusIcon(type, 58).At({4, 1}, anchor::LEFT)});
    return Following(type, true, bar.Named(std::move(name)).Touchable());
}

Widget Vitals() {
    // clang-format off
    return WithHeroStats(Column({.gap = 12}, {
        VitalBar(HeroStatType::Health, HEALTH_COLOR, "Health"),
        VitalBar(HeroStatType::Water, WATER_COLOR, "Water"),
        VitalBar(HeroStatType::Food, FOOD_COLOR, "Food"),
    })).Named("Vitals");
    // clang-format on
}

Widget ExperienceRing(Color color) {
    return Art("hud_level_ring", color).Fill().Edit<Image>([](Image& ring) {
        ring.fill = ImageFill::Clockwise;
    });
}

// The `Next` ring comes first, so `Current` is drawn over it and the pale ring shows only where it
// reaches further. Filled to 0.6 and 0.4, they leave pale just the stretch from 0.4 to 0.6.
Widget LevelMedal(ExpHUD& hud) {
    // The gain shows for a moment in a room of its own under the medal, off the vitals and the effects.
    // clang-format off
    return Column({.gap = 0}, {
        Art("hud_level_medal").Size(MEDAL_SIZE).Add({
            Layer("Experience", {
                ExperienceRing(palette::FOAM).Named("Next").Bind(hud.nextExp),
                ExperienceRing(EXPERIENCE_COLOR).Named("Current").Bind(hud.currentExp),
            }).Bind(hud.expBar),
            // As wide as the medal's inner disc is at the foot of the words, which shrink to it.
            Readout({}, LIGHT.Sized(26)).Named("Level").MaxWidth(LEVEL_WIDTH).At({0, -6}).Bind(hud.currentLevel),
            Icon("ui_star", 40).At({0, 31}),
        }),
        Widget("GainRoom").Size(MEDAL_SIZE, GAIN_ROOM_HEIGHT).Add({
            Readout({}, LIGHT_SMALL.Colored(EXPERIENCE_COLOR)).Named("Gain").At({}).Bind(hud.earnedExp),
        }),
    });
    // clang-format on
}

// One view on the icon serves both picture and number, since the number is its child and goes when
// the icon is hidden.
Widget Effect(HeroStatType type) {
    const Widget number = Readout({}, LIGHT.Sized(26)).Named("Number").Pin(anchor::BOTTOM_RIGHT, {-6, -8});
    return Following(type, false, AsNumber(StatusIcon(type, EFFECT_SIZE).Add({number})))
        .Touchable()
        .Named("Effect");
}

/// What ails or shields the hero, each shown only while it is not 0.
Widget Effects(EffectsStatsManager& manager) {
    using enum HeroStatType;
    // The list sets the order in the row, ailments before protections. A status that is left out
    // of it gets no icon here.
    Widgets effects;
    for (HeroStatType type : {Virus, Poison, Bleeding, HardBleeding, Heat, Cold, Thirst, Hunger, Parasites,
                              Armor, ResistCold, ResistHot}) {
        effects.push_back(Effect(type));
    }
    return WithHeroStats(Backed("ui_plate", Row({.gap = 14, .padding = {18, 8, 22, 12}}, effects)))
        .Bind(manager.bg);
}

Widget Rate(HeroStatType type) {
    return Row({.gap = 4}, {StatusIcon(type, 40), Readout({}, LIGHT_SMALL).Width(84)})
        .With<StatusOverTimeView>([type](StatusOverTimeView& view) { view.statType = type; });
}

Widget Rates() {
    return Plate({Rate(HeroStatType::Health), Rate(HeroStatType::Water), Rate(HeroStatType::Food)})
        .Named("Rates")
        .With<StatusView_extraInfo>()
        .Hidden();
}

/// A plate with an icon over its left end.
Widget CurrencyPlate(std::string icon, Insets padding, Widget content) {
    // The left padding decides how the content meets the icon, which is centred at 30 and reaches
    // to 30 + 76 / 2 = 68. Gold's text starts at 74, clear of it; the energy bar starts at 62 and
    // runs 6 under it.
    return Backed("ui_plate", Row({.padding = padding}, {content}))
        .Height(CURRENCY_HEIGHT)
        .Add({Icon(std::move(icon), CURRENCY_ICON_SIZE).At({30, 1}, anchor::LEFT)});
}

// Leaves `slotType` at the view's default, where `EnergyNumber` sets its own. The least width
// keeps the plate from shrinking for small sums.
Widget Gold(CurrencyItemTextView& view) {
    return CurrencyPlate("gold_icon", {74, 0, 26, 2}, Readout("0", LIGHT).MinWidth(96).Bind(view.text));
}

Widget EnergyNumber(CurrencyItemTextView& view) {
    view.slotType = SlotType::Energy;
    return Readout({}, LIGHT.Sized(30)).Bind(view.text);
}

Widget Energy() {
    // The number and the bar's fill have separate components: `CurrencyItemTextView` writes the
    // text and `EnergyProgressView` sits on the bar.
    const Widget bar = TrailingBar(ENERGY_COLOR, {190, 42})
                           .Add({View<CurrencyItemTextView>(EnergyNumber).Named("Number").Fill({8, -8})})
                           .With<EnergyProgressView>()
                           .Touchable();
    // Centred 34 from the right, half its size of 68, the button ends flush with the plate; the
    // right padding of 78 leaves 10 between it and the bar.
    Widget more = Opening(WindowType::NoEnergy, RoundButton(Tone::Positive, "ui_plus", 68));
    return CurrencyPlate("energy_icon", {62, 0, 78, 0}, bar)
        .Add({more.Named("MoreEnergy").At({-34, -1}, anchor::RIGHT)});
}

} // namespace

void AddStatusGauges(const Gui& gui) {
    const Widget medal = View<ExpHUD>(LevelMedal).Touchable().With<CustomTooltip>([](CustomTooltip& tooltip) {
        tooltip.text = "UI/LEVEL_TOOLTIP";
    });
    // Aligned at the top, so that the room for the gain under the medal does not push the vitals
    // down.
    Row({.gap = 30, .align = anchor::TOP}, {medal, Vitals()}).Named("Hero").BuildUnder(*gui.hud.statuses);
    View<EffectsStatsManager>(Effects).Named("Effects").BuildUnder(*gui.hud.effects);
    Rates().BuildUnder(*gui.hud.statuses);
}

void AddCurrencyGauges(const Gui& gui) {
    View<CurrencyItemTextView>(Gold).Named("Gold").BuildUnder(*gui.hud.topBar);
    Energy().Named("Energy").BuildUnder(*gui.hud.topBar);
}

} // namespace tide
