/*
 * Loads time-limited offers and the triggers of conditional ones. An offer refers to its lots and
 * its trigger as separate models, and the trigger in turn refers to constructions.
 */
#include "game/data/models/store/StoreOffer.h"

#include "game/data/models/FieldReader.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/store/StoreItem.h"

namespace tide::models {

void OfferConditionInfo::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("bexelIdConstructions", constructions);
    fields.Read("type", type);
    fields.Read("intValue", intValue);
    fields.Read("stringValue", stringValue);
    fields.Read("scenes", scenes);
}

void StoreOffer::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    // Order matters, because accepting the offer buys the first lot.
    fields.Read("bexelIdOptions", options);
    fields.Read("bexelIdConditionInfo", conditionInfo);
    fields.Read("startDate", startDate);
    fields.Read("active", active);
    fields.Read("type", type);
    fields.Read("finishDate", finishDate);
    fields.Read("assetName", assetName, NameKind::Asset);
    // A flag set, so AtGameStart 2 with AtRaftScene 4 gives 6. None is 1, not zero.
    fields.Read("showType", showType);
    fields.Read("cooldown", cooldown);
    // Zero or a negative number means no limit, so it cannot be used to block an offer.
    fields.Read("dailyLimit", dailyLimit);
    fields.Read("showProbability", showProbability);
    fields.Read("duration", duration);
}

} // namespace tide::models
