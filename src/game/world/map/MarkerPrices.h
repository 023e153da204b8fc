#pragma once

#include "game/data/models/ModelsFwd.h"

namespace tide {

class BaseItem;

/// Shows what a trip needs besides energy: `construction` if there is one, else `ingredient` with its count,
/// else nothing.
void ShowRequiredItem(BaseItem& view, const models::ItemModel* construction,
                      const models::Ingredient* ingredient);

} // namespace tide
