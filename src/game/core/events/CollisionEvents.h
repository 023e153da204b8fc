#pragma once

#include "engine/base/Event.h"
#include "game/core/events/CollisionEventArgs.h"

namespace tide {

/// News of what the hero's detectors touch.
struct CollisionEvents {
    Event<std::shared_ptr<CollisionEventArgs>> IntersectionDetected;

    /// Raises the event with a new record of the contact.
    void InvokeIntersectionDetected(Ref<SceneNode> detector, Ref<SceneNode> other, bool onEnter) const {
        IntersectionDetected.Invoke(
            std::make_shared<CollisionEventArgs>(CollisionEventArgs{detector, other, onEnter}));
    }
};

namespace GlobalEvents {
CollisionEvents& Collisions();
}

} // namespace tide
