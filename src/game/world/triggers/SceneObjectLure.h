#pragma once

#include "game/world/objects/SceneObjectBeh.h"

#include <vector>

namespace tide {

class EnemyLureTarget;

/// Draws enemies to itself while it is `Activated`.
class SceneObjectLure final : public SceneObjectBeh {
public:
    float deactivationTime = 0; ///< Seconds; 0 for never.
    std::vector<Ref<EnemyLureTarget>> targets;

    void SetState(SceneObjectState newState, bool animated, bool isStartSceneSetting = false) override;
    void ActivateAllTargets() const;
    void DeactivateAllTargets() const;

private:
    void OnUpdate() override;

    float _timeLeft = 0;
};

} // namespace tide
