#include "engine/physics/CharacterController.h"

#include "engine/base/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Walker.h"

namespace tide {

namespace {

std::vector<convex::Solid> CollectObstacles(const SceneNode& walker, const Bounds& reach) {
    PhysicsWorld& world = PhysicsWorld::Get();
    std::vector<convex::Solid> obstacles;
    for (const Body* body : world.FindNear(reach, world.GetCollisionMask(walker.GetLayer()))) {
        if (!body->collider->IsTrigger() && !body->collider->GetNode().IsWithin(walker)) {
            body->shape.Collect(reach, obstacles);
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
    _isGrounded = walker.Walk(motion, _isGrounded, CollectObstacles(GetNode(), walker.GetReach(motion)));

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
