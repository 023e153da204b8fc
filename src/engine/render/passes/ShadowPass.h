#pragma once

#include "engine/render/gl/Framebuffer.h"
#include "engine/scene/Layers.h"

#include <vector>

namespace tide {

class MeshBatcher;
struct View;

/// Draws the sun's depth map over the ground that a camera sees. What stands still is drawn once and kept;
/// each frame copies that and adds only what moves.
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

    void DrawCasters(const MeshBatcher& batcher, bool settled) const;

    gl::Program _program{"shadow"};
    gl::Texture _depth;
    gl::Framebuffer _map;
    gl::Framebuffer _kept;
    Setting _setting;
};

} // namespace tide
