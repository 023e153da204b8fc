/*
 * Splits a trip's price into energy and the rest by comparing items with the energy item, and
 * picks the resources an island yields.
 */
#include "game/data/rules/world/TravelExtensions.h"

#include "game/data/rules/Currencies.h"
#include "game/data/rules/inventory/ItemModelExtension.h"

#include <algorithm>

namespace tide {

template <class Place> int TravelPriceRules<Place>::GetEnergyPrice(const Place& model) {
    const models::Ingredient* energy = GetEnergyIngredientPrice(model);
    return energy ? energy->count : 0;
}

template <class Place>
const models::Ingredient* TravelPriceRules<Place>::GetEnergyIngredientPrice(const Place& model) {
    return ItemModelExtension::FindItemInIngredients(Currencies::GetEnergy(), model.price);
}

template <class Place>
const models::Ingredient* TravelPriceRules<Place>::GetFirstRequiredItem(const Place& model) {
    // A price of 5 energy and 2 ropes gives the ropes, and energy alone gives null. The result
    // points into the model's own price, so it must not outlive it.
    const auto found = std::ranges::find_if(model.price, [](const models::Ingredient& part) {
        return part.item.Get() != Currencies::GetEnergy();
    });
    return found == model.price.end() ? nullptr : &*found;
}

// The template bodies are in this source file, so a new kind of place needs its own line here to
// link.
template class TravelPriceRules<models::IslandModel>;
template class TravelPriceRules<models::LocationConfig>;

const ModelRefs<models::ItemModel>&
IslandModelExtension::GetDropResources(const models::IslandModel& island,
                                       const models::LocationConfig* location) {
    // The first override for the location replaces the island's list outright; nothing is merged.
    for (const models::ResourcesOverride& local : island.resourcesOverride) {
        if (local.location.Get() == location) {
            return local.resources;
        }
    }
    return island.resources;
}

} // namespace tide
