/*
 * Casts a ray from the hero's position plus an offset towards the target, and reports sight when
 * it meets nothing on the chosen layers.
 */
#include "game/player/picking/PlayerLineOfSightValidator.h"

#include "engine/physics/Physics.h"
#include "engine/scene/SceneNode.h"

namespace tide {

void PlayerLineOfSightValidator::Construct(SceneNode& player) {
    _player = player;
}

bool PlayerLineOfSightValidator::Validate(const Value& subject) const {
    if (const auto* node = subject.As<SceneNode>()) {
        return IsInSight(node->GetPosition());
    }
    // A subject that is neither a node nor a point fails.
    const std::optional<Vec3> point = subject.AsCopy<Vec3>();
    return point && IsInSight(*point);
}

bool PlayerLineOfSightValidator::IsInSight(Vec3 target) const {
    // Until Construct has supplied a hero, nothing counts as seen.
    if (!_player) {
        return false;
    }
    const Vec3 origin = _player->GetPosition() + rayOriginOffset;
    return !Physics::Raycast({origin, Normalized(target - origin)}, rayLength, shouldNotBeCollisionsWith);
}

} // namespace tide
