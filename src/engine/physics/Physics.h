#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <span>
#include <vector>

namespace tide {

class Collider;

/// Where a ray met a collider. The pointer is good for this frame; keep a `Ref` for longer.
struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Questions about the enabled colliders, as they stand at this moment. Every query finds triggers too, and a
/// ray ignores a collider that contains its origin. Those that fill a buffer return how much of it they used.
class Physics {
public:
    static constexpr Vec3 GRAVITY{0, -9.81f, 0};
    static constexpr float ANY_DISTANCE = 1e6f;

    /// The nearest hit.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = ANY_DISTANCE,
                                             LayerMask mask = ALL_LAYERS);
    /// Against one collider alone.
    static std::optional<RaycastHit> Raycast(const Ray& ray, Collider& collider,
                                             float maxDistance = ANY_DISTANCE);

    /// One hit for each collider, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask = ALL_LAYERS);
    static int RaycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance,
                          LayerMask mask = ALL_LAYERS);

    /// The colliders that touch the sphere, in the order in which they were enabled.
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask = ALL_LAYERS);
    static int OverlapSphere(Vec3 center, float radius, std::span<Collider*> colliders,
                             LayerMask mask = ALL_LAYERS);

    // The layer matrix decides which colliders make contacts and stop a character. It is symmetric, starts
    // with every pair colliding, and has no say in queries.

    static void SetLayersCollide(int first, int second, bool collide);
    /// Makes `layer` collide with the layers of `mask` and with no others.
    static void SetCollisionMask(int layer, LayerMask mask);
    static LayerMask GetCollisionMask(int layer);
};

} // namespace tide
