#include "game/world/travel/PlayerSpawnBeh.h"

#include "engine/base/Log.h"

namespace tide {

SceneNode& PlayerSpawnBeh::GetSpawnPointByName(const std::string& name) const {
    // No name asks for this point itself.
    if (name.empty()) {
        return GetNode();
    }
    for (const Ref<SceneNode>& point : alternativeSpawnPoints) {
        if (point && point->GetName() == name) {
            return *point;
        }
    }
    Log::Warning("Spawn Point by Name {} wasn't found", name);
    return GetNode();
}

} // namespace tide
