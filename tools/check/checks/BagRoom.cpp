#include "check/checks/BagRoom.h"

#include "content/templates/hero/Hero.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneNode.h"
#include "game/player/PlayerSpawnerBeh.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace tide {

namespace {

/// Units from the bag to the hero's middle: a step off, where he takes it with his back to it.
constexpr float STEP_OFF = 1.2f;
/// The least room between the bag and anything solid round it: the hero stands a step off on every side.
constexpr float ROOM = STEP_OFF + HERO_BODY_RADIUS;
/// Solids that stand this much below or above the bag are not on its floor.
constexpr float FLOOR_REACH = 2;

/// Units from the point to the edge of the solid, seen from above; 0 inside it.
float FlatDistanceTo(const Collider& solid, Vec3 point) {
    const SceneNode& node = solid.GetNode();
    if (const auto* post = dynamic_cast<const CapsuleCollider*>(&solid)) {
        const Vec3 middle = node.TransformPoint(post->GetCenter());
        const Vec3 scale = glm::abs(node.GetWorldScale());
        const float radius = post->GetRadius() * std::max(scale.x, scale.z);
        return std::max(Distance(Vec2(middle.x, middle.z), Vec2(point.x, point.z)) - radius, 0.0f);
    }
    if (const auto* box = dynamic_cast<const BoxCollider*>(&solid)) {
        const Vec3 scale = glm::abs(node.GetWorldScale());
        const Vec3 local = node.InverseTransformPoint(point) - box->GetCenter();
        const Vec3 outside = glm::max(glm::abs(local) - box->GetSize() / 2.0f, Vec3(0)) * scale;
        return Length(Vec2(outside.x, outside.z));
    }
    return INFINITY;
}

bool IsOnTheFloorOf(const Collider& solid, Vec3 point) {
    return std::abs(solid.GetNode().GetPosition().y - point.y) < FLOOR_REACH;
}

} // namespace

void CheckBagRoom(const SceneNode& root, const std::string& place, Findings& findings) {
    const auto* spawner = root.GetComponentInChildren<PlayerSpawnerBeh>(Search::IncludeInactive);
    if (!spawner || !spawner->deathBagPoint) {
        return;
    }
    const Vec3 bag = spawner->deathBagPoint->GetPosition();
    for (const Collider* solid : root.GetComponentsInChildren<Collider>(Search::IncludeInactive)) {
        if (solid->IsTrigger() || !IsOnTheFloorOf(*solid, bag)) {
            continue;
        }
        if (const float room = FlatDistanceTo(*solid, bag); room < ROOM) {
            findings.Add(place,
                         fmt::format("the death bag at ({:.1f}, {:.1f}) has {} {:.2f} from it, less than "
                                     "the {:.2f} that a hero needs to stand round it",
                                     bag.x, bag.z, solid->GetNode().GetPath(), room, ROOM));
        }
    }
}

} // namespace tide
