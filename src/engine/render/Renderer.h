#pragma once

#include "engine/base/Color.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace tide {

/// What one frame sent to the graphics device.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// The pixels of a frame, packed as by `Color::Pack`, with the top row first.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    /// `y` counts from the top.
    [[nodiscard]] Color GetPixel(int x, int y) const;
    /// False, with a logged error, when the file cannot be written.
    bool SavePng(const std::filesystem::path& file) const;
};

/// Draws what the enabled cameras see, and then the canvases. It only reads the scene.
///
/// For its whole life it needs a running engine and a current OpenGL ES 3.0 context whose framebuffer has a
/// depth buffer, no multisampling, and the size of `Screen`.
class Renderer {
public:
    Renderer();
    ~Renderer();

    void DrawFrame();
    /// Waits until the device has drawn everything.
    void Finish();
    /// The frame just drawn; call it before the buffers are swapped.
    [[nodiscard]] Screenshot ReadPixels() const;
    /// Of the last frame.
    [[nodiscard]] RenderStats GetStats() const { return _stats; }

private:
    class Passes;

    std::unique_ptr<Passes> _passes;
    RenderStats _stats;
};

} // namespace tide
