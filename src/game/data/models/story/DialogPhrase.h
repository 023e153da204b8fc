#pragma once

#include "game/data/models/DesignModel.h"
#include "game/data/models/story/StoryEnums.h"

#include <string>
#include <vector>

namespace tide::models {

/// One test of a phrase.
struct DialogPhraseCondition : DesignModel {
    bool negative = false; ///< Holds when the test fails.
    int intValue = 0;
    DialogConditionType type{};
    std::string stringValue;

    void ReadFields(FieldReader& fields) override;
};

/// Something the hero says when its conditions hold.
struct DialogPhrase : DesignModel {
    std::string name; ///< For designers.
    std::vector<DialogPhraseCondition> conditions;
    bool anyCondition = false; ///< One is enough.
    bool forced = false;       ///< Interrupts another phrase.
    int priority = 0;
    std::vector<std::string> text; ///< Keys of its variants.
    int cooldown = 0;              ///< Seconds.
    DialogPhraseType category{};
    int skipChance = 0; ///< Percent.

    void ReadFields(FieldReader& fields) override;
};

} // namespace tide::models
