#pragma once

#include "game/data/models/ModelRef.h"

#include <vector>

namespace tide::models {

/// A point on the curve of what skipping a wait costs.
struct GoldPerTime : DesignModel {
    int goldPrice = 0;
    int time = 0; ///< Seconds left.

    void ReadFields(FieldReader& fields) override;
};

/// An extra craft point that can be had for a while.
struct CraftSlotToAdd : DesignModel {
    int goldPrice = 0;
    bool watchVideo = false;
    int duration = 0; ///< Seconds.

    void ReadFields(FieldReader& fields) override;
};

/// The rules that all workstations share.
struct ProductionConfig : DesignModel {
    ModelRefs<CraftSlotToAdd> additionalSlots;
    int slotsCount = 0;                   ///< Craft points that every player has.
    int slotsToAdd = 0;                   ///< How many extra points a profile keeps.
    int speedUpAd = 0;                    ///< Seconds that an advertisement skips.
    std::vector<GoldPerTime> speedUpGold; ///< By rising time.

    void ReadFields(FieldReader& fields) override;
};

} // namespace tide::models
