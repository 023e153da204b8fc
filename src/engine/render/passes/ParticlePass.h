#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/render/gl/Gl.h"

#include <vector>

namespace tide {

struct View;

/// A spark of sunlight on the water.
struct Glint {
    Vec3 position;
    float radius = 0;
};

/// Draws every particle and glint that a camera sees, in one call.
class ParticlePass {
public:
    ParticlePass();

    /// Expects blending on, and depth writes and culling off, and the stencil as the meshes left it: what is
    /// seen through the rest stays showing.
    void Draw(const View& view, std::span<const Glint> glints);

private:
    struct Vertex {
        Vec3 position;
        std::uint32_t color;
        Vec3 corner; ///< From -1 to 1 across the sprite, and its shape.
    };

    void AddSystems(const View& view, bool ofFigures);
    void Add(const View& view, const ParticleSystem& system);
    void AddSprite(Vec3 center, Vec3 right, Vec3 up, Color color, ParticleShape shape);

    gl::Program _program{"particle"};
    gl::Geometry _geometry;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

} // namespace tide
