#pragma once

#include "engine/base/Callback.h"

namespace tide {

class Collider;

/// Switches a collider off so that whatever it touched is told that the contact has ended, which plain
/// disabling does not do: it is first sent far below the world for two physics steps.
class ColliderDisabler {
public:
    /// Calls back once the collider is disabled and back in place. Does nothing for one already on its way.
    static void Disable(Collider& collider, Callback<> callback = {});

    /// Also calls off a pending `Disable`, whose callback then never comes.
    static void Enable(Ref<Collider> collider);
};

} // namespace tide
