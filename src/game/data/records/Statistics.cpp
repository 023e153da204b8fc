/*
 * Ties the saved keys of the statistics and analytics records to their members. The writer puts
 * out the keys as spelled here and in this order.
 */
#include "game/data/records/Statistics.h"

namespace tide::records {

void PlayerStatistics::ListFields(FieldVisitor& field) {
    field("deathsCount", _deathsCount);
    field("gameRatedStars", _gameRatedStars);
    // `AfterRead` finds children through this table, so an unlisted list would never be created.
    field("milestones", _milestones);
}

void AnalyticsData::ListFields(FieldVisitor& field) {
    field("eventCounts", _eventCounts);
    field("allowedUsersPercent", _allowedUsersPercent);
    field("allowedByCountry", _allowedByCountry);
    field("allowedBySelection", _allowedBySelection);
    field("firstSession", _firstSession);
    field("lastSession", _lastSession);
}

} // namespace tide::records
