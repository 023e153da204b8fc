#include "game/core/events/GeneralEvents.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/core/toolkit/FloatVariable.h"
#include "game/data/models/WindowType.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/world/LocationConfig.h"
#include "game/player/detection/ItemData.h"
#include "game/raft/GameConstruction.h"
#include "game/raft/GameRaft.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/sea/hook/HookBeh.h"
#include "game/sea/hook/HookManager.h"
#include "scenarios/sea/SeaScenario.h"

namespace tide {

namespace {

constexpr const char* RAIN_CATCHER = "1210";
constexpr const char* FLOOR = "184";

class Hooking : public SeaScenario {
protected:
    /// Taps a plank that drifts by on the right, and waits for the hook to be in the air.
    void ThrowAtPlank() {
        TapOn(Drop(PLANK, 5.5f, 3));
        ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponent<HookBeh>() != nullptr; }, 5));
    }
};

TEST_F(Hooking, HeWalksToTheEdgeLeadsTheLootAndPullsInAllThatTheHookTouches) {
    Hero().SetPosition({-0.3f, 0, 0});
    const int energy = Count(ENERGY);
    Drop(PLANK, 7.2f, 4.6f);
    Drop(PLANK, -6, 4);
    TapOn(Drop(PLANK, 7, 4));

    ASSERT_TRUE(Reaches("Hooking"));
    EXPECT_GT(Hero().GetPosition().x, 1);
    ASSERT_TRUE(driver->WaitUntil([&] { return Count(ENERGY) == energy - 1; }, 2));
    ASSERT_TRUE(Reaches("Walk"));
    EXPECT_EQ(Count(PLANK), 2);
    EXPECT_EQ(Afloat().size(), 1u);
    EXPECT_TRUE(HasControl());
}

/// A station on the floor nearest the loot leaves him no room to stand there; he once went round it through
/// the sea, where he may not throw, and climbed back aboard to try again for ever.
TEST_F(Hooking, AStationOnTheFloorNearestTheLootSendsHimToAFreeOneAndNotIntoTheSea) {
    const auto* catcher = DataEditor::GetModelByBexelId<models::ConstructionModel>(RAIN_CATCHER);
    InjectHelper::GetGameRaft()->TryToPlaceConstruction(GameConstruction::Instantiate(*catcher, {1, 1}),
                                                        true);
    Hero().SetPosition({-0.3f, 0, 0});
    TapOn(Drop(PLANK, 7, 4));

    bool hasSwum = false;
    EXPECT_TRUE(driver->WaitUntil(
        [&] {
            hasSwum = hasSwum || Monitor().IsPlayerInWater();
            return StateName() == "Hooking";
        },
        12));
    EXPECT_FALSE(hasSwum);
}

/// Walking along the line between an inner floor and an edge floor, a hero shoved to and fro across it by a
/// finger's breadth keeps the floor he came from, so that the hook button neither lights nor pales by turns;
/// a step clearly over the line takes him onto the other.
TEST_F(Hooking, AShoveAcrossTheLineBetweenAnInnerAndAnEdgeFloorKeepsTheFloorHeCameFrom) {
    GameRaft& raft = *InjectHelper::GetGameRaft();
    const auto* floor = DataEditor::GetModelByBexelId<models::ConstructionModel>(FLOOR);
    for (int cell = 0; cell < 9; ++cell) {
        if (const Vector2i place{cell % 3, cell / 3}; !raft.GetBasementAtPosition(place)) {
            raft.TryToPlaceConstruction(GameConstruction::Instantiate(*floor, place), true);
        }
    }
    const Vec3 line = (ConstructionModelExtension::BoardToWorld({1, 1}) +
                       ConstructionModelExtension::BoardToWorld({2, 1})) /
                      2.0f;
    constexpr float SHOVE = 0.005f;
    struct Start {
        float side;
        bool isOnEdge;
    };
    for (const Start start : {Start{-0.5f, false}, Start{0.5f, true}}) {
        Hero().SetPosition(line + axis::RIGHT * start.side);
        driver->RunFrames(2);
        ASSERT_EQ(Monitor().IsPlayerOnRaftEdgeCell(), start.isOnEdge);
        int flips = 0;
        for (int shove = 0; shove < 20; ++shove) {
            Hero().SetPosition(line + axis::RIGHT * (shove % 2 == 0 ? -SHOVE : SHOVE));
            driver->RunFrames(3);
            flips += Monitor().IsPlayerOnRaftEdgeCell() == start.isOnEdge ? 0 : 1;
        }
        EXPECT_EQ(flips, 0) << "frames off the floor he came from, starting on the edge: " << start.isOnEdge;
        Hero().SetPosition(line - axis::RIGHT * start.side / 5.0f);
        driver->RunFrames(2);
        EXPECT_NE(Monitor().IsPlayerOnRaftEdgeCell(), start.isOnEdge);
    }
}

TEST_F(Hooking, AHundredThrowsAllCatchAndLeaveNothingBehind) {
    Hero().SetPosition({2.4f, 0, 1});
    std::size_t objects = 0;
    for (int number = 1; number <= 100; ++number) {
        Give(ENERGY, 1);
        InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Health, 100);
        TapOn(Drop(PLANK, 4.5f, 2.5f));
        ASSERT_TRUE(Reaches("Hooking")) << number;
        ASSERT_TRUE(Reaches("Walk")) << number;
        ASSERT_EQ(Count(PLANK), 1) << number;
        Inventory().TakeItems(Item(PLANK), 1);
        objects = number == 20 ? driver->TakeStats().objects : objects;
    }
    EXPECT_LT(driver->TakeStats().objects, objects + 80) << "Something is kept of every throw";
    EXPECT_TRUE(HasControl());
}

TEST_F(Hooking, WithoutEnergyNothingIsThrown) {
    WindowType opened{};
    GlobalEvents::Ui().OpenWindow.Clear();
    GlobalEvents::Ui().OpenWindow.Add({this, [&](WindowType type, const Value&) { opened = type; }});
    Hero().SetPosition({2.4f, 0, 1});
    Inventory().TakeItems(Item(ENERGY), Count(ENERGY));
    TapOn(Drop(PLANK, 5.5f, 3));
    driver->Wait(1);

    EXPECT_EQ(opened, WindowType::NoEnergy);
    EXPECT_EQ(StateName(), "Walk");
}

TEST_F(Hooking, AThrowWithNoArcEndsEmptyHanded) {
    Assets::Get<FloatVariable>("HookThrowingSpeed")->SetValue(0.1f);
    TapOn(Drop(PLANK, 5.5f, 1));
    ASSERT_TRUE(Reaches("Hooking"));
    ASSERT_TRUE(Reaches("Walk", 2));
    EXPECT_EQ(Count(PLANK), 0);
    EXPECT_TRUE(HasControl());
}

TEST_F(Hooking, AHookWithoutAModelEndsTheThrowUnpaid) {
    const int energy = Count(ENERGY);
    LoseModelOf(InventoryController::HOOK_ITEM());
    TapOn(Drop(PLANK, 5.5f, 1));
    ASSERT_TRUE(Reaches("Hooking"));
    ASSERT_TRUE(Reaches("Walk", 1));
    EXPECT_EQ(Count(ENERGY), energy);
    EXPECT_EQ(Ref(Hero().FindDescendant("RopeHolder"))->GetChildCount(), 0);
    EXPECT_TRUE(HasControl());
    ExpectError(LOST_MODEL);
}

TEST_F(Hooking, NothingIsThrownAtLootThatLeftWhileHeWalked) {
    Hero().SetPosition({-0.3f, 0, 0});
    FloatingLootBeh& loot = Drop(PLANK, 7, 4);
    TapOn(loot);
    ASSERT_TRUE(driver->WaitUntil([] { return Monitor().IsPlayerMoving(); }, 1));
    loot.Dispose();
    EXPECT_FALSE(Reaches("Hooking", 3));
}

TEST_F(Hooking, LootThatLeavesTheSeaBeforeItIsCaughtIsNotPaid) {
    ThrowAtPlank();
    const SceneNode& hook = Scenes::FindComponent<HookBeh>()->GetNode();
    ASSERT_TRUE(driver->WaitUntil([&] { return hook.GetPosition().y < 0.2f; }));
    Afloat().front()->Dispose();
    ASSERT_TRUE(Reaches("Walk"));
    EXPECT_EQ(Count(PLANK), 0);
}

TEST_F(Hooking, AfterDeathInMidThrowHeCanHookAgain) {
    ThrowAtPlank();
    DieAndRise();
    EXPECT_TRUE(HasControl());

    ThrowAtPlank();
    ASSERT_TRUE(Reaches("Walk"));
    EXPECT_EQ(Count(PLANK), 1);
}

TEST_F(Hooking, LootBeyondTheRopeIsMissedAndTheSceneMayEndInMidThrow) {
    Hero().SetPosition({2.4f, 0, 1});
    const auto throwAt = [this](FloatingLootBeh& loot) {
        GlobalEvents::Inventory().FloatingLootSelected.Invoke({loot.GetNode(), loot.GetItemData()});
        return driver->WaitUntil([] { return !FindNodesAt("Hooking/Pulling").empty(); }, 3);
    };
    ASSERT_TRUE(throwAt(Drop(PLANK, 14, 3)));
    EXPECT_NEAR(
        Length(Flattened(Scenes::FindComponent<HookBeh>()->GetNode().GetPosition() - Hero().GetPosition())),
        Inventory().GetHookInfo().distance, 0.8f);
    ASSERT_TRUE(Reaches("Walk"));
    EXPECT_EQ(Count(PLANK), 0);

    ASSERT_TRUE(throwAt(Drop(PLANK, 7, 3)));
    driver->Wait(0.1);
    Scenes::Load("Raft");
    driver->Wait(3);
    EXPECT_TRUE(HasControl());
}

TEST_F(Hooking, ASwimmerTakesOnlyTheBarrelWithinReachAndPaysNothing) {
    Hero().SetPosition({6, 0, 0});
    ASSERT_TRUE(Reaches("Water"));
    const int gold = Count("134");
    const int energy = Count(ENERGY);
    Drop(PLANK, 9, 3);
    Drop("1070", 6.5f, 2);
    driver->Wait(1);
    driver->TapNode("TakeLootByHandButton");

    EXPECT_GT(Count("134"), gold) << "Every barrel holds gold";
    EXPECT_GE(Count(ENERGY), energy);
    EXPECT_EQ(Afloat().size(), 1u);
}

/// A newcomer taps where he saw a lesson's loot, a second or so late, after it drifted on: the tap goes to
/// it, even where the sea's own loot drifted into its place, but not where another lesson's loot lies under
/// the finger now, and not once the moment is long past.
TEST_F(Hooking, ATapWhereALessonsLootWasAMomentAgoGoesToIt) {
    enum class Taken { Seen, Behind, Neither };
    struct Case {
        const char* name;
        double lateSeconds;
        /// Drifting along after it, into the place where it was seen, if any; the id of a lesson's loot, or
        /// an empty one for the sea's own.
        std::optional<std::string> behindId;
        Taken taken;
    };
    constexpr float DRIFT_SPEED = 1.5f; // Of the first sea, in units a second.
    for (const Case& tap :
         {Case{"a second late", 1.2, std::nullopt, Taken::Seen},
          Case{"with the sea's loot come into its place", 1.2, "", Taken::Seen},
          Case{"with a lesson's loot come into its place", 1.2, "LessonLootToo", Taken::Behind},
          Case{"long after", 2.5, std::nullopt, Taken::Neither}}) {
        SCOPED_TRACE(tap.name);
        const auto setAfloat = [this](const char* item, Vec3 place, const std::string& objectId) {
            GlobalEvents::Raft().ForceSpawnLoot.Invoke(ItemInSlotExtension::Create(Item(item), 1), place,
                                                       objectId);
            return std::ranges::min(Afloat(), {}, [place](FloatingLootBeh* afloat) {
                return Distance(afloat->GetNode().GetPosition(), place);
            });
        };
        // Where the first lesson sets its leaves, for the hero where he starts.
        const Vec3 place{-3.6f, -0.5f, 3.8f};
        const FloatingLootBeh* seenLoot = setAfloat(PLANK, place, "LessonLoot");
        const FloatingLootBeh* behind =
            tap.behindId
                ? setAfloat("1023", place + Vec3(0, 0, DRIFT_SPEED * static_cast<float>(tap.lateSeconds)),
                            *tap.behindId)
                : nullptr;
        driver->RunFrames(3);
        const Vec2 seen = FindMiddle(seenLoot->GetNode()).value();
        driver->Wait(tap.lateSeconds);
        const SceneNode* picked = nullptr;
        const Callback<const Value&> pick{this, [&picked](const Value& thing) {
                                              const auto* data = thing.As<IItemData>();
                                              picked = data ? data->GetOwner() : nullptr;
                                          }};
        GlobalEvents::General().SceneNodeWasPicked.Add(pick);
        driver->Tap(seen);
        GlobalEvents::General().SceneNodeWasPicked.Remove(pick);
        const SceneNode* expected = tap.taken == Taken::Seen     ? &seenLoot->GetNode()
                                    : tap.taken == Taken::Behind ? &behind->GetNode()
                                                                 : nullptr;
        EXPECT_EQ(picked, expected);
        // Whatever the throw brings in, before the next piece is set afloat.
        driver->Wait(4);
        ASSERT_TRUE(Reaches("Walk"));
        for (FloatingLootBeh* afloat : Afloat()) {
            afloat->Dispose();
        }
    }
}

/// A lesson waits for its own loot, and no other brings it: a throw cut short with that loot on the hook
/// once sent it back to the pool with the rest of the haul, and the lesson waited for ever. It floats in
/// again as the lesson set it afloat, and the next throw brings it in.
TEST_F(Hooking, ALessonsLootOnTheHookOfAThrowCutShortFloatsInAgain) {
    Hero().SetPosition({2.4f, 0, 1});
    const Vec3 place{5, -0.5f, 3};
    GlobalEvents::Raft().ForceSpawnLoot.Invoke(ItemInSlotExtension::Create(Item(PLANK), 1), place,
                                               "LessonLoot");
    ASSERT_EQ(Afloat().size(), 1u);
    FloatingLootBeh& loot = *Afloat().front();
    const auto throwAtIt = [&] {
        GlobalEvents::Inventory().FloatingLootSelected.Invoke({loot.GetNode(), loot.GetItemData()});
    };
    throwAtIt();
    ASSERT_TRUE(driver->WaitUntil([&] { return loot.IsOnHook(); }, 8));
    Scenes::FindComponent<HookManager>()->Dispose();
    ASSERT_TRUE(Reaches("Walk"));
    driver->RunFrames(3);

    ASSERT_TRUE(loot.GetNode().IsActiveInHierarchy()) << "Sent back to the pool";
    EXPECT_FALSE(loot.IsOnHook());
    EXPECT_EQ(loot.GetNode().GetParent(), nullptr);
    EXPECT_TRUE(loot.IsActive()) << "Not to be thrown at";
    EXPECT_NE(loot.GetVelocity(), Vec3()) << "Not drifting";
    EXPECT_EQ(Count(PLANK), 0);

    throwAtIt();
    ASSERT_TRUE(driver->WaitUntil([&] { return Count(PLANK) == 1; }, 12));
    EXPECT_TRUE(Reaches("Walk"));
}

TEST_F(SeaScenario, AModelThatArrivesForAnEarlierSpawnIsNotShown) {
    constexpr const char* BOW = "1049"; // Its model has yet to be loaded.
    FloatingLootBeh& loot = Drop(PLANK, 6, 6);
    driver->RunFrames(3);
    for (const char* item : {BOW, PLANK}) {
        loot.OnSpawned(ItemInSlotExtension::Create(Item(item), 1), {6, -0.5f, 6}, {});
    }
    driver->RunFrames(3);
    ASSERT_EQ(loot.modelHolder->GetChildCount(), 1);
    EXPECT_EQ(loot.modelHolder->GetChild(0).GetName(), Item(PLANK)->assetName);
}

TEST_F(SeaScenario, ABurstOfNoPiecesIsFollowedByTheNext) {
    models::LocationLoot schedule;
    schedule.spawnsCooldown = schedule.phasesCooldown = {0.1f, 0.1f};
    int spawns = 0;
    Spawner().Initialize(schedule, {this, [&spawns](float) { ++spawns; }});
    driver->Wait(1);
    EXPECT_EQ(spawns, 0);

    schedule.spawnsPerPhase = {1, 1};
    driver->Wait(1);
    EXPECT_GT(spawns, 0);
    Spawner().Stop();
}

TEST_F(HeroScenario, LootKeepsDriftingPastAndIsUsedAgain) {
    driver->Wait(45);
    const std::vector<FloatingLootBeh*> afloat = Scenes::FindComponents<FloatingLootBeh>();
    EXPECT_GE(afloat.size(), 6u);
    EXPECT_LE(Scenes::FindComponents<FloatingLootBeh>(Search::IncludeInactive).size(), 18u);
    for (const FloatingLootBeh* loot : afloat) {
        const Vec3 place = loot->GetNode().GetPosition();
        EXPECT_NEAR(place.x, 1, 7.01f);
        EXPECT_NEAR(place.y, -0.5f, 0.12f);
        EXPECT_NEAR(place.z, 0, 23);
    }
}

} // namespace

} // namespace tide
