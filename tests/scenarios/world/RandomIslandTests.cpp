#include "engine/scene/Scenes.h"
#include "game/data/models/GameConfig.h"
#include "game/data/models/world/LocationConfig.h"
#include "game/data/records/World.h"
#include "game/ui/hud/travel/IslandButtons.h"
#include "platform/backend/Backend.h"
#include "scenarios/world/IslandScenario.h"

namespace tide {

using RandomIslands = IslandScenario;

/// The Islands button's badge tells of an island in sight, and goes when the last one has gone.
TEST_F(RandomIslands, AreOfferedAfterTheFirstVisitOnceEachAndExpire) {
    const auto isBadgeLit = [] {
        const auto* button = Scenes::FindComponent<RandomIslandButton>(Search::IncludeInactive);
        return button && button->notificator->IsActiveInHierarchy();
    };
    const auto* beach = DataEditor::GetScenarioIsland(0);
    // The real seas' lists are the artists' to change; this one has a single candidate.
    const_cast<models::LocationConfig*>(Profile().GetCurrentLocation())->randomIslands =
        ModelRefs<models::IslandModel>({beach->bexelId});
    auto& offers = Profile().GetVisitedIslands().GetAvailableRandomIslands();
    driver->Wait(5.5);
    EXPECT_TRUE(offers.IsEmpty());

    Land();
    Leave();
    driver->Wait(5);
    ASSERT_EQ(offers.GetCount(), 1);
    EXPECT_TRUE(isBadgeLit());
    const ServerSeconds lifetime = offers[0]->GetEndTime() - Backend::GetServerTime();

    Profile().GetVisitedIslands().SetNextIslandsGeneration(0);
    driver->Wait(5.5);
    EXPECT_EQ(offers.GetCount(), 1);

    Profile().GetVisitedIslands().SetNextIslandsGeneration(Backend::GetServerTime() + 2 * lifetime);
    driver->Away(static_cast<double>(lifetime));
    driver->Wait(1.5);
    EXPECT_TRUE(offers.IsEmpty());
    EXPECT_FALSE(isBadgeLit());
}

/// Back from an island on which a generation fell due, the list showed no land for the seconds until the
/// next periodic check.
TEST_F(RandomIslands, ThoseDueWhileAwayAreOfferedAsTheHeroStandsOnTheRaftAgain) {
    const auto* beach = DataEditor::GetScenarioIsland(0);
    const_cast<models::LocationConfig*>(Profile().GetCurrentLocation())->randomIslands =
        ModelRefs<models::IslandModel>({beach->bexelId});
    auto& offers = Profile().GetVisitedIslands().GetAvailableRandomIslands();
    Land();
    Profile().GetVisitedIslands().SetNextIslandsGeneration(0);
    Islands().ReturnToRaft();
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->GetScene() == "Raft" && Monitor().GetPlayerTrm(); }));
    driver->RunFrames(2);
    EXPECT_EQ(offers.GetCount(), 1);
}

} // namespace tide
