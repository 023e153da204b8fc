#pragma once

#include "game/data/models/ModelsFwd.h"

namespace tide {

/// The set-up of the popup that announces a blueprint.
struct NewBlueprintPopupArgs {
    const models::ResearchModel* researchModel = nullptr;
    bool isNew = false; ///< False for a copy of one that the player has.
};

} // namespace tide
