#pragma once

#include "engine/scene/Component.h"

namespace tide {

class ObjectId;

/// Hangs its node on the hero as soon as there is one.
class FollowPlayer final : public Component {
private:
    void OnCreate() override;
    void OnDestroy() override;
    void AttachTo(ObjectId& player);
};

} // namespace tide
