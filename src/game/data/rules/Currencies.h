#pragma once

#include "game/data/models/ModelsFwd.h"

namespace tide {

/// The two items that the rules know by id. Each is null if the design data lacks it.
class Currencies {
public:
    [[nodiscard]] static const models::ItemModel* GetGold();
    [[nodiscard]] static const models::ItemModel* GetEnergy();
};

} // namespace tide
