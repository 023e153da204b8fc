/*
 * Runs the game, quits it and reads back the files its analytics services and notifications leave
 * in the data folder. A test starts the game, causes events through controllers or taps, and then
 * looks for them by service and event name. The reading comes after the quit, because lines may
 * still be on their way until then. Other tests look at the sending side instead: limits, the
 * choice of players, the frame rate, files that cannot be written, and keys that must not turn up
 * in output.
 */
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "game/core/InjectHelper.h"
#include "game/data/GameData.h"
#include "game/data/GameProfile.h"
#include "game/data/models/AnalyticsEventsRestrictions.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/rules/Currencies.h"
#include "game/player/statuses/StatusController.h"
#include "game/raft/GameConstruction.h"
#include "game/raft/GameRaft.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/raft/inventory/UseController.h"
#include "game/raft/production/ProductionController.h"
#include "game/services/ads/RewardedAdsSettings.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/analytics/AnalyticsSettings.h"
#include "game/services/analytics/AverageFpsCounter.h"
#include "game/services/analytics/SampledAnalyticsProvider.h"
#include "game/world/travel/IslandsController.h"
#include "platform/CrashReporter.h"
#include "platform/storage/Files.h"
#include "support/ScenarioTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace tide {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;

constexpr double DAY_SECONDS = 24 * 3600;
constexpr const char* ROD_RECIPE = "617";
constexpr const char* GRILL = "1212";
constexpr const char* BAKED_POTATO_RECIPE = "1758";

class Analytics : public ScenarioTest {
protected:
    Driver& Start() {
        Driver& game = Launch();
        // An EXPECT and not an ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value. A failed start therefore does not end the test here.
        EXPECT_TRUE(game.WaitUntil([] { return InjectHelper::GetPlayerTrm() != nullptr; }));
        game.Wait(1);
        return game;
    }

    static std::shared_ptr<GameConstruction> BuildGrill() {
        auto grill = GameConstruction::Instantiate(
            *DataEditor::GetModelByBexelId<models::ConstructionModel>(GRILL), {1, 1});
        InjectHelper::GetGameRaft()->TryToPlaceConstruction(grill, true);
        return grill;
    }

    // Gives exactly what one craft of the recipe takes and returns the recipe, so that the call
    // can stand as the craft's argument.
    static const models::RecipeModel* GiveIngredients(const char* recipeId) {
        const auto* recipe = DataEditor::GetModelByBexelId<models::RecipeModel>(recipeId);
        for (const models::Ingredient& ingredient : recipe->ingredients) {
            int count = ingredient.count;
            InjectHelper::GetInventoryController()->PickUpItem(ingredient.item.Get(), count);
        }
        return recipe;
    }

    /// The values of each line of that name. The files are whole once the game has quit.
    std::vector<json> Read(const std::string& service, const std::string& name) const {
        std::vector<json> found;
        std::ifstream file(dataFolder.GetPath() / ("analytics-" + service + ".jsonl"));
        for (std::string text; std::getline(file, text);) {
            // A missing file gives an empty list, as the first read already fails. A line without
            // a name is skipped when a name is asked for, one without values is kept as null, and
            // a malformed line throws.
            if (const json line = json::parse(text); line.value("name", "") == name) {
                found.push_back(line.value("values", json()));
            }
        }
        return found;
    }
};

TEST_F(Analytics, EachServiceGetsAnEventInItsOwnForm) {
    Driver& game = Start();
    BuildGrill();
    InjectHelper::GetUseController()->CraftItem(this, GiveIngredients(ROD_RECIPE));
    game.TapText("Bag");
    // The food falls from 100 to 42, which the sampled death event has to carry at the end of the
    // test. It must come before the death for that.
    InjectHelper::GetStatusController()->ChangeStatus(HeroStatType::Food, -58, HeroStatType::Food);
    // The third argument is the cause: the health is lost to thirst, and that is the reason the
    // events below give.
    InjectHelper::GetStatusController()->ChangeStatus(HeroStatType::Health, -1000, HeroStatType::Thirst);
    game.Quit();

    // One event in three forms: the first service keeps the boolean and the number, the second
    // turns the boolean into the text "False", and the third turns the number into text as well.
    EXPECT_EQ(Read("plain", "PlayerDied"),
              json::parse(R"([{"Reason":"Thirst","Parasites":false,"SurvivedDays":0}])"));
    EXPECT_EQ(Read("typed", "PlayerDied"),
              json::parse(R"([{"Reason":"Thirst","Parasites":"False","SurvivedDays":0}])"));
    EXPECT_EQ(Read("attribution", "PlayerDied"),
              json::parse(R"([{"Reason":"Thirst","Parasites":"False","SurvivedDays":"0"}])"));
    // Asks for exactly one such event, and with null values.
    EXPECT_THAT(Read("attribution", "Window_Inventory"), ElementsAre(json()));
    EXPECT_THAT(Read("typed", "WorkstationsCount"), Contains(json{{"value", "1"}}));

    // In this form the keys carry a prefix: "E| " on the recipe, which belongs to the event, and
    // "U| " on the counts and stats sent along with it. A missing event makes at(0) throw.
    const json craft = Read("sampled", "ItemCraftStarted").at(0);
    EXPECT_EQ(craft["E| RecipeBexelId"], ROD_RECIPE);
    EXPECT_EQ(craft["U| ConstructionsCount"], 5);
    EXPECT_EQ(Read("sampled", "PlayerDied").at(0)["U| Stat_Food"], 42);
}

TEST_F(Analytics, ALimitedEventIsSentThatOftenAndAVanishedTypeCountsZero) {
    Driver& game = Start();
    // Placed and taken away again, so that its type has been on the raft but has no construction
    // left when the events go out.
    InjectHelper::GetGameRaft()->RemoveConstruction(BuildGrill());
    // The name and the limit come from the game's data, so the test follows them when they change.
    const models::AnalyticsEventLimit& limited =
        *DataEditor::GetAnalyticsEventsRestrictions()->eventLimits.Get().at(0);
    const std::string name = limited.eventName;
    const int limit = limited.limit;
    for (int i = 0; i < limit + 2; ++i) {
        AnalyticsManager::GetInstance().SendEvent(name, {});
    }
    // The saved count goes on past the limit while the sending stops. With a limit of 3, five
    // calls leave a count of 5 and three lines in the file.
    EXPECT_EQ(GameData::GetGameProgress()->GetAnalytics().GetEventCounts()[name], limit + 2);
    game.Quit();

    const std::vector<json> sent = Read("sampled", name);
    ASSERT_EQ(std::ssize(sent), limit);
    // The type that vanished is still reported, as zero; the walls have no key at all.
    EXPECT_EQ(sent.back()["U| ConstructionsCount_WorkStation"], 0);
    EXPECT_FALSE(sent.back().contains("U| ConstructionsCount_Wall"));
}

TEST_F(Analytics, PlayersAreChosenByCountryAndDrawnOnceForEachShare) {
    Start();
    records::AnalyticsData& saved = GameData::GetGameProgress()->GetAnalytics();
    // Each call makes a new filter but hands it the same saved record, so what one call stores
    // there is seen by the next.
    const auto isAllowed = [&](const char* countries, int percent) {
        models::AnalyticsEventsRestrictions restrictions;
        restrictions.allowedCountryCodes = countries;
        restrictions.allowedUsersPercent = percent;
        SampledEventsFilter filter;
        filter.CheckRestrictions(saved, &restrictions);
        return filter.IsAllowed();
    };
    // Country codes are compared whole and by case: "US" lets the player in, while "us" and "USA"
    // do not.
    EXPECT_TRUE(isAllowed("DE, US", 100));
    EXPECT_FALSE(isAllowed("DE, us, USA", 100));
    EXPECT_FALSE(isAllowed("", 0));
    // The share is still zero, so a new draw could not succeed. That the player is now let in
    // shows that the stored result is used and not drawn again.
    saved.SetAllowedBySelection(true);
    EXPECT_TRUE(isAllowed("", 0));
}

TEST_F(Analytics, AReturnIsReportedOnceADayForTwoWeeks) {
    Driver& game = Start();
    // The days away add up to 3, 3 and 15. The second start falls on the same day as the first and
    // must not report it again, and the third lies beyond the two weeks.
    for (const double daysClosed : {3, 0, 12}) {
        game.Restart(daysClosed * DAY_SECONDS);
        game.Wait(0.2);
    }
    game.Quit();
    EXPECT_EQ(Read("attribution", "Retention_3").size(), 1U);
    EXPECT_TRUE(Read("attribution", "Retention_15").empty());
}

TEST_F(Analytics, TheFrameRateIgnoresTimeInTheBackground) {
    Driver& game = Start();
    // Were this time counted, a few seconds' worth of frames would be spread over more than 150
    // seconds, and the average would be nowhere near 60.
    game.Away(150);
    game.Wait(2);
    EXPECT_EQ(Scenes::FindComponent<AverageFpsCounter>()->GetMeasuredFps(), 60);
}

TEST_F(Analytics, TheBackgroundSchedulesNoticesThatAReturnClears) {
    Driver& game = Start();
    const auto file = dataFolder.GetPath() / "notifications.json";
    game.Away(1);
    // The game is back in the foreground by now, so no notice may be left waiting.
    EXPECT_FALSE(std::filesystem::exists(file));

    // A running craft and spent energy give the notices something to wait for.
    InjectHelper::GetProductionController()->CraftRecipe(GiveIngredients(BAKED_POTATO_RECIPE),
                                                         BuildGrill().get());
    InjectHelper::GetInventoryController()->TryToTakeResources(
        models::Ingredient(Currencies::GetEnergy(), 40));
    // Taken right before the quit, as the moment the delays are measured from, and cut to whole
    // seconds like the stored times.
    const auto now = static_cast<std::int64_t>(Time::GetDeviceTime());
    game.Quit();

    std::vector<std::int64_t> delays;
    const json pending = json::parse(ReadFile(file))["pending"];
    for (const json& notice : pending) {
        delays.push_back(notice["deliveryTime"].get<std::int64_t>() - now);
    }
    // The order is that of the file and not of the delivery times: 160 seconds stands before 10.
    EXPECT_THAT(delays, ElementsAre(160, 10, 8 * 3600, DAY_SECONDS, 3 * DAY_SECONDS));
    EXPECT_EQ(pending[0]["id"], 4);
    EXPECT_EQ(pending[0]["title"], "Rested and ready");
}

TEST_F(Analytics, FilesThatCannotBeWrittenCostOnlyWarnings) {
    // A directory under the file's own name makes opening it for writing fail. The second one is
    // not empty either, so a plain remove fails on it too. Both must be there before the game
    // starts.
    std::filesystem::create_directories(dataFolder.GetPath() / "analytics-plain.jsonl");
    std::filesystem::create_directories(dataFolder.GetPath() / "notifications.json/in-the-way");
    Driver& game = Start();
    game.TapText("Bag");
    game.Quit();
    EXPECT_TRUE(log.HasWarning("analytics-plain.jsonl"));
    EXPECT_TRUE(log.HasWarning("notifications"));
}

TEST_F(Analytics, ATripReachesEveryServiceAndNoKeyReachesAFile) {
    Driver& game = Start();
    InjectHelper::GetIslandController()->LaunchIsland("IslandShellBeach", "");
    game.Wait(1);
    InjectHelper::GetIslandController()->ReturnToRaft();
    game.Wait(1);
    const AnalyticsSettings& settings = AnalyticsSettings::GetInstance();
    const std::array keys{settings.sampledSettings.apiKey, settings.attributionSettings.devKey,
                          RewardedAdsSettings::GetInstance().sdkKey};
    game.Quit();

    for (const std::string service : {"sampled", "plain", "typed", "attribution"}) {
        // The variable is a std::string, so this compares the text and not two pointers.
        const char* name = service == "sampled" ? "E| Name" : "Name";
        EXPECT_EQ(Read(service, "GoingToIsland").at(0).at(name), "IslandShellBeach") << service;
        EXPECT_EQ(Read(service, "GoingToRaft").size(), 1U) << service;
    }
    // A clean run leaves no crash log, and what a crash would write holds the whole log.
    EXPECT_FALSE(std::filesystem::exists(dataFolder.GetPath() / CrashReporter::FILE_NAME));
    for (const std::string& key : keys) {
        // Looks at whatever lies directly in the data folder, not just at the analytics files;
        // subfolders are not entered.
        for (const auto& file : std::filesystem::directory_iterator(dataFolder.GetPath())) {
            EXPECT_EQ(ReadFile(file).find(key), std::string::npos) << file;
        }
        EXPECT_EQ(CrashReporter::GetRecentLines().find(key), std::string::npos);
    }
}

} // namespace
} // namespace tide
