#include "drive/driver/monkey/Solids.h"

#include "content/models/hero/HeroJoints.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/player/outfit/Outfit.h"

#include <algorithm>
#include <vector>

namespace tide {

namespace {

// Above the soles.
constexpr float KNEE_HEIGHT = 0.5f;
constexpr float SHOULDER_HEIGHT = 1.4f;

struct Part {
    const SceneNode* node = nullptr;
    convex::Capsule shape; ///< The roundest that fills its box.
};

/// What he holds, or carries slung to be held; his head and arms, which reach over and into what he works at;
/// and the pack on his back, which stands out behind him further than his collider.
bool IsLeftOut(const SceneNode& part, const SceneNode& walker) {
    for (const SceneNode* node = &part; node && node != &walker; node = node->GetParent()) {
        const std::string& name = node->GetName();
        if (name == Outfit::PIVOT_RIGHT_HAND || name == Outfit::PIVOT_WEAPON_BACK ||
            name == hero_joint::HEAD || name == hero_joint::ARM_LEFT || name == hero_joint::ARM_RIGHT ||
            name == hero_mount::BACKPACK) {
            return true;
        }
    }
    return false;
}

/// A capsule along the longest axis of a box, as thick as the box is along the others.
convex::Capsule FillBox(Vec3 low, Vec3 high, const Mat4& toWorld) {
    const Vec3 half = (high - low) / 2.0f;
    const int along = half.x >= half.y && half.x >= half.z ? 0 : half.y >= half.z ? 1 : 2;
    const float radius = std::min(half[(along + 1) % 3], half[(along + 2) % 3]);
    Vec3 end;
    end[along] = half[along] - radius;
    const Vec3 middle = (low + high) / 2.0f;
    return {Vec3(toWorld * Vec4(middle - end, 1)), Vec3(toWorld * Vec4(middle + end, 1)), radius};
}

/// As they stand in the world.
std::vector<Part> ListBodyParts(const SceneNode& walker) {
    const Mat4& toWorld = walker.GetWorldMatrix();
    const Mat4 toWalker = Inverse(toWorld);
    std::vector<Part> parts;
    for (const MeshRenderer* renderer : walker.GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->GetMesh() || IsLeftOut(renderer->GetNode(), walker)) {
            continue;
        }
        const Bounds drawn =
            renderer->GetMesh()->GetBounds().Transformed(toWalker * renderer->GetNode().GetWorldMatrix());
        Vec3 low = drawn.GetMin();
        const Vec3 high = drawn.GetMax();
        low.y = std::max(low.y, KNEE_HEIGHT);
        if (drawn.center.y <= SHOULDER_HEIGHT && low.y < high.y) {
            parts.push_back({&renderer->GetNode(), FillBox(low, high, toWorld)});
        }
    }
    return parts;
}

bool IsSolidThing(const Body& body, const SceneNode& walker) {
    const Collider& collider = *body.collider;
    return !collider.IsTrigger() && !collider.GetNode().IsWithin(walker) &&
           !dynamic_cast<const CharacterController*>(&collider);
}

} // namespace

std::optional<Intrusion> FindSolidWithin(const SceneNode& walker, float tolerance) {
    const auto* controller = walker.GetComponent<CharacterController>();
    if (!controller || !controller->IsActiveAndEnabled()) {
        return std::nullopt;
    }
    const std::vector<Part> parts = ListBodyParts(walker);
    if (parts.empty()) {
        return std::nullopt;
    }
    Bounds reach = convex::GetBounds(parts.front().shape);
    for (const Part& part : parts) {
        reach.Encapsulate(convex::GetBounds(part.shape));
    }
    PhysicsWorld& world = PhysicsWorld::Get();
    // Creatures come and go through one another; only what stands still is a thing to be inside.
    const LayerMask mask = world.GetCollisionMask(walker.GetLayer()) & ~MaskOfLayer(LayerMaskStruct::Enemy);
    std::vector<convex::Solid> solids;
    for (const Body* near : world.FindNear(reach, mask)) {
        if (!IsSolidThing(*near, walker)) {
            continue;
        }
        solids.clear();
        near->shape.Collect(reach, solids);
        for (const Part& part : parts) {
            for (const convex::Solid& solid : solids) {
                if (convex::Separate(part.shape, solid).gap < -tolerance) {
                    return Intrusion{near->collider, part.node};
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace tide
