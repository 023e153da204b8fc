#include "scenarios/sea/SeaScenario.h"

namespace tide {

namespace {

using ActionButtons = SeaScenario;

TEST_F(ActionButtons, APocketButtonDrinksOnceUntilItHasCooledDown) {
    constexpr const char* RAINWATER = "446";
    InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Water, 5);
    driver->TapNode("PocketPlace/Pocket");
    driver->TapNode("PocketPlace/Pocket");
    EXPECT_EQ(Count(RAINWATER), 1);

    driver->Wait(1.1);
    driver->TapNode("PocketPlace/Pocket");
    EXPECT_EQ(Count(RAINWATER), 0);
    EXPECT_EQ(FindNodesAt("PocketPlace/Pocket").size(), 1u);
}

} // namespace

} // namespace tide
