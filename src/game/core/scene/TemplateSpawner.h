#pragma once

#include "engine/inject/PooledFactory.h"

namespace tide {

/// The root component of a pooled template that needs only to be put somewhere: the hero, an enemy, a marker.
class TemplateSpawner final : public Component, public Poolable {
public:
    using Factory = PooledFactory<TemplateSpawner, Vec3, Quat>;

    /// Raised at every spawn, with the position.
    Event<TemplateSpawner&, Vec3> Spawned;

    void OnSpawned(Vec3 position, Quat rotation);

private:
    void OnDespawned() override;
};

} // namespace tide
