#include "game/data/models/GameConfig.h"
#include "game/data/models/world/LocationConfig.h"
#include "game/data/records/World.h"
#include "platform/backend/Backend.h"
#include "scenarios/world/IslandScenario.h"

namespace tide {

using RandomIslands = IslandScenario;

TEST_F(RandomIslands, AreOfferedAfterTheFirstVisitOnceEachAndExpire) {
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
    const ServerSeconds lifetime = offers[0]->GetEndTime() - Backend::GetServerTime();

    Profile().GetVisitedIslands().SetNextIslandsGeneration(0);
    driver->Wait(5.5);
    EXPECT_EQ(offers.GetCount(), 1);

    Profile().GetVisitedIslands().SetNextIslandsGeneration(Backend::GetServerTime() + 2 * lifetime);
    driver->Away(static_cast<double>(lifetime));
    driver->Wait(1.5);
    EXPECT_TRUE(offers.IsEmpty());
}

} // namespace tide
