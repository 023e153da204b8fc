/*
 * Checks the rules for loot, travel, islands, experience, quests and tutorials against the models
 * of the small world. The fixture loads those models and then acts as the conditions checker that
 * the loot rules consult. Each test builds or parses the records it needs, calls the rule and
 * compares the numbers or the JSON that come out.
 */
#include "game/core/events/PlayerEvents.h"
#include "game/data/models/story/QuestModel.h"
#include "game/data/models/story/TutorialModel.h"
#include "game/data/profile/SmallWorld.h"
#include "game/data/records/RecordJson.h"
#include "game/data/rules/story/PlayerInfoExtension.h"
#include "game/data/rules/story/QuestDataExtension.h"
#include "game/data/rules/story/TutorialExtension.h"
#include "game/data/rules/world/IslandInfoExtension.h"
#include "game/data/rules/world/LootExtensions.h"
#include "game/data/rules/world/TravelExtensions.h"

namespace tide {

namespace {

using testing::ElementsAre;

/// A world in which no condition holds yet.
class WorldRulesTest : public SmallWorldTest, public IConditionsChecker {
protected:
    // The base constructor has loaded the models by now, and the checker is in place before a test
    // can roll any loot.
    WorldRulesTest() { ItemsLootExtension::SetConditionsChecker(this); }

    // An entry that lists no conditions passes, and one that names any condition fails. This keeps
    // the satchel and the axe, which wait for "later", out of each roll.
    bool AreAllConditionsComplete(const ModelRefs<models::BaseCondition>& conditions) const override {
        return conditions.GetIds().empty();
    }

    // Adds up the counts by item id. The map sorts its keys, so expectations list the ids
    // alphabetically.
    static std::map<std::string, int> Roll(const models::ItemsLoot& table) {
        std::map<std::string, int> dropped;
        for (const models::Ingredient& stack : ItemsLootExtension::GenerateIngredients(table)) {
            dropped[stack.item->bexelId] += stack.count;
        }
        return dropped;
    }
};

TEST_F(WorldRulesTest, LootDropsFixedEntriesAndPicksByWeight) {
    using testing::AllOf, testing::Gt, testing::Lt, testing::Pair;
    // The table is copied because the test changes it below, and the shared model must keep its
    // values.
    models::ItemsLoot table = *Model<models::ItemsLoot>("drift");
    auto dropped = Roll(table);
    // The hat, with probability -1, comes once outside the 1000 draws. Plank and rope share the
    // draws by weights 1 and 3, so about 250 planks are due with a spread of about 14, and ropes
    // make up the exact remainder.
    EXPECT_THAT(dropped, ElementsAre(Pair("hat", 1), Pair("plank", AllOf(Gt(200), Lt(300))),
                                     Pair("rope", 1000 - dropped["plank"])));

    table.emptyLootChance = 100;
    EXPECT_THAT(Roll(table), ElementsAre(Pair("hat", 1)));

    table.emptyLootChance = 0;
    table.count = {1, 1};
    // This leaves hat, satchel, bottle and axe. The bottle has weight 0 and the other two wait for
    // a condition, so the single draw finds nothing and reports an error, while the hat still
    // drops.
    table.loot.resize(4);
    EXPECT_THAT(Roll(table), ElementsAre(Pair("hat", 1)));
    ExpectError("Item wasn't found: drift");
}

TEST_F(WorldRulesTest, ATripCostsEnergyAndPerhapsAnItem) {
    const auto& isle = *Model<models::IslandModel>("isle");
    EXPECT_EQ(IslandModelExtension::GetEnergyPrice(isle), 15);
    EXPECT_EQ(IslandModelExtension::GetFirstRequiredItem(isle)->item.Get(), Item("axe"));
    EXPECT_EQ(LocationConfigExtension::GetEnergyPrice(*Model<models::LocationConfig>("home")), 0);
}

// The first record, "cave", is the one being visited. Its sibling "cellar" and parent "isle" are
// reset, while "reef" has no tie to it and "long gone" has no model.
TEST_F(WorldRulesTest, AnIslandResetsItsRelativesButNotItselfOrStrangers) {
    const auto visited = records::VisitedIslands::Instantiate();
    for (const char* id : {"cave", "reef", "cellar", "isle", "long gone"}) {
        const auto info = records::IslandInfo::Instantiate();
        info->SetIsland(Model<models::IslandModel>(id));
        IslandInfoExtension::GetSceneObjectById(*info, 1);
        IslandInfoExtension::GetSceneObjectById(*info, 2);
        // Asking for id 1 again must return the object made above, since untouched islands are
        // expected to hold two objects, not three.
        IslandInfoExtension::GetSceneObjectById(*info, 1)->SetReset(true);
        visited->GetScenario().Add(info);
    }
    IslandInfoExtension::ResetAllConnectedScenes(*visited->GetScenario()[0], *visited, 77);

    std::vector<std::string> states;
    for (const auto& info : visited->GetScenario()) {
        states.push_back(fmt::format("{}@{}", info->GetObjects().GetCount(), info->GetUpdate()));
    }
    EXPECT_THAT(states, ElementsAre("2@0", "2@0", "1@77", "1@77", "2@0"));
}

TEST_F(WorldRulesTest, ExperienceGainsOneLevelAtATimeUpToTheLast) {
    const auto player = records::FromJson<records::PlayerInfo>(R"({"level": 1})");
    std::vector<int> levelUps;
    GlobalEvents::Player().PlayerLevelUp.Add(
        {this, [&](const auto& info) { levelUps.push_back(info->GetLevel()); }});

    // A level costs 10 times its own number. The first call pays 20 for level 2 and keeps 80,
    // though level 3 would cost only 30; the next makes 81 and pays 30, leaving 51. At the last
    // level the third call adds nothing.
    PlayerInfoExtension::AddExperience(*player, 100);
    EXPECT_EQ(player->GetExperience(), 80);
    PlayerInfoExtension::AddExperience(*player, 1);
    PlayerInfoExtension::AddExperience(*player, 1);
    EXPECT_EQ(player->GetExperience(), 51);
    EXPECT_THAT(levelUps, ElementsAre(2, 3));
}

TEST_F(WorldRulesTest, ASavedQuestFollowsItsModelAndKeepsItsProgress) {
    const auto quest = records::FromJson<records::QuestData>(R"({"bexelIdQuestModel": "quest", "tasks": [
        {"bexelIdTask": "retired"}, {"bexelIdTask": "long gone"}, {"bexelIdTask": "fish", "progress": 4}]})");
    EXPECT_TRUE(QuestDataExtension::Validate(*quest));
    // "retired" is a known task but not one of this quest, and "long gone" is not known at all, so
    // both go. "fish" keeps its progress of 4, and the missing "swim" is added after it at 0.
    EXPECT_EQ(records::ToJson(quest->GetTasks()),
              R"([{"bexelIdTask":"fish","progress":4},{"bexelIdTask":"swim","progress":0}])");
    EXPECT_FALSE(QuestDataExtension::Validate(*QuestDataExtension::CreateQuest(nullptr)));
}

TEST_F(WorldRulesTest, ATutorialStepIsRecordedOnce) {
    const auto tutorial = records::TutorialData::Instantiate();
    TutorialExtension::MarkStepAsCompleted(*tutorial, Model<models::TutorialStepModel>("step"));
    TutorialExtension::MarkStepAsCompleted(*tutorial, Model<models::TutorialStepModel>("step"));
    // The time is the START_TIME of the fixture, and the second call leaves a single entry.
    EXPECT_EQ(records::ToJson(tutorial->GetCompletedSteps()),
              R"([{"time":1000000,"progress":1,"bexelIdModel":"step"}])");
}

} // namespace

} // namespace tide
