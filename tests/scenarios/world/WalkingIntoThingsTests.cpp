#include "drive/driver/monkey/RuleWatch.h"
#include "engine/render/Camera.h"
#include "game/core/events/UiEvents.h"
#include "game/data/models/WindowType.h"
#include "game/data/models/hero/HeroEnums.h"
#include "game/player/statuses/StatusController.h"
#include "game/world/containers/DeathBagBeh.h"
#include "platform/backend/BackendLocalization.h"
#include "platform/storage/Files.h"
#include "scenarios/world/IslandScenario.h"

#include <gmock/gmock.h>

namespace tide {

namespace {

constexpr const char* PLANK = "4";

/// The late save's raft, where a row of three sea chests stands along its east side at x 8, z -2 to -6, a
/// cell short of the rail. Their boxes leave a gap of less than a cell between them; the hero's collider once
/// fitted through it where his drawn body did not, so that a walk ended with him standing in the chests.
class WalkingIntoThings : public IslandScenario {
protected:
    void SetUp() override {
        WriteSave(ReadFile(GetProjectAssets() / "../tests/saves/late/Profile.save"));
        IslandScenario::SetUp();
        rules.emplace(*driver);
        Give(PLANK, 7);
        Hero().SetPosition({12, 0.4f, -4});
        driver->Wait(0.2);
        InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Health, 0);
        driver->TapText(BackendLocalization::Get("DEATH_RESURRECT"));
        AwaitHeroIn("Raft");
        GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
        driver->Wait(0.5);
        bag = Scenes::FindComponent<DeathBagBeh>();
        ASSERT_TRUE(bag);
    }
    void TearDown() override { rules.reset(); }

    void TapAt(Vec3 point) { driver->Tap(FlipY(Vec2(Camera::GetMain()->WorldToScreenPoint(point)))); }

    std::optional<RuleWatch> rules;
    Ref<DeathBagBeh> bag;
};

struct Walk {
    const char* name;
    Vec3 bag;
    Vec3 start;
};

class TappingTheBagByTheChests : public WalkingIntoThings, public testing::WithParamInterface<Walk> {};

/// Wherever the walk ends, the whole of him stands clear of the chests, and he takes the bag.
TEST_P(TappingTheBagByTheChests, LeavesTheHeroStandingClearOfThem) {
    bag->GetNode().SetPosition(GetParam().bag);
    Hero().SetPosition(GetParam().start + Vec3(0, 0.4f, 0));
    driver->Wait(1);
    TapAt(GetParam().bag + Vec3(0, 0.5f, 0));
    EXPECT_TRUE(driver->WaitUntil([this] { return !bag; }, 10));
    driver->Wait(1);
    EXPECT_THAT(rules->GetFaults(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(FromEachSide, TappingTheBagByTheChests,
                         testing::Values(Walk{"BehindTheMiddleFromBeforeIt", {10, 0, -4}, {6, 0, -4}},
                                         Walk{"BehindTheMiddleFromBeforeTheNorth", {10, 0, -4}, {6, 0, -2}},
                                         Walk{"BehindTheMiddleFromBeforeTheSouth", {10, 0, -4}, {6, 0, -6}},
                                         Walk{"BehindTheNorthFromBeforeTheGap", {10, 0, -2}, {6, 0, -3}},
                                         Walk{"BehindTheSouthFromBeforeIt", {10, 0, -6}, {6, 0, -6}},
                                         Walk{"InTheSouthGapFromBeforeIt", {9.2f, 0, -5}, {6, 0, -5}},
                                         Walk{"InTheNorthGapFromBehind", {6.8f, 0, -3}, {9.4f, 0, -3}},
                                         Walk{"BeforeTheMiddleFromBehind", {6.6f, 0, -4}, {9.4f, 0, -4}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

} // namespace tide
