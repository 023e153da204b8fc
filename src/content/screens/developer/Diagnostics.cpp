/*
 * Builds three diagnostic displays: a log console with a button that counts warnings and errors, a
 * frame-rate plate and a screen for the advertising client. Each builder binds its texts and
 * controls to a component, which sits above the parts that start hidden. The console gets a scene
 * root and canvas of its own; the other two go under the banners.
 */
#include "content/screens/developer/DeveloperScreens.h"

#include "content/screens/Gui.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/scene/Scenes.h"
#include "game/services/ads/AdDiagnostics.h"
#include "game/services/developer/DebugConsoleController.h"
#include "game/services/developer/FPSCounter.h"
#include "platform/console/DebugConsole.h"

namespace tide {

using namespace kit;

namespace {

constexpr Vec2 LOG_SIZE{1560, 640};
constexpr Color AMBER = Color::Hex(0xFFD65E);

// clang-format off

Widget ConsolePopup(DebugConsole& console) {
    // The least width keeps the button big enough for a finger while the counts are single digits.
    return Pressable(Backed("ui_plate", Column({.gap = 0, .padding = {12, 10}}, {
        Icon("ui_info", 44),
        Readout("0", LIGHT_SMALL.Colored(AMBER)).Bind(console.warningCountText),
        Readout("0", LIGHT_SMALL.Colored(palette::CORAL)).Bind(console.errorCountText),
    })).MinWidth(TOUCH_SIZE));
}

Widget ConsoleList(DebugConsole& console) {
    // The whole log is one text, wrapped at the list's width; the list keeps its height of 640 and
    // scrolls as the text grows.
    const Widget lines = Paragraph({}, NOTE.Left(), LOG_SIZE.x).Width(LOG_SIZE.x).Bind(console.linesText);
    return WindowFrame({.title = "DEV_LOG"}, {
        ScrollList(LOG_SIZE.y, Column({}, {lines})).Height(LOG_SIZE.y),
        SecondaryButton("DEV_CLEAR", "ui_bin").Bind(console.clearButton),
    }).Bind(console.closeButton, "Close");
}

Widget Console(DebugConsole& console) {
    return ScreenCanvas(draw_order::DIAGNOSTICS, {
        ConsolePopup(console).Named("LogButton").Pin(anchor::RIGHT, {4, 0}).Raised(draw_order::LOG_BUTTON)
            .Bind(console.popup),
        ConsoleList(console).Named("Log").Bind(console.list).Hidden(),
    });
}

Widget FrameRate(FPSCounter& counter) {
    // The counter starts disabled and its plate hidden, in step with the frame-rate switch of the
    // developer window, which starts off. Change them together.
    counter.SetEnabled(false);
    return Layer("FrameRate", {
        Plate({
            Readout({}, LIGHT_SMALL.Colored(palette::CORAL)).Width(84).Bind(counter.minText),
            Readout({}, LIGHT).Width(108).Bind(counter.text),
            Readout({}, LIGHT_SMALL.Colored(palette::SEA_SHALLOW)).Width(84).Bind(counter.maxtext),
        }).Pin(anchor::BOTTOM_LEFT, {8, 8}).Raised(draw_order::DIAGNOSTICS).Untouchable().Hidden(),
    });
}

// The frame is what hides, not the layer that carries `AdDiagnostics`, so the component's own node
// stays active.
Widget AdScreen(AdDiagnostics& ads) {
    return Layer("AdScreen", {
        WindowFrame({.title = "DEV_ADS"}, {
            Icon("ad_parrot", 180),
            Readout({}, HEADING).Bind(ads.stateText),
            Panel({Row({Label("DEV_FAIL_TO_LOAD"), Switch().Bind(ads.failToLoadToggle)})}),
        }).Bind(ads.closeButton, "Close").Bind(ads.screen).Hidden(),
    });
}

// clang-format on

} // namespace

void AddDiagnostics(Scene& scene, const Gui& gui) {
    View<AdDiagnostics>(AdScreen).BuildUnder(*gui.banners);
    View<FPSCounter>(FrameRate).BuildUnder(*gui.banners);

    SceneNode& root = scene.AddRoot("DebugConsole").SetLayer("UI");
    View<DebugConsole>(Console).BuildOn(root);
    auto& controller = root.AddComponent<DebugConsoleController>();
    // Must follow the `BuildOn` above, which puts the `DebugConsole` on this root; earlier there
    // would be none to find.
    controller.debugConsole = root.GetComponent<DebugConsole>();
    controller.popupOrderOverDeveloperWindow = draw_order::DIAGNOSTICS;
    // The same order that `Console` gives the button at first, so the button starts out in its
    // place under the windows.
    controller.popupOrderUnderWindows = draw_order::LOG_BUTTON;
}

} // namespace tide
