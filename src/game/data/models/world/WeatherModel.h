#pragma once

#include "game/data/models/BexelRange.h"
#include "game/data/models/DesignModel.h"

namespace tide::models {

/// How often, how long and how hard it rains.
struct RainConfig : DesignModel {
    float rainPower = 0; ///< How fast rain catchers fill.
    float period = 0;    ///< Between two chances of rain.
    int probability = 0; ///< Percent.
    BexelRangef duration;
    int cold = 0;

    void ReadFields(FieldReader& fields) override;
};

/// The climate of a sea.
struct WeatherModel : DesignModel {
    RainConfig rain;
    int hot = 0;
    int cold = 0;

    void ReadFields(FieldReader& fields) override;
};

} // namespace tide::models
