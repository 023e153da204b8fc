/*
 * Fills a sea's climate from design data, each model reading its base fields before its own.
 */
#include "game/data/models/world/WeatherModel.h"

#include "game/data/models/FieldReader.h"

namespace tide::models {

void RainConfig::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("rainPower", rainPower);
    fields.Read("period", period);
    fields.Read("probability", probability);
    fields.Read("duration", duration);
    fields.Read("cold", cold);
}

void WeatherModel::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    // Rain is held by value, so its settings, with a cold of their own, belong to this weather
    // alone.
    fields.Read("rain", rain);
    fields.Read("hot", hot);
    fields.Read("cold", cold);
}

} // namespace tide::models
