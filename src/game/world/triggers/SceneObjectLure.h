#pragma once

#include "game/world/objects/SceneObjectBeh.h"

#include <vector>

namespace tide {

/// The part of an enemy that a lure speaks to.
class ILureTarget {
public:
    virtual ~ILureTarget() = default;

    virtual void SetLureTarget(SceneNode& lure) = 0;
    /// Only if that is still the lure it follows.
    virtual void RemoveLureTarget(const SceneNode& lure) = 0;
};

/// Draws enemies to itself while it is `Activated`.
class SceneObjectLure final : public SceneObjectBeh {
public:
    float deactivationTime = 0; ///< Seconds; 0 for never.
    std::vector<Ref<ILureTarget>> targets;

    void SetState(SceneObjectState newState, bool animated, bool isStartSceneSetting = false) override;
    void ActivateAllTargets() const;
    void DeactivateAllTargets() const;

private:
    void OnUpdate() override;

    float _timeLeft = 0;
};

} // namespace tide
