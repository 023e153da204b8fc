/*
 * Holds triangle geometry with its bounds, shares meshes by name and derives a smooth-normalled
 * hull on demand. `GetHull` sums the face normals at each position through `SumNormals` and packs
 * the result back into the vertices. Normals are stored as signed bytes, so they pass through
 * `SetNormal` and `GetNormal`.
 */
#include "engine/render/Mesh.h"

#include "engine/base/RunLocal.h"

#include <map>
#include <string>

namespace tide {

namespace {

constexpr float NORMAL_SCALE = 127;

RunLocal<std::map<std::string, std::shared_ptr<const Mesh>, std::less<>>> sharedMeshes;

// Gives positions an ordering for use as map keys. Corners are joined only if their coordinates
// are exactly equal.
std::array<float, 3> KeyOf(Vec3 position) {
    return {position.x, position.y, position.z};
}

/// For each position, the normals of the triangles that meet there, weighted by their angles.
std::map<std::array<float, 3>, Vec3> SumNormals(const Mesh& mesh) {
    std::map<std::array<float, 3>, Vec3> sums;
    const auto& indices = mesh.GetIndices();
    for (std::size_t index = 0; index < indices.size(); ++index) {
        const auto cornerAt = [&](std::size_t step) {
            // Step 0 is the corner at `index`, and 1 and 2 are the next ones round the same
            // triangle: index 4 visits 4, 5, 3. The number of indices must be a multiple of 3.
            return mesh.GetVertices()[indices[index - index % 3 + (index + step) % 3]].position;
        };
        const Vec3 toNext = Normalized(cornerAt(1) - cornerAt(0));
        const Vec3 toLast = Normalized(cornerAt(2) - cornerAt(0));
        // Weighting by angle makes the sum independent of how a face is split: two 45 degree
        // corners count as much as one of 90.
        sums[KeyOf(cornerAt(0))] += Normalized(Cross(toNext, toLast)) * Angle(toNext, toLast);
    }
    return sums;
}

} // namespace

Vec3 MeshVertex::GetNormal() const {
    return Vec3(normal[0], normal[1], normal[2]) / NORMAL_SCALE;
}

void MeshVertex::SetNormal(Vec3 direction) {
    const Vec3 scaled = direction * NORMAL_SCALE;
    // The cast drops the fraction, so 0.6 is stored as 76 and read back as about 0.598. Components
    // must lie within -1 to 1 to fit.
    normal = {static_cast<std::int8_t>(scaled.x), static_cast<std::int8_t>(scaled.y),
              static_cast<std::int8_t>(scaled.z)};
}

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)) {
    if (_vertices.empty()) {
        return;
    }
    Vec3 min = _vertices.front().position;
    Vec3 max = min;
    for (const MeshVertex& vertex : _vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    _bounds = Bounds::FromCorners(min, max);
}

std::shared_ptr<const Mesh> Mesh::Shared(std::string_view name, const std::function<Mesh()>& build) {
    // `build` runs only for a name not seen before; later callers get the first mesh whatever they
    // pass.
    if (const auto found = sharedMeshes->find(name); found != sharedMeshes->end()) {
        return found->second;
    }
    auto mesh = std::make_shared<const Mesh>(build());
    sharedMeshes->emplace(name, mesh);
    return mesh;
}

std::vector<Vec3> Mesh::GetPositions() const {
    std::vector<Vec3> positions;
    positions.reserve(_vertices.size());
    for (const MeshVertex& vertex : _vertices) {
        positions.push_back(vertex.position);
    }
    return positions;
}

const Mesh& Mesh::GetHull() const {
    // Built on the first call and kept, so the reference lasts as long as this mesh. Vertices that
    // share a position get the same normal, so a shell pushed out along the normals does not split
    // at hard edges.
    if (!_hull) {
        auto sums = SumNormals(*this);
        std::vector<MeshVertex> vertices = _vertices;
        for (MeshVertex& vertex : vertices) {
            vertex.SetNormal(Normalized(sums[KeyOf(vertex.position)]));
        }
        _hull = std::make_unique<Mesh>(std::move(vertices), _indices);
    }
    return *_hull;
}

} // namespace tide
