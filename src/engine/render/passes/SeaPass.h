#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/passes/LidMap.h"
#include "engine/render/passes/MeshBatcher.h"
#include "engine/render/passes/ParticlePass.h"
#include "engine/render/passes/ShoreMap.h"

namespace tide {

struct View;

/// Draws the sea as a lattice of swaying facets under the camera. Only those near a shore pay for foam and
/// shadows.
class SeaPass {
public:
    enum class Water { Both, NearShore, Open };

    /// Builds this frame's surface; call it before the camera's framebuffer is drawn to.
    void Prepare(const View& view);
    /// After the opaque meshes, with blending on and the shadow map on texture unit 0.
    void Draw(const View& view, Water water = Water::Both) const;

    [[nodiscard]] std::span<const Glint> GetGlints() const { return _glints; }

private:
    /// A stretch of the surface with facets of one size.
    struct Lattice {
        Rect area;
        float facetSize;
        float height;
        float waveHeight;
    };

    void AddLattice(const View& view, const Lattice& lattice);
    void AddFacet(const View& view, const std::array<std::uint32_t, 3>& corners);
    void AddGlint(Vec3 position, std::uint32_t noise);
    void DrawFacets(const View& view, const gl::Program& program, std::size_t first, std::size_t count) const;

    gl::Program _openWater{"sea"};
    gl::Program _shoreWater{"sea", "#define NEAR_SHORE"};
    ShoreMap _shore;
    LidMap _lids;
    Vec3 _eye;
    gl::Texture _shoreTexture{ShoreMap::TEXELS, ShoreMap::TEXELS, GL_RG8};
    MeshGeometry _geometry;
    std::vector<MeshVertex> _vertices;
    std::vector<std::uint32_t> _shoreIndices;
    std::vector<std::uint32_t> _openIndices;
    std::vector<Glint> _glints;
    float _time = 0;
    float _sparkle = 1; ///< 1 in full daylight.
};

} // namespace tide
