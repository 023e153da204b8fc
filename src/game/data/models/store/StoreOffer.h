#pragma once

#include "game/data/models/ModelRef.h"
#include "game/data/models/store/StoreEnums.h"

#include <string>
#include <vector>

namespace tide::models {

/// What sets off a conditional offer.
struct OfferConditionInfo : DesignModel {
    ModelRefs<ConstructionModel> constructions;
    StoreOfferConditionType type{};
    int intValue = 0;
    std::string stringValue;
    std::vector<std::string> scenes; ///< Where the trigger counts.

    void ReadFields(FieldReader& fields) override;
};

/// A lot that is on sale for a while. Dates are Unix seconds.
struct StoreOffer : DesignModel {
    ModelRefs<StoreItem> options; ///< Accepting buys the first.
    ModelRef<OfferConditionInfo> conditionInfo;
    int startDate = 0;
    bool active = false;
    StoreOfferType type{};
    int finishDate = 0;    ///< 0 for no end.
    std::string assetName; ///< The template of its view.
    StoreOfferShowType showType{};
    int cooldown = 0;        ///< Seconds.
    int dailyLimit = 0;      ///< 0 or less for none.
    int showProbability = 0; ///< Percent.
    int duration = 0;        ///< Seconds.

    void ReadFields(FieldReader& fields) override;
};

} // namespace tide::models
