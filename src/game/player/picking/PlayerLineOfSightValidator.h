#pragma once

#include "engine/base/Math.h"
#include "game/player/picking/Handlers.h"

namespace tide {

/// Tells whether the hero can see a node or a point. An obstacle behind the target hides it too, as long as
/// it lies within `rayLength`.
class PlayerLineOfSightValidator final : public Validator {
public:
    LayerMask shouldNotBeCollisionsWith = 0;
    float rayLength = 20;
    Vec3 rayOriginOffset;

    /// Each new hero takes the place of the last.
    void Construct(SceneNode& player);

    [[nodiscard]] bool Validate(const Value& subject) const override;

private:
    [[nodiscard]] bool IsInSight(Vec3 target) const;

    Ref<SceneNode> _player;
};

} // namespace tide
