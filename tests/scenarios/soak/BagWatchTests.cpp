// The watchdog's trials around the death bag: on the middle save's raft, where a hero who drowns off its west
// side leaves his bag between stations, and on an island, where the bag waits for him to land again.

#include "drive/driver/monkey/RuleWatch.h"
#include "drive/driver/monkey/Trials.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "game/core/events/UiEvents.h"
#include "game/data/models/WindowType.h"
#include "game/data/models/hero/HeroEnums.h"
#include "game/player/statuses/StatusController.h"
#include "game/progression/cutscenes/CutsceneManager.h"
#include "game/world/containers/DeathBagBeh.h"
#include "platform/backend/BackendLocalization.h"
#include "platform/storage/Files.h"
#include "scenarios/world/IslandScenario.h"

#include <gmock/gmock.h>

namespace tide {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BagWatch : public IslandScenario {
protected:
    void SetUp() override {
        WriteSave(ReadFile(GetProjectAssets() / "../tests/saves/middle/Profile.save"));
        IslandScenario::SetUp();
        rules.emplace(*driver);
        Give("4", 7);
        Hero().SetPosition({-3.2f, 0.4f, 0});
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

    std::optional<RuleWatch> rules;
    RandomGenerator random{1};
    Ref<DeathBagBeh> bag;
};

TEST_F(BagWatch, TheHandButtonTakesTheBagWithTheHeroTurnedToAStationBesideIt) {
    Trials(*driver, *rules, random).FetchBag(true);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
    EXPECT_FALSE(bag);
}

/// A cutscene, such as the harpoon's delivery, may begin as he rises: its curtains hold every tap, the hand
/// button's too, until it is over, and the bag is taken once they have gone.
TEST_F(BagWatch, TheHandButtonTakesTheBagOnceACutsceneBegunBesideItIsOver) {
    constexpr float CUTSCENE_SECONDS = 4;
    CutsceneManager* cinema = Scenes::FindComponent<CutsceneManager>();
    cinema->ShowCinemaView()
        .AppendInterval(CUTSCENE_SECONDS)
        .AppendCallback({cinema, &CutsceneManager::HideCinemaView});
    Trials(*driver, *rules, random).FetchBag(false);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
    EXPECT_FALSE(bag);
}

TEST_F(BagWatch, ATapFromPastAStationBesideTheBagTakesIt) {
    Trials(*driver, *rules, random).TapThingFromBeyond(bag->GetNode());
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
    EXPECT_FALSE(bag);
}

/// A new game's hero who carries some planks ashore on Shell Beach, where a death leaves them in his bag.
class BagAshore : public IslandScenario {
protected:
    void SetUp() override {
        IslandScenario::SetUp();
        rules.emplace(*driver);
        Land();
        Give("4", 7);
    }
    void TearDown() override { rules.reset(); }

    std::optional<RuleWatch> rules;
    RandomGenerator random{1};
};

/// He rises on the raft, lands on the island again and takes the bag back with the hand button.
TEST_F(BagAshore, ADeathAshoreIsFollowedByTheBagTakenBackThere) {
    Trials(*driver, *rules, random).DieAndComeBack();
    EXPECT_EQ(driver->GetScene(), SHELL_BEACH);
    EXPECT_EQ(Carried("4"), 7);
    EXPECT_FALSE(DeathBagBeh::FindCurrent());
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// A bag ashore that the hand button cannot take, lying beside him, is found as on the raft.
TEST_F(BagAshore, ABagAshoreThatTheHandButtonLeavesIsFound) {
    InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Health, 0);
    driver->TapText(BackendLocalization::Get("DEATH_RESURRECT"));
    AwaitHeroIn("Raft");
    Trials trials(*driver, *rules, random);
    ASSERT_TRUE(trials.ReturnToTheBag());
    for (Collider* collider : DeathBagBeh::FindCurrent()->GetNode().GetComponentsInChildren<Collider>()) {
        collider->SetEnabled(false);
    }
    trials.FetchBag(false);
    EXPECT_THAT(
        rules->GetFaults(),
        ElementsAre(HasSubstr("the hand button leaves the death bag that lies within the hero's reach")));
}

} // namespace

} // namespace tide
