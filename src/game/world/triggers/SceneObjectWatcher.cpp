#include "game/world/triggers/SceneObjectWatcher.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/core/TimedRoutines.h"
#include "game/data/records/Islands.h"

#include <algorithm>

namespace tide {

namespace {

void Hide(const Ref<SceneObjectBeh>& object) {
    if (object) {
        object->GetNode().SetActive(false);
    }
}

/// The watcher is saved as used before a delayed effect lands. So if the island has been left meanwhile the
/// effect still reaches the save, or a door would stay shut for good.
void Schedule(const SceneObjectStateEffect& effect, bool animated, bool isStartSceneSetting) {
    const auto record = effect.sceneObjectBeh ? effect.sceneObjectBeh->GetRecord() : nullptr;
    const auto apply = [=] {
        if (effect.sceneObjectBeh && effect.justSwitchState) {
            effect.sceneObjectBeh->AssignNewState(effect.state);
        } else if (effect.sceneObjectBeh) {
            effect.sceneObjectBeh->SetState(effect.state, animated, isStartSceneSetting);
        } else if (record) {
            record->SetState(effect.state);
        }
    };
    TimedRoutines::Wait(effect.delay, Callback<>::ForRun(apply));
}

} // namespace

void SceneObjectWatcher::StartObject() {
    if (Random::Range(0, 100) < chanceToTurnEverythingOff) {
        TurnEverythingOff();
        return;
    }
    for (const SceneObjectStateCondition& condition : conditions) {
        if (condition.sceneObjectBeh) {
            condition.sceneObjectBeh->onStateChanged.AddUnique(
                {this, &SceneObjectWatcher::OnWatchedStateChanged});
        } else {
            Log::Error("Watcher Condition is null {}", GetNode().GetPath());
        }
    }
    ValidateConditions(false, true);
}

void SceneObjectWatcher::TurnEverythingOff() const {
    for (const SceneObjectStateCondition& condition : conditions) {
        Hide(condition.sceneObjectBeh);
    }
    for (const SceneObjectStateEffect& effect : effects) {
        Hide(effect.sceneObjectBeh);
    }
    for (const Ref<SceneNode>& node : connectedObjects) {
        if (node) {
            node->SetActive(false);
        }
    }
}

void SceneObjectWatcher::ValidateConditions(bool animated, bool isStartSceneSetting) {
    const auto holds = [](const SceneObjectStateCondition& condition) {
        return condition.sceneObjectBeh && condition.sceneObjectBeh->GetState() == condition.state;
    };
    if (CanInteract() != InventoryError::None || !std::ranges::all_of(conditions, holds)) {
        return;
    }
    SetState(SceneObjectState::Activated, false, isStartSceneSetting);
    for (const SceneObjectStateEffect& effect : effects) {
        Schedule(effect, animated, isStartSceneSetting);
    }
}

} // namespace tide
