#include "engine/scene/Scenes.h"
#include "game/core/CurrentGameMode.h"
#include "game/core/events/BattleEvents.h"
#include "game/player/PlayerInteractionMonitor.h"
#include "scenarios/tutorial/TutorialScenario.h"

#include <gmock/gmock.h>

namespace tide {
namespace {

/// The first shark of a new game, and a newcomer who does not do what its lessons ask.
class FirstBiteTest : public TutorialScenario {
protected:
    static bool IsBuilding() {
        constexpr GameMode BUILDING =
            GameMode::ConstructionsStore | GameMode::ConstructionsDrag | GameMode::ConstructionsWorldMove;
        return SharesBit(Scenes::FindComponent<CurrentGameMode>()->GetGameMode(), BUILDING);
    }

    /// Pushes the stick up for five seconds, over the raft's far edge and out to sea.
    void SwimOff() {
        constexpr Vec2 THUMB{420, 400};
        for (int push = 0; push < 20; ++push) {
            driver->Down(0, THUMB);
            driver->Move(0, THUMB + Vec2(0, -90));
            driver->Wait(0.25);
            driver->Up(0);
        }
        driver->Wait(1);
        ASSERT_TRUE(Get<PlayerInteractionMonitor>().IsPlayerInWater());
    }
};

/// Building frames the raft, so a swimmer hunted off its edge would be eaten out of sight: a bite ends it.
TEST_F(FirstBiteTest, ASwimmerBittenWhileBuildingIsBroughtBackIntoSight) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil(
        [] {
            return ListBegunTutorials() == "Adrift: done, First bite: Repair" && TutorialPupil::FindPointer();
        },
        300));
    SwimOff();
    int bites = 0;
    GlobalEvents::Battle().EnemyDamagedPlayer.Add({this, [&bites] { ++bites; }});
    driver->TapNode("BuildButton");
    ASSERT_TRUE(IsBuilding());
    ASSERT_TRUE(driver->WaitUntil([&bites] { return bites > 0; }, 60)) << "the shark hunts the swimmer";
    driver->Wait(0.1);
    EXPECT_FALSE(IsBuilding()) << "bitten out of sight";
    EXPECT_EQ(bites, 1);
}

} // namespace
} // namespace tide
