#pragma once

#include "game/data/models/BexelRange.h"
#include "game/data/models/DesignModel.h"
#include "game/data/models/hero/HeroEnums.h"

namespace tide::models {

/// A fixed change of one of the hero's statuses.
struct StatusChange : DesignModel {
    int chance = 0; ///< Percent; unused, as the change always applies.
    HeroStatType type{};
    int value = 0;

    void ReadFields(FieldReader& fields) override;
};

/// A status change of random size that an attack may inflict.
struct StatusChangeRanged : DesignModel {
    HeroStatType type{};
    BexelRange valueRange;
    int chance = 0; ///< Percent.

    void ReadFields(FieldReader& fields) override;
};

} // namespace tide::models
