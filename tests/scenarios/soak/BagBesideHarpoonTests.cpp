// The death bag of a hero who died on top of, or beside, the raft's harpoon: it lies on the deck in a free
// cell, not in the harpoon's cell nor on its top, and both the hand button and a tap take it.

#include "drive/driver/monkey/RuleWatch.h"
#include "drive/driver/monkey/Trials.h"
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

using testing::IsEmpty;

/// Where the hero stands when he dies, from the harpoon's foot.
struct DeathPlace {
    const char* name;
    Vec3 fromHarpoon;
};

class BagBesideHarpoon : public IslandScenario, public testing::WithParamInterface<DeathPlace> {
protected:
    void SetUp() override {
        WriteSave(ReadFile(GetProjectAssets() / "../tests/saves/middle/Profile.save"));
        IslandScenario::SetUp();
        rules.emplace(*driver);
        harpoon = Scenes::FindNode("Raft/RaftHarpoon");
        ASSERT_TRUE(harpoon);
        Give("4", 7);
        Hero().SetPosition(harpoon->GetPosition() + GetParam().fromHarpoon);
        driver->Wait(0.2);
        InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Health, 0);
        driver->TapText(BackendLocalization::Get("DEATH_RESURRECT"));
        AwaitHeroIn("Raft");
        GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
        driver->Wait(0.5);
        bag = DeathBagBeh::FindCurrent();
        ASSERT_TRUE(bag);
    }
    void TearDown() override { rules.reset(); }

    void ExpectOnTheDeckOutsideTheHarpoon() const {
        const Vec3 lies = bag->GetNode().GetPosition();
        const Vec3 stands = harpoon->GetPosition();
        EXPECT_LT(lies.y, 0.5f) << "the bag lies above the deck";
        EXPECT_FALSE(std::abs(lies.x - stands.x) < 1 && std::abs(lies.z - stands.z) < 1)
            << "the bag lies in the harpoon's cell";
    }

    std::optional<RuleWatch> rules;
    RandomGenerator random{1};
    const SceneNode* harpoon = nullptr;
    Ref<DeathBagBeh> bag;
};

TEST_P(BagBesideHarpoon, TheHandButtonTakesTheBagLyingOnTheDeck) {
    ExpectOnTheDeckOutsideTheHarpoon();
    Trials(*driver, *rules, random).FetchBag(false);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
    EXPECT_FALSE(bag);
}

TEST_P(BagBesideHarpoon, ATapTakesTheBagLyingOnTheDeck) {
    ExpectOnTheDeckOutsideTheHarpoon();
    Trials(*driver, *rules, random).TapThing(bag->GetNode());
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
    EXPECT_FALSE(bag);
}

// A bag in the sea under the deck's edge, with the hero risen on top of the harpoon beside it: from up there
// the bag lies below his reach, and the hand button is not to blame.
TEST_P(BagBesideHarpoon, ABagFarBelowTheHeroIsNotInHisReach) {
    bag->GetNode().SetPosition(harpoon->GetPosition() + Vec3(-0.95f, -0.64f, 0.23f));
    Hero().SetPosition(harpoon->GetPosition() + Vec3(0, 1.4f, 0));
    driver->Wait(0.5);
    Trials(*driver, *rules, random).FetchBag(true);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Places, BagBesideHarpoon,
                         testing::Values(DeathPlace{"OnItsTop", {0, 1.3f, 0}},
                                         DeathPlace{"BesideIt", {-1.1f, 0.2f, 0}},
                                         DeathPlace{"BehindIt", {0, 0.2f, 1.1f}}),
                         [](const testing::TestParamInfo<DeathPlace>& info) { return info.param.name; });

} // namespace

} // namespace tide
