#pragma once

#include "engine/base/Object.h"
#include "game/data/models/ModelsFwd.h"
#include "game/data/records/RecordsFwd.h"

namespace tide {

class GameProfile;

/// Knows whether the hero is on the raft or on an island.
class IslandsController final : public Object {
public:
    explicit IslandsController(GameProfile& profile);

    [[nodiscard]] bool IsOnIsland() const { return GetCurrentIsland() != nullptr; }
    /// Null on the raft.
    [[nodiscard]] const models::IslandModel* GetCurrentIsland() const;

private:
    records::VisitedIslands& _visitedIslands;
};

} // namespace tide
