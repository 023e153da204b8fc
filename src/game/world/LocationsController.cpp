#include "game/world/LocationsController.h"

#include "game/core/events/IslandEvents.h"
#include "game/data/GameProfile.h"

namespace tide {

LocationsController::LocationsController(GameProfile& profile) : _location(profile.GetLocation()) {}

bool LocationsController::IsLocationAvailable(const models::LocationConfig* location) const {
    return _location.GetAvailableLocations().Any(
        [location](const records::LocationInfo& open) { return open.GetLocation() == location; });
}

void LocationsController::OpenNewLocation(const models::LocationConfig* newLocation) {
    if (IsLocationAvailable(newLocation)) {
        return;
    }
    const auto info = records::LocationInfo::Instantiate();
    info->SetLocation(newLocation);
    _location.GetAvailableLocations().Add(info);
    GlobalEvents::Islands().NewLocationAdded.Invoke(info);
}

} // namespace tide
