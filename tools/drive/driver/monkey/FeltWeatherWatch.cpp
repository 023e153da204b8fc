/*
 * Works out how much of the sea's worst heat or cold the hero's resistance should let through and
 * compares it with what his statuses say he feels. Each kind has its own clock, started at the
 * first frame of excess, and an excess is told only after it has outlasted MOMENT_SECONDS.
 */
#include "drive/driver/monkey/FeltWeatherWatch.h"

#include "engine/base/Math.h"
#include "engine/base/Time.h"
#include "game/core/InjectHelper.h"
#include "game/data/models/world/WeatherModel.h"
#include "game/player/statuses/StatusController.h"
#include "game/world/day/DayManager.h"

#include <fmt/format.h>

namespace tide {

namespace {

/// The most of it that the current sea brings: cold with rain on top of the night's.
int WorstOf(const models::WeatherModel& weather, HeroStatType level) {
    return level == HeroStatType::Heat ? weather.hot : weather.cold + weather.rain.cold;
}

} // namespace

std::optional<std::string> FeltWeatherWatch::DescribeExcess(const Felt& felt) {
    const DayManager* day = DayManager::GetInstance();
    const models::WeatherModel* weather = day ? day->GetWeather() : nullptr;
    const StatusController* statuses = InjectHelper::GetStatusController();
    // With no weather or no statuses there is no verdict, which the caller takes as no excess and
    // so stops the clock.
    if (!weather || !statuses) {
        return {};
    }
    const int resistance = statuses->GetStatusValue(felt.resistance);
    const int worst = WorstOf(*weather, felt.level);
    // A worst of 20 against a resistance of 30 lets through 70 * 20 / 100 = 14. The 100.0 keeps
    // the sum in floating point, so that it is rounded once, at the end.
    const int letThrough = RoundToInt((100.0 - resistance) * worst / 100);
    const int feels = statuses->GetStatusValue(felt.level);
    if (feels <= letThrough) {
        return {};
    }
    return fmt::format("{} {} with a resistance of {}, where the sea's worst of {} lets {} through",
                       felt.level == HeroStatType::Heat ? "heat" : "cold", feels, resistance, worst,
                       letThrough);
}

std::optional<std::string> FeltWeatherWatch::FindFeltThroughClothes() {
    std::optional<std::string> found;
    for (Felt* felt : {&_heat, &_cold}) {
        const std::optional<std::string> excess = DescribeExcess(*felt);
        if (!excess) {
            // One frame without excess ends the count: the time must be unbroken.
            felt->since = -1;
            continue;
        }
        if (felt->since < 0) {
            felt->since = Time::GetGameTime();
        }
        // Heat is looked at first and wins if both are due; the loop still goes on, to keep the
        // clock of the cold right.
        if (Time::GetGameTime() - felt->since > MOMENT_SECONDS && !found) {
            found = *excess;
        }
    }
    return found;
}

} // namespace tide
