#pragma once

#include "content/screens/kit/Kit.h"
#include "game/data/models/WindowType.h"

namespace tide {

class GUIManager;
class GuiInstaller;

/// Back to front. An item that is being dragged moves to the main canvas itself, over all that it holds.
namespace draw_order {
inline constexpr int WORLD_MARKERS = -60;
inline constexpr int HUD = -50;
/// The developer's log button: over the HUD, and under every window but the developer's, so that it hides no
/// frame.
inline constexpr int LOG_BUTTON = -45;
inline constexpr int PANELS = -40;
inline constexpr int WINDOWS = -30;
/// The flash of the hero's health: over a window too, so that a hero left in one is seen to be failing.
inline constexpr int HEALTH_FLASH = -25;
/// The window of the hero's death: over the flash, which shows on for as long as his health stays at nothing.
inline constexpr int DEATH_WINDOW = -22;
inline constexpr int POPUP_BACKGROUND = -20;
inline constexpr int POPUPS = -10;
inline constexpr int MAIN_CANVAS = 0;
inline constexpr int CINEMA = 5;
inline constexpr int BANNERS = 10;
inline constexpr int TOOLTIPS = 20;
inline constexpr int TUTORIAL = 30;
/// The tip that a finger on the HUD asks for: over a lesson's dim and its card, which would darken what the
/// player asked to read.
inline constexpr int TIPS = 40;
inline constexpr int ADVERTISEMENT = 900;
inline constexpr int DIAGNOSTICS = 950;
inline constexpr int SPLASH = 1000;
} // namespace draw_order

/// The places of the HUD. A row or column takes its pieces in the order they are added.
struct HudRegions {
    Ref<SceneNode> root;      ///< Covers the screen, and hides while a window is open.
    Ref<SceneNode> joystick;  ///< Covers the screen, behind the other regions.
    Ref<SceneNode> statuses;  ///< A column, top left: level and statuses.
    Ref<SceneNode> topBar;    ///< A row along the top: day, gold and energy.
    Ref<SceneNode> notices;   ///< A column over the bottom bar: the target's health.
    Ref<SceneNode> menu;      ///< A row, top right: map, shop and settings.
    Ref<SceneNode> sideMenu;  ///< A row under the menu, of buttons that come and go: research, mail, islands.
    Ref<SceneNode> offers;    ///< A row under the side menu.
    Ref<SceneNode> quests;    ///< A column on the left, under the statuses.
    Ref<SceneNode> effects;   ///< A column on the left, under the quests: what ails or shields the hero.
    Ref<SceneNode> actions;   ///< A square under the right thumb, for buttons that are pinned.
    Ref<SceneNode> bottomBar; ///< A row along the bottom: bag, craft, build and pockets.
};

/// The GUI scene while it is being built. Each layer covers the screen; they are listed back to front.
struct Gui {
    Ref<GUIManager> manager;
    Ref<GuiInstaller> installer;

    Ref<SceneNode> worldMarkers; ///< Things that follow a point of the world.
    HudRegions hud;
    Ref<SceneNode> panels; ///< Neither HUD nor window: the construction widget and its like.
    Ref<SceneNode> windows;
    Ref<SceneNode> healthFlash; ///< Over the windows, under the popups.
    Ref<SceneNode> popups;
    Ref<SceneNode> banners;
    Ref<SceneNode> tooltips; ///< The popup canvas.
};

namespace kit {

/// Makes the button of the part "Close" close its window, unless something listens to it already.
void WireCloseButton(SceneNode& window);

/// A `View` of a window or popup, for `Gui::windows` or `Gui::popups`. It must not be `Hidden`: the window
/// manager finds it and closes it.
template <class T, class Describe> Widget WindowView(WindowType type, Describe describe) {
    return View<T>([type, describe = std::move(describe)](T& window) {
               window.windowType = type;
               return describe(window);
           })
        .Do(WireCloseButton);
}

/// Gives the widget, or its part of that name, the id by which a tutorial points at it.
Widget KnownAs(std::string id, Widget widget, std::string part = {});

/// Makes a button open a window or popup.
Widget Opening(WindowType type, Widget button);
/// Makes a button close the window or popup that it sits on.
Widget Closing(Widget button);

} // namespace kit

} // namespace tide
