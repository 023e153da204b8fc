#pragma once

#include "game/world/objects/SceneObjectBeh.h"

#include <vector>

namespace tide {

/// An object, and the state that it must be in.
struct SceneObjectStateCondition {
    Ref<SceneObjectBeh> sceneObjectBeh;
    SceneObjectState state;
};

/// An object, and the state that it is put in.
struct SceneObjectStateEffect {
    Ref<SceneObjectBeh> sceneObjectBeh;
    SceneObjectState state;
    float delay = 0;              ///< Seconds.
    bool justSwitchState = false; ///< Without any event.
};

/// Changes some objects once others have all reached given states. If it is `multiUse`, it must not change
/// what it watches.
class SceneObjectWatcher final : public SceneObjectBeh {
public:
    std::vector<SceneObjectStateCondition> conditions;
    std::vector<SceneObjectStateEffect> effects;
    int chanceToTurnEverythingOff = 0; ///< Percent, for each visit.
    std::vector<Ref<SceneNode>> connectedObjects;

    void StartObject() override;
    void TurnEverythingOff() const;
    void ValidateConditions(bool animated, bool isStartSceneSetting);

private:
    void OnWatchedStateChanged(ICanInteract&, bool animated) { ValidateConditions(animated, false); }
};

} // namespace tide
