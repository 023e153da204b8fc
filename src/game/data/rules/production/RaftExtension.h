#pragma once

#include "game/data/records/Raft.h"

namespace tide {

/// Questions about the saved raft.
class RaftExtension {
public:
    /// Whether the raft carries that model, or a higher grade of a chain that the model heads.
    static bool HasConstruction(const records::Raft& raft, const models::ConstructionModel* model);
};

} // namespace tide
