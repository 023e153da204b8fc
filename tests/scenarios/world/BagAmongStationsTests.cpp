#include "drive/driver/Survey.h"
#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
#include "game/core/events/UiEvents.h"
#include "game/data/models/WindowType.h"
#include "game/data/models/hero/HeroEnums.h"
#include "game/player/statuses/StatusController.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/ui/overlays/TargetObjectHealthBar.h"
#include "game/world/containers/DeathBagBeh.h"
#include "platform/backend/BackendLocalization.h"
#include "platform/storage/Files.h"
#include "scenarios/world/IslandScenario.h"

#include <functional>

namespace tide {

namespace {

constexpr const char* PLANK = "4";

/// The middle save's raft. A hero who drowns off its west side leaves his bag on the edge, between a rain
/// catcher to the south, a research table to the north, a grill to the south-east and another rain catcher to
/// the north-east: mostly under their leaves and boxes.
class BagAmongStations : public IslandScenario {
protected:
    static constexpr Vec3 WHERE_IT_LIES{-2, 0, 0};

    void SetUp() override {
        WriteSave(ReadFile(GetProjectAssets() / "../tests/saves/middle/Profile.save"));
        IslandScenario::SetUp();
        Give(PLANK, 7);
        planks = Carried(PLANK);
        DrownAndRise();
        ASSERT_LT(Carried(PLANK), planks);
    }

    /// Off the raft's west side, so that the bag lies where it lies; `before` is done as he goes there.
    void DrownAndRise(const std::function<void()>& before = {}) {
        if (before) {
            before();
        }
        const Vec3 there = WHERE_IT_LIES + Vec3(-1.2f, 0.4f, 0);
        Hero().SetPosition(there);
        driver->Wait(0.2);
        Hero().SetPosition(there);
        InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Health, 0);
        driver->TapText(BackendLocalization::Get("DEATH_RESURRECT"));
        AwaitHeroIn("Raft");
        GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
        driver->Wait(0.5);
        bag = Scenes::FindComponent<DeathBagBeh>();
        ASSERT_TRUE(bag);
        ASSERT_LT(Length(bag->GetNode().GetPosition() - WHERE_IT_LIES), 0.01f);
    }

    /// Against the station, facing it, with the bag at his back or his side.
    void StandAgainst(const SceneNode& station) {
        const Vec3 toward = Normalized(Flattened(station.GetPosition() - WHERE_IT_LIES));
        Hero().SetPosition(WHERE_IT_LIES + toward * 0.9f + Vec3(0, 0.4f, 0));
        Hero().LookAlong(toward + Vec3(0, 0, 0.001f));
        driver->Wait(0.5);
    }

    static const SceneNode& Station(const std::string& name, Vec3 near) {
        for (const GameConstructionBeh* station : Scenes::FindComponents<GameConstructionBeh>()) {
            if (station->GetNode().GetName() == name &&
                Length(station->GetNode().GetPosition() - near) < 0.5f) {
                return station->GetNode();
            }
        }
        throw std::runtime_error("No " + name);
    }

    static std::string NameInTheTargetBar() {
        const auto* targetBar = Scenes::FindComponent<TargetObjectHealthBar>();
        return targetBar ? targetBar->objectNameText->GetText() : "";
    }

    [[nodiscard]] bool IsTaken() {
        return driver->WaitUntil([this] { return !bag; }, 10) && Carried(PLANK) == planks;
    }

    Ref<DeathBagBeh> bag;
    int planks = 0;
};

struct Side {
    const char* name;
    Vec3 start;
    Vec3 facing{-1, 0, 0.001f};
};

class TappingTheBag : public BagAmongStations, public testing::WithParamInterface<Side> {};

/// A tap on the sack's mouth, which no station hides from the camera, walks the hero as near as the stations
/// let him, where it lies within his reach.
TEST_P(TappingTheBag, TakesItWhereTheStationsStopTheHero) {
    Hero().SetPosition(GetParam().start + Vec3(0, 0.4f, 0));
    Hero().LookAlong(GetParam().facing + Vec3(0, 0, 0.001f));
    driver->Wait(1.5);
    GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
    driver->Wait(0.5);
    driver->Tap(FlipY(Vec2(Camera::GetMain()->WorldToScreenPoint(WHERE_IT_LIES + Vec3(0, 0.9f, 0)))));
    EXPECT_TRUE(IsTaken()) << "the hero stopped " << Length(Flattened(Hero().GetPosition() - WHERE_IT_LIES))
                           << " off";
}

INSTANTIATE_TEST_SUITE_P(FromEachSide, TappingTheBag,
                         testing::Values(Side{"FromTheOpenDeck", {4, 0, 0}},
                                         Side{"FromBeyondTheNorthEastCatcher", {2, 0, 4}},
                                         Side{"FromBeyondTheSouthCatcher", {-2, 0, -4}},
                                         Side{"FromTheSea", {-4, 0, 0}},
                                         Side{"AtTheSouthCatcher", {-2, 0, -0.9f}, {0, 0, -1}},
                                         Side{"AtTheNorthEastCatcher", {-1.36f, 0, 0.64f}, {1, 0, 1}},
                                         Side{"AtTheTable", {-2, 0, 0.9f}, {0, 0, 1}},
                                         Side{"AtTheGrill", {-1.36f, 0, -0.64f}, {1, 0, -1}}),
                         [](const auto& info) { return std::string(info.param.name); });

/// Water in the catcher south of it shows as a bottle over the catcher, which a tap on the bottle collects:
/// the bottle keeps to the catcher's funnel, clear of the sack behind it.
TEST_F(BagAmongStations, ATapOnTheFootOfTheSackIsNotTheCatchersOwn) {
    driver->Tap(FlipY(Vec2(Camera::GetMain()->WorldToScreenPoint(WHERE_IT_LIES))));
    EXPECT_TRUE(IsTaken());
}

struct Neighbour {
    const char* name;
    const char* station;
    Vec3 at;
};

class TheHandButton : public BagAmongStations, public testing::WithParamInterface<Neighbour> {};

/// He stands against the station, facing it, with the bag at his back or his side: the station's box lies
/// nearer, but the bag is what the button offers.
TEST_P(TheHandButton, OffersTheBagOverTheStationThatHeFaces) {
    StandAgainst(Station(GetParam().station, GetParam().at));
    EXPECT_EQ(NameInTheTargetBar(), BackendLocalization::Get("DEATH_BAG"));

    driver->TapNode("InteractionButtonBeh");
    EXPECT_TRUE(IsTaken());
}

INSTANTIATE_TEST_SUITE_P(BesideEachStation, TheHandButton,
                         testing::Values(Neighbour{"SouthCatcher", "RaftRainCatcher", {-2, 0, -2}},
                                         Neighbour{"NorthEastCatcher", "RaftRainCatcher", {0, 0, 2}},
                                         Neighbour{"ResearchTable", "RaftResearchTable", {-2, 0, 2}},
                                         Neighbour{"Grill", "RaftGrill1", {0, 0, -2}}),
                         [](const auto& info) { return std::string(info.param.name); });

/// The station that the player tapped as the hero fell is no errand of the risen hero: against it, he has the
/// bag in hand, not the station.
TEST_F(BagAmongStations, ForgetsAStationTappedAsTheHeroFell) {
    const SceneNode& grill = Station("RaftGrill1", {0, 0, -2});
    DrownAndRise([this, &grill] {
        driver->Tap(
            FlipY(Vec2(Camera::GetMain()->WorldToScreenPoint(grill.GetPosition() + Vec3(0, 0.6f, 0)))));
    });
    StandAgainst(grill);
    EXPECT_EQ(NameInTheTargetBar(), BackendLocalization::Get("DEATH_BAG"));

    driver->TapNode("InteractionButtonBeh");
    EXPECT_TRUE(IsTaken());
}

} // namespace

} // namespace tide
