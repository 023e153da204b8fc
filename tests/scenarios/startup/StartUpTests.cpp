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
#include "support/ScenarioTest.h"

#include <gmock/gmock.h>

namespace tide {
namespace {

using testing::ElementsAre;

/// Notes the steps of a start-up: progress values, loaded scenes and the two events that end it.
class StartUpTest : public ScenarioTest {
protected:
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

    void OnProgress(const GameLoadingProgress& message) { steps.push_back(std::to_string(message.content)); }
    void OnSceneLoaded(Scene& scene, LoadMode) { steps.push_back(scene.GetName()); }
};

TEST_F(StartUpTest, GoesInItsFixedOrderAndLeavesNothingForTheNextRun) {
    const auto fixedOrder =
        ElementsAre("Start", "10", "40", "Splash", "70", "80", "95", "95", "GUI", "Raft", "started", "hero");
    const std::size_t objectsBefore = Object::CountAlive();

    for (const bool isFirstRun : {true, false}) {
        PlayUntilTheSplashHasGone();
        EXPECT_THAT(steps, fixedOrder);
        EXPECT_EQ(GlobalEvents::General().isFirstSession, isFirstRun);
        driver.reset();
        EXPECT_EQ(Object::CountAlive(), objectsBefore);
    }
}

TEST_F(StartUpTest, TheLocatorFindsEveryServiceAndTheRaftsMarksAreMadeInAdvance) {
    PlayUntilTheSplashHasGone();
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
        Scenes::Load(scene_name::RAFT);
    }});
    EXPECT_TRUE(game.WaitUntil([&] { return game.GetScene() == scene_name::START; }, 1));
    EXPECT_TRUE(log.HasWarning("No Game Progress"));
    driver.reset();
    ExpectError("Nothing is bound as");
}

} // namespace
} // namespace tide
