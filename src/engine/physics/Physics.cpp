/*
 * Answers ray and sphere queries in two stages: PhysicsWorld picks candidates by their bounds,
 * then each candidate's exact shape is tested. The forms that fill a buffer, and the one for the
 * nearest hit, reuse the queries that return vectors, so order and filtering are settled in one
 * place. A ray against one collider skips the world. The layer matrix lives in PhysicsWorld and is
 * only passed through.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace tide {

namespace {

Ray WithUnitDirection(const Ray& ray) {
    return {ray.origin, Normalized(ray.direction)};
}

std::optional<RaycastHit> Cast(const Ray& ray, float maxDistance, Collider& collider, const Shape& shape) {
    const auto hit = shape.Raycast(ray, maxDistance);
    if (!hit) {
        return std::nullopt;
    }
    return RaycastHit{&collider, ray.GetPoint(hit->distance), hit->normal, hit->distance};
}

template <class T> int Fill(std::span<T> buffer, const std::vector<T>& found) {
    // Results that do not fit are dropped from the end, so 5 sorted hits in a buffer of 3 leave
    // the nearest 3. Entries past the count stay as they were.
    const std::size_t count = std::min(buffer.size(), found.size());
    std::copy_n(found.begin(), count, buffer.begin());
    return static_cast<int>(count);
}

} // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, mask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, Collider& collider, float maxDistance) {
    if (!collider.IsActiveAndEnabled()) {
        return std::nullopt;
    }
    // The shape is made afresh, so this does not depend on the world having taken up the latest
    // move.
    return Cast(WithUnitDirection(ray), maxDistance, collider, collider.MakeShape());
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
    const Ray unitRay = WithUnitDirection(ray);
    const float reach = std::min(maxDistance, ANY_DISTANCE);
    std::vector<RaycastHit> hits;
    // Bullet's ray test normalises the span between both ends, so a ray of no length must stop
    // here.
    if (unitRay.GetPoint(reach) == ray.origin) {
        return hits;
    }
    for (const Body* body : PhysicsWorld::Get().FindAlong(unitRay, reach, mask)) {
        if (const auto hit = Cast(unitRay, reach, *body->collider, body->shape)) {
            hits.push_back(*hit);
        }
    }
    // Stable, so hits at equal distance stay in the order of enabling.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

int Physics::RaycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, LayerMask mask) {
    return Fill(hits, RaycastAll(ray, maxDistance, mask));
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask) {
    const Shape sphere(convex::Capsule{center, center, radius});
    std::vector<Collider*> colliders;
    for (const Body* body : PhysicsWorld::Get().FindNear(sphere.GetBounds(), mask)) {
        if (body->shape.Overlaps(sphere)) {
            colliders.push_back(body->collider);
        }
    }
    return colliders;
}

int Physics::OverlapSphere(Vec3 center, float radius, std::span<Collider*> colliders, LayerMask mask) {
    return Fill(colliders, OverlapSphere(center, radius, mask));
}

void Physics::SetLayersCollide(int first, int second, bool collide) {
    PhysicsWorld::Get().SetLayersCollide(first, second, collide);
}

void Physics::SetCollisionMask(int layer, LayerMask mask) {
    // Layers missing from the mask are switched off too, and each change also alters the other
    // layer's mask.
    for (int other = 0; other < LAYER_COUNT; ++other) {
        SetLayersCollide(layer, other, MaskHasLayer(mask, other));
    }
}

LayerMask Physics::GetCollisionMask(int layer) {
    return PhysicsWorld::Get().GetCollisionMask(layer);
}

} // namespace tide
