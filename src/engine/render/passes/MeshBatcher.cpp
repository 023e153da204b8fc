/*
 * Sorts the enabled renderers into batches each frame and merges a batch's geometry only when it
 * is asked for. `Gather` refills the member lists but keeps the batches, so that geometry merged
 * in earlier frames can be used again. Each member brings a stamp, and a batch whose list of
 * stamps differs from the one it was merged with is merged anew.
 */
#include "engine/render/passes/MeshBatcher.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"

#include <utility>

namespace tide {

namespace {

/// Units. Smaller plots are culled more closely and merged sooner, but take more draw calls.
constexpr float PLOT_SIZE = 6;

const Mesh& GetShownMesh(const MeshRenderer& renderer) {
    const Mesh& mesh = *renderer.GetMesh();
    return Quality::GetLevel() == Quality::Level::Low ? mesh.GetLighter() : mesh;
}

} // namespace

MergedMeshes& MeshBatch::GetSurface() {
    return Refresh(_surface, Skin::Surface);
}

MergedMeshes& MeshBatch::GetHull() {
    return Refresh(_hull, Skin::Hull);
}

MergedMeshes& MeshBatch::Refresh(std::unique_ptr<Merged>& merged, Skin skin) {
    if (!merged) {
        merged = std::make_unique<Merged>();
    }
    // The stamps are compared in order, so a member that comes, goes or changes place in the list
    // also causes a merge.
    if (merged->stamps != _stamps) {
        std::vector<MergedMeshes::Placed> meshes;
        for (const MeshRenderer* member : _members) {
            const Mesh& mesh = GetShownMesh(*member);
            meshes.push_back(
                {skin == Skin::Hull ? &mesh.GetHull() : &mesh, member->GetNode().GetWorldMatrix()});
        }
        merged->meshes.Merge(meshes);
        merged->stamps = _stamps;
    }
    return merged->meshes;
}

void MeshBatcher::Gather() {
    for (MeshBatch* batch : _batchesInUse) {
        batch->_members.clear();
        batch->_stamps.clear();
    }
    _batchesInUse.clear();
    _settledCasters.clear();

    for (MeshRenderer* renderer : MeshRenderer::GetEnabled()) {
        if (renderer->GetMesh()) {
            Add(*renderer);
        }
    }
    // Only now, after the refill, is it known which batches are left empty. The pointers in
    // `_batchesInUse` stay valid, as a map does not move its entries and those erased are not in
    // that list.
    std::erase_if(_batches, [](const auto& entry) { return entry.second._members.empty(); });
}

void MeshBatcher::Add(MeshRenderer& renderer) {
    // A change of quality counts as a move, so that the cached batches and shadows take the other build.
    const Mesh* shown = &GetShownMesh(renderer);
    if (std::exchange(renderer._shownMesh, shown) != shown) {
        renderer._stillness.Disturb();
    }
    if (renderer._stillness.Observe(renderer.GetNode())) {
        renderer._seenBounds = renderer.GetBounds();
    }
    // Taken after the stillness and bounds are brought up to date, since the key depends on both.
    const MeshBatch::Key key = GetKey(renderer);
    MeshBatch& batch = _batches[key];
    // The first member this frame starts the bounds afresh, so that they can shrink as well as
    // grow.
    if (batch._members.empty()) {
        batch._key = key;
        batch._bounds = renderer._seenBounds;
        _batchesInUse.push_back(&batch);
    }
    batch._members.push_back(&renderer);
    batch._stamps.push_back(renderer._stillness.GetStamp());
    batch._bounds.Encapsulate(renderer._seenBounds);
    if (key.isSettled && key.castsShadows) {
        _settledCasters.push_back(renderer._stillness.GetStamp());
    }
}

MeshBatch::Key MeshBatcher::GetKey(const MeshRenderer& renderer) {
    const Shader shader = renderer.GetSharedMaterial()->GetShader();
    const bool isSettled = renderer._stillness.IsSettled();
    // Moving meshes share plots twice as wide: a centre at x = 13 falls in column 2 when settled
    // (13 / 6) but in column 1 when moving (13 / 12).
    const Vec3 plot = renderer._seenBounds.center / (isSettled ? PLOT_SIZE : 2 * PLOT_SIZE);
    return {.material = renderer.GetSharedMaterial(),
            .layer = renderer.GetNode().GetLayer(),
            .castsShadows = renderer.castsShadows && (shader == Shader::Lit || shader == Shader::Outlined),
            .isSettled = isSettled,
            .column = FloorToInt(plot.x),
            .row = FloorToInt(plot.z)};
}

} // namespace tide
