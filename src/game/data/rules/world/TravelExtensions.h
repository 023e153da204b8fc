#pragma once

#include "game/data/models/world/IslandModel.h"
#include "game/data/models/world/LocationConfig.h"

namespace tide {

/// Reads the price of going to a `Place`, which is energy and perhaps an item.
template <class Place> class TravelPriceRules {
public:
    static int GetEnergyPrice(const Place& model);
    /// Null when the trip costs no energy.
    static const models::Ingredient* GetEnergyIngredientPrice(const Place& model);
    /// The first part of the price that is not energy, or null.
    static const models::Ingredient* GetFirstRequiredItem(const Place& model);
};

/// What going to another sea costs.
class LocationConfigExtension : public TravelPriceRules<models::LocationConfig> {};

/// What going to an island costs, and what is found there.
class IslandModelExtension : public TravelPriceRules<models::IslandModel> {
public:
    static bool IsRandom(const models::IslandModel& island) { return island.order < 0; }
    static const ModelRefs<models::ItemModel>& GetDropResources(const models::IslandModel& island,
                                                                const models::LocationConfig* location);
};

} // namespace tide
