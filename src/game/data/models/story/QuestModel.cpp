/*
 * Fills quests and their tasks from a FieldReader, one keyed read for each member. A task's
 * override runs QuestTask::ReadFields first, which runs DesignModel::ReadFields, so the
 * description and count that tasks share are filled before what sets one kind of task apart. Keys
 * that begin with bexelId fill ModelRef or ModelRefs members, which lead to other models.
 */
#include "game/data/models/story/QuestModel.h"

#include "game/data/models/FieldReader.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/story/Conditions.h"
#include "game/data/models/world/EnemyConfig.h"
#include "game/data/models/world/IslandModel.h"

namespace tide::models {

void QuestTask::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("description", description);
    fields.Read("count", count);
}

// A key is a string apart from its member's name, as bexelIdItem is from item, so renaming a
// member must leave its key alone.
void QuestTaskItem::ReadFields(FieldReader& fields) {
    QuestTask::ReadFields(fields);
    fields.Read("bexelIdItem", item);
    fields.Read("bexelIdIsland", island);
    fields.Read("shouldBeNew", shouldBeNew);
    fields.Read("source", source);
    fields.Read("systemName", systemName);
}

void QuestTaskKill::ReadFields(FieldReader& fields) {
    QuestTask::ReadFields(fields);
    fields.Read("bexelIdEnemy", enemy);
    fields.Read("bexelIdIsland", island);
}

void QuestTaskConstruction::ReadFields(FieldReader& fields) {
    QuestTask::ReadFields(fields);
    fields.Read("bexelIdConstruction", construction);
    fields.Read("shouldBeNew", shouldBeNew);
}

void QuestTaskVisitIsland::ReadFields(FieldReader& fields) {
    QuestTask::ReadFields(fields);
    fields.Read("bexelIdIsland", island);
    fields.Read("shouldBeNew", shouldBeNew);
}

void QuestTaskSceneObject::ReadFields(FieldReader& fields) {
    QuestTask::ReadFields(fields);
    // Names the object whose state is the goal, whereas in QuestTaskItem the same key names the
    // object that an item must come from.
    fields.Read("systemName", systemName);
    fields.Read("state", state);
}

void QuestModel::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("bexelIdTasks", tasks);
    fields.Read("bexelIdConditions", conditions);
    // Quests refer to quests here, so code that follows these references must not count on the
    // model type to end the walk.
    fields.Read("bexelIdConditionalQuests", conditionalQuests);
    fields.Read("reward", reward);
    fields.Read("expScale", expScale);
    fields.Read("autoClaim", autoClaim);
    // The extra argument marks the string as an icon's name, as it does for hintIcon below; name
    // is read without one.
    fields.Read("iconName", iconName, NameKind::Icon);
    fields.Read("hintHeader", hintHeader);
    fields.Read("hintIcon", hintIcon, NameKind::Icon);
    fields.Read("description", description);
    fields.Read("hintText", hintText);
    fields.Read("name", name);
}

} // namespace tide::models
