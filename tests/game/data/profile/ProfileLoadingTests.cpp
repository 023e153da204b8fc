/*
 * Runs the whole loading of the game data against a temporary folder and checks the profile that
 * comes out. Start shuts down what ran before, loads the small world, points the platform at the
 * folder, subscribes to the progress messages and then loads. The folder outlives each Start, so a
 * second call in a test reads what the first one left, and WriteSave can plant a save beforehand.
 */
#include "engine/base/Time.h"
#include "engine/scene/Template.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/messages/LoadingMessages.h"
#include "game/core/messages/MessageHub.h"
#include "game/data/GameData.h"
#include "game/data/GameProfile.h"
#include "game/data/models/hero/HeroEnums.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/world/LocationConfig.h"
#include "game/data/profile/SmallWorld.h"
#include "game/data/rules/inventory/InventoryExtension.h"
#include "game/data/rules/production/FeatureExtensions.h"
#include "platform/Platform.h"
#include "platform/backend/BackendStorage.h"

#include <fstream>

namespace tide {

namespace {

using testing::ElementsAre;

class ProfileLoadingTest : public SmallWorldTest {
protected:
    // The body runs before the fields are destroyed, so the engine is restarted while the folder
    // and the list its callbacks refer to still exist.
    ~ProfileLoadingTest() override { Quit(); }

    void Quit() {
        // The profile is let go before the restart, so that this fixture holds no records across
        // it.
        profile.reset();
        RestartEngine();
    }

    void Start() {
        Quit();
        LoadWorld();
        Platform::SetUp({.dataFolder = folder.GetPath()});
        // Floor and Bench get empty templates. Chest gets none, which is why the old profile below
        // expects an error that names it.
        Template::Register("Floor", [](SceneNode&) {});
        Template::Register("Bench", [](SceneNode&) {});
        // Subscribed before loading begins, or the first percentages would be lost. The list is
        // not cleared between starts, so it has to be checked before a second one.
        MessageHub::Subscribe<GameAssetsLoaded>(
            {this, [this](const GameAssetsLoaded& message) { percentages.push_back(message.content); }});
        GameData::LoadAll(
            {this, [this](std::shared_ptr<GameProfile> loaded) { profile = std::move(loaded); }});
        // The frames let the load finish and hand over the profile before the test goes on.
        RunFrames(2);
    }

    // Call it before Start. The temporary stream closes at the end of the statement, so the text
    // is on disk by then, and an existing save is replaced.
    void WriteSave(std::string_view text) { std::ofstream(folder.GetPath() / "Profile.save") << text; }

    TemporaryFolder folder;
    std::shared_ptr<GameProfile> profile;
    std::vector<int> percentages;
};

TEST_F(ProfileLoadingTest, TheFirstStartFillsTheProfile) {
    Start();
    ASSERT_TRUE(profile);
    EXPECT_EQ(GameData::GetGameProgress(), profile.get());
    EXPECT_TRUE(GlobalEvents::General().isFirstSession);
    EXPECT_EQ(profile->GetGold(), 25);
    EXPECT_EQ(profile->GetEnergy(), 100);
    EXPECT_EQ(Describe(profile->GetHero().GetInventory()), "plank:4 rope:1");
    EXPECT_EQ(Describe(profile->GetHero().GetEquippedItems()), "- - bottle:1 bottle:2 - - - -");
    EXPECT_THAT(profile->GetStatus().GetStatuses().ToVector(),
                ElementsAre(90, 80, 70, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(profile->GetCurrentLocation()->bexelId, "home");
    EXPECT_EQ(profile->GetLocation().GetAvailableLocations().GetCount(), 1);
    EXPECT_EQ(profile->GetPlayerInfo().GetLevel(), 1);
    EXPECT_TRUE(profile->GetTutorial().IsEnabled());

    std::vector<std::string> cells;
    for (const auto& cell : profile->GetRaft().GetConstructions()) {
        cells.push_back(std::to_string(cell->GetId()) + cell->GetPosition().ToString());
        EXPECT_EQ(cell->GetDurability(), 50);
    }
    // Ids are given out in the order of the list, starting with 1, and the last one is remembered
    // on the raft.
    EXPECT_THAT(cells, ElementsAre("1(0, 0)", "2(1, 1)", "3(1, 0)", "4(0, 1)"));
    EXPECT_EQ(profile->GetRaft().GetLastConstructionId(), 4u);
}

TEST_F(ProfileLoadingTest, TheSecondStartFindsTheProfileUnchanged) {
    Start();
    int spent = 5;
    InventoryExtension::TakeItems(profile->GetHero().GetResources(), Item("134"), spent);
    // Taken after the gold was spent, so that the comparison covers a changed profile. It also
    // shows that loading by itself alters nothing: 25 - 5 = 20 gold remain.
    const auto first = BackendStorage::GetLiveText("Profile");

    Start();
    EXPECT_EQ(BackendStorage::GetLiveText("Profile"), first);
    EXPECT_EQ(profile->GetGold(), 20);
    EXPECT_FALSE(GlobalEvents::General().isFirstSession);
}

TEST_F(ProfileLoadingTest, AnOldProfileIsRepairedAndEachOfItsModelsPreloadedOnce) {
    WriteSave(R"({"version": 3, "playerInfo": {"level": 5}, "location": {"bexelIdCurrentLocation": "far sea"},
        "hero": {"status": {"statuses": [7]}},
        "raft": {"constructions": [{"bexelIdModel": "184"}, {"bexelIdModel": "bench"}, {"bexelIdModel": "184"},
                                   {"bexelIdModel": "long gone"}, {"bexelIdModel": "chest"}]}})");
    Start();
    ExpectError("Chest");
    ASSERT_TRUE(profile);
    // Two of the five constructions share a model and one has no known model, which leaves three
    // to preload. Each step is a third, rounded up: 34, 67, 100. The failed chest counts as a step
    // too.
    EXPECT_THAT(percentages, ElementsAre(34, 67, 100));
    // The construction with the unknown model stays in the profile.
    EXPECT_EQ(profile->GetRaft().GetConstructions().GetCount(), 5);
    EXPECT_EQ(profile->GetPlayerInfo().GetLevel(), 5);
    EXPECT_EQ(profile->GetCurrentLocation()->bexelId, "far sea");
    EXPECT_EQ(profile->GetHeroStatByType(HeroStatType::Health), 7);
    // The single saved status is kept in first place and the list is extended to its full size of
    // 16.
    EXPECT_EQ(profile->GetStatus().GetStatuses().GetCount(), 16);

    Start();
    ExpectError("Chest");
    // The repaired profile received its energy but not the starting gold, and the second start did
    // not add any more.
    EXPECT_EQ(Describe(profile->GetHero().GetResources()), "742:100");
}

// A version of the wrong type ends the load: no profile is handed over and none is kept, so a
// fresh profile does not take the place of the unreadable save.
TEST_F(ProfileLoadingTest, AnUnreadableSaveStopsTheLoad) {
    WriteSave(R"({"version": "three"})");
    Start();
    EXPECT_TRUE(log.HasWarning("Profile.version"));
    ExpectError("Profile.save cannot be read");
    ExpectError("Couldn't load progress: UnreadableSave");
    EXPECT_FALSE(profile);
    EXPECT_EQ(GameData::GetGameProgress(), nullptr);
}

// The bottle gains 0.25 per second. Three seconds give 0.75, not enough for a whole unit. Six give
// 1.5, so the count goes from 3 to 4 and 0.5 is carried over.
TEST_F(ProfileLoadingTest, RainFillsABottleAtTheRateOfTheCurrentSea) {
    Start();
    const auto slot = RainCatcherSlotExtension::Create();
    const auto pocket = MakeInventory({{"bottle", 3}});
    RainCatcherSlotExtension::StartProduction(*slot, *pocket->GetItemSlots()[0]);

    Time::Skip(3);
    EXPECT_FALSE(RainCatcherSlotExtension::UpdateSlot(*slot));
    Time::Skip(3);
    EXPECT_TRUE(RainCatcherSlotExtension::UpdateSlot(*slot));
    EXPECT_EQ(Describe(slot->GetItemSlot()), "bottle:4");
    EXPECT_EQ(slot->GetAccumulatedAmount(), 0.5f);

    Time::SetDeviceTime(START_TIME - 500);
    EXPECT_FALSE(RainCatcherSlotExtension::UpdateSlot(*slot)) << "A clock that went back is no downpour";

    // Hundreds of seconds would give far more than one unit, but the bottle stops at 5 and the
    // surplus is dropped, not accumulated.
    Time::SetDeviceTime(START_TIME + 501);
    EXPECT_TRUE(RainCatcherSlotExtension::UpdateSlot(*slot));
    EXPECT_EQ(Describe(slot->GetItemSlot()), "bottle:5");
    EXPECT_EQ(slot->GetAccumulatedAmount(), 0);
}

} // namespace

} // namespace tide
