#pragma once

#include "engine/base/Event.h"
#include "engine/inject/Binding.h"
#include "game/data/models/ModelRef.h"
#include "game/data/records/Quests.h"

namespace tide {

class ConditionsChecker;
class GameProfile;
class GameRaft;
class IslandsController;
class ProductionController;

/// Hands out the quests whose conditions hold, follows their tasks, and pays for those that are claimed.
class QuestsManager final : public Object, public IInitializable, public IDisposable {
public:
    using SharedQuest = std::shared_ptr<records::QuestData>;
    using Quests = records::RecordList<records::QuestData>;

    /// How many quests, from the head of the list, the player sees while playing.
    static constexpr int MAX_QUESTS_IN_HUD = 2;

    /// A quest out of sight has progressed and changed places with the head of the list.
    Event<SharedQuest /*newHead*/, SharedQuest /*formerHead*/> ActiveQuestSwappedInList;

    QuestsManager(GameProfile& profile, ProductionController& production, GameRaft& raft,
                  IslandsController& islands, ConditionsChecker& conditions);

    /// Null until the game has loaded.
    static QuestsManager* GetInstance();

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] const Quests& GetActiveQuests() const { return _activeQuests; }

    /// False, and nothing changes, unless the quest is active and complete.
    bool ClaimQuest(records::QuestData& quest, bool autoClaim = false);
    [[nodiscard]] bool CanClaimQuest(const records::QuestData& quest) const;
    [[nodiscard]] bool AnyQuestToClaim() const;
    /// For the developer window: claims the head of the list, done or not.
    static void CompleteFirstQuest();
    /// Claims without any check.
    void GiveRewardForQuestAndMoveToClaimed(records::QuestData& quest, bool autoClaim);

    /// Never more than the task asks for.
    [[nodiscard]] int GetTaskProgress(const records::TaskData& task) const;
    [[nodiscard]] bool IsTaskCompleted(const records::TaskData& task) const;
    [[nodiscard]] bool IsQuestCompleted(const records::QuestData& quest) const;

    // Each is false for null.
    [[nodiscard]] bool IsQuestClaimed(const models::QuestModel* model) const;
    [[nodiscard]] bool IsQuestActive(const models::QuestModel* model) const;
    /// Active, with every task done.
    [[nodiscard]] bool IsQuestComplete(const models::QuestModel* model) const;
    [[nodiscard]] bool IsQuestClaimedOrComplete(const models::QuestModel* model) const;

    [[nodiscard]] bool IsQuestActive(const records::QuestData& quest) const;
    [[nodiscard]] bool AreAllConditionsComplete(const ModelRefs<models::BaseCondition>& conditions) const;

private:
    void ValidateActiveQuests();
    void InitializeActiveQuests();
    void CheckForNewQuestsToAdd();
    void AddNewActiveQuest(const models::QuestModel& model);

    void TaskProgressUpdated(const std::shared_ptr<records::TaskData>& task);
    [[nodiscard]] SharedQuest FindQuestByTask(const std::shared_ptr<records::TaskData>& task) const;
    void MoveUpdatedQuestToHead(const SharedQuest& quest);
    [[nodiscard]] int GetUncappedProgress(const records::TaskData& task) const;

    Quests& _activeQuests;
    Quests& _claimedQuests;
    ProductionController& _production;
    GameRaft& _raft;
    IslandsController& _islands;
    ConditionsChecker& _conditions;
};

} // namespace tide
