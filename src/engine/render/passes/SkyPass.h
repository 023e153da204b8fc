#pragma once

#include "engine/render/gl/ScreenCover.h"

namespace tide {

struct View;

/// Fills whatever is still empty with the sky: haze at the horizon, and clear above.
class SkyPass {
public:
    void Draw(const View& view) const;

private:
    gl::Program _program{"sky"};
    gl::ScreenCover _screen;
};

} // namespace tide
