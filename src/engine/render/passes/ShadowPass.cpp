#include "engine/render/passes/ShadowPass.h"

#include "engine/render/Camera.h"
#include "engine/render/passes/MeshBatcher.h"
#include "engine/render/passes/View.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

namespace tide {

namespace {

constexpr float MAX_REACH = 24;  // Units from the middle of the near edge of the picture's footprint.
constexpr float HALF_DEPTH = 48; // Units along the light.
constexpr float SIZE_STEP = 4;   // Units.
constexpr float STOPS_ACROSS = 8;
/// Below the ground, and round a mover, that its shadow may still darken; the soft edge is in it too. Units.
constexpr float SHADOW_SPILL = 1;
constexpr float LOWEST_SUN = 0.2f; ///< The sine of its height above the horizon.

/// The box round the footprint, as the sun sees it.
Bounds GetShadedArea(const View& view, const Mat4& toLight) {
    const Vec3 nearEdge = (view.footprint.front() + view.footprint.back()) / 2.0f;
    Bounds area{TransformPoint(toLight, nearEdge), Vec3()};
    for (const Vec3& corner : view.footprint) {
        area.Encapsulate(TransformPoint(toLight, nearEdge + ClampLength(corner - nearEdge, MAX_REACH)));
    }
    return area;
}

Rect Enclose(const Rect& one, const Rect& other) {
    return Rect::FromCorners(glm::min(one.GetMin(), other.GetMin()), glm::max(one.GetMax(), other.GetMax()));
}

/// Joins overlapping areas, so that fewer and larger copies are made.
void AddStain(std::vector<Rect>& stains, Rect area) {
    for (auto stain = stains.begin(); stain != stains.end();) {
        if (stain->Overlaps(area)) {
            area = Enclose(area, *stain);
            stains.erase(stain);
            stain = stains.begin();
        } else {
            ++stain;
        }
    }
    stains.push_back(area);
}

/// Whether the mover's shadow may fall where the view shows something: it falls from the mover along the
/// light, down to the ground.
bool MayShadeSeen(const Bounds& mover, const View& view) {
    if (view.toSun.y < LOWEST_SUN) {
        return true;
    }
    const float ground = view.footprint.front().y - SHADOW_SPILL;
    const float drop = std::max(mover.GetMax().y - ground, 0.0f);
    Bounds fall{mover.center, mover.size + 2 * SHADOW_SPILL};
    fall.Encapsulate(Bounds{mover.center - view.toSun * (drop / view.toSun.y), fall.size});
    return view.sight.MayShow(fall);
}

} // namespace

ShadowPass::ShadowPass(ShadowDetail detail)
    : _depth(detail.texels, detail.texels, GL_DEPTH_COMPONENT16), _map({detail.texels, detail.texels}),
      _kept({detail.texels, detail.texels}), _size(detail.texels), _slack(detail.slack) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    if (!detail.isSoft) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    _map.Attach(GL_DEPTH_ATTACHMENT, _depth);
    _kept.AttachStorage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16);
}

void ShadowPass::Draw(View& view, const MeshBatcher& batcher) {
    if (view.shadowStrength <= 0 || !_program.Use()) {
        return;
    }
    Setting setting{FitProjection(view), view.camera.cullingMask, batcher.GetSettledCasters()};
    view.shadowMatrix = ComposeMatrix(Vec3(0.5f), {}, Vec3(0.5f)) * setting.projection;
    _program.Set("uProjection", setting.projection);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.2f, 12);

    if (setting != _setting) {
        _setting = std::move(setting);
        DrawSettled(batcher);
    }
    DrawMovers(view, batcher);
    glDisable(GL_POLYGON_OFFSET_FILL);
    gl::StartFilling();
}

/// The map follows the camera in long strides of whole texels, so that it is seldom redrawn and never
/// shimmers.
Mat4 ShadowPass::FitProjection(const View& view) {
    const Mat4 toLight = Inverse(ComposeMatrix({}, LookRotation(-view.toSun), Vec3(1)));
    const Bounds area = GetShadedArea(view, toLight);
    const auto slack = static_cast<float>(_slack);
    const Vec2 needed = Vec2(area.size) * (STOPS_ACROSS / (STOPS_ACROSS - slack));
    const Vec3 size{(glm::floor(needed / SIZE_STEP) + 1.0f) * SIZE_STEP, 2 * HALF_DEPTH};
    const Vec3 stride = size / STOPS_ACROSS;
    const bool stays =
        _placement && _placement->toLight == toLight && _placement->size == size &&
        glm::all(glm::lessThanEqual(glm::abs(area.center - _placement->middle), stride * slack / 2.0f));
    if (!stays) {
        _placement = Placement{toLight, size, glm::round(area.center / stride) * stride};
    }
    const Vec3 min = _placement->middle - size / 2.0f;
    const Vec3 max = min + size;
    return glm::orthoLH_NO(min.x, max.x, min.y, max.y, min.z, max.z) * toLight;
}

void ShadowPass::DrawSettled(const MeshBatcher& batcher) {
    _kept.Bind();
    glClear(GL_DEPTH_BUFFER_BIT);
    const Sight sight(_setting.projection);
    {
        const gl::Scissor inside = KeepBorder();
        for (MeshBatch* batch : batcher.GetBatches()) {
            if (IsCaster(*batch, sight, true)) {
                batch->GetSurface().DrawSeen(sight);
            }
        }
    }
    _kept.CopyTo(_map, GL_DEPTH_BUFFER_BIT);
    _stains.clear();
}

/// Copying the whole map would cost the filling threads more than all the rest of the shadows. The copies
/// come before the scissor, so that they stay plain copies of memory.
void ShadowPass::DrawMovers(const View& view, const MeshBatcher& batcher) {
    _map.Bind();
    for (const Rect& stain : _stains) {
        _kept.CopyTo(_map, GL_DEPTH_BUFFER_BIT, stain);
    }
    _stains.clear();
    const Sight sight(_setting.projection);
    const gl::Scissor inside = KeepBorder();
    for (MeshBatch* batch : batcher.GetBatches()) {
        if (IsCaster(*batch, sight, false) && MayShadeSeen(batch->GetBounds(), view)) {
            batch->GetSurface().DrawSeen(sight);
            AddStain(_stains, GetTexels(batch->GetBounds()));
        }
    }
}

bool ShadowPass::IsCaster(const MeshBatch& batch, const Sight& sight, bool settled) const {
    const MeshBatch::Key& key = batch.GetKey();
    return key.castsShadows && key.isSettled == settled && MaskHasLayer(_setting.layers, key.layer) &&
           sight.MayShow(batch.GetBounds());
}

/// Nothing is drawn on the outermost texels, so that the lookup beyond the map, which repeats them, finds
/// sunlight there.
gl::Scissor ShadowPass::KeepBorder() const {
    const auto size = static_cast<float>(_size);
    return gl::Scissor({Vec2(1), Vec2(size - 2)});
}

Rect ShadowPass::GetTexels(const Bounds& bounds) const {
    constexpr float MARGIN = 2;
    const Bounds seen = bounds.Transformed(_setting.projection);
    const float texelsPerUnit = static_cast<float>(_size) / 2;
    const Vec2 min = glm::floor((Vec2(seen.GetMin()) + 1.0f) * texelsPerUnit) - MARGIN;
    const Vec2 max = glm::ceil((Vec2(seen.GetMax()) + 1.0f) * texelsPerUnit) + MARGIN;
    const Vec2 all(static_cast<float>(_size));
    return Rect::FromCorners(glm::clamp(min, Vec2(0), all), glm::clamp(max, Vec2(0), all));
}

} // namespace tide
