/*
 * Checks that what holds touch input also holds the keys and the joystick. Each test brings up a
 * holder, such as the tutorial's pointer, an open window or a popup, runs WalkByKeyAndStick and
 * compares the distance with STILL. The window and popup tests then close it and walk again to
 * show that the hero is free. SetUp launches nothing, so each test calls Launch before it touches
 * the hero.
 */
#include "engine/scene/Scenes.h"
#include "game/core/events/GeneralEvents.h"
#include "game/progression/tutorial/view/TutorialElement.h"
#include "game/world/enemies/EnemySpawners.h"
#include "game/world/objects/IslandSceneManager.h"
#include "scenarios/world/IslandScenario.h"
#include "support/TutorialPupil.h"

namespace tide {

namespace {

constexpr Vec2 THUMB{420, 400};
constexpr Vec2 TILT_LEFT{-90, 0};
constexpr double HOLD_SECONDS = 1.5;
constexpr float STILL = 0.05f;

/// Whatever keeps a finger from steering the hero keeps the keys and the joystick from it too.
class Holding : public IslandScenario {
protected:
    // Empty, because the first test has to change skipsTutorial before Launch runs.
    void SetUp() override {}

    /// Holds A and then pulls the joystick left; the hero's walk, flat.
    float WalkByKeyAndStick() {
        // Key and stick both pull left, so the two walks add up instead of cancelling out: if
        // either one gets through, the sum passes STILL.
        const Vec3 start = Hero().GetPosition();
        driver->HoldKey(Key::A, HOLD_SECONDS);
        driver->Down(0, THUMB);
        driver->Move(0, THUMB + TILT_LEFT);
        driver->Wait(HOLD_SECONDS);
        driver->Up(0);
        driver->Wait(0.3);
        return glm::length(Flattened(Hero().GetPosition() - start));
    }

    // The spawners are switched off right after landing, so that no enemy of theirs disturbs the
    // distances that are measured.
    void LandInPeace(const std::string& scene) {
        Land(scene);
        for (const auto& object : Scenes::FindComponent<IslandSceneManager>()->listOfSceneObjects) {
            if (auto* spawner = dynamic_cast<EnemySpawnerSceneObject*>(object.Get())) {
                spawner->GetNode().SetActive(false);
            }
        }
    }
};

TEST_F(Holding, WhileTheFirstTutorialHoldsTouchForItsPointerTheHeroStaysAboard) {
    skipsTutorial = false;
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil(
        [] { return TutorialPupil::FindPointer() && Scenes::FindComponent<TutorialInputBlocker>(); }, 90));

    EXPECT_LT(WalkByKeyAndStick(), STILL);
    EXPECT_TRUE(TutorialPupil::FindPointer().has_value());
    const Vec3 start = Hero().GetPosition();
    // The opposite way and for twice HOLD_SECONDS, so that a hold which works in one direction
    // only is caught.
    driver->HoldKey(Key::D, 3);
    EXPECT_LT(glm::length(Flattened(Hero().GetPosition() - start)), STILL);
    EXPECT_GT(Hero().GetPosition().y, -0.2f) << "in the sea";
}

TEST_F(Holding, AnOpenWindowHoldsTheHeroBeforeItAndLetsGoWhenClosed) {
    struct Case {
        const char* object;
        bool isSearchedFirst;
        const char* window;
    };
    Launch();
    AwaitHeroIn("Raft");
    LandInPeace("IslandCinderKey");
    for (const Case& use :
         {Case{"CinderKeyTrader", false, "VendingMachine"}, Case{"CinderKeyCrate", true, "Chest"}}) {
        Approach(ObjectNamed(use.object).GetNode());
        // The crate has to be searched to the end before the interaction button opens its window;
        // the trader needs no such step.
        if (use.isSearchedFirst) {
            driver->TapNode("SearchButton");
            driver->Wait(3.3);
        }
        driver->TapNode("InteractionButtonBeh");
        ASSERT_TRUE(
            driver->WaitUntil([&] { return ListOpenWindows() == std::vector<std::string>{use.window}; }, 5))
            << use.object;

        EXPECT_LT(WalkByKeyAndStick(), STILL) << use.object;
        driver->TapNode("Close");
        driver->Wait(0.6);
        // Without this second walk, a hero who is stuck for some other reason would pass the check
        // above.
        EXPECT_GT(WalkByKeyAndStick(), 1) << use.object;
    }
}

TEST_F(Holding, APopupHoldsTheHeroBehindItButASpeechBubbleDoesNot) {
    Launch();
    AwaitHeroIn("Raft");
    driver->TapNode("SettingsButton");
    ASSERT_TRUE(
        driver->WaitUntil([&] { return ListOpenWindows() == std::vector<std::string>{"SettingsPopup"}; }, 5));
    EXPECT_LT(WalkByKeyAndStick(), STILL) << "the stick went down on the popup's frame";
    driver->TapNode("SettingsPopup/Frame/Close");
    driver->Wait(0.3);

    GlobalEvents::General().CharacterSaid.Invoke(nullptr, "Speech/RAIN");
    driver->RunFrames(2);
    // The bubble is listed as an open window just as the popup was, so being listed is not in
    // itself what holds him.
    ASSERT_EQ(ListOpenWindows(), std::vector<std::string>{"DialogueBubble"});
    EXPECT_GT(WalkByKeyAndStick(), 1);
}

} // namespace

} // namespace tide
