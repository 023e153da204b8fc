#include "game/world/triggers/SceneEntranceSceneObject.h"

#include "engine/base/Time.h"
#include "engine/inject/Container.h"
#include "game/world/travel/IslandsController.h"

namespace tide {

void SceneEntranceSceneObject::Construct(Container& container) {
    CollisionChecker::Construct(container);
    _islandsController = container.Resolve<IslandsController>();
}

void SceneEntranceSceneObject::OnStart() {
    _activationTime = Time::GetRealTime();
}

void SceneEntranceSceneObject::SetCanInteract(bool canInteract) {
    CollisionChecker::SetCanInteract(canInteract);
    if (!_activated && Time::GetRealTime() - _activationTime >= MIN_TIME_TO_ACTIVATE) {
        _activated = true;
        _islandsController->LaunchIsland(newSceneName, spawnPointName);
    }
}

} // namespace tide
