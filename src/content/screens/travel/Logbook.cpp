#include "content/screens/Gui.h"
#include "content/screens/quests/QuestScreens.h"
#include "content/screens/travel/TravelScreens.h"
#include "engine/scene/Template.h"
#include "game/ui/controls/TabSwitcher.h"
#include "game/ui/windows/islands/WinRandomIslands.h"

namespace tide {

using namespace kit;

namespace {

/// The current tab's button is locked, which clears its dull face and bares the bright one.
Widget PageTab(std::string key, std::string icon) {
    const Widgets looks{Art("ui_tab").Named("Dull").Fill(), Icon(std::move(icon), 64),
                        Label(std::move(key), LIGHT.Sized(34))};
    return Pressable(Backed("ui_tab_selected", Row({.gap = 10, .padding = {30, 0, 30, 8}}, looks)))
        .Height(TOUCH_SIZE)
        .MinWidth(320)
        .Edit<MyButton>([](MyButton& button) {
            button.targetGraphic = button.GetNode().FindDescendant("Dull")->GetComponent<Graphic>();
            button.lockedTint = Color::Clear();
        });
}

constexpr float BAG_SIZE = 120;
/// From the screen's corner to the bag's middle.
constexpr float BAG_REACH = SCREEN_MARGIN + BAG_SIZE / 2;

void WireTabs(TabSwitcher& switcher) {
    const SceneNode& window = switcher.GetNode();
    for (const std::string name : {"Quests", "Islands"}) {
        switcher.tabWindows.push_back({window.FindDescendant(name + "Tab")->GetComponent<Button>(),
                                       window.FindDescendant(name + "Page")});
    }
    // The other tab is not offered on islands.
    switcher.defaultTabButton = switcher.tabWindows.front().button;
}

void AuthorInstaller(RandomIslandsWndInstaller& installer) {
    installer.entryTemplate = Template::Get(RANDOM_ISLAND_ENTRY);
    installer.bagPivot = installer.GetNode().Find("BagPivot");
}

// clang-format off
Widget Logbook(WinRandomIslands& window) {
    return WindowFrame({.title = "LOGBOOK"}, {
        Row({
            PageTab("QUESTS", "quest_log_icon").Named("QuestsTab"),
            PageTab("RANDOM_ISLANDS", "map_isle_button").Named("IslandsTab").Bind(window.randomIslandsTab),
        }),
        Stack({.stretch = true}, {
            QuestsTab().Named("QuestsPage"),
            RandomIslandsPage().Named("IslandsPage").Hidden(),
        }).Size(1400, 740),
    }).Add({
        // Where a claimed quest's rewards fly: in the screen's corner beside the frame, which it leaves whole.
        // They land on its middle, so that they too stay wholly on the screen.
        Widget("BagPivot").Size(BAG_SIZE).At({-BAG_REACH, BAG_REACH}, anchor::BOTTOM_RIGHT).Hidden()
            .Add({Icon("ui_bag", BAG_SIZE).At({})}),
    }).With<TabSwitcher>(WireTabs).Bind(window.tabSwitcher)
        .With<Context>().With<RandomIslandsWndInstaller>(AuthorInstaller);
}
// clang-format on

} // namespace

void AddLogbook(const Gui& gui) {
    WindowView<WinRandomIslands>(WindowType::RandomIsland, Logbook).BuildUnder(*gui.windows);
}

} // namespace tide
