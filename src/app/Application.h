#pragma once

#include "app/FrameClock.h"
#include "engine/audio/AudioDevice.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "platform/window/Window.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tide {

struct ApplicationOptions {
    std::filesystem::path dataFolder; ///< Empty for the player's usual one.
    PixelSize size;
    bool isFullscreen = false;
};

/// The game as a player runs it: a window, the real clock, and frames until it is closed.
class Application : public Object {
public:
    /// Throws, with a line for the player, when the game cannot start.
    explicit Application(const ApplicationOptions& options);

    /// Returns the process's exit status.
    int Run();

private:
    void PlayFrame();
    void RestInBackground();

    // The window opens last, once nothing else can refuse the start, but its GL context must outlast the run.
    std::optional<Window> _window;
    Engine _engine;
    std::optional<Renderer> _renderer;
    std::optional<AudioDevice> _audio;
    FrameClock _clock;
    bool _hasLoadFailed = false; ///< The splash screen tells the player.
};

} // namespace tide
