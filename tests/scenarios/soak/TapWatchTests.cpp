// The watchdog's trials of a tap on a station from past its neighbour or from afar: on the late save's raft,
// whose chests stand in a row along its east side, on the early save's, whose harpoon ends a row of floors,
// and on rafts with an engine moored behind two stations.

#include "drive/driver/monkey/RuleWatch.h"
#include "drive/driver/monkey/Trials.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Camera.h"
#include "game/core/InjectHelper.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/WindowType.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/player/statuses/StatusController.h"
#include "game/raft/GameConstruction.h"
#include "game/raft/GameRaft.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/sea/enemies/EnemyLogic.h"
#include "game/world/NavMeshHelper.h"
#include "game/world/containers/ChestSceneObject.h"
#include "game/world/containers/DeathBagBeh.h"
#include "platform/backend/BackendLocalization.h"
#include "platform/storage/Files.h"
#include "scenarios/world/IslandScenario.h"

#include <gmock/gmock.h>

namespace tide {

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class TapWatch : public IslandScenario {
protected:
    void SetUp() override { Begin("late"); }

    void Begin(const std::string& save) {
        WriteSave(ReadFile(GetProjectAssets() / "../tests/saves" / save / "Profile.save"));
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

/// The middle save's raft, whose workbench stands by the east edge of the deck.
class TapWatchOnTheMiddleRaft : public TapWatch {
protected:
    void SetUp() override { Begin("middle"); }
};

/// A last stride that leaves the hero a little past the deck's edge, beside the workbench, puts him in the
/// sea by the game's count, though the water flag, a tick old, says not yet: the tap's walk back over the
/// deck to the workbench is no swim from the deck.
TEST_F(TapWatchOnTheMiddleRaft, ATapFromJustPastTheDecksEdgeIsNoSwimFromTheDeck) {
    const std::vector<SceneNode*> workbenches = FindNodesAt("Raft/RaftWorkbench1");
    ASSERT_EQ(workbenches.size(), 1U);
    driver->Wait(1);
    ASSERT_FALSE(Monitor().IsPlayerInWater());
    Hero().SetPosition(Vec3(5.052f, 0, -1.552f));
    Trials(*driver, *rules, random).TapThingFromWhereHeStands(*workbenches.front());
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
    EXPECT_EQ(std::ranges::count(ListOpenWindows(), "Workbench"), 1);
}

/// The early save's raft, whose harpoon stands on the last of a row of three floors running north from the
/// damaged one, with a floor west of that one: tapped from the floors away from it, the harpoon is walked to
/// over the deck, never through the sea. The lane beside it is narrower than the hero, who was pressed off
/// the floors there, and the way from the west floor cut across the rim at the deck's corner.
class TapWatchOnTheEarlyRaft : public TapWatch {
protected:
    void SetUp() override { Begin("early"); }
};

TEST_F(TapWatchOnTheEarlyRaft, AHarpoonAtTheEndOfTheRowIsTappedFromAfarWithoutASwim) {
    const std::vector<SceneNode*> harpoons = FindNodesAt("Raft/RaftHarpoon");
    ASSERT_EQ(harpoons.size(), 1U);
    int taps = 0;
    const Callback<const Value&> counter{this, [&taps](const Value&) { ++taps; }};
    GlobalEvents::General().SceneNodeWasPicked.Add(counter);
    for (int tries = 0; tries < 8; ++tries) {
        GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
        Trials(*driver, *rules, random).TapThingFromAfar(*harpoons.front());
    }
    GlobalEvents::General().SceneNodeWasPicked.Remove(counter);
    ASSERT_GT(taps, 0) << "never in sight from the far floors";
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// The sack of a fall lies on the floor before the harpoon: the harpoon is still walked to over the deck from
/// each floor away from it, past the sack, which he walks over and stands at no more than at any spot of the
/// deck. He was led along the rim beside the harpoon instead, into the sea.
TEST_F(TapWatchOnTheEarlyRaft, AHarpoonBehindTheDeathSackIsTappedFromAfarWithoutASwim) {
    InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Health, 0);
    driver->Wait(4);
    driver->TapText(BackendLocalization::Get("DEATH_RESURRECT"));
    driver->Wait(3);
    const DeathBagBeh* bag = DeathBagBeh::FindCurrent();
    ASSERT_NE(bag, nullptr);
    auto& sack = const_cast<SceneNode&>(bag->GetNode());
    sack.SetPosition(Vec3(2, sack.GetPosition().y, 4));
    const std::vector<SceneNode*> harpoons = FindNodesAt("Raft/RaftHarpoon");
    ASSERT_EQ(harpoons.size(), 1U);
    for (int tries = 0; tries < 8; ++tries) {
        GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
        Trials(*driver, *rules, random).TapThingFromAfar(*harpoons.front());
    }
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// A shark's remains float off the raft's corner, where the floor that the sharks took away leaves open
/// water, a little more than an arm's length from the swimming hero: a tap leads him where he reaches them.
/// Taken by the box round their round search area, whose corners stand far past it, the deck seemed to reach
/// them, and he was led aboard out of their reach.
TEST_F(TapWatchOnTheEarlyRaft, ASharksRemainsBesideASwimmerAreReachedAtATap) {
    GameRaft& raft = *InjectHelper::GetGameRaft();
    // Taken by the sea, as the sharks take a floor, and so told of.
    raft.GetBasementAtPosition({1, 0})->TakeDamage(1000);
    ASSERT_FALSE(raft.GetBasementAtPosition({1, 0}));
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponent<EnemyLogic>() != nullptr; }, 60));
    EnemyLogic& shark = *Ref(Scenes::FindComponent<EnemyLogic>());
    shark.TakeDamage(shark.GetCurrentHP());
    driver->Wait(2);
    auto* remains = shark.controllerNode->GetComponentInChildren<ChestSceneObject>(Search::IncludeInactive);
    ASSERT_NE(remains, nullptr);
    SceneNode* body = &remains->GetNode();
    while (body->GetParent() && body->GetParent()->GetName() != "Dynamic") {
        body = body->GetParent();
    }
    body->SetPosition(body->GetPosition() + Vec3(2.43f, 0, -1.21f) -
                      Flattened(remains->GetNode().GetPosition()));
    Hero().SetPosition(Vec3(2.58f, -0.65f, 0.08f));
    driver->Wait(1);
    ASSERT_TRUE(Monitor().IsPlayerInWater());
    Trials(*driver, *rules, random).TapThingFromWhereHeStands(remains->GetNode());
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// What stands on the north row of a raft of four floors by two: the floors laid there, each with its station
/// if it has one, and where the engine is moored off the row.
struct NorthRow {
    const char* name;
    std::vector<std::pair<Vector2i, int>> floors; ///< With the model of the station on each, or 0.
    Vector2i engine;
};

void PrintTo(const NorthRow& row, std::ostream* out) {
    *out << row.name;
}

constexpr int FLOOR = 184;
constexpr int HARPOON = 3572;
constexpr int RAIN_CATCHER = 1210;
constexpr int ENGINE = 293;

/// A new game with an engine moored off the north edge behind the stations there: behind a harpoon and a rain
/// catcher with a floor on either side, from which the deck reaches it; or behind a harpoon on a floor that
/// juts out alone, which fills that floor, so that the deck reaches the engine only on the planks' rim beside
/// the harpoon, as where the whole game's castaway moored it.
class TapWatchOnAMooredEngine : public IslandScenario, public testing::WithParamInterface<NorthRow> {
protected:
    void SetUp() override {
        IslandScenario::SetUp();
        for (int cell = 0; cell < 8; ++cell) {
            if (const Vector2i place{cell % 4, cell / 4}; !Raft().GetBasementAtPosition(place)) {
                Place(FLOOR, place);
            }
        }
        for (const auto& [cell, station] : GetParam().floors) {
            Place(FLOOR, cell);
            if (station != 0) {
                Place(station, cell);
            }
        }
        engine = Place(ENGINE, GetParam().engine);
        rules.emplace(*driver);
        GlobalEvents::Hero().PlayerFellInWater.Add(splashCounter);
    }
    void TearDown() override {
        GlobalEvents::Hero().PlayerFellInWater.Remove(splashCounter);
        rules.reset();
    }

    static GameRaft& Raft() { return *InjectHelper::GetGameRaft(); }

    std::shared_ptr<GameConstruction> Place(int model, Vector2i cell) {
        const auto construction = GameConstruction::Instantiate(
            *DataEditor::GetModelByBexelId<models::ConstructionModel>(std::to_string(model)), cell);
        Raft().PlaceConstruction(construction, /*force=*/true);
        driver->RunFrames(3);
        return construction;
    }

    [[nodiscard]] SceneNode& Engine() const {
        const auto built = Scenes::FindComponents<GameConstructionBeh>();
        return (*std::ranges::find(built, engine, &GameConstructionBeh::GetGameConstruction))->GetNode();
    }

    std::shared_ptr<GameConstruction> engine;
    std::optional<RuleWatch> rules;
    RandomGenerator random{1};
    /// Each time the hero goes into the water, though but for a frame on the planks' rim.
    int splashes = 0;
    Callback<> splashCounter{this, [this] { ++splashes; }};
};

/// From past the harpoon, the tap walks the hero over the deck to the engine, where he comes to rest on the
/// deck, and never steps into the water on the way; a swim for it is a fault.
TEST_P(TapWatchOnAMooredEngine, ATapFromPastItsNeighbourKeepsTheHeroOnTheDeck) {
    Trials(*driver, *rules, random).TapThingFromBeyond(Engine());
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
    EXPECT_EQ(std::ranges::count(ListOpenWindows(), "SteamEngine"), 1);
    driver->Wait(1);
    EXPECT_FALSE(Monitor().IsPlayerInWater());
    EXPECT_EQ(splashes, 0) << "the walk took the hero off the floors and into the water";
}

/// From the far corner of the deck, as the hand button uses it from beside the two stations, so does a tap:
/// the hero walks there over the floors, never off them into the sea, nor across the rim where the deck
/// turns, and the engine's window opens.
TEST_P(TapWatchOnAMooredEngine, ATapFromAcrossTheDeckUsesIt) {
    // Its side toward the deck, in sight below the bar along the screen's top.
    constexpr Vec3 SEEN_AT{0, 0.5f, -0.8f};
    const NavMeshFilter planks = NavMeshHelper::GetNavigationFilter(EnemyNavigationType::Humanoid);
    SceneNode& hero = Hero();
    hero.SetPosition(ConstructionModelExtension::BoardToWorld({3, 1}) + Vec3(0, 0.4f, 0));
    driver->Wait(1);
    driver->Tap(FlipY(Vec2(Camera::GetMain()->WorldToScreenPoint(Engine().GetPosition() + SEEN_AT))));
    bool isOffThePlanks = false;
    const bool isOpen = driver->WaitUntil(
        [&] {
            isOffThePlanks |= !NavMesh::SamplePosition(hero.GetPosition(), 0.6f, planks).has_value();
            return std::ranges::count(ListOpenWindows(), "SteamEngine") == 1;
        },
        15);
    EXPECT_TRUE(isOpen) << "the tap left the engine unused";
    EXPECT_FALSE(isOffThePlanks) << "the hero went into the sea for the engine";
    EXPECT_EQ(splashes, 0) << "the walk took the hero across the rim and into the water";
}

/// A tap from the far floors that sends the hero into the sea beside the engine, as a walk once did, is found
/// on either row: beside the harpoon that fills the floor jutting out alone, the walking mesh lies wholly on
/// the rim, and the deck reaches the engine only from where he is drawn back aboard from there.
TEST_P(TapWatchOnAMooredEngine, ASwimForItFromTheFarFloorsIsFound) {
    const Vec3 inTheSea = Engine().GetPosition() + Vec3(-2, -0.5f, 0.5f);
    int taps = 0;
    const Callback<const Value&> slip{this, [&](const Value&) {
                                          ++taps;
                                          Hero().SetPosition(inTheSea);
                                      }};
    GlobalEvents::General().SceneNodeWasPicked.Add(slip);
    for (int tries = 0; tries < 5 && taps == 0; ++tries) {
        Trials(*driver, *rules, random).TapThingFromAfar(Engine());
        GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
    }
    GlobalEvents::General().SceneNodeWasPicked.Remove(slip);
    ASSERT_GT(taps, 0) << "never in sight from the far floors";
    EXPECT_THAT(rules->GetFaults(),
                Contains(HasSubstr("a tap on a station that the deck reaches takes the hero into the sea")));
}

INSTANTIATE_TEST_SUITE_P(
    OffTheNorthRow, TapWatchOnAMooredEngine,
    testing::Values(NorthRow{"BesideFloors",
                             {{{0, 2}, 0}, {{1, 2}, HARPOON}, {{2, 2}, RAIN_CATCHER}, {{3, 2}, 0}},
                             {1, 3}},
                    NorthRow{"PastTheRim", {{{1, 2}, HARPOON}}, {0, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

} // namespace tide
