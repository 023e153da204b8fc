/*
 * Connects SDL's window to the engine. `PumpEvents` drains SDL's queue through `Handle`, which
 * sorts events into `Input`, a quit request or the background flag, and then passes the window's
 * size and the wish to sleep on or from `Screen`. Positions are turned from SDL's, which count
 * down from the top, into the screen's pixels, which count up from the bottom. On X11 the size
 * comes from the X server, elsewhere from SDL.
 */
#include "platform/window/Window.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Picture.h"
#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Screen.h"
#include "platform/storage/Files.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <optional>
#include <string_view>

#if defined(__linux__)
#include <unistd.h>
#endif

namespace tide {

namespace {

/// Named, since left to itself SDL would fall back on a driver that shows nothing.
const char* ChooseVideoDrivers() {
    // SDL tries the list in order, so X is preferred even under Wayland.
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm";
}

/// Whether the program that SDL hands a page to can be found. On Linux SDL starts xdg-open in a process of
/// its own and reports success before it knows whether there was one to start.
bool HasBrowserOpener() {
#if defined(__linux__)
    const char* path = SDL_getenv("PATH");
    std::string_view folders = path ? path : "";
    while (!folders.empty()) {
        // An empty entry in PATH means the current folder: "/usr/bin::/bin" gives "/usr/bin", ""
        // and "/bin".
        const std::string_view folder = folders.substr(0, folders.find(':'));
        // The extra one is the colon. The last folder has none, and removing more than is left
        // would be undefined.
        folders.remove_prefix(std::min(folders.size(), folder.size() + 1));
        const std::filesystem::path opener =
            std::filesystem::path(folder.empty() ? "." : folder) / "xdg-open";
        if (access(opener.c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
#else
    return true;
#endif
}

// Works only while A to Z and Digit1 to Digit9 stand in unbroken order in `Key`.
Key Offset(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

std::optional<Key> ToKey(SDL_Scancode code) {
    // SDL numbers 0 after 9, so it cannot share the offset of the other digits and is listed here.
    static constexpr std::pair<SDL_Scancode, Key> OTHER_KEYS[] = {
        {SDL_SCANCODE_0, Key::Digit0},         {SDL_SCANCODE_UP, Key::UpArrow},
        {SDL_SCANCODE_DOWN, Key::DownArrow},   {SDL_SCANCODE_LEFT, Key::LeftArrow},
        {SDL_SCANCODE_RIGHT, Key::RightArrow}, {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_RETURN, Key::Enter},     {SDL_SCANCODE_KP_ENTER, Key::Enter},
        {SDL_SCANCODE_ESCAPE, Key::Escape},    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
        {SDL_SCANCODE_TAB, Key::Tab},          {SDL_SCANCODE_MINUS, Key::Minus},
        {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    };
    // Scancodes name places on the keyboard, not letters, so the layout does not matter here. The
    // third place from A gives A + 2. Typed text comes separately, as SDL_TEXTINPUT.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return Offset(Key::A, code - SDL_SCANCODE_A);
    }
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
        return Offset(Key::Digit1, code - SDL_SCANCODE_1);
    }
    for (const auto& [scancode, key] : OTHER_KEYS) {
        if (scancode == code) {
            return key;
        }
    }
    return std::nullopt;
}

void HandleKey(const SDL_KeyboardEvent& event) {
    if (const auto key = ToKey(event.keysym.scancode)) {
        Input::QueueKey(*key, event.state == SDL_PRESSED);
    }
}

void HandleFinger(const SDL_TouchFingerEvent& event) {
    // An unknown device type is below DIRECT, so its fingers count as those of a touch screen.
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) {
        return; // A touch pad, which already moves the mouse.
    }
    // SDL gives fractions of the window from its top left. On a 1920x1080 screen, (0.25, 0.25)
    // becomes (480, 810).
    const Vec2 position = Vec2{event.x, 1 - event.y} * Screen::GetSize();
    if (event.type == SDL_FINGERDOWN) {
        Input::QueueFingerDown(event.fingerId, position);
    } else if (event.type == SDL_FINGERMOTION) {
        Input::QueueFingerMove(event.fingerId, position);
    } else {
        Input::QueueFingerUp(event.fingerId, position);
    }
}

void SetIcon(SDL_Window* window) {
    Picture icon = Picture::FromSvg(ReadFile(Assets::GetFolder() / "tidewrack.svg"));
    constexpr int PIXEL_BYTES = 4;
    // The surface borrows the pixels, so `icon` must outlive it. SDL makes its own copy for the
    // window, after which both may go.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon.GetPixels().data(), icon.GetWidth(), icon.GetHeight(), PIXEL_BYTES * CHAR_BIT,
        PIXEL_BYTES * icon.GetWidth(), SDL_PIXELFORMAT_ABGR8888);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

#if defined(SDL_VIDEO_DRIVER_X11)
/// The size that the X server has for the window. SDL keeps a note of its own, which it sets to the whole
/// screen on a switch to full screen even where there is no window manager to make the switch, and the window
/// stays as it was. The server is asked through SDL's own copy of the library, so that the game does not need
/// one.
std::optional<PixelSize> AskX11(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL checks this version and refuses the request if it is not filled in.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    // Loaded and looked up once, then kept for the run. A failure is kept as well, and callers
    // then use SDL's size.
    static void* const library = SDL_LoadObject("libX11.so.6");
    static const auto getGeometry =
        library ? reinterpret_cast<decltype(&XGetGeometry)>(SDL_LoadFunction(library, "XGetGeometry"))
                : nullptr;
    ::Window root;
    int x, y;
    unsigned width, height, border, depth;
    // XGetGeometry returns zero on failure. It demands a place for every result, though only the
    // width and height are used.
    if (!getGeometry || !getGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &width,
                                     &height, &border, &depth)) {
        return std::nullopt;
    }
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}
#else
std::optional<PixelSize> AskX11(SDL_Window*) {
    return std::nullopt;
}
#endif

// Asked on every `PumpEvents`, so a changed wish takes effect at the next one.
void FollowSleepWish() {
    if (Screen::IsSleepAllowed()) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

} // namespace

Window::Window(PixelSize size, bool isFullscreen)
    : GlSurface(ChooseVideoDrivers(), size,
                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                    (isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0)) {
    // A finger is not also the mouse, nor the mouse a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Every click is a tap, also the one that brings the window to the front.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The same lower limit that `PixelSize::Parse` sets for the command line.
    SDL_SetWindowMinimumSize(GetWindow(), SMALLEST_SCREEN.width, SMALLEST_SCREEN.height);
    // Asks `Present` to wait for the display. It needs the current context that the base class
    // made. A driver may refuse, so `GetSyncedRate` checks what is in force.
    SDL_GL_SetSwapInterval(1);
    Guard([this] { SetIcon(GetWindow()); }, [] { return std::string("The window's icon"); });
}

void Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        Handle(event);
    }
    // Read after the events, so that a resize among them is already counted.
    const auto [width, height] = AskX11(GetWindow()).value_or(GetPixelSize());
    // A size of zero is never passed on, and an unchanged one is not set again.
    if (width > 0 && height > 0 && (width != Screen::GetWidth() || height != Screen::GetHeight())) {
        Screen::SetSize(width, height);
    }
    FollowSleepWish();
}

void Window::WaitForEvents(int milliseconds) {
    // With null for the event, SDL leaves it in the queue for `PumpEvents`.
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

void Window::Present() {
    SDL_GL_SwapWindow(GetWindow());
}

int Window::GetSyncedRate() const {
    SDL_DisplayMode mode;
    const bool isKnown = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(GetWindow()), &mode) == 0;
    // Also 0 when SDL does not know the display's rate, which it reports as 0.
    return isKnown && SDL_GL_GetSwapInterval() != 0 ? mode.refresh_rate : 0;
}

bool Window::OpenInBrowser(const std::string& address) {
    if (!HasBrowserOpener()) {
        Log::Warning("Cannot open a page in a browser: there is no xdg-open to hand it to");
        return false;
    }
    // SDL hands the address to xdg-open as one argument; no shell reads it.
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("Cannot open {} in a browser ({})", address, SDL_GetError());
        return false;
    }
    return true;
}

bool Window::ShowFailure(const std::string& text, const std::string& ok) {
    // The only button answers to both Return and Escape.
    const SDL_MessageBoxButtonData button{.flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT |
                                                   SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
                                          .buttonid = 0,
                                          .text = ok.c_str()};
    // There is no parent window, so this also works before a `Window` exists or after its
    // constructor has thrown.
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_ERROR,
                                 .window = nullptr,
                                 .title = "Tidewrack",
                                 .message = text.c_str(),
                                 .numbuttons = 1,
                                 .buttons = &button,
                                 .colorScheme = nullptr};
    int pressed = 0;
    return SDL_ShowMessageBox(&box, &pressed) == 0;
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        return Engine::RequestQuit();
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        _isInBackground = event.type == SDL_APP_WILLENTERBACKGROUND;
        return;
    case SDL_WINDOWEVENT:
        return HandleWindowEvent(event.window);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return HandleFinger(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Acts on release, since a held key repeats its key-down event and would switch back and
        // forth. `ToKey` does not know F11, so `HandleKey` then drops it.
        if (event.key.keysym.scancode == SDL_SCANCODE_F11 && event.type == SDL_KEYUP) {
            ToggleFullscreen();
        }
        return HandleKey(event.key);
    case SDL_TEXTINPUT:
        return Input::QueueText(event.text.text);
    default:
        return HandleMouse(event);
    }
}

void Window::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        _isInBackground = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        _isInBackground = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Releases that happen while another window has the focus may not reach this one, and keys
        // would seem held down.
        Input::QueueReleaseAll();
        break;
    default:
        break;
    }
}

void Window::HandleMouse(const SDL_Event& event) const {
    const bool isButton = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
    // Other buttons match none of the branches and are ignored, as is every other event that
    // `Handle` passes on by default.
    if (isButton && event.button.button == SDL_BUTTON_LEFT) {
        Input::QueueMouseButton(event.button.state == SDL_PRESSED, ToScreen(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEMOTION) {
        Input::QueueMouseMove(ToScreen(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEWHEEL) {
        Input::QueueScroll(event.wheel.preciseY);
    }
}

PixelSize Window::GetShownSize() const {
    if (const auto size = AskX11(GetWindow())) {
        return *size; // X counts in pixels, whether or not the display is dense.
    }
    PixelSize size;
    // These are the units of SDL's mouse events, which on a dense display are larger than pixels.
    SDL_GetWindowSize(GetWindow(), &size.width, &size.height);
    return size;
}

void Window::ToggleFullscreen() {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the one test covers both kinds of full
    // screen.
    const bool isFullscreen = SDL_GetWindowFlags(GetWindow()) & SDL_WINDOW_FULLSCREEN;
    // `Screen` learns the new size from a later `PumpEvents`.
    SDL_SetWindowFullscreen(GetWindow(), isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Vec2 Window::ToScreen(int windowX, int windowY) const {
    const PixelSize size = GetShownSize();
    // With a window of 1280x720 units on a screen of 2560x1440 pixels, a click at (320, 180) is
    // (320, 540) from the bottom, or (0.25, 0.75) of the window, and becomes (640, 1080).
    return Vec2(windowX, size.height - windowY) / Vec2(size.width, size.height) * Screen::GetSize();
}

} // namespace tide
