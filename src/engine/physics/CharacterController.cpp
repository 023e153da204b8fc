#include "engine/physics/CharacterController.h"

#include "engine/base/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Walker.h"

namespace tide {

namespace {

/// What stands still in the walker's way, and the bodies of other walkers, which move of themselves.
struct Obstacles {
    std::vector<convex::Solid> fixed;
    std::vector<convex::Solid> movers;
};

Obstacles CollectObstacles(const SceneNode& walker, const Bounds& reach) {
    PhysicsWorld& world = PhysicsWorld::Get();
    Obstacles obstacles;
    for (const Body* body : world.FindNear(reach, world.GetCollisionMask(walker.GetLayer()))) {
        const SceneNode& node = body->collider->GetNode();
        if (!body->collider->IsTrigger() && !node.IsWithin(walker)) {
            const bool isMover = node.GetComponentInParent<CharacterController>() != nullptr;
            body->shape.Collect(reach, isMover ? obstacles.movers : obstacles.fixed);
        }
    }
    return obstacles;
}

} // namespace

void CharacterController::Move(Vec3 motion) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    const auto capsule = std::get<convex::Capsule>(*MakeShape().GetSolid());
    Walker walker(capsule, stepOffset, slopeLimit);
    const Obstacles obstacles = CollectObstacles(GetNode(), walker.GetReach(motion));
    _isGrounded = walker.Walk(motion, _isGrounded, obstacles.fixed, obstacles.movers);

    const Vec3 travel = walker.GetTravel();
    _velocity = Time::GetDelta() > 0 ? travel / Time::GetDelta() : Vec3();
    if (travel != Vec3()) {
        GetNode().SetPosition(GetNode().GetPosition() + travel);
    }
}

Shape CharacterController::MakeShape() const {
    return MakeShapeAlong(axis::UP);
}

void CharacterController::OnDisable() {
    CapsuleCollider::OnDisable();
    _velocity = {};
    _isGrounded = false;
}

} // namespace tide
