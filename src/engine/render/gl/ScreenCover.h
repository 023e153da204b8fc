#pragma once

#include "engine/render/gl/Gl.h"

#include <array>

namespace tide::gl {

/// One triangle over the whole viewport; its only attribute is its corners in clip space.
class ScreenCover : public Geometry {
public:
    ScreenCover() : Geometry(sizeof(Vec2), {{2, GL_FLOAT, 0}}) {
        Upload(std::array<Vec2, 3>{{{-1, -1}, {-1, 3}, {3, -1}}}, std::array<std::uint32_t, 3>{0, 1, 2});
    }
};

} // namespace tide::gl
