#pragma once

#include "engine/render/gl/Framebuffer.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <vector>

namespace tide {

class MeshBatch;
class MeshBatcher;
class Sight;
struct View;

/// How finely the sun's shadows are drawn, and how seldom those of what stands still are drawn again.
struct ShadowDetail {
    int texels = 0; ///< Along a side of the map.
    /// Strides of room that the map keeps round what the camera needs; the camera may wander over half of it
    /// before the map follows.
    int slack = 1;
    /// Each lookup blends the four nearest texels, so that the edges of shadows are smooth.
    bool isSoft = true;

    bool operator==(const ShadowDetail&) const = default;
};

/// Draws the sun's depth map over the ground that a camera sees. What stands still is drawn once and kept;
/// each frame puts back what the movers covered in the last one, and draws them anew.
class ShadowPass {
public:
    explicit ShadowPass(ShadowDetail detail);

    /// Sets the view's shadow matrix, and leaves another framebuffer bound.
    void Draw(View& view, const MeshBatcher& batcher);
    /// To texture unit 0.
    void BindMap() const { _depth.Bind(); }

private:
    /// Where the map lies, as the sun sees it.
    struct Placement {
        Mat4 toLight;
        Vec3 size;
        Vec3 middle;
    };

    /// All that the kept shadows depend on.
    struct Setting {
        Mat4 projection;
        LayerMask layers = 0;
        std::vector<std::uint64_t> casters;

        bool operator==(const Setting&) const = default;
    };

    [[nodiscard]] Mat4 FitProjection(const View& view);
    void DrawSettled(const MeshBatcher& batcher);
    /// Leaves out those whose shadows fall wholly where the view shows nothing.
    void DrawMovers(const View& view, const MeshBatcher& batcher);
    [[nodiscard]] bool IsCaster(const MeshBatch& batch, const Sight& sight, bool settled) const;
    /// Confines drawing to all but the outermost texels while it lives.
    [[nodiscard]] gl::Scissor KeepBorder() const;
    /// The texels that the box may cover, with a margin.
    [[nodiscard]] Rect GetTexels(const Bounds& bounds) const;

    gl::Program _program{"shadow"};
    gl::Texture _depth;
    gl::Framebuffer _map;
    gl::Framebuffer _kept;
    Setting _setting;
    int _size;
    int _slack;
    std::optional<Placement> _placement;
    /// Where the map differs from the kept shadows, in texels: the movers were drawn there.
    std::vector<Rect> _stains;
};

} // namespace tide
