#include "game/player/navigation/Reaching.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/player/interaction/Interactable.h"
#include "game/player/interaction/InteractionTargets.h"

#include <algorithm>
#include <optional>

namespace tide::walking {

namespace {

/// Whether the hand reaches over it: a railing, over which the hero uses a boat moored past it, as his use
/// rays, which meet only what can be used, pass over it.
bool IsReachedOver(const Collider& collider) {
    return collider.GetNode().GetLayer() == LayerMaskStruct::Fence;
}

/// Whether the first thing in the way from there to the point is the goal's own, or nothing is.
bool IsInSight(Vec3 place, const SceneNode& goal, Vec3 point) {
    const Vec3 from = place + axis::UP * KNEE_HEIGHT;
    const Vec3 to = point + axis::UP * KNEE_HEIGHT;
    if (Distance(from, to) <= 0) {
        return true;
    }
    for (const RaycastHit& hit : Physics::RaycastAll({from, Normalized(to - from)}, Distance(from, to))) {
        if (IsObstacle(*hit.collider) && !IsReachedOver(*hit.collider)) {
            const SceneNode& met = hit.collider->GetNode();
            return met.IsWithin(goal) || goal.IsWithin(met);
        }
    }
    return true;
}

/// How near the deck or the ground the hero stands when he is out of the water.
constexpr float DRY_REACH = 0.3f;

/// The box round the thing's colliders of one kind, if it has any.
std::optional<Bounds> FindBox(const SceneNode& thing, bool isTrigger) {
    std::optional<Bounds> box;
    for (const Collider* collider : thing.GetComponentsInChildren<Collider>()) {
        if (collider->IsTrigger() != isTrigger) {
            continue;
        }
        if (box) {
            box->Encapsulate(collider->GetBounds());
        } else {
            box = collider->GetBounds();
        }
    }
    return box;
}

/// Whether no other thing that the hero can use stands nearer the place than the thing does, by the margin:
/// there he stands at it, and not at its neighbour in a row. What lies on the floor with nothing solid to it,
/// as the death sack, he walks over, and it is no neighbour to stand at instead.
bool IsNearestThere(Vec3 place, const SceneNode& thing, float margin = STANDING_AT_MARGIN) {
    const IInteractableObject* usable = FindInteractable(thing);
    if (!usable) {
        return true;
    }
    const float fromIt = DistanceFromSide(place, FindBulk(usable->GetSceneNode()));
    for (const Collider* collider :
         Physics::OverlapSphere(place, fromIt + USE_REACH, MaskOfLayer(LayerMaskStruct::Info))) {
        const IInteractableObject* other = FindInteractable(collider->GetNode());
        if (other && other != usable && other->IsActive() && FindBox(other->GetSceneNode(), false) &&
            DistanceFromSide(place, FindBulk(other->GetSceneNode())) < fromIt + margin) {
            return false;
        }
    }
    return true;
}

/// How far the place lies from an area, seen from above, as it is shaped: the box round a ball reaches out
/// past it at the corners.
float DistanceFromArea(Vec3 place, const Collider& area) {
    const Bounds box = area.GetBounds();
    if (dynamic_cast<const SphereCollider*>(&area)) {
        return std::max(0.0f, Length(Flattened(box.center - place)) - box.size.x / 2);
    }
    return DistanceFromSide(place, box);
}

bool IsWithinReach(Vec3 place, const SceneNode& thing) {
    return DistanceFromThing(place, thing) <= USE_REACH;
}

} // namespace

bool IsObstacle(const Collider& collider) {
    return !collider.IsTrigger() && !dynamic_cast<const CharacterController*>(&collider) &&
           !dynamic_cast<const MeshCollider*>(&collider);
}

bool IsDry(Vec3 place, const NavMeshFilter& dryFilter) {
    return NavMesh::SamplePosition(place, DRY_REACH, dryFilter).has_value();
}

Bounds FindBulk(const SceneNode& thing) {
    if (std::optional<Bounds> solid = FindBox(thing, false)) {
        return *solid;
    }
    return FindBox(thing, true).value_or(Bounds{thing.GetPosition(), {}});
}

float DistanceFromSide(Vec3 place, const Bounds& bulk) {
    return Length(Flattened(bulk.ClosestPoint(place) - place));
}

float DistanceFromThing(Vec3 place, const SceneNode& thing) {
    if (FindBox(thing, false)) {
        return DistanceFromSide(place, FindBulk(thing));
    }
    std::optional<float> nearest;
    for (const Collider* collider : thing.GetComponentsInChildren<Collider>()) {
        if (collider->IsTrigger()) {
            const float distance = DistanceFromArea(place, *collider);
            nearest = std::min(nearest.value_or(distance), distance);
        }
    }
    return nearest.value_or(DistanceFromSide(place, FindBulk(thing)));
}

bool IsBeside(Vec3 place, const SceneNode& goal) {
    constexpr float WITHIN_THE_SIDE = 0.2f;
    if (IsInSight(place, goal, goal.GetPosition())) {
        return true;
    }
    Vec3 side = FindBulk(goal).ClosestPoint(place);
    side.y = goal.GetPosition().y;
    const Vec3 inward = Flattened(side - place);
    return Length(inward) > 0 && IsInSight(place, goal, side + Normalized(inward) * WITHIN_THE_SIDE);
}

bool IsStandingBy(Vec3 place, const SceneNode& thing, Standing standing) {
    switch (standing) {
    case Standing::AtIt:
        return IsWithinReach(place, thing) && IsNearestThere(place, thing);
    case Standing::NearerIt:
        return IsWithinReach(place, thing) && IsNearestThere(place, thing, 0);
    case Standing::WithinReach:
        return IsWithinReach(place, thing);
    }
    return false;
}

bool IsReachedBySwimmingAlone(Vec3 start, const SceneNode& thing, const NavMeshFilter& dryFilter) {
    const Bounds bulk = FindBulk(thing);
    const float reach = Length(Flattened(bulk.size)) / 2 + USE_REACH;
    const std::optional<Vec3> nearest = NavMesh::SamplePosition(bulk.center, reach, dryFilter);
    return !nearest || DistanceFromThing(*nearest, thing) > USE_REACH ||
           NavMesh::CalculatePath(start, *nearest, dryFilter).status != PathStatus::Complete;
}

} // namespace tide::walking
