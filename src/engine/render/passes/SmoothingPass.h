#pragma once

#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/ScreenCover.h"

namespace tide {

/// Takes the steps out of edges by blurring along them. Without a graphics card this costs a fraction of what
/// multisampling does, and flat-shaded faces have no detail to lose.
class SmoothingPass {
public:
    /// How many pixels away a pixel's colour may come from.
    static constexpr float REACH = 2;

    explicit SmoothingPass(glm::ivec2 size);

    /// Where the world is drawn first.
    [[nodiscard]] const gl::Framebuffer& GetTarget() const { return _target; }
    /// Into the bound framebuffer.
    void Draw() const;

private:
    gl::Program _program{"smoothing"};
    gl::ScreenCover _screen;
    gl::Texture _picture;
    gl::Framebuffer _target;
};

} // namespace tide
