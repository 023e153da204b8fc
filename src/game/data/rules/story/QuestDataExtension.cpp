/*
 * Matches a saved quest's tasks to those of its model, creates both kinds of record, and passes
 * starting, stopping and rewarding on to other helpers. Tasks are compared by the address of their
 * model. Validate should run before Initialize, because tasks added later would not be
 * initialized.
 */
#include "game/data/rules/story/QuestDataExtension.h"

#include "game/core/ErrorsHandler.h"
#include "game/core/InventoryError.h"
#include "game/data/models/story/QuestModel.h"
#include "game/progression/quests/TaskDataExtension.h"
#include "game/services/shop/StoreItemExtension.h"

namespace tide {

using records::QuestData;
using records::TaskData;

std::shared_ptr<QuestData> QuestDataExtension::CreateQuest(const models::QuestModel* questModel) {
    auto quest = QuestData::Instantiate();
    quest->SetQuestModel(questModel);
    // Fills the empty task list from the model. With a null model the quest is still returned, but
    // without tasks.
    Validate(*quest);
    return quest;
}

std::shared_ptr<TaskData> QuestDataExtension::CreateTask(const models::QuestTask* task) {
    auto taskData = TaskData::Instantiate();
    taskData->SetTask(task);
    return taskData;
}

bool QuestDataExtension::Validate(QuestData& questData) {
    // The two steps below read the model without checking it.
    if (!questData.GetQuestModel()) {
        return false;
    }
    AddNewTasksIfAny(questData);
    RemoveOldTasksIfAny(questData);
    return true;
}

// Tasks already saved keep their record, and with it their progress. New ones go to the end: saved
// A, B and a model of C, B give A, B, C, and then B, C once the old ones are removed.
void QuestDataExtension::AddNewTasksIfAny(QuestData& questData) {
    for (const models::QuestTask* task : questData.GetQuestModel()->tasks) {
        if (!HasTask(questData, task)) {
            questData.GetTasks().Add(CreateTask(task));
        }
    }
}

void QuestDataExtension::RemoveOldTasksIfAny(QuestData& questData) {
    const auto& current = questData.GetQuestModel()->tasks;
    questData.GetTasks().RemoveAll(
        [&](const TaskData& saved) { return std::ranges::find(current, saved.GetTask()) == current.end(); });
}

bool QuestDataExtension::HasTask(const QuestData& questData, const models::QuestTask* task) {
    return questData.GetTasks().Any([task](const TaskData& saved) { return saved.GetTask() == task; });
}

void QuestDataExtension::Initialize(const QuestData& questData) {
    for (const auto& task : questData.GetTasks()) {
        TaskDataExtension::Initialize(*task);
    }
}

void QuestDataExtension::Dispose(const QuestData& questData) {
    for (const auto& task : questData.GetTasks()) {
        TaskDataExtension::Dispose(*task);
    }
}

// The quest must have its model. A true result from GiveResources is what triggers the message
// about mail.
void QuestDataExtension::GiveReward(QuestData& questData) {
    if (StoreItemExtension::GiveResources(questData.GetQuestModel()->reward)) {
        ErrorsHandler::LogError(questData.Share(), InventoryError::SomeResourcesSentByMail);
    }
}

// First in saved order, which can differ from the model's order after tasks were added.
std::shared_ptr<TaskData> QuestDataExtension::GetDefaultTask(const QuestData& questData) {
    return questData.GetTasks().IsEmpty() ? nullptr : questData.GetTasks()[0];
}

const models::QuestTask* QuestDataExtension::GetDefaultTask(const models::QuestModel& questModel) {
    const auto& tasks = questModel.tasks.GetExisting();
    return tasks.empty() ? nullptr : tasks.front();
}

} // namespace tide
