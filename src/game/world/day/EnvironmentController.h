#pragma once

#include "engine/base/Object.h"

namespace tide {

class DayManager;
class StatusChanger;
struct PartOfTheDayData;

/// Turns the part of the day and the rain into the hero's heat and cold.
class EnvironmentController final : public Object {
public:
    EnvironmentController(DayManager& dayManager, StatusChanger& statusChanger);

private:
    void OnPartOfTheDayChanged(PartOfTheDayData part);
    void OnRain(bool isRaining);
    void OnTravel();
    void Apply();

    DayManager& _dayManager;
    StatusChanger& _statusChanger;
    int _externalHeat = 0;
    int _externalCold = 0;
    bool _isRaining = false;
};

} // namespace tide
