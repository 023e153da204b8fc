#pragma once

#include <algorithm>

namespace tide {

/// A picture on the device, with premultiplied alpha. One that a camera draws has its first row at the
/// bottom. Hold it in a `std::shared_ptr`; the renderer frees its pixels after the last holder has let go.
class RenderTexture {
public:
    RenderTexture(int width, int height) : _width(std::max(width, 1)), _height(std::max(height, 1)) {}

    [[nodiscard]] int GetWidth() const { return _width; }
    [[nodiscard]] int GetHeight() const { return _height; }

    /// The GL name of the picture; 0 until a camera has drawn it.
    [[nodiscard]] unsigned GetGlTexture() const { return _glTexture; }
    /// For the renderer.
    void SetGlTexture(unsigned texture) { _glTexture = texture; }

private:
    int _width;
    int _height;
    unsigned _glTexture = 0;
};

} // namespace tide
