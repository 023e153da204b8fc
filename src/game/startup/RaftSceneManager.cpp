/*
 * Looks up the profile when constructed and loads the start scene if there is none; TryResolve
 * makes a missing profile a null to test later.
 */
#include "game/startup/RaftSceneManager.h"

#include "engine/inject/Container.h"
#include "engine/scene/Scenes.h"
#include "game/core/GameLog.h"
#include "game/core/SceneNames.h"
#include "game/data/GameProfile.h"

namespace tide {

void RaftSceneManager::Construct(Container& container) {
    _gameProfile = container.TryResolve<GameProfile>();
}

void RaftSceneManager::CheckForProfile() const {
    if (!_gameProfile) {
        GameLog::Warning(this, "No Game Progress -> Launching Start Scene");
        Scenes::Load(scene_name::START);
    }
}

} // namespace tide
