#include "drive/driver/Survey.h"
#include "drive/driver/monkey/RuleWatch.h"
#include "game/core/events/BattleEvents.h"
#include "game/core/events/HeroEvents.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/player/combat/FocusTargetManager.h"
#include "game/raft/GameRaft.h"
#include "game/sea/enemies/attacks/RaftAttackConditions.h"
#include "game/sea/enemies/sensing/PlayerRadar.h"
#include "game/world/containers/ChestSceneObject.h"
#include "scenarios/enemies/CombatScenario.h"

#include <gmock/gmock.h>

namespace tide {

namespace {

class SharkScenario : public CombatScenario {
protected:
    static constexpr const char* HARPOON = "3572";
    static constexpr const char* BOLT = "1020";
    static constexpr Vec3 OFF_THE_RAFT{-3.5f, -0.5f, 0};

    static EnemyLogic& Shark() { return *Ref(Scenes::FindComponent<EnemyLogic>()); }
    static GameRaft& Raft() { return *InjectHelper::GetGameRaft(); }

    static void Provoke() {
        Scenes::FindComponent<WaitForTimeCondition>(Search::IncludeInactive)->Activate();
    }

    void AwaitBite() {
        Provoke();
        ASSERT_TRUE(Reaches(Shark(), "Bite"));
    }
};

TEST_F(SharkScenario, ItGnawsThroughTheWeakestFloorAndSparesTheLast) {
    while (Raft().GetRaftBasesCount() > 2) {
        Raft().RemoveConstruction(Raft().GetConstructions().back());
    }
    const auto weakest = Raft().GetConstructions().back();
    weakest->SetDurability(12);
    AwaitBite();
    EXPECT_LT(Distance(Shark().GetNode().GetPosition(), weakest->GetWorldPosition()), 1.4f);
    EXPECT_EQ(ShowsThroughCover(Shark()), false) << "its shape would show through the floor it bites";

    ASSERT_TRUE(Reaches(Shark(), "Flee"));
    EXPECT_TRUE(weakest->IsDestroyed());
    ASSERT_TRUE(Reaches(Shark(), "Cruise"));
    Provoke();
    EXPECT_FALSE(Reaches(Shark(), "Approach", 1));
}

TEST_F(SharkScenario, HoldingTheButtonDrivesItOffAndWearsTheSpear) {
    Give(SPEAR, 50);
    EXPECT_FALSE(IsButtonShown());
    AwaitBite();
    ASSERT_TRUE(HoldAttackUntil([] { return StateOf(Shark()) == "Flee"; }));

    EXPECT_EQ(Inventory().GetEquippedTool()->GetCount(), 48);
    EXPECT_TRUE(driver->WaitUntil([] { return !IsButtonShown(); }, 1));
    EXPECT_FALSE(Monitor().IsInWater(Hero().GetPosition()));
}

TEST_F(SharkScenario, TheHarpoonSpendsBoltsOnIt) {
    const auto* harpoon = DataEditor::GetModelByBexelId<models::ConstructionModel>(HARPOON);
    ASSERT_TRUE(Raft().TryToPlaceConstruction(GameConstruction::Instantiate(*harpoon, {1, 1}), true));
    Give(BOLT, 10);
    AwaitBite();
    ASSERT_TRUE(Reaches(Shark(), "Flee", 15));
    EXPECT_LE(Shark().GetCurrentHP(), Shark().GetMaxHP() - 20);
    EXPECT_LT(Carried(BOLT), 10);
}

TEST_F(SharkScenario, ItBitesASwimmerOnceAndLetsHimClimbOut) {
    Hero().SetPosition(OFF_THE_RAFT);
    ASSERT_TRUE(Reaches(Shark(), "Melee"));
    const int before = Health();
    ASSERT_TRUE(Reaches(Shark(), "Cruise", 3));
    EXPECT_NEAR(Health(), before - 8, 1);
    EXPECT_FALSE(Reaches(Shark(), "Chase", 1.5));

    ASSERT_TRUE(Reaches(Shark(), "Chase"));
    Hero().SetPosition({1, 0.2f, 1});
    EXPECT_TRUE(Reaches(Shark(), "Cruise", 2));
}

/// A swimmer who holds the strike against a shark in the water fights it from the water: it comes for him,
/// and he waits for it where he floats, rather than be led over the deck toward it, where climbing out would
/// let it go and leave the held button striking nothing.
TEST_F(SharkScenario, AHeldStrikeFightsASharkInTheWaterFromTheWater) {
    constexpr Vec3 WEST_OF_THE_RAFT{-1.7f, -0.5f, 1};
    constexpr Vec3 EAST_OF_THE_RAFT{4.5f, -0.5f, 1};
    RuleWatch rules(*driver);
    Hero().SetPosition(WEST_OF_THE_RAFT);
    ASSERT_TRUE(Reaches(Shark(), "Chase"));
    Shark().controllerNode->SetPosition(EAST_OF_THE_RAFT);
    int hits = 0;
    GlobalEvents::Battle().PlayerMadeDamage.Add({this, [&hits] { ++hits; }});
    int framesAboard = 0;
    const bool isFought = HoldAttackUntil(
        [&] {
            framesAboard += Monitor().IsPlayerInWater() ? 0 : 1;
            return hits >= 3;
        },
        20);
    EXPECT_TRUE(isFought) << hits << " hits";
    EXPECT_EQ(framesAboard, 0) << "the held strike led him aboard";
    EXPECT_THAT(rules.GetFaults(), testing::IsEmpty());
}

/// A swimmer already drawn up onto a floor when he holds the strike at a shark in the water climbs on out:
/// the hold did not lead him there, and is no fault.
TEST_F(SharkScenario, AStrikeHeldAsAFloorAlreadyDrawsTheSwimmerUpIsNoLeadOutOfTheWater) {
    constexpr Vec3 WEST_OF_THE_RAFT{-1.7f, -0.5f, 1};
    RuleWatch rules(*driver);
    Hero().SetPosition(WEST_OF_THE_RAFT);
    ASSERT_TRUE(Reaches(Shark(), "Chase"));
    ASSERT_TRUE(driver->WaitUntil(IsButtonShown, 2));
    driver->SetKey(Key::D, true);
    const bool isDrawnUp =
        driver->WaitUntil([] { return Monitor().IsPlayerInWater() && Hero().GetPosition().y > -0.3f; }, 5);
    driver->SetKey(Key::D, false);
    ASSERT_TRUE(isDrawnUp);
    EXPECT_TRUE(HoldAttackUntil([] { return !Monitor().IsPlayerInWater(); }, 3)) << "Still in the water";
    driver->RunFrames(2);
    EXPECT_THAT(rules.GetFaults(), testing::IsEmpty());
}

/// One that bites the raft beyond the deck, he goes for over the deck, and strikes from there.
TEST_F(SharkScenario, AHeldStrikeFromTheWaterGoesOverTheDeckForASharkThatBitesTheRaft) {
    constexpr Vec3 MIDDLE_OF_THE_RAFT{1, 0, 1};
    AwaitBite();
    const Vec3 away = Normalized(Flattened(MIDDLE_OF_THE_RAFT - Shark().GetNode().GetPosition()));
    Hero().SetPosition(MIDDLE_OF_THE_RAFT + away * 3.4f + Vec3(0, -0.5f, 0));
    int hits = 0;
    GlobalEvents::Battle().PlayerMadeDamage.Add({this, [&hits] { ++hits; }});
    EXPECT_TRUE(HoldAttackUntil([&hits] { return hits >= 2; }, 15)) << hits << " hits";
}

/// Pressed against a machine moored at the deck's edge, the hero is shoved to and fro across the edge of the
/// floor by a finger's breadth: he stays on deck, for himself, for the shark and for the hook, so that it
/// neither chases him nor is aimed at and let go by turns, and the hook button does not blink. A step clear
/// of the floor still takes him into the water.
TEST_F(SharkScenario, AHeroShovedToAndFroAcrossTheDecksEdgeStaysOnDeck) {
    constexpr Vec3 EDGE{-1, 0, 1};
    constexpr float SHOVE = 0.02f;
    int splashes = 0;
    int aims = 0;
    GlobalEvents::Hero().PlayerFellInWater.Add({this, [&splashes] { ++splashes; }});
    GlobalEvents::Battle().EnemyFocusChanged.Add({this, [&aims] { ++aims; }});
    ASSERT_TRUE(Reaches(Shark(), "Cruise"));
    PlayerRadar& radar = *Scenes::FindComponent<PlayerRadar>();
    int sensed = 0;
    int sensedInWater = 0;
    int offTheEdge = 0;

    for (int shove = 0; shove < 40; ++shove) {
        Hero().SetPosition(EDGE + axis::RIGHT * (shove % 2 == 0 ? -SHOVE : SHOVE));
        for (int frame = 0; frame < 6; ++frame) {
            driver->RunFrames();
            sensed += radar.GetAnyPlayer() ? 1 : 0;
            sensedInWater += radar.IsAnyPlayerInWater() ? 1 : 0;
            offTheEdge += Monitor().IsPlayerOnRaftEdgeCell() ? 0 : 1;
        }
    }
    EXPECT_EQ(splashes, 0);
    EXPECT_EQ(aims, 0);
    EXPECT_GT(sensed, 0);
    EXPECT_EQ(sensedInWater, 0);
    EXPECT_EQ(offTheEdge, 0) << "frames in which he could not throw the hook from the deck's edge";

    Hero().SetPosition(EDGE + axis::RIGHT * -0.3f);
    EXPECT_TRUE(driver->WaitUntil([] { return Monitor().IsPlayerInWater(); }, 0.5));
    EXPECT_EQ(splashes, 1);
    EXPECT_TRUE(radar.IsAnyPlayerInWater());
}

/// A lesson that keeps the sharks away switches them off where they swim: one switched off in sight is not
/// aimed at when the hero falls into the water, though the place where it was lies on the screen; switched on
/// again, it is, and switched off once more, it is let go.
TEST_F(SharkScenario, OneSwitchedOffIsNotAimedAt) {
    // Between the hero and the camera, and aside from him, as one circling the raft comes to lie.
    constexpr Vec3 BEFORE_THE_SWIMMER{2.5f, -1, -2};
    RuleWatch rules(*driver);
    const Ref<EnemyLogic> shark = &Shark();
    ASSERT_TRUE(Reaches(*shark, "Cruise"));
    shark->controllerNode->SetPosition(OFF_THE_RAFT + BEFORE_THE_SWIMMER);
    driver->Wait(0.1);
    ASSERT_TRUE(FindMiddle(shark->GetNode()));
    GlobalEvents::Battle().SetEnemiesActive.Invoke(false);
    Hero().SetPosition(OFF_THE_RAFT);
    driver->Wait(1);
    const auto* focus = Scenes::FindComponent<FocusTargetManager>();
    EXPECT_FALSE(focus->GetTarget());
    EXPECT_THAT(rules.GetFaults(), testing::IsEmpty());

    GlobalEvents::Battle().SetEnemiesActive.Invoke(true);
    ASSERT_TRUE(driver->WaitUntil([&] { return focus->GetTarget() == shark; }, 2));
    GlobalEvents::Battle().SetEnemiesActive.Invoke(false);
    EXPECT_TRUE(driver->WaitUntil([&] { return !focus->GetTarget(); }, 0.1)) << "switched off while aimed at";
}

/// A bite hurts the swimmer where he floats: the shark's body, as it turns to him and away again, does not
/// shove him out to sea, bite after bite.
TEST_F(SharkScenario, ABittenSwimmerStaysWhereHeFloats) {
    constexpr float DRIFT = 0.1f;
    constexpr double BITES_SECONDS = 8;
    Hero().SetPosition(OFF_THE_RAFT);
    driver->Wait(0.5);
    const Vec3 floating = Hero().GetPosition();
    const int before = Health();
    ASSERT_TRUE(Reaches(Shark(), "Melee"));
    float farthest = 0;
    (void)driver->WaitUntil(
        [&] {
            farthest = std::max(farthest, Length(Flattened(Hero().GetPosition() - floating)));
            return false;
        },
        BITES_SECONDS);
    EXPECT_LT(farthest, DRIFT);
    EXPECT_LT(Health(), before) << "bitten";
}

TEST_F(SharkScenario, AKilledOneIsSearchedAndAnotherComes) {
    AwaitBite();
    const Ref<EnemyLogic> first = Shark();
    first->TakeDamage(first->GetCurrentHP());
    driver->Wait(2);
    EXPECT_FALSE(IsButtonShown());

    const SceneNode& body = first->controllerNode->GetComponentInChildren<ChestSceneObject>()->GetNode();
    const Vec3 jaws = first->GetNode().GetPosition();
    Hero().SetPosition(Flattened(jaws + Normalized(jaws - body.GetPosition()) * 0.8f));
    Hero().LookAlong(Flattened(body.GetPosition() - jaws));
    driver->Wait(0.5);
    driver->TapNode("SearchButton");
    driver->TapNode("TakeAllButton");
    EXPECT_TRUE(driver->WaitUntil([&] { return !first; }, 6));
    EXPECT_GE(Carried(RAW_MEAT), 2);

    GlobalEvents::Battle().SetEnemiesActive.Invoke(false);
    const SceneNode& spawned = *Scenes::FindNode("Dynamic");
    const auto newcomer = [&] { return spawned.GetComponentInChildren<EnemyLogic>(Search::IncludeInactive); };
    ASSERT_TRUE(driver->WaitUntil(newcomer, 240));
    EXPECT_FALSE(newcomer()->GetNode().IsActiveInHierarchy());
    GlobalEvents::Battle().SetEnemiesActive.Invoke(true);
    EXPECT_TRUE(Reaches(Shark(), "Cruise", 1));
}

TEST_F(SharkScenario, ABlowOrABiteThatOutlivesItsSharkComesToNothing) {
    Give(BOW, 80);
    AwaitBite();
    ASSERT_TRUE(HoldAttackUntil([] { return Scenes::FindNode("Arrow") != nullptr; }));
    GlobalEvents::Battle().EnemyDamagedPlayer.Invoke(1, nullptr, Shark().controllerNode);
    Shark().controllerNode->Destroy();
    driver->Wait(4);
    EXPECT_EQ(Scenes::FindNode("Arrow"), nullptr);
    EXPECT_EQ(Inventory().GetEquippedTool()->GetCount(), 80);
    EXPECT_FALSE(IsButtonShown());
}

TEST_F(SharkScenario, WhileItBitesTheHeroTalksOfItAndOfRepairsOnlyOnceItHasGone) {
    // Said on an island too, as he thinks of home.
    constexpr const char* REPAIRS = "The sharks' bites at home still want mending.";
    const auto says = [](std::string_view text) {
        return std::ranges::any_of(ListUi(), [text](const UiItem& item) { return item.text == text; });
    };
    Give(SPEAR, 50);
    AwaitBite();
    const auto bitten =
        Scenes::FindComponent<LookingForRaftCondition>(Search::IncludeInactive)->GetTargetConstruction();
    ASSERT_TRUE(bitten);
    // Longer than the hero stays quiet before an idle remark, with the floor mended as fast as it is bitten.
    for (int look = 0; look < 150; ++look) {
        bitten->SetDurability(bitten->GetModel()->durability - 1);
        driver->Wait(0.5);
        ASSERT_EQ(StateOf(Shark()), "Bite");
        ASSERT_FALSE(says(REPAIRS)) << "at " << look / 2 << " s of the bite";
    }
    ASSERT_TRUE(HoldAttackUntil([] { return StateOf(Shark()) == "Flee"; }));
    EXPECT_TRUE(driver->WaitUntil([&] { return says(REPAIRS); }, 10));
}

TEST_F(SharkScenario, LeavingWithAnArrowInTheAirBreaksNothing) {
    Give(BOW, 80);
    AwaitBite();
    ASSERT_TRUE(HoldAttackUntil([] { return Scenes::FindNode("Arrow") != nullptr; }));
    Land();
    EXPECT_EQ(Scenes::FindNode("Arrow"), nullptr);
    Leave();
    EXPECT_FALSE(IsButtonShown());
    EXPECT_TRUE(Monitor().CanInteract());
}

/// The shark lesson's player strikes once and then holds the button, his finger coming down on the cooldown's
/// shade: he strikes again as each cooldown ends.
TEST_F(SharkScenario, AHoldBegunWhileTheButtonCoolsDownStrikesAsEachCooldownEnds) {
    constexpr double SPEAR_COOLDOWN = 1;
    Give(SPEAR, 50);
    AwaitBite();
    ExpectAStrikeAsEachCooldownEnds(StrikeThenHold(4), SPEAR_COOLDOWN, 2);
    EXPECT_EQ(StateOf(Shark()), "Retreat") << "driven off by the second spear thrust";
}

/// A swimmer who holds the strike at a shark beyond the deck swims by the floors' side, his middle over the
/// water and his body brushing their edge, which would draw him up onto them: he stops short of touching, at
/// sixty frames a second and at ten, where each frame carries him a long way at once.
class SharkPastTheDeck : public SharkScenario, public testing::WithParamInterface<double> {
protected:
    void SetUp() override {
        Launch({.frameSeconds = GetParam()});
        AwaitHeroIn("Raft");
    }
};

TEST_P(SharkPastTheDeck, AHeldStrikeDoesNotBrushTheSwimmerAgainstTheFloors) {
    // Past the raft's north-east corner, so that the way west to the shark runs just north of its edge.
    constexpr Vec3 NORTH_EAST_OF_THE_RAFT{4.4f, -0.5f, 3.4f};
    constexpr Vec3 WEST_OF_THE_RAFT{-4.5f, -0.5f, 2.6f};
    RuleWatch rules(*driver);
    Hero().SetPosition(NORTH_EAST_OF_THE_RAFT);
    ASSERT_TRUE(Reaches(Shark(), "Chase"));
    Shark().controllerNode->SetPosition(WEST_OF_THE_RAFT);
    int hits = 0;
    GlobalEvents::Battle().PlayerMadeDamage.Add({this, [&hits] { ++hits; }});
    int framesAboard = 0;
    float highest = Hero().GetPosition().y;
    const bool isFought = HoldAttackUntil(
        [&] {
            framesAboard += Monitor().IsPlayerInWater() ? 0 : 1;
            highest = std::max(highest, Hero().GetPosition().y);
            return hits >= 2;
        },
        20);
    EXPECT_TRUE(isFought) << hits << " hits";
    EXPECT_EQ(framesAboard, 0) << "the held strike led him aboard";
    EXPECT_LT(highest, -0.3f) << "a floor drew him up out of the water";
    EXPECT_THAT(rules.GetFaults(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(FrameRates, SharkPastTheDeck, testing::Values(1.0 / 60, 0.1));

} // namespace

} // namespace tide
