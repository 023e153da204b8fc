/*
 * Sets up SDL's video, a window and an OpenGL ES context, in that order, which is the order of the
 * members. Each needs the one before it, and they are destroyed in reverse. If a step fails, what
 * was already built is taken down and the exception carries SDL's own reason.
 */
#include "platform/window/GlSurface.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded to the end. Once it is unloaded, all that it still holds looks like a
/// leak.
extern "C" int dlclose(void* /*library*/) noexcept {
    // Reports success without unloading anything.
    return 0;
}
#endif

namespace tide {

namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

// The attributes must be set before the window is created, since SDL picks its pixel format from
// them. The sizes are minimums, so a driver may give more.
SDL_Window* OpenWindow(PixelSize size, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("Tidewrack", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size.width, size.height, flags | SDL_WINDOW_OPENGL);
    if (!window) {
        Fail("cannot open a window with OpenGL ES 3.0");
    }
    return window;
}

} // namespace

// Both hints must come before the start of the video system, which is when the driver is chosen.
// Without the first, SDL would turn SIGINT and SIGTERM into quit events.
GlSurface::VideoSystem::VideoSystem(const char* drivers) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("there is no display to open a window on");
    }
}

GlSurface::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlSurface::GlSurface(const char* videoDrivers, PixelSize size, unsigned windowFlags)
    : _video(videoDrivers), _window(OpenWindow(size, windowFlags), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
    // Creating the context has also made it current on this thread.
    if (!_context) {
        Fail("the graphics driver does not offer OpenGL ES 3.0");
    }
}

GlSurface::~GlSurface() = default;

PixelSize GlSurface::GetPixelSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(_window.get(), &size.width, &size.height);
    return size;
}

} // namespace tide
