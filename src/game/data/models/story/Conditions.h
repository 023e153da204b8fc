#pragma once

#include "game/data/models/ModelRef.h"

#include <string>

namespace tide::models {

/// Base of the tests that gate loot, enemies and quests.
struct BaseCondition : DesignModel {
    bool positive = false; ///< The result that the test must give.

    void ReadFields(FieldReader& fields) override;
};

/// Tests whether a quest is done.
struct ConditionAnotherQuest : BaseCondition {
    ModelRef<QuestModel> quest;

    void ReadFields(FieldReader& fields) override;
};

/// Tests whether a milestone is reached.
struct ConditionMilestone : BaseCondition {
    std::string name;

    void ReadFields(FieldReader& fields) override;
};

/// Tests the player's level.
struct ConditionPlayerLevel : BaseCondition {
    int level = 0;

    void ReadFields(FieldReader& fields) override;
};

} // namespace tide::models
