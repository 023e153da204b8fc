#pragma once

#include "game/data/models/ModelRef.h"

#include <string>

namespace tide::models {

/// How many times one event is reported.
struct AnalyticsEventLimit : DesignModel {
    std::string eventName;
    int limit = 0;

    void ReadFields(FieldReader& fields) override;
};

/// Whose events are reported, and how many of them.
struct AnalyticsEventsRestrictions : DesignModel {
    ModelRefs<AnalyticsEventLimit> eventLimits;
    std::string allowedCountryCodes;
    int allowedUsersPercent = 0;

    void ReadFields(FieldReader& fields) override;
};

} // namespace tide::models
