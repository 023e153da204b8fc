/*
 * Checks and carries out moves between locations, working on the location record of the profile.
 * CanChangeLocation only inspects; ChangeLocation runs it and, if nothing stands in the way,
 * passes on to ChangeLocationConfirmed, which writes the record, takes the price and raises the
 * event. OpenNewLocation extends the list of available locations that the check reads.
 */
#include "game/world/LocationsController.h"

#include "game/core/events/IslandEvents.h"
#include "game/data/GameProfile.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/world/LocationConfig.h"
#include "game/data/records/World.h"
#include "game/data/rules/world/TravelExtensions.h"
#include "game/raft/GameRaft.h"
#include "game/raft/inventory/InventoryController.h"
#include "platform/backend/Backend.h"

namespace tide {

LocationsController::LocationsController(GameProfile& profile, GameRaft& gameRaft,
                                         InventoryController& inventoryController)
    : _location(profile.GetLocation()), _gameRaft(gameRaft), _inventoryController(inventoryController) {}

// The first failed test decides the answer, so the order matters: a hero short of both energy and
// the required construction is told NotEnoughEnergy.
LocationError LocationsController::CanChangeLocation(const models::LocationConfig* location) const {
    // Compared before the null test, so null counts as the same location while there is no current
    // one.
    if (location == _location.GetCurrentLocation()) {
        return LocationError::TheSameLocation;
    }
    if (!location || !IsLocationAvailable(location)) {
        return LocationError::LocationIsLocked;
    }
    // Tested apart from the rest of the price, so that a lack of energy gets an error of its own.
    const models::Ingredient* energy = LocationConfigExtension::GetEnergyIngredientPrice(*location);
    if (energy && !_inventoryController.IsResourceEnough(*energy)) {
        return LocationError::NotEnoughEnergy;
    }
    // The cast gives null when the main item is missing or is no construction, and then nothing
    // has to be built first.
    const auto* construction = dynamic_cast<const models::ConstructionModel*>(location->mainItem.Get());
    if (construction && !_gameRaft.HasConstruction(construction)) {
        return LocationError::NoRequiredConstruction;
    }
    return _inventoryController.IsResourcesEnough(location->price) ? LocationError::None
                                                                   : LocationError::NotEnoughItems;
}

LocationError LocationsController::ChangeLocation(const models::LocationConfig* location) {
    const LocationError error = CanChangeLocation(location);
    if (error == LocationError::None) {
        ChangeLocationConfirmed(location);
    }
    return error;
}

// The location must not be null, as its price is read. The event goes out last, so that listeners
// find the new location, its time and the inventory already updated.
void LocationsController::ChangeLocationConfirmed(const models::LocationConfig* location) {
    _location.SetCurrentLocation(location);
    _location.SetUpdateTime(Backend::GetServerTime());
    _inventoryController.TryToTakeResources(location->price);
    GlobalEvents::Islands().CurrentLocationWasChanged.Invoke(location);
}

// Compares addresses, so the location must be the very model object that the record refers to.
bool LocationsController::IsLocationAvailable(const models::LocationConfig* location) const {
    return _location.GetAvailableLocations().Any(
        [location](const records::LocationInfo& open) { return open.GetLocation() == location; });
}

void LocationsController::OpenNewLocation(const models::LocationConfig* newLocation) {
    // Keeps the list free of duplicates, and NewLocationAdded from being raised twice for one
    // location.
    if (IsLocationAvailable(newLocation)) {
        return;
    }
    const auto info = records::LocationInfo::Instantiate();
    info->SetLocation(newLocation);
    _location.GetAvailableLocations().Add(info);
    GlobalEvents::Islands().NewLocationAdded.Invoke(info);
}

} // namespace tide
