/*
 * Loads the shared workstation rules together with the two kinds of record they use: extra craft
 * points, which are referenced as models of their own, and points of the speed-up price curve,
 * which are stored in the config.
 */
#include "game/data/models/raft/ProductionConfig.h"

#include "game/data/models/FieldReader.h"

namespace tide::models {

void GoldPerTime::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("goldPrice", goldPrice);
    fields.Read("time", time);
}

void CraftSlotToAdd::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("goldPrice", goldPrice);
    fields.Read("watchVideo", watchVideo);
    fields.Read("duration", duration);
}

void ProductionConfig::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("bexelIdAdditionalSlots", additionalSlots);
    fields.Read("slotsCount", slotsCount);
    fields.Read("slotsToAdd", slotsToAdd);
    fields.Read("speedUpAd", speedUpAd);
    // Nothing in this method sorts the points, so the data must already list them by rising time.
    fields.Read("speedUpGold", speedUpGold);
}

} // namespace tide::models
