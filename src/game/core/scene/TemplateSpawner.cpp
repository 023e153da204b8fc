/*
 * Places the node before raising `Spawned`, so listeners find it in position, and resets its pose
 * on despawning.
 */
#include "game/core/scene/TemplateSpawner.h"

namespace tide {

void TemplateSpawner::OnSpawned(Vec3 position, Quat rotation) {
    GetNode().SetPosition(position).SetRotation(rotation);
    Spawned.Invoke(*this, position);
}

void TemplateSpawner::OnDespawned() {
    GetNode().SetPosition({}).SetRotation({});
}

} // namespace tide
