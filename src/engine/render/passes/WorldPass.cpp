/*
 * Draws one camera's picture in a fixed order: the shadow map first, then the target is bound and
 * cleared, then opaque meshes, water, sky, translucent meshes and particles. A single View, built
 * afresh in each Draw, carries the camera, the light and the sight from pass to pass. The depth
 * written by the opaque part is what the blended parts are tested against, so the order matters.
 */
#include "engine/render/passes/WorldPass.h"

#include "engine/render/Camera.h"
#include "engine/render/passes/View.h"

namespace tide {

namespace {

void BeginOpaque() {
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Clearing the depth buffer obeys this mask too, and the last part of Draw turns it off.
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
}

/// Every see-through shader gives premultiplied colour.
void BeginBlending() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
}

void BindTarget(const gl::Framebuffer* target, const Camera& camera) {
    if (target) {
        target->Bind();
        return;
    }
    const glm::ivec2 size(camera.GetPixelSize());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

void Clear(const View& view) {
    const Color color = view.hasAbyss ? view.abyssColor : view.camera.backgroundColor;
    // Premultiplied to suit the blend function: red at half alpha is cleared as (0.5, 0, 0, 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT |
            (view.camera.backdrop == Backdrop::Nothing ? 0 : GL_COLOR_BUFFER_BIT));
}

/// Nothing passes the depth test in these pixels, so nothing is shaded there.
void BlockOut(const Rect& pixels) {
    if (!pixels.IsEmpty()) {
        const gl::Scissor within(pixels);
        glClearDepthf(0);
        glClear(GL_DEPTH_BUFFER_BIT);
        // The clear depth is lasting GL state, and Clear counts on its being 1.
        glClearDepthf(1);
    }
}

} // namespace

void WorldPass::Draw(const Camera& camera, const MeshBatcher& batcher, const gl::Framebuffer* target,
                     const Rect& covered, std::optional<WorldPart> only) {
    const auto draws = [only](WorldPart part) { return !only || *only == part; };
    View view(camera);
    BeginOpaque();
    if (!covered.IsEmpty()) {
        const Vec2 halfScreen = Vec2(camera.GetPixelSize()) / 2.0f;
        // From pixels to the range -1 to 1: in a picture 200 wide, x 50 becomes -0.5 and a width
        // of 100 becomes 1.
        view.sight.Cover({covered.position / halfScreen - 1.0f, covered.size / halfScreen});
    }
    if (draws(WorldPart::Shadows) || draws(WorldPart::Opaque)) {
        _shadows.Draw(view, batcher);
    }
    if (view.sea) {
        _sea.Prepare(view);
    }

    // Bound only now, so whatever the shadow and sea preparation bind, the picture lands in the
    // target.
    BindTarget(target, camera);
    Clear(view);
    BlockOut(covered);
    _shadows.BindMap();
    _meshes.Prepare(view, batcher);
    if (draws(WorldPart::Opaque)) {
        _meshes.DrawOpaque(view);
    }

    BeginBlending();
    if (view.sea) {
        DrawSea(view, only);
    }
    if (draws(WorldPart::Rest)) {
        glDepthMask(GL_FALSE);
        // With a sea in view, the sky is needed only where the picture runs on beyond the
        // footprint.
        if (camera.backdrop == Backdrop::Sky && (!view.sea || view.seesFar)) {
            _sky.Draw(view);
        }
        _meshes.DrawTranslucent(view);
        _particles.Draw(view, view.sea ? _sea.GetGlints() : std::span<const Glint>());
    }
    gl::StartFilling();
}

void WorldPass::DrawSea(const View& view, std::optional<WorldPart> only) const {
    if (!only) {
        _sea.Draw(view);
    } else if (*only == WorldPart::WaterNearShore) {
        _sea.Draw(view, SeaPass::Water::NearShore);
    } else if (*only == WorldPart::OpenWater) {
        _sea.Draw(view, SeaPass::Water::Open);
    }
}

} // namespace tide
