/*
 * Fills the analytics limit models from design data, with the base class reading its fields first.
 */
#include "game/data/models/AnalyticsEventsRestrictions.h"

#include "game/data/models/FieldReader.h"

namespace tide::models {

void AnalyticsEventLimit::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("eventName", eventName);
    fields.Read("limit", limit);
}

void AnalyticsEventsRestrictions::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    // The key differs from the member's name and has to match the data.
    fields.Read("bexelIdEventLimits", eventLimits);
    fields.Read("allowedCountryCodes", allowedCountryCodes);
    fields.Read("allowedUsersPercent", allowedUsersPercent);
}

} // namespace tide::models
