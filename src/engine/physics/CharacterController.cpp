#include "engine/physics/CharacterController.h"

#include "engine/base/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Walker.h"

#include <algorithm>
#include <cmath>

namespace tide {

namespace {

/// The longest stride taken in one piece: a run's stride in a frame of a sixtieth of a second, and some.
constexpr float LONGEST_STRIDE = 0.1f;
/// A longer move is a leap rather than a stride, and goes in no more pieces than a long frame's run.
constexpr int MOST_PIECES = 10;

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
    // A long frame's stride goes in pieces no longer than a short frame's, so that it slides round a corner
    // as a run of short strides does, and is not flung past it by a slide worked out for the whole stride.
    const int pieces =
        std::clamp(static_cast<int>(std::ceil(Length(Flattened(motion)) / LONGEST_STRIDE)), 1, MOST_PIECES);
    const Vec3 start = GetNode().GetPosition();
    for (int piece = 0; piece < pieces; ++piece) {
        MovePiece(motion / static_cast<float>(pieces));
    }
    const Vec3 travel = GetNode().GetPosition() - start;
    _velocity = Time::GetDelta() > 0 ? travel / Time::GetDelta() : Vec3();
}

void CharacterController::MovePiece(Vec3 motion) {
    const auto capsule = std::get<convex::Capsule>(*MakeShape().GetSolid());
    Walker walker(capsule, stepOffset, slopeLimit);
    const Obstacles obstacles = CollectObstacles(GetNode(), walker.GetReach(motion));
    _isGrounded = walker.Walk(motion, _isGrounded, obstacles.fixed, obstacles.movers);
    if (const Vec3 travel = walker.GetTravel(); travel != Vec3()) {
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
