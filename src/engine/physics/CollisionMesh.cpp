/*
 * Keeps a triangle mesh in its own space and answers box and line searches through a Bullet
 * bounding volume tree. The constructor hands Bullet raw pointers into the two vectors, so these
 * must stay unchanged for as long as the tree lives. Searches run through callback objects that
 * Bullet calls with one triangle at a time before the search returns. Box searches give triangles
 * moved to the world, while line searches stay in mesh space.
 */
#include "engine/physics/CollisionMesh.h"

#include "engine/physics/BulletMath.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace tide {

namespace {

class TriangleCollector final : public btTriangleCallback {
public:
    TriangleCollector(const Mat4& toWorld, std::vector<convex::Solid>& solids)
        : _toWorld(toWorld), _solids(solids) {}

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        const auto place = [&](int corner) { return TransformPoint(_toWorld, FromBullet(corners[corner])); };
        _solids.emplace_back(convex::Triangle{{place(0), place(1), place(2)}});
    }

private:
    const Mat4& _toWorld;
    std::vector<convex::Solid>& _solids;
};

struct NearestTriangle final : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    btScalar reportHit(const btVector3& normal, btScalar share, int /*part*/, int /*index*/) override {
        // Bullet takes the returned share as its new limit and reports only triangles nearer than
        // that, so the last hit stored is the nearest.
        hit = convex::RayHit{share, FromBullet(normal)};
        return share;
    }

    std::optional<convex::RayHit> hit;
};

} // namespace

CollisionMesh::CollisionMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)),
      _triangles(std::make_unique<btTriangleIndexVertexArray>()) {
    btIndexedMesh part;
    // Three indices make a triangle and a remainder is dropped: 7 indices give 2 triangles.
    part.m_numTriangles = static_cast<int>(_indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(_indices.data());
    part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    part.m_numVertices = static_cast<int>(_vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(_vertices.data());
    part.m_vertexStride = sizeof(Vec3);
    _triangles->addIndexedMesh(part);
    _tree = std::make_unique<btBvhTriangleMeshShape>(_triangles.get(), /*useQuantizedAabbCompression=*/true);
}

// Defined here because deleting the Bullet objects needs their full types, which the header only
// declares.
CollisionMesh::~CollisionMesh() = default;

Bounds CollisionMesh::GetBounds() const {
    return Bounds::FromCorners(FromBullet(_tree->getLocalAabbMin()), FromBullet(_tree->getLocalAabbMax()));
}

void CollisionMesh::Collect(const Bounds& bounds, const Mat4& toWorld,
                            std::vector<convex::Solid>& solids) const {
    TriangleCollector collector(toWorld, solids);
    _tree->processAllTriangles(&collector, ToBullet(bounds.GetMin()), ToBullet(bounds.GetMax()));
}

std::optional<convex::RayHit> CollisionMesh::Intersect(Vec3 from, Vec3 to) const {
    NearestTriangle nearest(ToBullet(from), ToBullet(to));
    _tree->performRaycast(&nearest, ToBullet(from), ToBullet(to));
    return nearest.hit;
}

} // namespace tide
