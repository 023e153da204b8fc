#pragma once

#include "engine/render/gl/Framebuffer.h"
#include "engine/scene/Layers.h"

#include <vector>

namespace tide {

class MeshBatch;
class MeshBatcher;
class Sight;
struct View;

/// Draws the sun's depth map over the ground that a camera sees. What stands still is drawn once and kept;
/// each frame puts back what the movers covered in the last one, and draws them anew.
class ShadowPass {
public:
    /// `size` is the map's side in texels.
    explicit ShadowPass(int size);

    /// Sets the view's shadow matrix, and leaves another framebuffer bound.
    void Draw(View& view, const MeshBatcher& batcher);
    /// To texture unit 0.
    void BindMap() const { _depth.Bind(); }

private:
    /// All that the kept shadows depend on.
    struct Setting {
        Mat4 projection;
        LayerMask layers = 0;
        std::vector<std::uint64_t> casters;

        bool operator==(const Setting&) const = default;
    };

    void DrawSettled(const MeshBatcher& batcher);
    void DrawMovers(const MeshBatcher& batcher);
    [[nodiscard]] bool IsCaster(const MeshBatch& batch, const Sight& sight, bool settled) const;
    /// The texels that the box may cover, with a margin.
    [[nodiscard]] Rect GetTexels(const Bounds& bounds) const;

    gl::Program _program{"shadow"};
    gl::Texture _depth;
    gl::Framebuffer _map;
    gl::Framebuffer _kept;
    Setting _setting;
    int _size;
    /// Where the map differs from the kept shadows, in texels: the movers were drawn there.
    std::vector<Rect> _stains;
};

} // namespace tide
