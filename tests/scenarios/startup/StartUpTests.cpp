/*
 * Starts the whole game under a test driver and checks the way from launch to the raft. Callbacks
 * on the loading messages, the scene loader and two global events append strings to one shared
 * list, and the order of that list is what the first test compares. Subscriptions are made inside
 * the launch callback, ahead of the game's own start, since the first entry comes at once. Other
 * tests look at the splash on each passage, at the services after start-up and at a raft loaded
 * without a profile.
 */
#include "content/Content.h"
#include "engine/inject/Context.h"
#include "engine/scene/Scenes.h"
#include "game/core/InjectHelper.h"
#include "game/core/SceneNames.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/messages/LoadingMessages.h"
#include "game/startup/WinSplash.h"
#include "game/ui/billboards/FloatingCraftProgressView.h"
#include "game/ui/billboards/FloatingProgressMarks.h"
#include "game/world/travel/IslandsController.h"
#include "support/ScenarioTest.h"

#include <gmock/gmock.h>

namespace tide {
namespace {

using testing::ElementsAre;

/// Notes the steps of a start-up: progress values, loaded scenes and the two events that end it.
class StartUpTest : public ScenarioTest {
protected:
    // The list is cleared first, so a second call in one test sees its own run alone. A failed
    // ASSERT_TRUE leaves just this helper; the calling test carries on to its own checks.
    void PlayUntilTheSplashHasGone() {
        steps.clear();
        Driver& game = Launch({.start = [this] {
            Watch();
            StartGame();
        }});
        ASSERT_TRUE(game.WaitUntil(
            [&] { return game.GetScene() == scene_name::RAFT && !Scenes::FindComponent<WinSplash>(); }));
    }

    std::vector<std::string> steps;

private:
    void Watch() {
        MessageHub::Subscribe<GameLoadingProgress>({this, &StartUpTest::OnProgress});
        Scenes::OnLoaded().Add({this, &StartUpTest::OnSceneLoaded});
        GlobalEvents::General().AppStarted.Add({this, [this] { steps.emplace_back("started"); }});
        GlobalEvents::Hero().PlayerWasSpawned.Add({this, [this] { steps.emplace_back("hero"); }});
    }

    // The expected "10" and "95" rely on the content being an integer, as std::to_string would
    // write a floating-point value with six decimals.
    void OnProgress(const GameLoadingProgress& message) { steps.push_back(std::to_string(message.content)); }
    void OnSceneLoaded(Scene& scene, LoadMode) { steps.push_back(scene.GetName()); }
};

TEST_F(StartUpTest, GoesInItsFixedOrderAndLeavesNothingForTheNextRun) {
    // ElementsAre compares the complete list, so an extra, missing or swapped step fails, and the
    // repeated "95" must come exactly twice.
    const auto fixedOrder =
        ElementsAre("Start", "10", "40", "Splash", "70", "80", "95", "95", "GUI", "Raft", "started", "hero");
    // Counted before the first launch, so that what the fixture itself keeps alive belongs to the
    // baseline of both runs.
    const std::size_t objectsBefore = Object::CountAlive();

    for (const bool isFirstRun : {true, false}) {
        PlayUntilTheSplashHasGone();
        EXPECT_THAT(steps, fixedOrder);
        EXPECT_EQ(GlobalEvents::General().isFirstSession, isFirstRun);
        driver.reset();
        EXPECT_EQ(Object::CountAlive(), objectsBefore);
    }
}

/// The splash shows the game's picture and name as the game starts; a passage between scenes, to an island
/// and on through a cave's mouth, passes through a plain dark instead, which fades out over the new scene.
TEST_F(StartUpTest, ThePictureAndTheNameShowOnlyAsTheGameStarts) {
    std::vector<bool> named;
    // Adds one entry for each load of the splash scene. A missing splash counts as false, just
    // like one without a name.
    const auto noteTheSplash = [&](Scene& scene, LoadMode) {
        if (scene.GetName() == "Splash") {
            const WinSplash* splash = Scenes::FindComponent<WinSplash>();
            named.push_back(splash && splash->GetNode().FindDescendant("Name"));
        }
    };
    Driver& game = Launch({.start = [&] {
        Scenes::OnLoaded().Add({this, noteTheSplash});
        StartGame();
    }});
    ASSERT_TRUE(game.WaitUntil(
        [&] { return game.GetScene() == scene_name::RAFT && !Scenes::FindComponent<WinSplash>(); }));
    for (const char* island : {"IslandGullRock", "IslandGullCave"}) {
        InjectHelper::GetIslandController()->LaunchIsland(island, "");
        // Each passage has to end before the next begins, or the wait for one island could run
        // into the splash of the other.
        ASSERT_TRUE(
            game.WaitUntil([&] { return game.GetScene() == island && !Scenes::FindComponent<WinSplash>(); }));
    }
    EXPECT_THAT(named, ElementsAre(true, false, false));
}

TEST_F(StartUpTest, TheLocatorFindsEveryServiceAndTheRaftsMarksAreMadeInAdvance) {
    PlayUntilTheSplashHasGone();
    // Pointers to void let twelve unrelated types share one vector and one matcher.
    const std::vector<const void*> located{InjectHelper::GetPlayerTrm(),
                                           InjectHelper::GetProductionController(),
                                           InjectHelper::GetInventoryController(),
                                           InjectHelper::GetMailBoxController(),
                                           InjectHelper::GetStatusController(),
                                           InjectHelper::GetIslandController(),
                                           InjectHelper::GetLocationController(),
                                           InjectHelper::GetUseController(),
                                           InjectHelper::GetConditionsChecker(),
                                           InjectHelper::GetGameRaft(),
                                           InjectHelper::GetMat2OutlinedConfigDict(),
                                           InjectHelper::GetPlayerStatisticManager()};
    EXPECT_THAT(located, testing::Each(testing::NotNull()));

    Container& raft = *Context::FindContainerFor(nullptr);
    EXPECT_EQ(raft.Resolve<FloatingCraftProgressItem::Factory>().GetFreeCount(), 1);
    EXPECT_EQ(raft.Resolve<FloatingConstructionUpgradeNotificator::Factory>().GetFreeCount(), 1);
}

TEST_F(StartUpTest, ARaftEnteredWithoutAProfileLeadsBackToTheStart) {
    Driver& game = Launch({.start = [] {
        RegisterContent();
        // The raft is loaded directly, without StartGame, so no progress exists when its scene
        // comes up.
        Scenes::Load(scene_name::RAFT);
    }});
    EXPECT_TRUE(game.WaitUntil([&] { return game.GetScene() == scene_name::START; }, 1));
    EXPECT_TRUE(log.HasWarning("No Game Progress"));
    driver.reset();
    ExpectError("Nothing is bound as");
}

} // namespace
} // namespace tide
