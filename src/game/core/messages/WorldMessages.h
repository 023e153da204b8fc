#pragma once

#include "game/core/messages/MessageHub.h"
#include "game/data/models/ModelsFwd.h"

#include <string>

namespace tide {

/// The player is leaving for the island.
struct GoingToIsland : ContentMessage<const models::IslandModel*> {};

/// The player is returning to the raft.
struct GoingToRaft : EmptyMessage {};

/// The day counter: at start-up, at each new day, and when resurrection resets it.
struct DayCountChanged : ContentMessage<int> {};

struct MilestoneEventArgs {
    std::string name{};
    bool animated = false;
};

/// A scene object has reached the state that a milestone names.
struct MilestoneCompleted : ContentMessage<MilestoneEventArgs> {};

} // namespace tide
