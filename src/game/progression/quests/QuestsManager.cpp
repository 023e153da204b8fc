/*
 * Takes quests from the models into the active list when their conditions hold, follows their
 * tasks, and moves them to the claimed list with their reward. Once Initialize has run, task
 * updates, level-ups and new milestones drive it: each may open new quests, and a task update may
 * also claim its quest or bring it to the head. Both lists are references to those of the player's
 * profile, so a change here is a change there. Whether a quest is complete is not stored but
 * worked out from its tasks at each question.
 */
#include "game/progression/quests/QuestsManager.h"

#include "engine/base/RunLocal.h"
#include "game/core/events/PlayerEvents.h"
#include "game/core/events/QuestEvents.h"
#include "game/data/GameProfile.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/story/QuestModel.h"
#include "game/data/rules/story/QuestDataExtension.h"
#include "game/progression/quests/ConditionsChecker.h"
#include "game/progression/quests/TaskDataExtension.h"
#include "game/ui/hud/feeds/LootViewManagerBeh.h"

#include <algorithm>

namespace tide {

using records::QuestData;
using records::TaskData;

namespace {

RunLocal<Ref<QuestsManager>> instance;

QuestsManager::SharedQuest FindQuest(const QuestsManager::Quests& quests, const models::QuestModel* model) {
    // A null model matches nothing, not even a quest whose own model is null; the questions about
    // a model rely on this.
    return quests.Find([model](const QuestData& quest) { return model && quest.GetQuestModel() == model; });
}

/// True for a task of that kind which also counts what the hero had before it was given.
template <class Kind> bool CountsWhatExists(const TaskData& task) {
    const auto* model = dynamic_cast<const Kind*>(task.GetTask());
    // A task of another kind, or one without a model, fails the cast and gives false.
    return model && !model->shouldBeNew;
}

int GetTarget(const TaskData& task) {
    // A task without a model asks for 0, so a progress of 0 already completes it.
    return task.GetTask() ? task.GetTask()->count : 0;
}

} // namespace

QuestsManager::QuestsManager(GameProfile& profile, ProductionController& production, GameRaft& raft,
                             IslandsController& islands, ConditionsChecker& conditions)
    : _activeQuests(profile.GetQuestsInfo().GetActiveQuests()),
      _claimedQuests(profile.GetQuestsInfo().GetClaimedQuests()), _production(production), _raft(raft),
      _islands(islands), _conditions(conditions) {
    *instance = this;
}

QuestsManager* QuestsManager::GetInstance() {
    return instance->Get();
}

void QuestsManager::Initialize() {
    // The order matters: invalid quests go before the rest are initialized, and new ones come last
    // because AddNewActiveQuest initializes its own, which would otherwise be done twice.
    ValidateActiveQuests();
    InitializeActiveQuests();
    CheckForNewQuestsToAdd();
    GlobalEvents::Quests().TaskUpdated.Add({this, &QuestsManager::TaskProgressUpdated});
    GlobalEvents::Player().PlayerLevelUp.Add({this, &QuestsManager::CheckForNewQuestsToAdd});
    GlobalEvents::Player().NewMilestone.Add({this, &QuestsManager::CheckForNewQuestsToAdd});
}

void QuestsManager::Dispose() {
    for (const SharedQuest& quest : _activeQuests) {
        QuestDataExtension::Dispose(*quest);
    }
    GlobalEvents::Quests().TaskUpdated.Remove({this, &QuestsManager::TaskProgressUpdated});
    GlobalEvents::Player().PlayerLevelUp.Remove({this, &QuestsManager::CheckForNewQuestsToAdd});
    GlobalEvents::Player().NewMilestone.Remove({this, &QuestsManager::CheckForNewQuestsToAdd});
}

bool QuestsManager::ClaimQuest(QuestData& quest, bool autoClaim) {
    if (!CanClaimQuest(quest)) {
        return false;
    }
    GiveRewardForQuestAndMoveToClaimed(quest, autoClaim);
    return true;
}

bool QuestsManager::CanClaimQuest(const QuestData& quest) const {
    return IsQuestActive(quest) && IsQuestCompleted(quest);
}

bool QuestsManager::AnyQuestToClaim() const {
    return _activeQuests.Any([this](const QuestData& quest) { return CanClaimQuest(quest); });
}

void QuestsManager::CompleteFirstQuest() {
    QuestsManager* manager = GetInstance();
    if (manager && !manager->_activeQuests.IsEmpty()) {
        // A copy of the pointer, since the claim takes this element out of the list.
        const SharedQuest first = manager->_activeQuests[0];
        manager->GiveRewardForQuestAndMoveToClaimed(*first, true);
    }
}

void QuestsManager::GiveRewardForQuestAndMoveToClaimed(QuestData& quest, bool autoClaim) {
    // Keeps the quest alive on its way between the lists, as the caller passes only a reference.
    const SharedQuest claimed = quest.Share();
    QuestDataExtension::Dispose(quest); // First, or the reward could advance the quest and claim it again.
    {
        // A quest may be claimed behind a window that hides the feed, by hand or by itself as something is
        // taken there: what it gave is told as the HUD comes back.
        const PickUpsForTheFeed toTell;
        QuestDataExtension::GiveReward(quest);
    }
    // The quest must reach the claimed list before the check for new ones: found in neither list
    // it could be handed out again, and quests that wait for it might stay shut. Listeners are
    // told last, when both lists are up to date.
    _activeQuests.Remove(claimed);
    _claimedQuests.Add(claimed);
    CheckForNewQuestsToAdd();
    GlobalEvents::Quests().QuestWasClaimed.Invoke(claimed, autoClaim);
}

int QuestsManager::GetTaskProgress(const TaskData& task) const {
    // With 7 done of 5 asked for, the answer is 5.
    return std::min(GetUncappedProgress(task), GetTarget(task));
}

int QuestsManager::GetUncappedProgress(const TaskData& task) const {
    // These three kinds can be measured by what is there already, in the production, on the raft
    // or among the islands. With shouldBeNew set, and for other kinds, the progress is taken from
    // the task alone.
    if (CountsWhatExists<models::QuestTaskItem>(task)) {
        return TaskDataExtension::GetProgress(task, _production);
    }
    if (CountsWhatExists<models::QuestTaskConstruction>(task)) {
        return TaskDataExtension::GetProgress(task, _raft);
    }
    if (CountsWhatExists<models::QuestTaskVisitIsland>(task)) {
        return TaskDataExtension::GetProgress(task, _islands);
    }
    return TaskDataExtension::GetProgress(task);
}

bool QuestsManager::IsTaskCompleted(const TaskData& task) const {
    return GetTaskProgress(task) >= GetTarget(task);
}

bool QuestsManager::IsQuestCompleted(const QuestData& quest) const {
    // A quest without tasks counts as complete.
    return !quest.GetTasks().Any([this](const TaskData& task) { return !IsTaskCompleted(task); });
}

bool QuestsManager::IsQuestClaimed(const models::QuestModel* model) const {
    return FindQuest(_claimedQuests, model) != nullptr;
}

bool QuestsManager::IsQuestActive(const models::QuestModel* model) const {
    return FindQuest(_activeQuests, model) != nullptr;
}

bool QuestsManager::IsQuestActive(const QuestData& quest) const {
    return IsQuestActive(quest.GetQuestModel());
}

bool QuestsManager::IsQuestComplete(const models::QuestModel* model) const {
    const SharedQuest quest = FindQuest(_activeQuests, model);
    // Only the active list is searched, so a claimed quest gives false here;
    // IsQuestClaimedOrComplete covers both.
    return quest && IsQuestCompleted(*quest);
}

bool QuestsManager::IsQuestClaimedOrComplete(const models::QuestModel* model) const {
    return IsQuestClaimed(model) || IsQuestComplete(model);
}

bool QuestsManager::AreAllConditionsComplete(const ModelRefs<models::BaseCondition>& conditions) const {
    return _conditions.AreAllConditionsComplete(conditions);
}

void QuestsManager::ValidateActiveQuests() {
    _activeQuests.RemoveAll([](QuestData& quest) { return !QuestDataExtension::Validate(quest); });
}

void QuestsManager::InitializeActiveQuests() {
    for (const SharedQuest& quest : _activeQuests) {
        QuestDataExtension::Initialize(*quest);
    }
}

void QuestsManager::CheckForNewQuestsToAdd() {
    for (const models::QuestModel* model : DataEditor::GetQuestModels()) {
        // A quest in either list is passed over, so none is given twice. A condition on another
        // quest holds as soon as that one is complete, before it is claimed, which is why task
        // updates lead here too.
        if (!IsQuestClaimed(model) && !IsQuestActive(model) && AreAllConditionsComplete(model->conditions)) {
            AddNewActiveQuest(*model);
        }
    }
}

void QuestsManager::AddNewActiveQuest(const models::QuestModel& model) {
    const SharedQuest quest = QuestDataExtension::CreateQuest(&model);
    // Into the list before Initialize: should a task report progress at once, FindQuestByTask has
    // to find its quest there.
    _activeQuests.Add(quest);
    QuestDataExtension::Initialize(*quest);
    GlobalEvents::Quests().QuestWasCreated.Invoke(quest);
}

void QuestsManager::TaskProgressUpdated(const std::shared_ptr<TaskData>& task) {
    const SharedQuest quest = FindQuestByTask(task);
    // ClaimQuest refuses while a task is open, and the update is then handled like that of any
    // quest. After a claim nothing is left to do: the quest has left the active list, and new ones
    // have been looked for.
    if (quest && quest->GetQuestModel()->autoClaim && ClaimQuest(*quest, true)) {
        return;
    }
    MoveUpdatedQuestToHead(quest);
    CheckForNewQuestsToAdd();
}

QuestsManager::SharedQuest QuestsManager::FindQuestByTask(const std::shared_ptr<TaskData>& task) const {
    return _activeQuests.Find([&](const QuestData& quest) { return quest.GetTasks().Contains(task); });
}

void QuestsManager::MoveUpdatedQuestToHead(const SharedQuest& quest) {
    const int index = _activeQuests.FindIndex([&](const QuestData& each) { return &each == quest.get(); });
    // A quest already in sight stays where it is. With A, B, C, D and progress in D, at index 3,
    // the list becomes D, B, C, A: the two change places and the others keep theirs.
    if (index < MAX_QUESTS_IN_HUD) {
        return;
    }
    const SharedQuest formerHead = _activeQuests[0];
    _activeQuests.Set(0, quest);
    _activeQuests.Set(index, formerHead);
    ActiveQuestSwappedInList.Invoke(quest, formerHead);
}

} // namespace tide
