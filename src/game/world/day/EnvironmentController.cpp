/*
 * Turns day manager and island events into the heat and cold that the status changer gives the
 * hero. The handlers write into three cached fields and then reach Apply, directly or, after
 * travel, through the part of the day that the day manager announces again.
 */
#include "game/world/day/EnvironmentController.h"

#include "game/core/events/IslandEvents.h"
#include "game/data/models/world/WeatherModel.h"
#include "game/player/statuses/StatusChanger.h"
#include "game/world/day/DayManager.h"

namespace tide {

EnvironmentController::EnvironmentController(DayManager& dayManager, StatusChanger& statusChanger)
    : _dayManager(dayManager), _statusChanger(statusChanger) {
    dayManager.SubscribeOnPartOfTheDayChanged({this, &EnvironmentController::OnPartOfTheDayChanged});
    dayManager.SubscribeOnRain({this, &EnvironmentController::OnRain});
    GlobalEvents::Islands().VisitIsland.Add({this, &EnvironmentController::OnTravel});
    GlobalEvents::Islands().GoingToRaft.Add({this, &EnvironmentController::OnTravel});
    // Rain that began before the subscription raises no event for it, so it is taken up here.
    if (dayManager.IsRaining()) {
        OnRain(true);
    }
}

void EnvironmentController::OnPartOfTheDayChanged(PartOfTheDayData part) {
    const models::WeatherModel* weather = _dayManager.GetWeather();
    _externalHeat = weather && part.statType == HeroStatType::Heat ? weather->hot : 0;
    _externalCold = weather && part.statType == HeroStatType::Cold ? weather->cold : 0;
    Apply();
}

void EnvironmentController::OnRain(bool isRaining) {
    _isRaining = isRaining;
    Apply();
}

/// An island may shelter the hero. No rain event is raised for that: it would fill the rain catchers.
void EnvironmentController::OnTravel() {
    // Set before the announcement, because the event comes back to OnPartOfTheDayChanged, where
    // Apply reads this flag.
    _isRaining = _dayManager.IsRaining();
    _dayManager.AnnouncePartOfTheDay();
}

void EnvironmentController::Apply() {
    const models::WeatherModel* weather = _dayManager.GetWeather();
    const int cold = _externalCold + (weather && _isRaining ? weather->rain.cold : 0);
    // They cancel out whole, not by difference: heat 3 against cold 1 applies 0 and 0, while heat
    // 3 alone applies 3.
    const bool cancelOut = cold >= 1 && _externalHeat >= 1;
    _statusChanger.ApplyHeat(cancelOut ? 0 : _externalHeat);
    _statusChanger.ApplyCold(cancelOut ? 0 : cold);
}

} // namespace tide
