/*
 * Stores quest progress in three levels: two lists of quests, a list of tasks in each quest, and a
 * number for each task. Whether a quest is active or claimed is told only by the list that holds
 * it, as `QuestData` has no state field.
 */
#pragma once

#include "game/data/records/RecordList.h"

namespace tide::records {

/// The progress of one task of a quest.
class TaskData final : public Record<TaskData> {
public:
    [[nodiscard]] const models::QuestTask* GetTask() const { return _task.Get(); }
    void SetTask(const models::QuestTask* task) { ChangeModel(_task, task); }

    // Reading checks only that the number fits an `int`, so a negative progress is accepted.
    [[nodiscard]] int GetProgress() const { return _progress; }
    void SetProgress(int progress) { Change(_progress, progress); }

    void ListFields(FieldVisitor& field) override;

private:
    ModelReference<models::QuestTask> _task;
    int _progress = 0;
};

/// One quest that was given to the player.
class QuestData final : public Record<QuestData> {
public:
    [[nodiscard]] const models::QuestModel* GetQuestModel() const { return _questModel.Get(); }
    void SetQuestModel(const models::QuestModel* questModel) { ChangeModel(_questModel, questModel); }

    [[nodiscard]] RecordList<TaskData>& GetTasks() const { return *_tasks; }

    void ListFields(FieldVisitor& field) override;

private:
    ModelReference<models::QuestModel> _questModel;
    Child<RecordList<TaskData>> _tasks;
};

/// The quests under way and those whose reward was claimed.
class QuestsInfo final : public Record<QuestsInfo> {
public:
    [[nodiscard]] RecordList<QuestData>& GetActiveQuests() const { return *_activeQuests; }

    // Moving a quest here takes two calls, a removal and an `Add`. Copy its shared pointer first,
    // since erasing invalidates the reference that indexing returned.
    [[nodiscard]] RecordList<QuestData>& GetClaimedQuests() const { return *_claimedQuests; }

    void ListFields(FieldVisitor& field) override;

private:
    Child<RecordList<QuestData>> _activeQuests;
    Child<RecordList<QuestData>> _claimedQuests;
};

} // namespace tide::records
