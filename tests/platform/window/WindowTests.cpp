/*
 * Pushes SDL events into real windows and checks what the engine makes of them: pointer and key
 * state, button clicks, the move to the background, quit requests and the screen size. An event
 * goes into SDL's queue, PumpEvents() takes it out, and the next frames carry it to the scene, so
 * a test must pump and then run frames before it looks at clicks. One test swaps the PATH to watch
 * a page being handed to the browser opener, and the last fixture needs an X display.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/controls/Button.h"
#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "platform/window/Window.h"
#include "support/EngineTest.h"

#include <SDL2/SDL.h>
#include <fmt/core.h>
#include <fstream>
#include <gmock/gmock.h>

namespace tide {
namespace {

/// A real window on the video driver that needs no display, sent the events that a system would send.
class WindowTest : public EngineTest {
protected:
    WindowTest() {
        // The driver has to be chosen before the window is made, since SDL reads this variable
        // when its video part starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window.emplace(PixelSize{800, 400}, false);
        window->PumpEvents();
    }

    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        window->PumpEvents();
        RunFrames();
    }

    std::optional<Window> window;
};

TEST_F(WindowTest, PointersArriveInPixelsFromTheBottomLeftAndKeysByTheirPlace) {
    EXPECT_EQ(Screen::GetSize(), Vec2(800, 400));
    // Finger places are fractions from the top left: a quarter of 800 is 200, and a quarter of 400
    // down from the top is 300 up from the bottom.
    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 77, .x = 0.25f, .y = 0.25f}});
    // The right button must not count as the mouse being held.
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED}});
    EXPECT_FALSE(Input::IsMouseHeld());
    // The mouse comes in pixels from the top, so y = 100 becomes 400 - 100 = 300.
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN,
                     .button = SDL_BUTTON_LEFT,
                     .state = SDL_PRESSED,
                     .x = 600,
                     .y = 100}});
    // The key sits where W is on a US keyboard but types z, as on a French one. The place decides,
    // so it counts as W.
    Send({.key = {.type = SDL_KEYDOWN,
                  .state = SDL_PRESSED,
                  .keysym = {.scancode = SDL_SCANCODE_W, .sym = SDLK_z}}});

    ASSERT_EQ(Input::GetTouches().size(), 1u);
    EXPECT_EQ(Input::GetTouches()[0].position, Vec2(200, 300));
    EXPECT_TRUE(Input::IsMouseHeld());
    EXPECT_EQ(Input::GetMousePosition(), Vec2(600, 300));
    EXPECT_TRUE(Input::IsKeyHeld(Key::W));
}

TEST_F(WindowTest, APressAndReleaseInOneFrameIsOneTapOfTheButtonUnderThem) {
    SceneNode& canvas = SceneNode::Create("Canvas");
    canvas.AddComponent<Canvas>();
    SceneNode& button = canvas.AddChild("Button");
    RectTransform::Of(button).SetSize(Vec2(200));
    button.AddComponent<Graphic>();
    std::vector<std::string> seen;
    button.AddComponent<Button>().onClick.Add({this, [&] { seen.emplace_back("click"); }});
    for (auto [event, name] : {std::pair{&Input::OnPointerDown(), "down"},
                               {&Input::OnPointerMove(), "move"},
                               {&Input::OnPointerUp(), "up"}}) {
        // The name is captured by value because the loop variable is gone by the time the handler
        // runs.
        event->Add({this, [&seen, name](const Touch& touch) {
                        seen.push_back(fmt::format("{} {}", name, touch.index));
                    }});
    }

    SDL_Event middleOfTheWindow[][2] = {
        {{.button = {.type = SDL_MOUSEBUTTONDOWN,
                     .button = SDL_BUTTON_LEFT,
                     .state = SDL_PRESSED,
                     .x = 400,
                     .y = 200}},
         {.button = {.type = SDL_MOUSEBUTTONUP,
                     .button = SDL_BUTTON_LEFT,
                     .state = SDL_RELEASED,
                     .x = 400,
                     .y = 200}}},
        {{.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 5, .x = 0.5f, .y = 0.5f}},
         {.tfinger = {.type = SDL_FINGERUP, .fingerId = 5, .x = 0.5f, .y = 0.5f}}},
    };
    for (auto& [down, up] : middleOfTheWindow) {
        // Both events are queued before a single pump, so the press and the release reach the same
        // frame.
        SDL_PushEvent(&down);
        SDL_PushEvent(&up);
        window->PumpEvents();
        // The further frames would bring out a second click or a pointer that stays held.
        RunFrames(3);
        EXPECT_FALSE(Input::IsMouseHeld());
        EXPECT_TRUE(Input::GetTouches().empty());
    }
    // The mouse has index -1 and the first finger 0, whatever its SDL id. The click comes between
    // the down and up handlers, and no move is reported for a pointer that stays in place.
    EXPECT_THAT(seen, testing::ElementsAre("down -1", "click", "up -1", "down 0", "click", "up 0"));
}

TEST_F(WindowTest, MinimisingGoesToTheBackgroundAndClosingAsksToQuit) {
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    EXPECT_TRUE(window->IsInBackground());
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    EXPECT_FALSE(window->IsInBackground());
    // Closing the window only raises a request, which the engine can be asked about afterwards.
    Send({.type = SDL_QUIT});
    EXPECT_TRUE(Engine::IsQuitRequested());
}

/// A page handed to a browser reaches xdg-open, and where there is none, the log says so rather than nothing.
TEST_F(WindowTest, APageGoesToTheBrowserOpenerOrTheLogSaysThereIsNone) {
    const TemporaryFolder folder;
    // The old value is copied because setenv may invalidate the pointer that getenv gave.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The empty folder becomes the whole PATH, so no xdg-open can be found, even where the system
    // has one.
    setenv("PATH", folder.GetPath().c_str(), 1);
    EXPECT_FALSE(Window::OpenInBrowser("file:///pages/terms.html")) << "so that the player can be told";
    EXPECT_TRUE(log.HasWarning("no xdg-open")) << "a page that opens nowhere, with nothing said";

    const std::filesystem::path opener = folder.GetPath() / "xdg-open";
    const std::filesystem::path handed = folder.GetPath() / "handed";
    std::ofstream(opener) << "#!/bin/sh\necho \"$1\" > " << handed.string() << "\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    EXPECT_TRUE(Window::OpenInBrowser("file:///pages/privacy.html"));
    std::string line;
    // Waits up to 100 times 20 ms, two seconds in all, and stops as soon as a line can be read.
    for (int tries = 0; tries < 100 && line.empty(); ++tries) {
        SDL_Delay(20); // xdg-open runs apart from the game.
        std::getline(std::ifstream(handed), line);
    }
    // The variable belongs to the whole process, so later tests need it put back.
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_EQ(line, "file:///pages/privacy.html");
}

/// A window on the X display that the tests run under, if any: a bare server, with no window manager to make
/// a switch to full screen that SDL asks for and believes made.
class BareXWindowTest : public EngineTest {
protected:
    // The skip has to happen in SetUp(), as a constructor cannot skip a test. The window is
    // optional so that it can stay unmade in that case.
    void SetUp() override {
        if (!getenv("DISPLAY")) {
            GTEST_SKIP() << "no X display";
        }
        setenv("SDL_VIDEODRIVER", "x11", 1);
        window.emplace(PixelSize{800, 400}, false);
        window->PumpEvents();
    }

    void PressF11() {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{.key = {.type = type, .keysym = {.scancode = SDL_SCANCODE_F11}}};
            SDL_PushEvent(&event);
        }
        // The X server answers in its own time, so the window is pumped for about 200 ms before
        // the size is looked at.
        for (int frame = 0; frame < 10; ++frame) {
            SDL_Delay(20);
            window->PumpEvents();
        }
    }

    std::optional<Window> window;
};

TEST_F(BareXWindowTest, TheLayoutFollowsTheWindowThatAFullScreenSwitchLeftAsItWas) {
    ASSERT_EQ(Screen::GetSize(), Vec2(800, 400));
    // The server leaves the window at 800 by 400, so the layout must follow its real size and not
    // the mode that SDL reports.
    PressF11();
    EXPECT_EQ(Screen::GetSize(), Vec2(800, 400)) << "laid out for the whole screen";
    // The second press asks for the switch back, which must not disturb the size either.
    PressF11();
    EXPECT_EQ(Screen::GetSize(), Vec2(800, 400));
}

} // namespace
} // namespace tide
