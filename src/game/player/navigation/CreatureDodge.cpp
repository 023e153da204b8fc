#include "game/player/navigation/CreatureDodge.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/utilities/LayerMaskStruct.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace tide::walking {

namespace {

/// How far ahead a creature is looked for.
constexpr float LOOK_AHEAD = 2.5f;
/// Room left between his side and the creature's as he passes it.
constexpr float CLEARANCE = 0.15f;
/// The height of his body over his feet: a shark under the deck that he walks on is not in his way.
constexpr float HEIGHT = 1.6f;
/// The nearest point, and the spacing of the points, at which the way round a creature is looked at for a
/// wall or rock.
constexpr float STEP_AHEAD = 0.3f;

/// A creature's body, seen from above.
struct Obstacle {
    Vec3 middle;
    float radius = 0;
};

/// What stands of each creature near the hero, each seen whole: a creature's figure carries solids of its
/// own beside its middle, and a walk that passed round one of them alone would lead him into the notch
/// between two of them, where he stands wedged.
std::vector<std::pair<const SceneNode*, Bounds>> FindCreatureBodies(Vec3 position) {
    std::vector<std::pair<const SceneNode*, Bounds>> bodies;
    for (const Collider* collider :
         Physics::OverlapSphere(position, LOOK_AHEAD, LayerMask(1u) << LayerMaskStruct::Enemy)) {
        if (collider->IsTrigger()) {
            continue;
        }
        const auto* mover = collider->GetNode().GetComponentInParent<CharacterController>();
        const SceneNode* creature = mover ? &mover->GetNode() : &collider->GetNode();
        const auto body = std::ranges::find(bodies, creature, &std::pair<const SceneNode*, Bounds>::first);
        if (body == bodies.end()) {
            bodies.emplace_back(creature, collider->GetBounds());
        } else {
            body->second.Encapsulate(collider->GetBounds());
        }
    }
    return bodies;
}

/// The nearest creature's body that stands across the way ahead, within `LOOK_AHEAD` and no farther than the
/// next corner, and not at the goal.
std::optional<Obstacle> FindCreatureInTheWay(Vec3 position, Vec3 offset, Vec3 goal, float radius) {
    const float ahead = std::min(Length(offset), LOOK_AHEAD);
    const Vec3 heading = Normalized(offset);
    std::optional<Obstacle> nearest;
    float nearestAhead = ahead;
    for (const auto& [creature, bounds] : FindCreatureBodies(position)) {
        if (bounds.GetMax().y < position.y || bounds.GetMin().y > position.y + HEIGHT) {
            continue;
        }
        const Obstacle body{Flattened(bounds.center), std::max(bounds.size.x, bounds.size.z) / 2};
        const float room = body.radius + radius + CLEARANCE;
        if (Length(body.middle - Flattened(goal)) < room) {
            continue;
        }
        const Vec3 toIt = body.middle - Flattened(position);
        const float along = Dot(toIt, heading);
        const float across = Length(toIt - heading * along);
        if (along > 0 && along - body.radius < nearestAhead && across < room) {
            nearestAhead = along - body.radius;
            nearest = body;
        }
    }
    return nearest;
}

/// Whether something that stands still, neither a creature nor the hero nor the thing at the goal that he
/// walks up to, fills the room that his body would take anywhere along the way as far as `length`: the way
/// round a creature is looked along all the way past it, or he would turn back to a side that a rock closes
/// further on.
bool IsWalledOff(Vec3 position, Vec3 way, float length, Vec3 goal, const Body& body) {
    const LayerMask walkers =
        (LayerMask(1u) << LayerMaskStruct::Enemy) | (LayerMask(1u) << LayerMaskStruct::Player);
    const auto isWall = [goal, &body](const Collider* collider) {
        const Bounds bounds = collider->GetBounds();
        const bool isAtTheGoal =
            Length(Flattened(bounds.ClosestPoint(goal) - goal)) < body.radius + CLEARANCE;
        return !collider->IsTrigger() && !isAtTheGoal;
    };
    const Vec3 heading = Normalized(Flattened(way));
    const float step = std::max(body.radius, STEP_AHEAD);
    for (float along = STEP_AHEAD; along <= std::max(length, STEP_AHEAD); along += step) {
        const Vec3 ahead = position + axis::UP * (HEIGHT / 2) + heading * along;
        if (std::ranges::any_of(Physics::OverlapSphere(ahead, body.radius, body.solids & ~walkers), isWall)) {
            return true;
        }
    }
    return false;
}

} // namespace

Vec3 PassCreatures(Vec3 position, Vec3 offset, Vec3 goal, const Body& body) {
    const float radius = body.radius;
    const Vec3 flat = Flattened(offset);
    if (Length(flat) <= 0) {
        return offset;
    }
    const std::optional<Obstacle> creature = FindCreatureInTheWay(position, flat, goal, radius);
    if (!creature) {
        return offset;
    }
    const Vec3 toIt = creature->middle - Flattened(position);
    const float distance = Length(toIt);
    const Vec3 towardIt = Normalized(toIt);
    // Round the side on which the goal lies from it; straight ahead, round its right.
    Vec3 aside = Cross(axis::UP, towardIt);
    if (Dot(aside, flat) < 0) {
        aside = -aside;
    }
    // Along the line that grazes its body, or at right angles to it while pressed against it.
    const float room = creature->radius + radius + CLEARANCE;
    const float angle = room >= distance ? PI / 2 : std::asin(room / distance);
    const auto round = [&](Vec3 side) {
        return (towardIt * std::cos(angle) + side * std::sin(angle)) * Length(flat);
    };
    // A creature that holds him against a rock is gone round by its other side.
    const Vec3 way = round(aside);
    const float past = std::min(distance + creature->radius, LOOK_AHEAD);
    if (IsWalledOff(position, way, past, goal, body) &&
        !IsWalledOff(position, round(-aside), past, goal, body)) {
        return round(-aside);
    }
    return way;
}

} // namespace tide::walking
