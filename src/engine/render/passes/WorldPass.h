#pragma once

#include "engine/render/Quality.h"
#include "engine/render/passes/MeshPass.h"
#include "engine/render/passes/ParticlePass.h"
#include "engine/render/passes/SeaPass.h"
#include "engine/render/passes/ShadowPass.h"
#include "engine/render/passes/SkyPass.h"

namespace tide {

class Camera;

/// Draws all that one camera sees of the world, pass after pass.
class WorldPass {
public:
    /// What the passes are built for.
    struct Detail {
        int shadowMapSize = 0; ///< Texels a side.
        bool hasSoftShadows = false;

        [[nodiscard]] static Detail FromQuality();
        bool operator==(const Detail&) const = default;
    };

    explicit WorldPass(Detail detail);

    [[nodiscard]] Detail GetDetail() const { return _detail; }

    /// A null target is the screen. The target is left bound.
    void Draw(const Camera& camera, const MeshBatcher& batcher, const gl::Framebuffer* target);

private:
    Detail _detail;
    ShadowPass _shadows;
    MeshPass _meshes;
    SeaPass _sea;
    SkyPass _sky;
    ParticlePass _particles;
};

} // namespace tide
