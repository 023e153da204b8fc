#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/passes/Sight.h"

#include <array>

namespace tide {

class Camera;
class Sea;

namespace gl {
class Program;
}

/// One camera's outlook on one frame: where it looks, and in what light. All the passes draw from this.
struct View {
    explicit View(const Camera& viewer);

    /// Sets the uniforms of "view.glsl" in the program in use.
    void Apply(const gl::Program& program) const;

    /// What becomes of a colour that lies flat in the light, once it is graded.
    [[nodiscard]] Color Illuminate(Color color) const;

    const Camera& camera;
    Mat4 viewProjection;
    Sight sight;
    const Sea* sea = nullptr; ///< Null unless the camera sees one.

    /// Where the corners of the picture meet the ground, or give up looking for it.
    std::array<Vec3, 4> footprint;
    bool seesFar = false; ///< The picture goes on beyond the footprint.

    Vec3 toSun;
    Vec3 sunlight;
    Vec3 ambient;
    float shadowStrength = 0;
    Mat4 grading{1}; ///< Applied to (r, g, b, 1).
    Color fogColor;
    Color skyColor;
    Vec2 fogRange;
    /// What all that sinks fades into.
    Color abyssColor;
    bool hasAbyss = false;

    /// From the world to the shadow map's texture space; the shadow pass sets it.
    Mat4 shadowMatrix{1};

private:
    void TakeStudioLight();
    void TakeSceneLight();
    void FindFootprint();
};

} // namespace tide
