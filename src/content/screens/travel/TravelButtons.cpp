/*
 * Adds the travel buttons to three places in the HUD: the map button to the menu, the two island
 * buttons to a row in the side menu, and the leave button to the bottom bar. Each builder binds
 * its widgets to a button component, which decides at run time what shows.
 */
#include "content/screens/Gui.h"
#include "content/screens/travel/TravelScreens.h"
#include "engine/assets/Sprite.h"
#include "game/ui/GUIManager.h"
#include "game/ui/hud/travel/IslandButtons.h"
#include "game/ui/hud/travel/MapButtons.h"
#include "game/ui/windows/islands/WinRandomIslands.h"

namespace tide {

using namespace kit;

namespace {

// T must have a windowType and a notificator. Button and badge both start hidden.
template <class T> Widget IslandButton(WindowType opens, const char* key) {
    // Captures by value, so the description can still run after this function has returned.
    const auto describe = [=](T& button) {
        button.windowType = opens;
        return HudButton("map_isle_button", key, MENU_BUTTON_SIZE)
            .Add({Badge().Bind(button.notificator).Hidden()});
    };
    return View<T>(describe).Hidden();
}

Widget WorldMapButton(MapButton& button) {
    // The component holds both pictures as well as the icon's image, so one button can serve for
    // either.
    button.mapSprite = Sprite::Get("ui_map");
    button.goHomeSprite = Sprite::Get("map_anchor");
    return HudButton("ui_map", "MAP_BUTTON", MENU_BUTTON_SIZE).Bind(button.buttonImage, "Icon");
}

Widget LeaveButton(LeaveIslandButton& button) {
    const Widget mark = Art("ui_round_positive")
                            .Named("InZone")
                            .Size(52)
                            .Pin(anchor::TOP_RIGHT, {-6, -6})
                            .Add({Icon("ui_check", 32).At({0, 2})});
    // Only the check mark is bound to activeView, so switching that leaves the button itself in
    // place.
    return HudButton("map_raft", "LEAVE_ISLAND_BUTTON").Add({Widget(mark).Bind(button.activeView)});
}

} // namespace

void AddMapButton(const Gui& gui) {
    View<MapButton>(WorldMapButton).BuildUnder(*gui.hud.menu);
}

void AddIslandButtons(const Gui& gui) {
    // Looks the window up at each tap, even while inactive, and invokes its tab's click as if the
    // player had tapped it. The window must exist by then.
    const auto turnToIslands = [windows = gui.windows] {
        windows->GetComponentInChildren<WinRandomIslands>(Search::IncludeInactive)
            ->randomIslandsTab->onClick.Invoke();
    };
    // At most one of the two shows, and on an island neither: the row keeps its place all the same, so that
    // the side menu's other buttons stand where the thumb knows them.
    Row({IslandButton<IslandAnnounceButton>(WindowType::GoToIslandPopup, "ISLAND_AHOY_BUTTON"),
         IslandButton<RandomIslandButton>(WindowType::RandomIsland, "RANDOM_ISLANDS")
             .OnClick({gui.windows.Get(), turnToIslands})})
        .Named("IslandButtons")
        .MinWidth(MENU_BUTTON_SIZE)
        .With<IslandButtonManager>()
        .BuildUnder(*gui.hud.sideMenu);
    View<LeaveIslandButton>(LeaveButton).BuildUnder(*gui.hud.bottomBar);
}

} // namespace tide
