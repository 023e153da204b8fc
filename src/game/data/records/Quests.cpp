/*
 * Ties quest and task progress to the saved keys. Nesting follows the records:
 * `QuestsInfo.activeQuests[0].tasks[1].progress` is one task's number.
 */
#include "game/data/records/Quests.h"

namespace tide::records {

void TaskData::ListFields(FieldVisitor& field) {
    field("bexelIdTask", _task);
    field("progress", _progress);
}

void QuestData::ListFields(FieldVisitor& field) {
    field("bexelIdQuestModel", _questModel);
    field("tasks", _tasks);
}

void QuestsInfo::ListFields(FieldVisitor& field) {
    field("activeQuests", _activeQuests);
    field("claimedQuests", _claimedQuests);
}

} // namespace tide::records
