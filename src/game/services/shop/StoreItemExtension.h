#pragma once

#include "engine/base/Callback.h"
#include "game/core/InventoryError.h"
#include "game/data/models/ModelsFwd.h"

#include <span>

namespace tide {

/// The rules of buying and of giving. Goods are never lost: what finds no room goes to the mail box.
class StoreItemExtension {
public:
    /// Takes all of the price or none of it, and reports `None`, `SomeResourcesSentByMail` or
    /// `NotEnoughResources`.
    static void Purchase(const models::StoreItem& lot, const Callback<InventoryError>& onComplete = {});

    // Each is true when something went to the mail box.
    static bool GiveResources(const models::StoreItem& lot);
    static bool GiveResources(std::span<const models::Ingredient> items);
};

} // namespace tide
