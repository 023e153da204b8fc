/*
 * Measures the near face once, at creation, and derives every new center from it, so repeated
 * resizing does not make it drift.
 */
#include "game/player/combat/ColliderEnlargers.h"

#include "engine/inject/Container.h"
#include "engine/physics/Collider.h"
#include "game/data/models/hero/HeroConfig.h"

namespace tide {

void BoxColliderEnlarger::Resize(float boxLength) {
    const Vec3 size = _collider->GetSize();
    const Vec3 center = _collider->GetCenter();
    _collider->SetSize({size.x, size.y, boxLength});
    // A near face at 1 and a length of 6 give a center of 4.
    _collider->SetCenter({center.x, center.y, _offset + boxLength / 2});
}

void BoxColliderEnlarger::OnCreate() {
    _collider = GetComponent<BoxCollider>();
    _offset = _collider->GetCenter().z - _collider->GetSize().z / 2;
}

void AttackColliderEnlarger::Construct(Container& container) {
    _attackDistance = container.Resolve<const models::HeroConfig>().attackDistance;
}

} // namespace tide
