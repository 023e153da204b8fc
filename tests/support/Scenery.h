/*
 * Builds simple colliders for physics tests and compares positions within a tolerance, printing
 * the actual point on failure.
 */
#pragma once

#include "engine/physics/Collider.h"

#include <gtest/gtest.h>

#include <functional>

namespace tide {

inline BoxCollider& AddBox(Vec3 center, Vec3 size, std::string name = "Box") {
    return SceneNode::Create(std::move(name)).SetPosition(center).AddComponent<BoxCollider>(size);
}

/// A square of ground about the origin, with a vertex at every whole x and z.
inline MeshCollider& AddTerrain(int halfSide, const std::function<float(float x, float z)>& heightAt) {
    // Vertices in one row, so adding it to an index steps to the next z. With halfSide 1 it is 3,
    // and the first cell's triangles are 0, 3, 1 and 1, 3, 4.
    const auto stride = static_cast<std::uint32_t>(2 * halfSide + 1);
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
    for (int z = -halfSide; z <= halfSide; ++z) {
        for (int x = -halfSide; x <= halfSide; ++x) {
            const auto at = static_cast<std::uint32_t>(vertices.size());
            vertices.emplace_back(x, heightAt(static_cast<float>(x), static_cast<float>(z)), z);
            // The last row and column have no neighbour beyond them, so they start no cell.
            if (x < halfSide && z < halfSide) {
                indices.insert(indices.end(),
                               {at, at + stride, at + 1, at + 1, at + stride, at + stride + 1});
            }
        }
    }
    return SceneNode::Create("Terrain").AddComponent<MeshCollider>(vertices, indices);
}

inline testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    // The bound is inclusive, and a NaN distance fails.
    if (Distance(actual, expected) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

} // namespace tide
