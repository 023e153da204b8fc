/*
 * Loads the tests that gate loot, enemies and quests. Each test reads the expected result through
 * BaseCondition first, then the one value it checks.
 */
#include "game/data/models/story/Conditions.h"

#include "game/data/models/FieldReader.h"
#include "game/data/models/story/QuestModel.h"

namespace tide::models {

void BaseCondition::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    // The result that the test must give: with false, a milestone condition holds only while that
    // milestone is not reached.
    fields.Read("positive", positive);
}

void ConditionAnotherQuest::ReadFields(FieldReader& fields) {
    BaseCondition::ReadFields(fields);
    fields.Read("bexelIdQuest", quest);
}

void ConditionMilestone::ReadFields(FieldReader& fields) {
    BaseCondition::ReadFields(fields);
    fields.Read("name", name);
}

void ConditionPlayerLevel::ReadFields(FieldReader& fields) {
    BaseCondition::ReadFields(fields);
    fields.Read("level", level);
}

} // namespace tide::models
