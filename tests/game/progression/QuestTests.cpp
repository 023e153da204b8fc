/*
 * Drives the quest manager with global events and inventory calls, then checks which quests are
 * active, how far their tasks have come and what a claim pays. The story test turns each task
 * model into the action that should fulfil it, while the other tests start chosen quests directly
 * through Begin, past the usual way of opening them. Quest records point at their models, so
 * changing the hand-made task after its record exists changes the terms by which later progress is
 * judged.
 */
#include "game/core/events/BattleEvents.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/IslandEvents.h"
#include "game/core/events/ProductionEvents.h"
#include "game/core/events/QuestEvents.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/story/QuestModel.h"
#include "game/data/models/world/EnemyConfig.h"
#include "game/data/models/world/IslandModel.h"
#include "game/data/rules/inventory/ModelFactories.h"
#include "game/data/rules/story/QuestDataExtension.h"
#include "game/inventory/RaftServices.h"
#include "game/progression/PlayerStatisticManager.h"
#include "game/progression/quests/ConditionsChecker.h"
#include "game/progression/quests/QuestsManager.h"
#include "game/services/mail/MailBoxController.h"
#include "game/world/objects/SceneObjectRoles.h"
#include "game/world/travel/IslandsController.h"
#include "game/world/triggers/TriggerSceneObject.h"

namespace tide {

namespace {

using testing::ElementsAre;

// Unscoped, so that the values convert to int and compare directly with the numbers that ActiveIds
// parses out of the models' bexelId strings.
enum Quest {
    LEAVES = 8001,
    DECK = 8002,
    WATER = 8003,
    SHARK = 8008,
    PISTON = 8010,
    BOSS = 8015,
    BOILER = 2283
};

// Constructing one is enough to announce an opened storage, as the event is raised from the
// constructor. The name is set before the body runs and the class is final, so a listener that
// asks for GetSystemName during the event already gets the right answer.
class OpenStorage final : public Object, public IStorageObject {
public:
    explicit OpenStorage(std::string name) : _name(std::move(name)) {
        GlobalEvents::Islands().StorageInteractionProcess.Invoke(this, true);
    }
    [[nodiscard]] std::string GetSystemName() const override { return _name; }

private:
    std::string _name;
};

/// Models that no dictionary holds. A base of the fixture, so that they outlive the saved records.
struct HandMadeQuest {
    models::QuestModel quest;
    models::QuestTaskItem task;
};

// The order of the bases matters: they are destroyed in reverse, so RaftServicesTest goes first
// and the models after it. As members of this class the models would be gone before either base.
class QuestsTest : protected HandMadeQuest, public RaftServicesTest {
protected:
    QuestsManager& Quests() { return Get<QuestsManager>(); }
    QuestsManager::Quests& Active() { return Get<GameProfile>().GetQuestsInfo().GetActiveQuests(); }

    // Keeps the order of the list, which some tests check. std::stoi throws on an id that does not
    // start with a number, so a hand-made quest needs a numeric bexelId too.
    std::vector<int> ActiveIds() {
        std::vector<int> found;
        for (const auto& each : Active()) {
            found.push_back(std::stoi(each->GetQuestModel()->bexelId));
        }
        return found;
    }

    // The reference stays good when the list is reordered, because the list holds shared pointers
    // to the records; it lasts as long as something still owns the record.
    records::QuestData& Begin(const std::shared_ptr<records::QuestData>& data) {
        Active().Add(data);
        QuestDataExtension::Initialize(*data);
        return *data;
    }
    records::QuestData& Begin(Quest id) {
        return Begin(QuestDataExtension::CreateQuest(Model<models::QuestModel>(id)));
    }

    /// The hand-made quest, asking to pick up so much new rope.
    records::TaskData& BeginRopeQuest(int count) {
        quest.bexelId = "1";
        task.bexelId = "2";
        task.item = ModelRef(Model(ids::ROPE));
        task.count = count;
        task.source = ItemSourceType::PickUp;
        task.shouldBeNew = true;
        // The quest model names no tasks itself, so the task record is made and added by hand,
        // before Begin initialises the quest.
        const auto data = QuestDataExtension::CreateQuest(&quest);
        data->GetTasks().Add(QuestDataExtension::CreateTask(&task));
        return *Begin(data).GetTasks()[0];
    }

    // Raises the event alone and puts nothing in the pockets, so progress can be moved without
    // touching the inventory.
    static void Hook(const models::ItemModel* item, int count) {
        GlobalEvents::General().NewFloatingItemWasReceived.Invoke(item, count);
    }

    // A plain pick-up needs no more than the inventory call; floating loot and crafted items are
    // also reported by an event of their own, with the full wanted count.
    void Obtain(const models::QuestTaskItem& wanted) {
        int amount = wanted.count;
        Items().PickUpItem(wanted.item, amount);
        if (wanted.source == ItemSourceType::FloatingLoot) {
            Hook(wanted.item, wanted.count);
        } else if (wanted.source == ItemSourceType::Craft) {
            GlobalEvents::Production().NewItemCrafted.Invoke(DataEditor::FindFirstRecipeForItem(wanted.item),
                                                             wanted.count);
        }
    }

    // Each call takes the next row, so builds start at {-2, -2}, then {-2, -1}, and do not ask for
    // the same cell twice.
    void Raise(const models::ConstructionModel& model) {
        const auto built = Build(static_cast<ids::Item>(std::stoi(model.bexelId)), {-2, _nextRow++});
        GlobalEvents::Production().NewConstructionWasCreatedFromRecipe.Invoke(
            DataEditor::FindFirstRecipeForItem(&model), built);
    }

    // Picks the action by the task's dynamic type. A type not handled here does nothing, which the
    // story test then notices as a quest that cannot be claimed.
    void Perform(const models::QuestTask* deed) {
        if (const auto* item = dynamic_cast<const models::QuestTaskItem*>(deed)) {
            Obtain(*item);
        } else if (const auto* build = dynamic_cast<const models::QuestTaskConstruction*>(deed)) {
            Raise(*build->construction);
        } else if (const auto* kill = dynamic_cast<const models::QuestTaskKill*>(deed)) {
            GlobalEvents::Battle().EnemyWasKilled.Invoke(kill->enemy, nullptr);
        } else if (const auto* visit = dynamic_cast<const models::QuestTaskVisitIsland*>(deed)) {
            Get<IslandsController>().GetOrCreateIslandInfo(visit->island);
            GlobalEvents::Islands().VisitIsland.Invoke(visit->island);
        } else if (const auto* object = dynamic_cast<const models::QuestTaskSceneObject*>(deed)) {
            TriggerSceneObject lever;
            GlobalEvents::Islands().ObjectInteraction.Invoke(lever, object->systemName, object->state);
        }
    }

private:
    int _nextRow = -2;
};

// Plays whichever quest is at the head until none is left. Quests further down may advance from
// the same events in the meantime.
TEST_F(QuestsTest, TheStoryRunsFromTheFirstHaulToTheBossOnItsOwnExperience) {
    std::vector<int> claimed;
    GlobalEvents::Quests().QuestWasClaimed.Add({this, [&](const auto& each, bool autoClaim) {
                                                    EXPECT_EQ(autoClaim, each->GetQuestModel()->autoClaim);
                                                    claimed.push_back(
                                                        std::stoi(each->GetQuestModel()->bexelId));
                                                }});
    while (!Active().IsEmpty()) {
        for (const auto& slot : Items().GetAllSlotsToMoveToDeathBag()) {
            Items().RemoveItem(*slot); // Earlier rewards would fill the pockets.
        }
        // A copy of the shared pointer, since an auto-claimed quest leaves the list while its
        // tasks are still being walked.
        const auto head = Active()[0];
        for (const auto& each : head->GetTasks()) {
            // Rewards and events from earlier quests may have finished a task already, so it is
            // not performed again.
            if (!Quests().IsTaskCompleted(*each)) {
                Perform(each->GetTask());
            }
        }
        // An auto-claimed quest must have gone by itself, any other must accept a claim. The
        // assertion also ends the loop, which would otherwise spin forever on a quest that cannot
        // be finished.
        ASSERT_TRUE(head->GetQuestModel()->autoClaim ? !Quests().IsQuestActive(*head)
                                                     : Quests().ClaimQuest(*head))
            << head->GetQuestModel()->name;
    }
    EXPECT_EQ(claimed.size(), DataEditor::GetQuestModels().size());
    EXPECT_EQ(claimed.back(), BOSS);
}

// Of the first three calls only the hooked leaves count: scrap is the wrong item, and the leaves
// from Give did not come as floating loot. Progress is therefore 4, too little to claim.
TEST_F(QuestsTest, ProgressIsSavedAndCappedAndAClaimPaysOnce) {
    Hook(Model(ids::PALM_LEAF), 4);
    Hook(Model(ids::SCRAP), 5);
    Give(ids::PALM_LEAF, 4);
    EXPECT_FALSE(Quests().ClaimQuest(*Active()[0]));
    BeginRopeQuest(1);

    Restart(10);
    ASSERT_THAT(ActiveIds(), ElementsAre(LEAVES)) << "a quest without a model is dropped";
    const auto leaves = Active()[0];
    EXPECT_EQ(Quests().GetTaskProgress(*leaves->GetTasks()[0]), 4);
    // 4 saved and 4 more would make 8, but the task stops at the 6 it asks for.
    Hook(Model(ids::PALM_LEAF), 4);
    EXPECT_EQ(Quests().GetTaskProgress(*leaves->GetTasks()[0]), 6);
    EXPECT_THAT(ActiveIds(), ElementsAre(LEAVES, DECK, WATER)) << "completing is enough to open the next";

    EXPECT_TRUE(Quests().ClaimQuest(*leaves));
    EXPECT_FALSE(Quests().ClaimQuest(*leaves));
    // Two claims were made and the carried amount is still one payment of 4.
    EXPECT_EQ(Carried(ids::PLASTIC), 4);
    Restart(10);
    EXPECT_THAT(ActiveIds(), ElementsAre(DECK, WATER));
}

// Gold is read after the pockets are filled, so the 5 can come only from the claim: gold is still
// credited in full while the rest of the reward goes to the mail.
TEST_F(QuestsTest, ARewardThatDoesNotFitIsMailed) {
    Hook(Model(ids::PALM_LEAF), 6);
    FillPockets();
    const int gold = Carried(ids::GOLD);
    EXPECT_TRUE(Quests().ClaimQuest(*Active()[0]));
    EXPECT_EQ(Get<MailBoxController>().GetItemsCount(), 2);
    EXPECT_EQ(Carried(ids::GOLD), gold + 5);
}

// The reward is the very item the task wants, so it could feed back into the quest being paid. One
// rope given and 3 paid make 4; a second payment would make 7.
TEST_F(QuestsTest, ARewardDoesNotAdvanceItsOwnQuest) {
    quest.autoClaim = true;
    quest.reward.push_back(IngredientExtension::Create(Model(ids::ROPE), 3));
    BeginRopeQuest(1);
    Give(ids::ROPE, 1);
    EXPECT_EQ(Carried(ids::ROPE), 4);
    EXPECT_THAT(ActiveIds(), ElementsAre(LEAVES));
}

// The count of 99 lies far above the five ropes given here, so neither completion nor the cap can
// hide a step. The task's terms are tightened between calls, first by storage name and then by
// island.
TEST_F(QuestsTest, ItemsCountOnlyFromTheRightPlace) {
    const records::TaskData& rope = BeginRopeQuest(99);
    const auto countsFrom = [&](const char* storageName) {
        const OpenStorage storage(storageName);
        const int before = rope.GetProgress();
        Give(ids::ROPE, 1);
        return rope.GetProgress() > before;
    };
    EXPECT_TRUE(countsFrom("crate"));
    EXPECT_FALSE(countsFrom("raft_storage"));
    task.systemName = "chest";
    EXPECT_FALSE(countsFrom("crate"));
    EXPECT_TRUE(countsFrom("chest"));
    task.island = ModelRef<models::IslandModel>("6001");
    EXPECT_FALSE(countsFrom("chest"));
}

// The 3 ropes held beforehand do not count while the task wants new ones. Once it does not,
// progress follows the pockets: 3 makes the quest claimable, and spending one brings it back to 2.
TEST_F(QuestsTest, ATaskForHeldItemsFallsWhenTheyAreSpent) {
    Give(ids::ROPE, 3);
    const records::TaskData& rope = BeginRopeQuest(3);
    EXPECT_EQ(Quests().GetTaskProgress(rope), 0);
    task.shouldBeNew = false;
    EXPECT_TRUE(Quests().AnyQuestToClaim());
    Items().TakeItems(Model(ids::ROPE), 1);
    EXPECT_EQ(Quests().GetTaskProgress(rope), 2);
    EXPECT_FALSE(Quests().AnyQuestToClaim());
}

// Progress in second place leaves the order alone, while the third quest changes places with the
// head. A shift would have given SHARK, LEAVES, 1 instead. Enemy 7003 does not advance the quest,
// so it moves nothing.
TEST_F(QuestsTest, OnlyAQuestOutOfSightMovesToTheHeadWhenItProgresses) {
    BeginRopeQuest(9);
    Begin(SHARK);
    int swaps = 0;
    Quests().ActiveQuestSwappedInList.Add({this, [&] { ++swaps; }});
    Give(ids::ROPE, 1);
    EXPECT_THAT(ActiveIds(), ElementsAre(LEAVES, 1, SHARK));
    GlobalEvents::Battle().EnemyWasKilled.Invoke(Model<models::EnemyConfig>(7003), nullptr);
    EXPECT_EQ(swaps, 0);
    GlobalEvents::Battle().EnemyWasKilled.Invoke(Model<models::EnemyConfig>(7001), nullptr);
    EXPECT_THAT(ActiveIds(), ElementsAre(SHARK, 1, LEAVES));
    EXPECT_EQ(swaps, 1);
}

// LEAVES and the boiler quest make two, so a count above two shows that follow-ups did open;
// without that check the missing PISTON quest would prove nothing.
TEST_F(QuestsTest, APartThatWasFoundEarlyIsNotAskedFor) {
    Give(ids::PISTON, 1);
    Begin(BOILER);
    Give(ids::BOILER, 1);
    EXPECT_GT(Active().GetCount(), 2);
    EXPECT_FALSE(Quests().IsQuestActive(Model<models::QuestModel>(PISTON)));
}

// The same two conditions are asked again after each change: level 1 is too low, level 2 is
// enough, and the milestone turns the answer back to false.
TEST_F(QuestsTest, LootWaitsForItsLevelAndEndsWithItsMilestone) {
    const ModelRefs<models::BaseCondition> stillBlueprint(std::vector<std::string>{"2104", "2105"});
    const auto holds = [&] { return Get<ConditionsChecker>().AreAllConditionsComplete(stillBlueprint); };
    Get<GameProfile>().GetPlayerInfo().SetLevel(1);
    EXPECT_FALSE(holds());
    Get<GameProfile>().GetPlayerInfo().SetLevel(2);
    EXPECT_TRUE(holds());
    Get<PlayerStatisticManager>().AddMilestone("1073");
    EXPECT_FALSE(holds());
}

} // namespace

} // namespace tide
