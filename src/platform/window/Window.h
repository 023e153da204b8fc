#pragma once

#include "engine/base/Math.h"
#include "platform/window/GlSurface.h"

#include <string>

union SDL_Event;
struct SDL_WindowEvent;

namespace tide {

/// The game's window. It hands touches, the mouse and keys to `Input`, and its size to `Screen`.
class Window final : public GlSurface {
public:
    Window(PixelSize size, bool isFullscreen);

    /// Takes what the system has for us. Closing the window asks the engine to quit.
    void PumpEvents();
    /// Sleeps until there is an event, or for so long.
    void WaitForEvents(int milliseconds);

    /// Shows what was drawn.
    void Present();

    /// True while the window is minimised or the application is in the background.
    [[nodiscard]] bool IsInBackground() const { return _isInBackground; }
    /// Frames a second that the display shows, if `Present` waits for it; otherwise 0.
    [[nodiscard]] int GetSyncedRate() const;

    /// Hands the page to the system's browser; false, with a warning logged, where it cannot.
    static bool OpenInBrowser(const std::string& address);
    /// Tells the player, in a box of the desktop's own that waits for its button, why the game cannot go on:
    /// one who started it from the desktop sees no terminal. False where there is no desktop to show it on.
    static bool ShowFailure(const std::string& text, const std::string& ok);

private:
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void HandleMouse(const SDL_Event& event) const;
    void ToggleFullscreen();
    [[nodiscard]] Vec2 ToScreen(int windowX, int windowY) const;
    /// The window's size in the units of pointer events, as the system shows it.
    [[nodiscard]] PixelSize GetShownSize() const;

    bool _isInBackground = false;
};

} // namespace tide
