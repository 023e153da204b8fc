#pragma once

#include "platform/window/PixelSize.h"

#include <memory>

struct SDL_Window;

namespace tide {

/// Something to draw on, with an OpenGL ES 3.0 context that is current for as long as it lives.
/// Whatever holds GL objects must go before it does.
class GlSurface {
public:
    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;

    /// The size of the default framebuffer, which on a dense display is larger than the window's.
    [[nodiscard]] PixelSize GetPixelSize() const;

protected:
    /// `videoDrivers` is a comma-separated list to try. Throws, with a line for the player, when there is no
    /// display or no GL.
    GlSurface(const char* videoDrivers, PixelSize size, unsigned windowFlags);
    ~GlSurface();

    [[nodiscard]] SDL_Window* GetWindow() const { return _window.get(); }

private:
    struct VideoSystem {
        explicit VideoSystem(const char* drivers);
        ~VideoSystem();
    };

    VideoSystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace tide
