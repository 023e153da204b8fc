#include "drive/driver/monkey/Monkey.h"
#include "drive/driver/monkey/Situation.h"
#include "drive/driver/monkey/Soak.h"
#include "engine/base/Log.h"
#include "engine/canvas/Text.h"
#include "engine/inject/Context.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/processes/Delay.h"
#include "game/core/processes/ProcessFlag.h"
#include "game/player/movement/MovementInput.h"
#include "game/ui/GUIManager.h"
#include "platform/storage/Files.h"
#include "support/ScenarioTest.h"

#include <gmock/gmock.h>

namespace tide {

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* NEW_GAME = "new";
/// A slow device's frame: the game's clocks move on by so much at a time.
constexpr double SLOW_FRAME_SECONDS = 0.1;

fs::path GetSavesFolder() {
    return GetProjectAssets().parent_path() / "tests" / "saves";
}

class MonkeyTest : public ScenarioTest {
protected:
    /// On an empty data folder, but for the save of that name.
    void Begin(const std::string& save, std::uint64_t seed, double frameSeconds = Driver::FRAME_SECONDS) {
        driver.reset();
        for (const fs::path& file : fs::directory_iterator(dataFolder.GetPath())) {
            fs::remove_all(file);
        }
        if (save != NEW_GAME) {
            WriteSave(ReadFile(GetSavesFolder() / save / "Profile.save"));
        }
        skipsTutorial = false;
        Launch({.seed = seed, .frameSeconds = frameSeconds});
    }

    SoakReport Play(double seconds) {
        Monkey monkey(*driver);
        return Soak(*driver, monkey).Run(seconds);
    }
};

class MonkeyFromSave : public MonkeyTest, public testing::WithParamInterface<const char*> {};

TEST_P(MonkeyFromSave, BreaksNothingAndLeavesASaveThatLoads) {
    Begin(GetParam(), 1);
    const SoakReport report = Play(60);
    EXPECT_THAT(report.faults, testing::IsEmpty());
    EXPECT_GE(report.reached.size(), 6U) << testing::PrintToString(report.reached);

    driver->Restart(600);
    EXPECT_TRUE(driver->WaitUntil(FindHero));
}

INSTANTIATE_TEST_SUITE_P(Saves, MonkeyFromSave, testing::Values(NEW_GAME, "early", "middle", "late"),
                         [](const auto& save) { return save.param; });

// What steps by the frame rather than by the clock, as a thrown hook did, goes wrong only where frames are
// long.
TEST_P(MonkeyFromSave, BreaksNothingOnASlowDevice) {
    Begin(GetParam(), 2, SLOW_FRAME_SECONDS);
    const SoakReport report = Play(60);
    EXPECT_THAT(report.faults, testing::IsEmpty());
    EXPECT_GE(report.reached.size(), 6U) << testing::PrintToString(report.reached);
}

TEST_F(MonkeyTest, TheSameSeedGivesTheSameProfile) {
    const auto play = [this](std::uint64_t seed) {
        Begin("late", seed);
        Monkey(*driver).Play(30);
        return driver->GetProfile().value();
    };
    const std::string first = play(7);
    EXPECT_TRUE(play(7) == first);
    EXPECT_FALSE(play(8) == first);
}

TEST_F(MonkeyTest, TheWatchdogNoticesAPauseAHaltedHeroAndARawKey) {
    Launch();
    ASSERT_TRUE(driver->WaitUntil(IsAtLarge));
    driver->Wait(2);
    const auto findFaults = [this] {
        Watchdog watchdog(*driver);
        for (int look = 0; look < 5; ++look) {
            watchdog.Look(10);
        }
        return watchdog.GetFaults();
    };
    EXPECT_THAT(findFaults(), testing::IsEmpty());

    // The walks that tried him have taken him to the edge, where the deck would draw him back aboard.
    FindHero()->SetPosition({0, 0, 0});
    driver->Wait(0.5);
    FindHero()->GetComponentInChildren<PlainMovementWithInputBeh>()->SetEnabled(false);
    GlobalEvents::General().PauseGame.Invoke(ProcessFlag::Enemy, true);
    FindNodesAt("BagButton").at(0)->GetComponentInChildren<Text>()->SetText("UI_BAG");
    EXPECT_THAT(findFaults(),
                ElementsAre(HasSubstr("UI_BAG"), HasSubstr("paused"), HasSubstr("cannot move")));
}

TEST_F(MonkeyTest, TheWatchdogForgivesShortPausesThatEachLookHappensToMeet) {
    Launch();
    ASSERT_TRUE(driver->WaitUntil(IsAtLarge));
    const Delay::Factory& delays = Context::GetProjectContainer().Resolve<Delay::Factory>();
    const auto lift = [] { GlobalEvents::General().PauseGame.Invoke(ProcessFlag::Player, false); };
    Watchdog watchdog(*driver);
    for (int look = 0; look < 5; ++look) {
        driver->Wait(2);
        GlobalEvents::General().PauseGame.Invoke(ProcessFlag::Player, true);
        delays.Create(1, Callback<>::ForRun(lift), ProcessFlag::Independent);
        watchdog.Look(10);
    }
    EXPECT_THAT(watchdog.GetFaults(), testing::IsEmpty());
}

// A look that comes a long while after the last, as after a trial that lets the clock run, cannot tell when a
// pause that it finds began: it counts from then, and a pause that goes on is found all the same. A lesson's
// card that paused play as a landing ended was taken to have held it for the whole half minute before.
TEST_F(MonkeyTest, APauseFirstFoundAfterALongWhileCountsFromThen) {
    Launch();
    ASSERT_TRUE(driver->WaitUntil(IsAtLarge));
    driver->Wait(2);
    Watchdog watchdog(*driver);
    watchdog.Look(1);
    GlobalEvents::General().PauseGame.Invoke(ProcessFlag::Enemy, true);
    watchdog.Look(36);
    EXPECT_THAT(watchdog.GetFaults(), testing::IsEmpty());
    for (int look = 0; look < 4; ++look) {
        watchdog.Look(10);
    }
    EXPECT_THAT(watchdog.GetFaults(), ElementsAre(HasSubstr("paused")));
}

TEST_F(MonkeyTest, TheDevelopersLogIsNoPartOfPlay) {
    constexpr Vec2 START{200, 200};
    Launch();
    ASSERT_TRUE(driver->WaitUntil(IsAtLarge));
    driver->TapText("Bag");
    for (const Vec2 way : {Vec2(0, 1), Vec2(0, 1), Vec2(1, 0), Vec2(-1, 0), Vec2(0, -1)}) {
        driver->Drag(START, START + way * 150.0f, 0.05);
    }
    GUIManager::GetInstance()->CloseAll(true);
    driver->RunFrames(3);
    Log::Info("send event: GameRated_withBg");
    driver->TapNode("DebugConsole/LogButton");
    ASSERT_TRUE(IsDeveloperToolOpen()) << "the log tells of the analytics in the developer's words";

    Watchdog watchdog(*driver);
    watchdog.Look(1);
    EXPECT_THAT(watchdog.GetFaults(), testing::IsEmpty());
    Monkey(*driver).Play(0.5);
    EXPECT_FALSE(IsDeveloperToolOpen()) << "the monkey leaves the log as it leaves the developer window";
}

} // namespace

} // namespace tide
