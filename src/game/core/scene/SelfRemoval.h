#pragma once

#include "engine/scene/Component.h"

namespace tide {

/// Hands its node to `ObjectsPool::ReturnObject` some real time after it is enabled.
class ObjectAutoDestruction final : public Component {
public:
    float timeOut = 0; ///< Seconds.

private:
    void OnEnable() override;
    void OnUpdate() override;

    double _destroyTime = 0;
};

/// Destroys its node when the authored event that it is connected to is raised.
class DestroySelfBeh final : public Component {
public:
    void OnDestroySelf() { GetNode().Destroy(); }
};

} // namespace tide
