#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "game/data/models/ModelsFwd.h"
#include "game/data/records/RecordsFwd.h"

#include <string>

namespace tide {

class GameConstruction;

/// News of the raft and the water around it.
struct RaftEvents {
    /// A request to put loot into the sea, tagged with an `ObjectId`.
    Event<std::shared_ptr<records::ItemInSlot>, Vec3 /*position*/, const std::string& /*objectId*/>
        ForceSpawnLoot;
    Event<std::shared_ptr<records::ConstructionHarpoon>, const models::HarpoonUpgrade*> HarpoonUpgrade;

    // Both come after the raft's own notification.
    Event<std::shared_ptr<GameConstruction>> ConstructionBuilt;
    Event<std::shared_ptr<GameConstruction>> ConstructionRemoved;
};

namespace GlobalEvents {
RaftEvents& Raft();
}

} // namespace tide
