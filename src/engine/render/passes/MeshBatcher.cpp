#include "engine/render/passes/MeshBatcher.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <glm/mat3x3.hpp>

namespace tide {

namespace {

/// Units. Smaller plots are culled more closely and merged sooner, but take more draw calls.
constexpr float PLOT_SIZE = 6;

/// Meshes on their way into one buffer.
struct Soup {
    void Add(const Mesh& mesh, const Mat4& matrix) {
        const glm::mat3 axes(matrix);
        // The cofactors keep normals true under uneven scale; a mirror turns them and the winding inside out.
        const glm::mat3 cofactors(Cross(axes[1], axes[2]), Cross(axes[2], axes[0]), Cross(axes[0], axes[1]));
        const bool isMirrored = Dot(axes[0], cofactors[0]) < 0;
        AddIndices(mesh.GetIndices(), isMirrored);

        for (MeshVertex vertex : mesh.GetVertices()) {
            const Vec3 normal = cofactors * Vec3(vertex.normal[0], vertex.normal[1], vertex.normal[2]);
            vertex.position = axes * vertex.position + Vec3(matrix[3]);
            vertex.SetNormal(Normalized(isMirrored ? -normal : normal));
            vertices.push_back(vertex);
        }
    }

    void AddIndices(const std::vector<std::uint32_t>& added, bool isMirrored) {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        const std::size_t swap = isMirrored ? 1 : 0;
        for (std::size_t first = 0; first < added.size(); first += 3) {
            indices.push_back(base + added[first + swap]);
            indices.push_back(base + added[first + 1 - swap]);
            indices.push_back(base + added[first + 2]);
        }
    }

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

} // namespace

MeshGeometry::MeshGeometry()
    : Geometry(sizeof(MeshVertex), {{3, GL_FLOAT, offsetof(MeshVertex, position)},
                                    {4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color)},
                                    {4, GL_BYTE, offsetof(MeshVertex, normal)}}) {}

void MeshBatch::Draw() {
    Draw(_surface, Skin::Surface);
}

void MeshBatch::DrawHull() {
    Draw(_hull, Skin::Hull);
}

void MeshBatch::Draw(std::unique_ptr<Merged>& merged, Skin skin) {
    if (!merged) {
        merged = std::make_unique<Merged>();
    }
    if (merged->stamps != _stamps) {
        Soup soup;
        for (const MeshRenderer* member : _members) {
            const Mesh& mesh = *member->GetMesh();
            soup.Add(skin == Skin::Hull ? mesh.GetHull() : mesh, member->GetNode().GetWorldMatrix());
        }
        merged->geometry.Upload(soup.vertices, soup.indices);
        merged->stamps = _stamps;
    }
    merged->geometry.Draw();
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
    std::erase_if(_batches, [](const auto& entry) { return entry.second._members.empty(); });
}

void MeshBatcher::Add(MeshRenderer& renderer) {
    if (renderer._stillness.Observe(renderer.GetNode())) {
        renderer._seenBounds = renderer.GetBounds();
    }
    const MeshBatch::Key key = GetKey(renderer);
    MeshBatch& batch = _batches[key];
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
    const Vec3 plot = renderer._seenBounds.center / (isSettled ? PLOT_SIZE : 2 * PLOT_SIZE);
    return {.material = renderer.GetSharedMaterial(),
            .layer = renderer.GetNode().GetLayer(),
            .castsShadows = renderer.castsShadows && (shader == Shader::Lit || shader == Shader::Outlined),
            .isSettled = isSettled,
            .column = FloorToInt(plot.x),
            .row = FloorToInt(plot.z)};
}

} // namespace tide
