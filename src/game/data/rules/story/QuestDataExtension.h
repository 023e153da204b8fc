#pragma once

#include "game/data/records/Quests.h"

namespace tide {

/// Keeps a saved quest in step with its model.
class QuestDataExtension {
public:
    [[nodiscard]] static std::shared_ptr<records::QuestData>
    CreateQuest(const models::QuestModel* questModel);
    [[nodiscard]] static std::shared_ptr<records::TaskData> CreateTask(const models::QuestTask* task);

    /// Adds the tasks that the model has gained and drops those it has lost. False when the model is gone.
    static bool Validate(records::QuestData& questData);
    static bool HasTask(const records::QuestData& questData, const models::QuestTask* task);

    /// Starts and stops the counting of its tasks.
    static void Initialize(const records::QuestData& questData);
    static void Dispose(const records::QuestData& questData);
    /// Warns the player when some of it had to be mailed.
    static void GiveReward(records::QuestData& questData);

    /// The first task, or null.
    static std::shared_ptr<records::TaskData> GetDefaultTask(const records::QuestData& questData);
    static const models::QuestTask* GetDefaultTask(const models::QuestModel& questModel);

private:
    static void AddNewTasksIfAny(records::QuestData& questData);
    static void RemoveOldTasksIfAny(records::QuestData& questData);
};

} // namespace tide
