#pragma once

#include "engine/render/passes/MeshPass.h"
#include "engine/render/passes/ParticlePass.h"
#include "engine/render/passes/SeaPass.h"
#include "engine/render/passes/ShadowPass.h"
#include "engine/render/passes/SkyPass.h"

#include <optional>

namespace tide {

class Camera;

/// A part of the world's drawing, which can be drawn alone.
enum class WorldPart { Shadows, Opaque, WaterNearShore, OpenWater, Rest };
inline constexpr int WORLD_PART_COUNT = 5;

/// Draws all that one camera sees of the world, pass after pass.
class WorldPass {
public:
    explicit WorldPass(ShadowDetail shadowDetail) : _shadowDetail(shadowDetail), _shadows(shadowDetail) {}

    [[nodiscard]] ShadowDetail GetShadowDetail() const { return _shadowDetail; }

    /// A null target is the screen. The target is left bound. `covered` is a rectangle of pixels that will be
    /// painted over, and is left unfinished. Given a part, draws only that, in the state that the whole
    /// would.
    void Draw(const Camera& camera, const MeshBatcher& batcher, const gl::Framebuffer* target,
              const Rect& covered = {}, std::optional<WorldPart> only = {});

private:
    void DrawSea(const View& view, std::optional<WorldPart> only) const;

    ShadowDetail _shadowDetail;
    ShadowPass _shadows;
    MeshPass _meshes;
    SeaPass _sea;
    SkyPass _sky;
    ParticlePass _particles;
};

} // namespace tide
