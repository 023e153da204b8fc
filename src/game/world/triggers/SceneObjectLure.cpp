#include "game/world/triggers/SceneObjectLure.h"

#include "game/sea/enemies/attacks/EnemyLure.h"

#include "game/core/processes/WorldClock.h"
#include <limits>

namespace tide {

namespace {

constexpr float NEVER_BELOW_SECONDS = 0.0001f;

} // namespace

void SceneObjectLure::SetState(SceneObjectState newState, bool animated, bool isStartSceneSetting) {
    SceneObjectBeh::SetState(newState, animated, isStartSceneSetting);
    if (newState == SceneObjectState::Activated) {
        ActivateAllTargets();
        _timeLeft =
            deactivationTime > NEVER_BELOW_SECONDS ? deactivationTime : std::numeric_limits<float>::max();
    }
}

void SceneObjectLure::OnUpdate() {
    if (GetState() != SceneObjectState::Activated) {
        return;
    }
    _timeLeft -= WorldClock::GetDelta();
    if (_timeLeft <= 0) {
        SetState(SceneObjectState::Normal, true);
        DeactivateAllTargets();
    }
}

void SceneObjectLure::ActivateAllTargets() const {
    for (const Ref<EnemyLureTarget>& target : targets) {
        if (target) {
            target->SetLureTarget(&GetNode());
        }
    }
}

void SceneObjectLure::DeactivateAllTargets() const {
    for (const Ref<EnemyLureTarget>& target : targets) {
        if (target) {
            target->RemoveLureTarget(&GetNode());
        }
    }
}

} // namespace tide
