#pragma once

#include "game/core/messages/ConstructionMessages.h"
#include "game/data/models/raft/ConstructionModel.h"

namespace tide {

/// The tab of the construction store under which a construction can be picked.
inline TabType GetTabOf(const models::ConstructionModel& model) {
    return model.canPlaceInInventory ? TabType::Inventory : TabType::Raft;
}

/// With the store closed, everything is.
inline bool IsActiveInTab(const models::ConstructionModel& model, TabType tab) {
    return tab == TabType::None || tab == GetTabOf(model);
}

} // namespace tide
