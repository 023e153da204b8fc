/*
 * Builds the developer window: a row of tabs over a stack of four pages, each made of cards that
 * hold a caption and controls. The window's own controls are bound to fields of `WinStrange`,
 * while cards built through `View` bring a component of their own and bind to that. The builders
 * mostly connect controls to fields and leave the actions to those components; the speech test and
 * the tabs are wired here. Tabs and pages are paired purely by their order, once the window's tree
 * stands.
 */
#include "content/screens/developer/DeveloperScreens.h"

#include "content/screens/Gui.h"
#include "content/screens/StatusConfigs.h"
#include "engine/base/EnumNames.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/NumberField.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "game/data/models/hero/HeroEnums.h"
#include "game/progression/speech/DialogPhrasesManager.h"
#include "game/services/developer/DayTimeSpeed.h"
#include "game/services/developer/DrawingToggles.h"
#include "game/services/developer/EnemiesToggle.h"
#include "game/services/developer/StoryControls.h"
#include "game/services/developer/StrangeSettings.h"
#include "game/services/developer/WinStrange.h"
#include "game/ui/hud/statuses/ItemConfig.h"

namespace tide {

using namespace kit;

namespace {

constexpr Vec2 PAGE_SIZE{1590, 650};
// One width for the captions of all `Line` cards, so that the controls of cards in a column start
// at the same distance from the left.
constexpr float CAPTION_WIDTH = 270;
constexpr Flow ROWS{.gap = 10, .align = anchor::TOP, .stretch = true};

/// A card with a caption and the controls of one subject.
Widget Line(Widget caption, Widgets controls) {
    const Flow flow{.padding = {28, 8, 20, 12}, .align = anchor::LEFT};
    return Backed("ui_panel", Row(flow, {caption.Width(CAPTION_WIDTH)}).Add(std::move(controls)));
}

Widget Caption(std::string key) {
    return Label(std::move(key), HEADING.Sized(36).Left());
}

// Takes the field itself by reference, since `Bind` has to fill the owner's `Ref` and not a copy.
// It attaches no click action; that is up to the owner of the field.
Widget Command(std::string key, Ref<MyButton>& button, std::string icon = {}) {
    return SecondaryButton(std::move(key), std::move(icon)).Bind(button);
}

// The key serves twice, as the caption and as the card's name, so it is copied and not moved.
// Callers chain `Bind` or `With` on the whole card, not on the switch inside it.
Widget SwitchLine(std::string key, bool isOn = true) {
    const Widget caption = Label(key, BODY.Sized(32).Left()).Wide();
    return Backed("ui_panel", Row({.padding = {28, 8, 20, 12}}, {caption, Switch(isOn)})).Named(key);
}

/// In the player's language.
std::vector<std::string> StatusNames() {
    // Gives one name for each value, in the order of `EnumValues`, so a place in the dropdown
    // matches a place in that list. Skipping or sorting names here would break the match.
    std::vector<std::string> names;
    for (const HeroStatType type : EnumValues<HeroStatType>()) {
        names.push_back(GetStatusConfig(type).GetLocalizedName());
    }
    return names;
}

// clang-format off

Widget HeroPage(WinStrange& win) {
    return Column(ROWS, {
        Line(Caption("DEV_ITEM"), {
            Label("DEV_ID", NOTE), NumberBox("4").Named("ItemId").Bind(win.itemId),
            Label("DEV_COUNT", NOTE), NumberBox("1").Named("ItemCount").Bind(win.itemsCount),
            Command("DEV_GIVE", win.buttonItemAdd),
        }),
        Line(Caption("DEV_SUPPLIES"), {
            Command("DEV_100_GOLD", win.button100Gold, "gold_icon"),
            Command("DEV_1000_GOLD", win.button1000Gold, "gold_icon"),
            Command("DEV_BASE_ITEMS", win.buttonBaseItems, "plank_icon"),
        }),
        Line(Caption("DEV_STATUS"), {
            DropdownBox(StatusNames).Named("Status").Width(360).Bind(win.stat),
            NumberBox("100").Named("StatusValue").Width(170).Bind(win.statValue),
            Command("DEV_SET_STATUS", win.buttonStatSet),
            Command("DEV_RESTORE", win.buttonStatSetHP),
        }),
        Line(Caption("DEV_LEVEL"), {
            NumberBox().Named("Level").Bind(win.levelValue),
            Command("DEV_SET_LEVEL", win.buttonSetLevel),
        }),
        Line(Caption("DEV_ADS"), {Command("DEV_DIAGNOSTICS", win.debugAds, "ui_video")}),
    });
}

// Steps in whole units: the rain slider, made with (5, 300, 60), starts at 60 and stops at 5, 6
// and so on up to 300.
Widget WholeSlider(float min, float max, float value) {
    return SliderBar(min, max, value).Width(560).Edit<Slider>([](Slider& it) { it.wholeNumbers = true; });
}

// Here the captions are live texts bound to the component, not fixed labels. Each card copies
// `readout`, so that each has a text and a binding of its own.
Widget DayAndRain(DayTimeSpeed& day) {
    const Widget readout = Readout({}, HEADING.Sized(36).Left());
    return Column(ROWS, {
        Line(Widget(readout).Bind(day.multiplayerText), {
            WholeSlider(0, 100, 1).Named("TimeSlider").Bind(day.timeMultSlider),
        }),
        Line(Widget(readout).Bind(day.rainDurationText), {
            WholeSlider(5, 300, 60).Named("RainSlider").Bind(day.rainDurationSlider),
            Command("DEV_START_RAIN", day.startRainButton),
            Command("DEV_STOP_RAIN", day.stopRainButton),
        }),
    });
}

Widget Enemies(EnemiesToggle& enemies) {
    return Line(Caption("DEV_ENEMIES"), {
        Switch(true).Bind(enemies.canAttackToggle),
        Command("DEV_SHARK_ATTACK", enemies.forceSharkAttak),
    });
}

// The island dropdown is built without choices, unlike the status one on the hero page, which is
// given a function that lists them.
Widget WorldPage(WinStrange& win) {
    return Column(ROWS, {
        Line(Caption("DEV_ISLAND"), {
            DropdownBox().Named("Island").Bind(win.sceneDropdown),
            Command("DEV_TRAVEL", win.changeScene),
            Command("DEV_RESET", win.resetScene),
            Command("DEV_FORGET", win.resetSceneFull),
        }),
        Line(Caption("DEV_SEA"), {
            NumberBox("0").Named("SeaOrder").Bind(win.locationOrder),
            Command("DEV_SAIL", win.changeLocation),
        }),
        View<DayTimeSpeed>(DayAndRain),
        View<EnemiesToggle>(Enemies),
    });
}

Widget TutorialSkip(NotImportantTutorToggles& tutor) {
    return Line(Caption("DEV_TUTORIAL"), {Command("DEV_SKIP", tutor.skipTuturButton)});
}

Widget Cutscenes(CutsceneRunner& runner) {
    return Line(Caption("DEV_CUTSCENE"), {
        DropdownBox().Width(560).Bind(runner.cutsceneDropdown),
        Command("DEV_PLAY", runner.runCutsceneButton),
    });
}

/// Tries out the speech bubble.
Widget DrawTestQuests() {
    // Needs no field in a component: the action is added to the button itself and calls a static
    // method.
    const auto speakOnClick = [](MyButton& button) {
        button.onClick.Add({&button, [] { DialogPhrasesManager::ShowMessage("Speech/TEST"); }});
    };
    return Line(Caption("DEV_SPEECH"), {SecondaryButton("DEV_SHOW").Edit<MyButton>(speakOnClick)});
}

Widget StoryPage(WinStrange& win) {
    return Column(ROWS, {
        Line(Caption("DEV_QUEST"), {Command("DEV_COMPLETE_QUEST", win.completeQuest)}),
        View<NotImportantTutorToggles>(TutorialSkip),
        View<CutsceneRunner>(Cutscenes),
        DrawTestQuests(),
    });
}

// The starting state goes to the switch alone: the first four start on, the rates start off.
Widget Cheats(StrangeSettings& cheats) {
    return Column(ROWS, {
        SwitchLine("DEV_STATUSES").Bind(cheats.toggleStatus),
        SwitchLine("DEV_DAMAGE").Bind(cheats.toggleDamage),
        SwitchLine("DEV_ADS").Bind(cheats.toggleAds),
        SwitchLine("DEV_PRICES").Bind(cheats.toggleRes),
        SwitchLine("DEV_RATES", false).Bind(cheats.toggleStatsInfo),
    });
}

Widget Water(WaterCheatToggle& water) {
    return Column(ROWS, {
        SwitchLine("DEV_WATER").Bind(water.commonToggle),
        SwitchLine("DEV_SURFACE").Bind(water.tileToggle),
        SwitchLine("DEV_DEPTHS").Bind(water.underWaterToggle),
    });
}

Widget SwitchesPage() {
    // Three columns share the page with two gaps between them; a `GAP` of 15, say, would give
    // (1590 - 30) / 3 = 520. The row below keeps its default gap, so the columns fit exactly only
    // while that default equals `GAP`.
    constexpr float COLUMN_WIDTH = (PAGE_SIZE.x - 2 * GAP) / 3;
    return Row({.align = anchor::TOP}, {
        View<StrangeSettings>(Cheats).Width(COLUMN_WIDTH),
        View<WaterCheatToggle>(Water).Width(COLUMN_WIDTH),
        Column(ROWS, {
            SwitchLine("DEV_OUTLINES").With<OutlineCheatToggle>(),
            SwitchLine("DEV_GRADING").With<PostProcessCheatToggle>(),
            SwitchLine("DEV_FRAME_RATE", false).With<FPSCounterToggle>(),
        }).Width(COLUMN_WIDTH),
    });
}

// clang-format on

/// Makes each tab show the page at its own index.
void WireTabs(SceneNode& window) {
    // Both lookups are used without a check, so these names must stay the same as those given in
    // `DeveloperWindow`, and there must be a page for each tab.
    const std::vector<Toggle*> tabs = window.FindDescendant("PageTabs")->GetComponentsInChildren<Toggle>();
    const SceneNode& pages = *window.FindDescendant("Pages");
    for (int index = 0; Toggle * tab : tabs) {
        SceneNode& page = pages.GetChild(index++);
        // Sets the first state by hand, because the event below reports only later changes. With
        // the hero tab on at the start, page 0 shows and pages 1 to 3 hide.
        page.SetActive(tab->IsOn());
        // The tab's new value goes straight to `SetActive`. Going from the first tab to the third
        // thus takes two events: false hides page 0 and true shows page 2.
        tab->onValueChanged.Add({&page, &SceneNode::SetActive});
    }
}

// The pages must stand in the order of the tabs; a new tab needs its page at the same place.
// `WireTabs` hangs on the frame because it has to find both the tabs and the pages beneath it.
Widget DeveloperWindow(WinStrange& win) {
    // clang-format off
    return WindowFrame({.title = "DEV_TITLE"}, {
        TabRow({
            Tab("DEV_HERO", {}, true).Wide(),
            Tab("DEV_WORLD").Wide(),
            Tab("DEV_STORY").Wide(),
            Tab("DEV_SWITCHES").Wide(),
        }).Named("PageTabs").Width(PAGE_SIZE.x),
        Stack({.stretch = true}, {HeroPage(win), WorldPage(win), StoryPage(win), SwitchesPage()})
            .Named("Pages").Size(PAGE_SIZE.x, PAGE_SIZE.y),
    }).Do(WireTabs);
    // clang-format on
}

} // namespace

void AddDeveloperWindow(const Gui& gui) {
    // Over the tutorial, which would otherwise keep every touch from the button that skips it.
    WindowView<WinStrange>(WindowType::Strange, DeveloperWindow)
        .Raised(draw_order::TUTORIAL + 1)
        .BuildUnder(*gui.windows);
}

} // namespace tide
