#include "game/world/travel/IslandsController.h"

#include "game/data/GameProfile.h"

namespace tide {

IslandsController::IslandsController(GameProfile& profile) : _visitedIslands(profile.GetVisitedIslands()) {}

const models::IslandModel* IslandsController::GetCurrentIsland() const {
    return _visitedIslands.GetCurrentIsland();
}

} // namespace tide
