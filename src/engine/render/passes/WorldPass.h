#pragma once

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
    explicit WorldPass(ShadowDetail shadowDetail) : _shadowDetail(shadowDetail), _shadows(shadowDetail) {}

    [[nodiscard]] ShadowDetail GetShadowDetail() const { return _shadowDetail; }

    /// A null target is the screen. The target is left bound. `covered` is a rectangle of pixels that will be
    /// painted over, and is left unfinished.
    void Draw(const Camera& camera, const MeshBatcher& batcher, const gl::Framebuffer* target,
              const Rect& covered = {});

private:
    ShadowDetail _shadowDetail;
    ShadowPass _shadows;
    MeshPass _meshes;
    SeaPass _sea;
    SkyPass _sky;
    ParticlePass _particles;
};

} // namespace tide
