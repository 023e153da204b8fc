#pragma once

#include "engine/scene/Component.h"

namespace tide {

class BoxCollider;

/// Lengthens the box on its node forward, keeping its near face in place.
class BoxColliderEnlarger : public Component {
public:
    void Resize(float boxLength);

private:
    void OnCreate() override;

    Ref<BoxCollider> _collider;
    float _offset = 0; ///< Of the near face, along z.
};

/// Makes the box as long as the hero's attack distance.
class AttackColliderEnlarger final : public BoxColliderEnlarger {
private:
    void Construct(Container& container) override;
    void OnStart() override { Resize(_attackDistance); }

    float _attackDistance = 0;
};

} // namespace tide
