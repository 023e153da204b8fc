/*
 * Measures how a capsule stands to another solid, and builds overlap tests and sweeps on that one
 * measure. Separate finds the nearest points of the two cores and takes off the radii; when the
 * cores meet, an Escape function picks a direction instead. Sweep repeats Separate along the
 * motion. Pairs without a capsule go to Bullet, and rays are solved directly.
 */
#include "engine/physics/Convex.h"

#include "engine/physics/BulletMath.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tide::convex {

namespace {

constexpr float TINY = 1e-5f;
constexpr float FAR = std::numeric_limits<float>::max();
/// A sweep that goes no deeper than this only grazes, which is what lets a capsule glide over seams.
constexpr float GRAZING_DEPTH = 3e-4f;
constexpr float TOUCHING_GAP = 2e-5f;
constexpr int BISECTIONS = 20;
constexpr int SWEEP_STEPS = 16;

Vec3 NearestOnSegment(Vec3 from, Vec3 to, Vec3 point) {
    const Vec3 along = to - from;
    const float sqrLength = glm::dot(along, along);
    // Clamping keeps the point on the segment: from 0 to 10, a point at 12 gives 120 / 100, cut to
    // 1, which is the end. Equal ends would divide by zero, so they give `from`.
    return sqrLength > 0 ? from + along * Clamp01(glm::dot(point - from, along) / sqrLength) : from;
}

// The nearest point of a solid's core: a capsule's segment, or the whole of a box or triangle.

Vec3 NearestOnCore(const Capsule& capsule, Vec3 point) {
    return NearestOnSegment(capsule.bottom, capsule.top, point);
}

Vec3 NearestOnCore(const Box& box, Vec3 point) {
    const Vec3 local = box.ToLocal(point);
    // Only the clamped-off part is added, so a point inside the box comes back unchanged, at
    // distance zero. With half size 1, a local x of 3 moves by -2.
    return point + box.rotation * (glm::clamp(local, -box.halfSize, box.halfSize) - local);
}

Vec3 NearestOnCore(const Triangle& triangle, Vec3 point) {
    const Vec3 normal = triangle.GetNormal();
    // The foot on the plane stands only if the point is on the inner side of all three edges;
    // otherwise the nearest of the edges it is outside of wins. Without area the normal is zero,
    // the inner test fails, and all three edges compete.
    Vec3 nearest = point - normal * glm::dot(point - triangle.corners[0], normal);
    float nearestSqrDistance = FAR;
    for (std::size_t edge = 0; edge < 3; ++edge) {
        const Vec3 from = triangle.corners[edge];
        const Vec3 to = triangle.corners[(edge + 1) % 3];
        if (glm::dot(glm::cross(to - from, point - from), normal) > 0) {
            continue;
        }
        const Vec3 onEdge = NearestOnSegment(from, to, point);
        if (const float sqrDistance = SqrLength(point - onEdge); sqrDistance < nearestSqrDistance) {
            nearest = onEdge;
            nearestSqrDistance = sqrDistance;
        }
    }
    return nearest;
}

/// The point of the capsule's segment that is nearest to the core. The distance to anything convex has a
/// single valley along a line, so its slope can be bisected.
template <class Core> Vec3 NearestToCore(const Capsule& capsule, const Core& core) {
    Vec3 low = capsule.bottom;
    Vec3 high = capsule.top;
    const Vec3 along = high - low;
    const auto isReceding = [&](Vec3 point) {
        // Tells whether going further up the segment brings the point no nearer. A point inside
        // the core has no offset and counts as receding, and so does a sphere, whose `along` is
        // zero.
        return glm::dot(point - NearestOnCore(core, point), along) >= 0;
    };
    if (isReceding(low)) {
        return low;
    }
    if (!isReceding(high)) {
        return high;
    }
    // `low` still approaches and `high` recedes throughout, so the nearest point stays between
    // them.
    for (int step = 0; step < BISECTIONS; ++step) {
        const Vec3 middle = (low + high) * 0.5f;
        (isReceding(middle) ? high : low) = middle;
    }
    return high;
}

// The way out for a capsule whose very segment is inside the core. It never leads down.

Separation Escape(const Capsule& capsule, const Capsule& other, Vec3 point) {
    return {-capsule.radius - other.radius, axis::RIGHT, point};
}

Separation EscapeThrough(const Capsule& capsule, Vec3 normal, Vec3 onPlane) {
    // The end that lies deepest decides: ends at -0.2 and 1.0 with radius 0.5 give a gap of -0.7,
    // which is how far to move along the normal to be clear.
    const float lowest = std::min(Dot(capsule.bottom - onPlane, normal), Dot(capsule.top - onPlane, normal));
    return {lowest - capsule.radius, normal, onPlane};
}

Separation Escape(const Capsule& capsule, const Triangle& triangle, Vec3 point) {
    const Vec3 normal = triangle.GetNormal();
    return EscapeThrough(capsule, normal.y < 0 ? -normal : normal, point);
}

Separation Escape(const Capsule& capsule, const Box& box, Vec3 /*point*/) {
    constexpr float STEEPEST_DESCENT = -0.7f;
    Separation shortest{.gap = -FAR};
    for (const Vec3& side : {axis::UP, -axis::UP, axis::RIGHT, -axis::RIGHT, axis::FORWARD, -axis::FORWARD}) {
        const Separation way = EscapeThrough(capsule, box.rotation * side, box.ToWorld(side * box.halfSize));
        // Gaps are negative here, so the greatest is the shortest way out: -0.6 beats -0.9. Faces
        // that look down by more than about 44 degrees are skipped. Of two opposite faces at least
        // one passes, so a way is always found.
        if (way.normal.y > STEEPEST_DESCENT && way.gap > shortest.gap) {
            shortest = way;
        }
    }
    return shortest;
}

template <class Core> Separation SeparateFrom(const Capsule& capsule, const Core& core) {
    constexpr float INSIDE_DISTANCE = 1e-4f;
    const Vec3 onSegment = NearestToCore(capsule, core);
    const Vec3 onCore = NearestOnCore(core, onSegment);
    const float distance = Distance(onSegment, onCore);
    // Dividing by so small a distance would give a normal made of rounding noise.
    if (distance < INSIDE_DISTANCE) {
        return Escape(capsule, core, onCore);
    }
    float thickness = 0;
    if constexpr (std::is_same_v<Core, Capsule>) {
        thickness = core.radius;
    }
    // A distance of 1.0 between cores with radii 0.3 and 0.5 leaves a gap of 0.2, and the point
    // moves out onto the other capsule's surface.
    const Vec3 normal = (onSegment - onCore) / distance;
    return {distance - thickness - capsule.radius, normal, onCore + normal * thickness};
}

/// Newton's method on the gap, which is convex along the motion: no step can overshoot.
std::optional<float> AdvanceToGap(const Capsule& capsule, Vec3 motion, const Solid& solid, float gap) {
    float share = 0;
    for (int step = 0; step < SWEEP_STEPS; ++step) {
        const Separation separation = Separate(capsule.Moved(motion * share), solid);
        const float room = separation.gap - gap;
        const float approach = -Dot(motion, separation.normal);
        if (room <= TOUCHING_GAP) {
            break;
        }
        // On a convex gap the approach can only slow down, so a rest of the motion too short at
        // this rate never gets there. As `room` is positive here, this also turns away an approach
        // of zero or less before the division.
        if (room > approach * (1 - share)) {
            return std::nullopt;
        }
        share += room / approach;
    }
    return share;
}

/// Calls `use` with a box or triangle as Bullet knows it.
template <class Use> bool WithBulletShape(const Solid& solid, Use use) {
    if (const auto* box = std::get_if<Box>(&solid)) {
        btBoxShape shape(ToBullet(box->halfSize));
        shape.setMargin(0);
        return use(shape, btTransform(ToBullet(box->rotation), ToBullet(box->center)));
    }
    // Throws for a capsule; Overlap deals with those before it gets here.
    const auto& corners = std::get<Triangle>(solid).corners;
    btTriangleShape shape(ToBullet(corners[0]), ToBullet(corners[1]), ToBullet(corners[2]));
    shape.setMargin(0);
    return use(shape, btTransform::getIdentity());
}

bool OverlapFlatSided(const Solid& first, const Solid& second) {
    return WithBulletShape(first, [&](const btConvexShape& firstShape, const btTransform& firstPose) {
        return WithBulletShape(second, [&](const btConvexShape& secondShape, const btTransform& secondPose) {
            btGjkEpaSolver2::sResults result;
            btGjkEpaSolver2::Distance(&firstShape, firstPose, &secondShape, secondPose, {1, 0, 0}, result);
            return result.status == btGjkEpaSolver2::sResults::Penetrating;
        });
    });
}

/// How far a point at `offset` from the origin travels, at `velocity`, before it is `radius` away from it.
std::optional<float> ReachRadius(Vec3 offset, Vec3 velocity, float radius) {
    const float sqrSpeed = SqrLength(velocity);
    if (sqrSpeed < TINY * TINY) {
        return std::nullopt;
    }
    // The nearest approach comes first, then half the chord is taken back: offset -5, velocity 1
    // and radius 2 give 5 - 2 = 3. The answer counts multiples of `velocity`, not lengths.
    const float nearest = -Dot(offset, velocity) / sqrSpeed;
    const float room = radius * radius - SqrLength(offset + velocity * nearest);
    if (room <= 0) {
        return std::nullopt;
    }
    const float distance = nearest - std::sqrt(room / sqrSpeed);
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

std::optional<float> ReachCylinder(const Ray& ray, const Capsule& capsule) {
    const Vec3 along = Normalized(capsule.top - capsule.bottom);
    // Taking out the part along the axis turns the cylinder into a circle, while the distance
    // still fits the whole ray.
    const auto across = [along](Vec3 vector) { return vector - along * Dot(vector, along); };
    const auto distance =
        ReachRadius(across(ray.origin - capsule.bottom), across(ray.direction), capsule.radius);
    if (!distance) {
        return std::nullopt;
    }
    const Vec3 point = ray.GetPoint(*distance);
    // Beyond the ends the end spheres answer. With equal ends the two tests exclude each other, so
    // a sphere has no cylinder hit.
    const bool isBetweenEnds = Dot(point - capsule.bottom, along) > 0 && Dot(point - capsule.top, along) < 0;
    return isBetweenEnds ? distance : std::nullopt;
}

Bounds BoundsOf(const Capsule& capsule) {
    return {(capsule.bottom + capsule.top) * 0.5f,
            glm::abs(capsule.top - capsule.bottom) + 2 * capsule.radius};
}

Bounds BoundsOf(const Box& box) {
    return Bounds{{}, box.halfSize * 2.0f}.Transformed(ComposeMatrix(box.center, box.rotation, Vec3(1)));
}

Bounds BoundsOf(const Triangle& triangle) {
    const auto& [a, b, c] = triangle.corners;
    return Bounds::FromCorners(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)));
}

} // namespace

Vec3 Triangle::GetNormal() const {
    const Vec3 across = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    const float length = glm::length(across);
    return length > 0 ? across / length : Vec3();
}

Bounds GetBounds(const Solid& solid) {
    return std::visit([](const auto& kind) { return BoundsOf(kind); }, solid);
}

Separation Separate(const Capsule& capsule, const Solid& solid) {
    return std::visit([&](const auto& core) { return SeparateFrom(capsule, core); }, solid);
}

bool Overlap(const Solid& first, const Solid& second) {
    if (const auto* capsule = std::get_if<Capsule>(&first)) {
        return Separate(*capsule, second).gap <= 0;
    }
    if (const auto* capsule = std::get_if<Capsule>(&second)) {
        return Separate(*capsule, first).gap <= 0;
    }
    return OverlapFlatSided(first, second);
}

std::optional<float> Sweep(const Capsule& capsule, Vec3 motion, const Solid& solid) {
    // Depth is counted from where the capsule starts: with a gap of -0.02 it must reach -0.0203 to
    // count as a hit, so one already inside can slide along or leave. If it goes deeper, the
    // second pass returns 0 at once.
    const float overlap = std::min(Separate(capsule, solid).gap, 0.0f);
    if (!AdvanceToGap(capsule, motion, solid, overlap - GRAZING_DEPTH)) {
        return std::nullopt;
    }
    return AdvanceToGap(capsule, motion, solid, 0);
}

std::optional<RayHit> Raycast(const Ray& ray, const Capsule& capsule) {
    if (Distance(ray.origin, NearestOnCore(capsule, ray.origin)) <= capsule.radius) {
        return std::nullopt;
    }
    const float distance =
        std::min({ReachRadius(ray.origin - capsule.bottom, ray.direction, capsule.radius).value_or(FAR),
                  ReachRadius(ray.origin - capsule.top, ray.direction, capsule.radius).value_or(FAR),
                  ReachCylinder(ray, capsule).value_or(FAR)});
    if (distance == FAR) {
        return std::nullopt;
    }
    const Vec3 point = ray.GetPoint(distance);
    return RayHit{distance, Normalized(point - NearestOnCore(capsule, point))};
}

std::optional<RayHit> Raycast(const Ray& ray, const Box& box) {
    const Vec3 origin = box.ToLocal(ray.origin);
    const Vec3 direction = Inverse(box.rotation) * ray.direction;
    // The ray is in the box from its latest entry into a slab to its earliest exit from one. With
    // half size 1, a start at x = -5 along x gives 4 and 6, so the hit is at 4.
    RayHit entry{.distance = -FAR};
    float exit = FAR;
    for (int slab = 0; slab < 3; ++slab) {
        if (std::abs(direction[slab]) < TINY) {
            // Parallel to this slab: outside it there is no hit at all, and inside it sets no
            // limit.
            exit = std::abs(origin[slab]) > box.halfSize[slab] ? -FAR : exit;
            continue;
        }
        Vec3 face;
        face[slab] = direction[slab] > 0 ? -1.0f : 1.0f;
        const float near = (face[slab] * box.halfSize[slab] - origin[slab]) / direction[slab];
        exit = std::min(exit, (-face[slab] * box.halfSize[slab] - origin[slab]) / direction[slab]);
        if (near > entry.distance) {
            entry = {near, box.rotation * face};
        }
    }
    // A negative entry means that the ray starts inside or that the box is behind it.
    return entry.distance >= 0 && entry.distance <= exit ? std::optional(entry) : std::nullopt;
}

} // namespace tide::convex
