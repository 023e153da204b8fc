/*
 * Draws the finished picture through the smoothing program; the framebuffer bound by then must not
 * be the target that holds the picture.
 */
#include "engine/render/passes/SmoothingPass.h"

namespace tide {

SmoothingPass::SmoothingPass(glm::ivec2 size) : _picture(size.x, size.y), _target(size) {
    // These calls change whichever texture is bound, so the picture must still be bound here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    _target.Attach(GL_COLOR_ATTACHMENT0, _picture);
    _target.AttachStorage(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8);
}

void SmoothingPass::Draw() const {
    if (!_program.Use()) {
        return;
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    _picture.Bind();
    _program.Set("uPixel", 1.0f / Vec2(_target.GetSize()));
    _screen.Draw();
}

} // namespace tide
