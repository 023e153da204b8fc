#pragma once

#include "game/world/objects/CollisionChecker.h"

namespace tide {

class IslandsController;

/// A passage to another island scene. Entering and leaving its trigger both count, but not straight away, so
/// that a hero who arrives in it is not sent back.
class SceneEntranceSceneObject final : public CollisionChecker {
public:
    static constexpr double MIN_TIME_TO_ACTIVATE = 1; ///< Seconds.

    std::string newSceneName;
    std::string spawnPointName;

    void SetCanInteract(bool canInteract) override;

private:
    void Construct(Container& container) override;
    void OnStart() override;

    Ref<IslandsController> _islandsController;
    bool _activated = false;
    double _activationTime = 0;
};

} // namespace tide
