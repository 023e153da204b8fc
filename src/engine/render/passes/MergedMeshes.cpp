/*
 * Bakes placed meshes into one world-space vertex buffer and picks, at each draw, which triangles
 * to send. `Merge` uploads the vertices once and keeps triangles, planes and positions in memory,
 * with a range of triangles for each mesh. A draw then uploads indices only: all of them, or those
 * that pass the tests of bounds, facing and frustum edges.
 */
#include "engine/render/passes/MergedMeshes.h"

#include "engine/render/Mesh.h"
#include "engine/render/passes/Sight.h"

#include <glm/mat3x3.hpp>

#include <algorithm>
#include <iterator>

namespace tide {

namespace {

/// A mirror turns normals and the winding inside out.
bool IsMirror(const Mat4& matrix) {
    return Dot(Vec3(matrix[0]), Cross(Vec3(matrix[1]), Vec3(matrix[2]))) < 0;
}

void AddVertices(const MergedMeshes::Placed& placed, std::vector<MeshVertex>& vertices) {
    const glm::mat3 axes(placed.matrix);
    // The cofactors keep normals true under uneven scale.
    const glm::mat3 cofactors(Cross(axes[1], axes[2]), Cross(axes[2], axes[0]), Cross(axes[0], axes[1]));
    // A mirror makes the cofactors point normals inward, so they are turned back.
    const float outward = IsMirror(placed.matrix) ? -1 : 1;
    for (MeshVertex vertex : placed.mesh->GetVertices()) {
        const Vec3 normal = cofactors * Vec3(vertex.normal[0], vertex.normal[1], vertex.normal[2]);
        vertex.position = axes * vertex.position + Vec3(placed.matrix[3]);
        vertex.SetNormal(Normalized(normal * outward));
        vertices.push_back(vertex);
    }
}

// The plane through a triangle, with its front on the positive side. Its normal is not of unit
// length, so only the sign of a distance counts. For (0,0,2), (1,0,2), (0,1,2) it is (0,0,1,-2),
// and a point at z = 5 gives 3.
Vec4 GetPlane(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = Cross(b - a, c - a);
    return {normal, -Dot(normal, a)};
}

} // namespace

MeshGeometry::MeshGeometry()
    : Geometry(sizeof(MeshVertex), {{3, GL_FLOAT, offsetof(MeshVertex, position)},
                                    {4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color)},
                                    {4, GL_BYTE, offsetof(MeshVertex, normal)}}) {}

void MergedMeshes::Merge(std::span<const Placed> meshes) {
    _pieces.clear();
    _triangles.clear();
    _planes.clear();
    std::vector<MeshVertex> vertices;
    for (const Placed& placed : meshes) {
        const auto firstVertex = static_cast<std::uint32_t>(vertices.size());
        const std::size_t firstTriangle = _triangles.size();
        AddVertices(placed, vertices);
        // Needs the vertices just added, as the planes are taken from their world positions.
        AddTriangles(placed, vertices, firstVertex);
        _pieces.push_back(
            {placed.mesh->GetBounds().Transformed(placed.matrix), firstTriangle, _triangles.size()});
    }
    _positions.clear();
    std::ranges::transform(vertices, std::back_inserter(_positions), &MeshVertex::position);
    _geometry.UploadVertices(std::as_bytes(std::span(vertices)));
}

void MergedMeshes::AddTriangles(const Placed& placed, std::span<const MeshVertex> vertices,
                                std::uint32_t firstVertex) {
    const std::vector<std::uint32_t>& indices = placed.mesh->GetIndices();
    // Swapping two corners undoes the flipped winding of a mirror: with `firstVertex` 10, indices
    // 4, 5, 6 become 15, 14, 16.
    const std::size_t swap = IsMirror(placed.matrix) ? 1 : 0;
    for (std::size_t at = 0; at < indices.size(); at += 3) {
        const std::uint32_t a = firstVertex + indices[at + swap];
        const std::uint32_t b = firstVertex + indices[at + 1 - swap];
        const std::uint32_t c = firstVertex + indices[at + 2];
        _triangles.push_back({a, b, c});
        _planes.push_back(GetPlane(vertices[a].position, vertices[b].position, vertices[c].position));
    }
}

void MergedMeshes::DrawAll() {
    Draw(_triangles);
}

void MergedMeshes::DrawSeen(const Sight& sight) {
    // Room for every triangle, as `AddFacing` writes to the slot at `count` before it knows
    // whether the triangle stays.
    _seen.resize(_triangles.size());
    std::size_t count = 0;
    for (const Piece& piece : _pieces) {
        if (sight.MayShow(piece.bounds)) {
            count = AddFacingWithin(piece, sight, count);
        }
    }
    Draw(std::span(_seen).first(count));
}

std::size_t MergedMeshes::AddFacing(const Piece& piece, const Sight& sight, std::size_t count) {
    // Written without a branch, which could not be predicted.
    for (std::size_t at = piece.first; at < piece.end; ++at) {
        // One that faces away leaves `count` as it was, so the next triangle overwrites it.
        _seen[count] = _triangles[at];
        count += static_cast<std::size_t>(sight.SeesFrontOf(_planes[at]));
    }
    return count;
}

/// A software driver spends as long on a triangle that it clips away as on one that it fills.
std::size_t MergedMeshes::AddFacingWithin(const Piece& piece, const Sight& sight, std::size_t count) {
    const Sight::Edges edges = sight.FindEdges(piece.bounds);
    // No edge to test against, so facing alone decides.
    if (edges.count == 0) {
        return AddFacing(piece, sight, count);
    }
    for (std::size_t at = piece.first; at < piece.end; ++at) {
        const Triangle& triangle = _triangles[at];
        // The plane is tested first, which spares triangles that face away the look-up of three
        // corners.
        if (sight.SeesFrontOf(_planes[at]) &&
            !edges.Exclude(_positions[triangle[0]], _positions[triangle[1]], _positions[triangle[2]])) {
            _seen[count++] = triangle;
        }
    }
    return count;
}

void MergedMeshes::Draw(std::span<const Triangle> triangles) {
    // Nothing is uploaded or drawn when every triangle was left out.
    if (!triangles.empty()) {
        _geometry.UploadIndices(std::as_bytes(triangles));
        _geometry.Draw();
    }
}

} // namespace tide
