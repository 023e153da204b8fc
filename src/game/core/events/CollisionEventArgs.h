#pragma once

#include "engine/base/Ref.h"

namespace tide {

class SceneNode;

/// One contact of a detector. It is shared: the collision managers keep it as a current contact and rewrite
/// it.
struct CollisionEventArgs {
    Ref<SceneNode> detector{};
    Ref<SceneNode> other{};
    bool onEnter = false;  ///< False when the contact ends.
    bool isEnabled = true; ///< Cleared once the contact has been used.
};

} // namespace tide
