#pragma once

#include "engine/physics/Collider.h"

namespace tide {

/// Makes a bush stretch and squash when something walks into it.
class BushAnimation final : public Component, public ITriggerListener {
public:
    static constexpr float ANIMATION_TIME = 0.7f; ///< Seconds.

    /// Scales the trigger that it adds when its node has no sphere collider.
    float sphereScale = 1;

    /// Ignored while it is playing.
    void PlayAnimation();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& /*other*/) override { PlayAnimation(); }
};

} // namespace tide
