// The watchdog's trial of a tap on a station from past its neighbour, on the late save's raft, whose chests
// stand in a row along its east side.

#include "drive/driver/monkey/RuleWatch.h"
#include "drive/driver/monkey/Trials.h"
#include "game/core/events/UiEvents.h"
#include "game/data/models/WindowType.h"
#include "platform/storage/Files.h"
#include "scenarios/world/IslandScenario.h"

#include <gmock/gmock.h>

namespace tide {

namespace {

using testing::IsEmpty;

class TapWatch : public IslandScenario {
protected:
    void SetUp() override {
        WriteSave(ReadFile(GetProjectAssets() / "../tests/saves/late/Profile.save"));
        IslandScenario::SetUp();
        rules.emplace(*driver);
        GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
        driver->Wait(0.5);
    }
    void TearDown() override { rules.reset(); }

    std::optional<RuleWatch> rules;
    RandomGenerator random{1};
};

TEST_F(TapWatch, ATapOnAChestFromPastTheNextOfItsRowEndsAtIt) {
    const std::vector<SceneNode*> chests = FindNodesAt("Raft/RaftChest3");
    const auto middle = std::ranges::find_if(
        chests, [](const SceneNode* chest) { return Distance(chest->GetPosition(), Vec3(8, 0, -4)) < 0.5f; });
    ASSERT_NE(middle, chests.end());
    Trials(*driver, *rules, random).TapThingFromBeyond(**middle);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
    EXPECT_EQ(std::ranges::count(ListOpenWindows(), "Storage"), 1);
}

} // namespace

} // namespace tide
