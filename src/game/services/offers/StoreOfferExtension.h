#pragma once

#include "game/data/models/ModelsFwd.h"

#include <string_view>

namespace tide {

class GameConstruction;

/// What an offer's definition says about its dates, its trigger and its lot.
class StoreOfferExtension {
public:
    [[nodiscard]] static bool IsInCalendarWindow(const models::StoreOffer& offer);
    [[nodiscard]] static bool IsConditionMet(const models::StoreOffer& offer,
                                             const GameConstruction& construction);
    /// Whatever the case of the letters.
    [[nodiscard]] static bool IsConditionMet(const models::StoreOffer& offer, std::string_view key);

    /// The option that is shown and bought; null when there is none.
    [[nodiscard]] static const models::StoreItem* GetLot(const models::StoreOffer* offer);
    /// The first offer, running or not, that has the lot among its options; null when there is none.
    [[nodiscard]] static const models::StoreOffer* FindOfferOf(const models::StoreItem* lot);
};

} // namespace tide
