#pragma once

#include "engine/render/gl/Gl.h"

namespace tide {

struct View;

/// Fills whatever is still empty with the sky: haze at the horizon, and clear above.
class SkyPass {
public:
    SkyPass();

    void Draw(const View& view) const;

private:
    gl::Program _program{"sky"};
    gl::Geometry _screen{sizeof(Vec2), {{2, GL_FLOAT, 0}}};
};

} // namespace tide
