#include "drive/driver/Survey.h"
#include "drive/driver/monkey/LessonHandWatch.h"
#include "drive/driver/monkey/RuleWatch.h"
#include "drive/driver/monkey/Situation.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "game/core/CurrentGameMode.h"
#include "game/core/events/BattleEvents.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/events/RaftEvents.h"
#include "game/core/messages/CombatMessages.h"
#include "game/core/messages/PlayerActionMessages.h"
#include "game/core/processes/ProcessManager.h"
#include "game/core/scene/ObjectId.h"
#include "game/core/scene/ObjectsRegisterer.h"
#include "game/core/toolkit/states/StateMachine.h"
#include "game/data/rules/inventory/ItemInSlotExtension.h"
#include "game/player/PlayerInteractionMonitor.h"
#include "game/player/combat/FocusTargetManager.h"
#include "game/progression/tutorial/view/TutorialPointer.h"
#include "game/raft/GameConstruction.h"
#include "game/raft/GameRaft.h"
#include "game/raft/board/Board.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/raft/building/ConstructionModeController.h"
#include "game/raft/rendering/RepairNotificator.h"
#include "game/sea/enemies/EnemyAggroWatcher.h"
#include "game/sea/enemies/EnemyLogic.h"
#include "game/sea/enemies/sensing/PlayerRadar.h"
#include "game/ui/GUIManager.h"
#include "game/ui/building/WinConstruction.h"
#include "game/ui/controls/HeroOnScreen.h"
#include "game/ui/hud/actions/WeaponButtonBeh.h"
#include "game/ui/overlays/TargetObjectHealthBar.h"
#include "game/world/objects/BreakInConfig.h"
#include "game/world/objects/SceneObjectRoles.h"
#include "scenarios/tutorial/TutorialScenario.h"
#include "scenarios/ui/ScreenRules.h"

#include <gmock/gmock.h>

namespace tide {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

/// The first shark of a new game, and a newcomer who does not do what its lessons ask.
class FirstBiteTest : public TutorialScenario {
protected:
    static bool IsBuilding() {
        constexpr GameMode BUILDING =
            GameMode::ConstructionsStore | GameMode::ConstructionsDrag | GameMode::ConstructionsWorldMove;
        return SharesBit(Scenes::FindComponent<CurrentGameMode>()->GetGameMode(), BUILDING);
    }

    /// Pushes the stick up for five seconds, over the raft's far edge and out to sea.
    void SwimOff() {
        constexpr Vec2 THUMB{420, 400};
        for (int push = 0; push < 20; ++push) {
            driver->Down(0, THUMB);
            driver->Move(0, THUMB + Vec2(0, -90));
            driver->Wait(0.25);
            driver->Up(0);
        }
        driver->Wait(1);
        ASSERT_TRUE(Get<PlayerInteractionMonitor>().IsPlayerInWater());
    }

    /// The repair lesson holds the sharks off; one let back in hunts the swimmer.
    static void LetTheSharksIn() { GlobalEvents::Battle().SetEnemiesActive.Invoke(true); }

    static bool IsRepairAsked() {
        return ListBegunTutorials() == "Adrift: done, First bite: Repair" && TutorialPupil::FindPointer();
    }

    static int CountBitten() {
        return static_cast<int>(std::ranges::count_if(Get<GameRaft>().GetConstructions(),
                                                      [](const auto& piece) { return piece->IsDamaged(); }));
    }

    /// Into building, and onto the bitten piece's hammer, as the hand shows.
    void ChooseTheBittenPiece() {
        for (int tap = 0; tap < 2; ++tap) {
            driver->Tap(*TutorialPupil::FindPointer());
            ASSERT_TRUE(driver->WaitUntil([] { return TutorialPupil::FindPointer().has_value(); }, 3));
            driver->Wait(1);
        }
    }

    /// The shark bites the edge by the hero, often the floor he stands on: he steps onto the first deck.
    void StepOffTheBittenPiece() {
        Get<PlayerInteractionMonitor>().GetPlayerTrm()->SetPosition({0, 0, 0});
        driver->Wait(0.5);
        ASSERT_FALSE(IsUnderfoot(*FindBitten()));
    }

    static std::shared_ptr<GameConstruction> FindBitten() {
        for (const auto& piece : Get<GameRaft>().GetConstructions()) {
            if (piece->IsDamaged()) {
                return piece;
            }
        }
        return nullptr;
    }

    static bool IsUnderfoot(const GameConstruction& piece) {
        const Vec3 hero = Get<PlayerInteractionMonitor>().GetPlayerTrm()->GetPosition();
        return std::ranges::count(Board::GetOwnFloorCells(piece),
                                  ConstructionModelExtension::WorldToBoard(hero)) > 0;
    }

    static std::optional<Vec2> FindButton(std::string_view name) {
        for (const UiItem& item : ListUi()) {
            if (item.isButton && item.node->GetName() == name) {
                return item.rect.GetCenter();
            }
        }
        return std::nullopt;
    }
};

/// The strike lesson is over when its shark lets go, and says so when the player never struck.
class StrikeLessonTest : public FirstBiteTest {
protected:
    static bool IsStrikeAskedFor() { return FindText("the strike button").has_value(); }

    void ReachTheStrikeLesson(TutorialPupil& pupil) {
        ASSERT_TRUE(pupil.PlayUntil(IsStrikeAskedFor, 300));
        // Only the card is tapped away: the pupil would strike at the pointer.
        for (int tap = 0; tap < 20 && TutorialPupil::IsTextShown(); ++tap) {
            driver->Tap(FindText("the strike button")->rect.GetCenter());
            driver->Wait(0.5);
        }
        GlobalEvents::Battle().SharkStoppedAttackingTheRaft.Add({this, [this] { ++_letGo; }});
    }

    static bool IsLessonOver() { return ListBegunTutorials() == "Adrift: done, First bite: Repair"; }

    int _letGo = 0;
};

TEST_F(StrikeLessonTest, EndsAsTheSharkIsDrivenOff) {
    TutorialPupil pupil(Launch());
    ReachTheStrikeLesson(pupil);
    ASSERT_TRUE(driver->WaitUntil([] { return TutorialPupil::FindPointer().has_value(); }, 10));
    // Where the lesson points, as its card asks: held down.
    driver->Down(0, *TutorialPupil::FindPointer());
    int hits = 0;
    GlobalEvents::Battle().PlayerMadeDamage.Add({this, [&hits] { ++hits; }});
    const bool isDrivenOff = driver->WaitUntil([this] { return _letGo > 0; }, 11);
    driver->Up(0);
    ASSERT_TRUE(isDrivenOff) << "held strikes drive the shark off before the lesson would send it; hits: "
                             << hits;
    EXPECT_TRUE(driver->WaitUntil(IsLessonOver, 1)) << "the lesson points at the weapon with no shark";
    EXPECT_FALSE(FindText("on its own").has_value());
}

TEST_F(StrikeLessonTest, SendsOffASharkThatIsNotDrivenOffAndSaysSo) {
    TutorialPupil pupil(Launch());
    ReachTheStrikeLesson(pupil);
    ASSERT_TRUE(driver->WaitUntil([this] { return _letGo > 0; }, 20));
    EXPECT_TRUE(driver->WaitUntil(IsLessonOver, 1));
    EXPECT_TRUE(FindText("on its own").has_value()) << "the lesson moves on as if the strike were learnt";
}

TEST_F(StrikeLessonTest, SendsOffASharkStruckTooBrieflyAndPraisesTheHit) {
    TutorialPupil pupil(Launch());
    ReachTheStrikeLesson(pupil);
    ASSERT_TRUE(driver->WaitUntil([] { return TutorialPupil::FindPointer().has_value(); }, 10));
    int hits = 0;
    GlobalEvents::Battle().PlayerMadeDamage.Add({this, [&hits] { ++hits; }});
    // One short press, not held until it lets go.
    driver->Tap(*TutorialPupil::FindPointer());
    ASSERT_TRUE(driver->WaitUntil([&hits] { return hits > 0; }, 3)) << "a tap at the weapon strikes";
    ASSERT_TRUE(driver->WaitUntil([this] { return _letGo > 0; }, 20));
    EXPECT_TRUE(driver->WaitUntil(IsLessonOver, 1));
    EXPECT_FALSE(FindText("on its own").has_value()) << "he struck it, yet is told that it left on its own";
    EXPECT_TRUE(FindText("One good hit").has_value());
}

/// A newcomer who swims off while the strike lesson's shark bites the raft is its prey, as in the open sea:
/// it comes for him and bites, and the lesson waits for his strike, which drives it off.
TEST_F(StrikeLessonTest, ASwimmerIsHuntedUntilHeStrikes) {
    TutorialPupil pupil(Launch());
    ReachTheStrikeLesson(pupil);
    SwimOff();
    int bites = 0;
    GlobalEvents::Battle().EnemyDamagedPlayer.Add({this, [&bites] { ++bites; }});
    ASSERT_TRUE(driver->WaitUntil([&bites] { return bites > 0; }, 20)) << "the swimmer is left alone";
    EXPECT_TRUE(FindText("coming for me").has_value());
    EXPECT_FALSE(IsLessonOver()) << "the lesson moves on before he has struck";
    int hits = 0;
    GlobalEvents::Battle().PlayerMadeDamage.Add({this, [&hits] { ++hits; }});
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponent<WeaponButtonBeh>() != nullptr; }, 5));
    driver->TapNode("WeaponButtonBeh");
    ASSERT_TRUE(driver->WaitUntil([&hits] { return hits > 0; }, 3));
    EXPECT_TRUE(driver->WaitUntil(IsLessonOver, 2)) << "the lesson waits on after the strike";
}

/// One who jumps in while the shark still bites the raft is hunted at once: the shark leaves the floor for
/// him, not for a refuge far out of sight, so that the strike button that the lesson points at is there to
/// press.
TEST_F(StrikeLessonTest, ASwimmerWhoJumpsInDuringTheBiteIsHuntedAtOnce) {
    constexpr Vec3 OFF_THE_RAFT{-3.5f, -0.5f, 0};
    constexpr double HUNT_SECONDS = 8;
    TutorialPupil pupil(Launch());
    ReachTheStrikeLesson(pupil);
    const auto isBiting = [] {
        const EnemyLogic* shark = Scenes::FindComponent<EnemyLogic>();
        auto* machine = shark ? shark->controllerNode->GetComponentInChildren<StateMachineBeh>() : nullptr;
        const auto* state = machine ? dynamic_cast<State*>(machine->GetCurrentState()) : nullptr;
        return state && state->GetNode().GetName() == "Bite";
    };
    ASSERT_TRUE(driver->WaitUntil(isBiting, 10));
    Get<PlayerInteractionMonitor>().GetPlayerTrm()->SetPosition(OFF_THE_RAFT);
    int bites = 0;
    GlobalEvents::Battle().EnemyDamagedPlayer.Add({this, [&bites] { ++bites; }});
    LessonHandWatch hand(driver->GetFrameSeconds());
    std::vector<std::string> breaches;
    (void)driver->WaitUntil(
        [&] {
            if (const auto breach = hand.Check()) {
                breaches.push_back(breach->rule + ": " + breach->detail);
            }
            return bites > 0;
        },
        HUNT_SECONDS);
    EXPECT_GT(bites, 0) << "the shark went off rather than for the swimmer";
    EXPECT_THAT(breaches, IsEmpty());
    EXPECT_FALSE(IsLessonOver());
}

/// The lesson ends as the swimmer strikes, and lets go of the shark that it counted as attacking him; but the
/// shark, turning to flee, is still after him, and it is not told to have stopped attacking him until it has
/// turned away.
TEST_F(StrikeLessonTest, ASharkStruckByTheSwimmerIsNotToldToStopAttackingWhileItIsStillAfterHim) {
    TutorialPupil pupil(Launch());
    ReachTheStrikeLesson(pupil);
    SwimOff();
    ASSERT_TRUE(driver->WaitUntil([] { return FindText("coming for me").has_value(); }, 20));
    int toldWhileAfterHim = 0;
    GlobalEvents::Battle().EnemyStoppedAttackingPlayer.Add(
        {this, [&toldWhileAfterHim](Ref<EnemyLogic> enemy) {
             const auto* aggro = enemy && enemy->controllerNode
                                     ? enemy->controllerNode->GetComponentInChildren<EnemyAggroWatcher>()
                                     : nullptr;
             toldWhileAfterHim += aggro && aggro->IsActiveAndEnabled();
         }});
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponent<WeaponButtonBeh>() != nullptr; }, 5));
    driver->TapNode("WeaponButtonBeh");
    EXPECT_TRUE(driver->WaitUntil(IsLessonOver, 3));
    EXPECT_EQ(toldWhileAfterHim, 0);
}

/// The hero says that the shark is coming for him only while it is: far out, beyond its senses, he says
/// nothing of it, and he does once it turns for him near the raft.
TEST_F(StrikeLessonTest, TheSwimmerSaysTheSharkComesForHimOnlyWhileItDoes) {
    TutorialPupil pupil(Launch());
    ReachTheStrikeLesson(pupil);
    SceneNode& hero = *Get<PlayerInteractionMonitor>().GetPlayerTrm();
    hero.SetPosition({0, -0.6f, -30});
    int toldFalsely = 0;
    for (int frame = 0; frame < 300; ++frame) {
        driver->RunFrames();
        hero.SetPosition({0, -0.6f, -30});
        const EnemyLogic* shark = Scenes::FindComponent<EnemyLogic>();
        const bool isAfterHim = shark && shark->controllerNode->GetComponentInChildren<EnemyAggroWatcher>();
        toldFalsely += FindText("coming for me").has_value() && !isAfterHim;
    }
    EXPECT_EQ(toldFalsely, 0) << "frames in which he says so of a shark that is not after him";
    hero.SetPosition({0, -0.6f, -6});
    EXPECT_TRUE(driver->WaitUntil([] { return FindText("coming for me").has_value(); }, 20))
        << "he says nothing as it comes for him";
}

/// One who swims off and back aboard is no longer hunted, and the lesson goes on.
TEST_F(StrikeLessonTest, ASwimmerBackAboardEndsTheHunt) {
    TutorialPupil pupil(Launch());
    ReachTheStrikeLesson(pupil);
    SwimOff();
    // Once the shark, let loose on him, comes for him.
    ASSERT_TRUE(driver->WaitUntil([] { return FindText("coming for me").has_value(); }, 20));
    Get<PlayerInteractionMonitor>().GetPlayerTrm()->SetPosition({0, 0.2f, 0});
    EXPECT_TRUE(driver->WaitUntil(IsLessonOver, 2));
}

/// Building frames the raft, so a swimmer hunted off its edge would be eaten out of sight: a bite ends it.
TEST_F(FirstBiteTest, ASwimmerBittenWhileBuildingIsBroughtBackIntoSight) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil(
        [] {
            return ListBegunTutorials() == "Adrift: done, First bite: Repair" && TutorialPupil::FindPointer();
        },
        300));
    LetTheSharksIn();
    SwimOff();
    int bites = 0;
    GlobalEvents::Battle().EnemyDamagedPlayer.Add({this, [&bites] { ++bites; }});
    driver->TapNode("BuildButton");
    ASSERT_TRUE(IsBuilding());
    // A bite in the frames of the tap itself comes before building began.
    bites = 0;
    ASSERT_TRUE(driver->WaitUntil([&bites] { return bites > 0; }, 60)) << "the shark hunts the swimmer";
    driver->Wait(0.1);
    EXPECT_FALSE(IsBuilding()) << "bitten out of sight";
    EXPECT_EQ(bites, 1);
}

/// The repair lesson holds the sharks off while the player takes his time, swimming: neither he nor the
/// bitten piece is bitten again, which would eat the piece the lesson asks him to mend. Once it is mended,
/// the sharks come back.
TEST_F(FirstBiteTest, TheRepairLessonHoldsTheSharksOffTheSwimmerAndTheBittenPiece) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil(IsRepairAsked, 300));
    SwimOff();
    int bites = 0;
    int raids = 0;
    GlobalEvents::Battle().EnemyDamagedPlayer.Add({this, [&bites] { ++bites; }});
    GlobalEvents::Battle().SharkStartedAttackingTheRaft.Add({this, [&raids] { ++raids; }});
    // Longer than a shark waits between raids on the raft.
    constexpr double TAKING_HIS_TIME_SECONDS = 300;
    driver->Wait(TAKING_HIS_TIME_SECONDS);
    EXPECT_EQ(bites, 0) << "the swimmer is hunted";
    EXPECT_EQ(raids, 0) << "a shark comes back for the bitten piece";
    EXPECT_EQ(CountBitten(), 1);
    ASSERT_TRUE(pupil.PlayUntil([] { return ListBegunTutorials() == "Adrift: done, First bite: done"; }, 60));
    EXPECT_TRUE(Scenes::FindComponent<EnemyLogic>()) << "the sharks are held off after the lesson";
}

/// A newcomer who swims off while the repair lesson waits is called back to the raft that he is to mend, for
/// as long as he swims, and not left with nothing shown.
TEST_F(FirstBiteTest, TheRepairLessonCallsASwimmerBackAboard) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil(IsRepairAsked, 300));
    RuleWatch rules(*driver);
    SwimOff();
    for (int look = 0; look < 3; ++look) {
        EXPECT_TRUE(driver->WaitUntil([] { return FindText("mended from its deck").has_value(); }, 4))
            << look;
        driver->Wait(2);
    }
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
}

/// A line cast while the repair lesson points at Build greys the button until it is reeled in, as any fishing
/// does: the hand waits with it, and that is no fault of the lesson. So it is once the hero no longer faces
/// the water, which leaves him unable to cast again but keeps the line out.
class LineOutInTheRepairLessonTest : public FirstBiteTest, public testing::WithParamInterface<bool> {};

TEST_P(LineOutInTheRepairLessonTest, GreysBuildOnlyWhileItIsOut) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil(IsRepairAsked, 300));
    RuleWatch rules(*driver);
    MessageHub::Publish<FishingStarted>(this, {this, [] {}});
    if (GetParam()) {
        // The young raft's middle, where the deck lies ahead of him whichever way he faces.
        SceneNode& hero = *Get<PlayerInteractionMonitor>().GetPlayerTrm();
        hero.SetPosition({1, hero.GetPosition().y, 1});
    }
    driver->Wait(1.5);
    MessageHub::Publish<FishingStarted>(this, {});
    EXPECT_TRUE(driver->WaitUntil([] { return TutorialPupil::FindPointer().has_value(); }, 2));
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Stances, LineOutInTheRepairLessonTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "TurnedFromTheWater" : "WhereHeStands";
                         });

/// The view panned to show the bitten piece high under the top bar, as high as its hammer or the hero on it
/// can go: the hand at its hammer keeps off the HUD's readouts and buttons, as it does for a thing in the
/// world.
TEST_F(FirstBiteTest, TheHandAtTheRepairHammerKeepsOffTheHudWhereverTheViewHasIt) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    const auto isAtHammer = [] {
        const auto* button = Scenes::FindComponent<TutorialObjectButton>();
        const ObjectId* target = button ? button->GetTarget() : nullptr;
        return target && target->GetNode().GetPath().find("RepairNotificator") != std::string::npos;
    };
    ASSERT_TRUE(pupil.PlayUntil(isAtHammer, 300));
    const ObjectId& hammer = *Scenes::FindComponent<TutorialObjectButton>()->GetTarget();
    SceneNode& view = Camera::GetMain()->GetNode();
    const Vec3 start = view.GetPosition();
    for (float back = 0; back < 12; back += 0.25f) {
        view.SetPosition(start - axis::FORWARD * back);
        driver->RunFrames(2);
        // As high as the hammer goes, or as the hero does where it stands beside or under him.
        const std::optional<Rect> hero = FindHeroOnScreen(*Camera::GetMain());
        const float highest = std::max(RectTransform::Of(hammer.GetNode()).GetScreenRect().GetMax().y,
                                       hero ? hero->GetMax().y : 0.0f);
        if (highest > 0.8f * Screen::GetSize().y) {
            break;
        }
    }
    driver->RunFrames(60); // Until the hand has come to rest on its side.
    for (const std::string& fault : ScreenRules().FindLessonFaults()) {
        ADD_FAILURE() << fault;
    }
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
}

/// A deck chosen from the store in the repair lesson is placed where the player sees it: the hand, which
/// would lie over it at the bitten piece's hammer, stands aside while it is placed, and is back at the hammer
/// once the deck is let go.
TEST_F(FirstBiteTest, TheRepairLessonsHandStandsAsideWhileANewDeckIsPlaced) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil(IsRepairAsked, 300));
    driver->Tap(*TutorialPupil::FindPointer());
    ASSERT_TRUE(driver->WaitUntil([] { return IsBuilding(); }, 3));
    driver->Wait(1);
    const ObjectId* deck = ObjectsRegisterer::FindActiveObject("Slot_RaftFloor1");
    ASSERT_TRUE(deck) << "no deck in the store";
    driver->Tap(FlipY(RectTransform::Of(deck->GetNode()).GetScreenRect().GetCenter()));
    ASSERT_TRUE(driver->WaitUntil(
        [] {
            const auto* widget = Scenes::FindComponent<WinConstruction>();
            return widget && widget->IsPlacingNew();
        },
        3));
    LessonHandWatch watch(driver->GetFrameSeconds());
    std::optional<LessonHandWatch::Breach> breach;
    for (int frame = 0; frame < driver->CountFrames(2) && !breach; ++frame) {
        driver->RunFrames(1);
        breach = watch.Check();
    }
    EXPECT_FALSE(breach) << breach->rule << ": " << breach->detail;

    driver->Tap(*FindButton("Cancel"));
    const auto isAtHammer = [] {
        const auto* button = Scenes::FindComponent<TutorialObjectButton>();
        const ObjectId* target = button ? button->GetTarget() : nullptr;
        return target && target->GetId() == RepairNotificator::MARK_ID && TutorialPupil::FindPointer();
    };
    EXPECT_TRUE(driver->WaitUntil(isAtHammer, 3)) << "the hand is not back at the hammer";
}

/// A bitten piece taken apart in the repair lesson, from the floor beside it, is gone unmended: the hero says
/// so, and nothing of the lesson calls it mended.
TEST_F(FirstBiteTest, ABittenPieceTakenApartInTheRepairLessonIsNotCalledMended) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil(IsRepairAsked, 300));
    StepOffTheBittenPiece();
    ChooseTheBittenPiece();
    ASSERT_TRUE(FindButton("Discard")) << "the bitten piece cannot be taken apart";
    driver->Tap(*FindButton("Discard"));
    EXPECT_TRUE(driver->WaitUntil([] { return FindText("Gone before I mended it").has_value(); }, 2));
    bool isCalledMended = false;
    EXPECT_TRUE(pupil.PlayUntil(
        [&isCalledMended] {
            isCalledMended |= FindText("Good as new").has_value();
            return FindText("drifting your way").has_value();
        },
        30));
    EXPECT_FALSE(isCalledMended);
    EXPECT_EQ(CountBitten(), 0);
}

/// The bin is never offered for the floor under the hero's feet, bitten or not: the repair lesson's newcomer,
/// who stands on the bitten piece, is not dropped into the sea by one tap beside Repair.
TEST_F(FirstBiteTest, TheFloorUnderTheHeroCannotBeTakenApart) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil(IsRepairAsked, 300));
    ASSERT_TRUE(FindBitten());
    Get<PlayerInteractionMonitor>().GetPlayerTrm()->SetPosition(
        ConstructionModelExtension::BoardToWorld(FindBitten()->GetPosition()));
    driver->Wait(0.5);
    ASSERT_TRUE(IsUnderfoot(*FindBitten()));
    ChooseTheBittenPiece();
    EXPECT_TRUE(ObjectsRegisterer::FindActiveObject("RepairButton")) << "the bitten piece is not chosen";
    EXPECT_FALSE(FindButton("Discard")) << "one tap drops the hero into the sea";
    EXPECT_FALSE(ConstructionModeController::GetInstance()->CanRemoveConstruction(*FindBitten()));
}

/// The shark that the first lesson brings bites before the strike lesson begins, and a newcomer may strike it
/// meanwhile: the lesson goes on with the same shark as it stands, not one healed of those blows.
TEST_F(FirstBiteTest, BlowsStruckBeforeTheStrikeLessonStay) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    ASSERT_TRUE(pupil.PlayUntil([] { return Scenes::FindComponent<WeaponButtonBeh>() != nullptr; }, 300));
    const EnemyLogic& shark = *Ref(Scenes::FindComponent<EnemyLogic>());
    ASSERT_THAT(ListBegunTutorials(), testing::HasSubstr("Adrift: Shark"));
    driver->TapNode("WeaponButtonBeh");
    ASSERT_TRUE(driver->WaitUntil([&shark] { return shark.GetCurrentHP() < shark.GetMaxHP(); }, 2));
    const int struck = shark.GetCurrentHP();
    ASSERT_TRUE(driver->WaitUntil(TutorialPupil::IsTextShown, 10));
    EXPECT_THAT(ListBegunTutorials(), testing::HasSubstr("First bite: Fight"));
    EXPECT_EQ(shark.GetCurrentHP(), struck);
    EXPECT_THAT(rules.GetFaults(), testing::IsEmpty());
}

/// A newcomer who opens the Logbook as the first shark comes finds it there when he closes the book, and the
/// raft as it was: the world waits behind the window for the shark's card.
TEST_F(FirstBiteTest, TheSharkBitesNothingWhileAWindowOpenedAsItCameIsRead) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    ASSERT_TRUE(pupil.PlayUntil([] { return Scenes::FindComponent<WeaponButtonBeh>() != nullptr; }, 300));
    const auto isLogbookOpen = [] { return std::ranges::count(ListOpenWindows(), "RandomIsland") > 0; };
    for (int tap = 0; tap < 20 && !isLogbookOpen(); ++tap) {
        driver->TapNode("QuestsButton");
        driver->Wait(0.2);
    }
    ASSERT_TRUE(isLogbookOpen()) << "the Logbook does not open as the shark comes";
    const auto countDurability = [] {
        int sum = 0;
        for (const auto& piece : Get<GameRaft>().GetConstructions()) {
            sum += piece->GetDurability();
        }
        return sum;
    };
    // The shark's first bite, which the repair lesson will ask to mend, falls as the camera shows it.
    ASSERT_TRUE(driver->WaitUntil([] { return ListBegunTutorials().ends_with("First bite: Fight"); }, 5));
    driver->Wait(0.5);
    const size_t pieces = Get<GameRaft>().GetConstructions().size();
    const int durability = countDurability();
    driver->Wait(45);
    EXPECT_EQ(Get<GameRaft>().GetConstructions().size(), pieces) << "a piece was eaten behind the window";
    EXPECT_EQ(countDurability(), durability) << "the shark bit the raft behind the window";

    GUIManager::CloseWindow(WindowType::None);
    EXPECT_TRUE(driver->WaitUntil([] { return FindText("A shark is after your home").has_value(); }, 3));
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
}

/// The repair card points down at Build while the shark bites a swimmer and the bar above the bottom bar
/// names it: the bar gives way to the hand, which lies over no other word or button of the HUD.
TEST_F(FirstBiteTest, TheHandAtBuildLiesOverNothingElseOfTheHudWhileTheSharkIsNamed) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil(
        [] {
            return ListBegunTutorials() == "Adrift: done, First bite: Repair" && TutorialPupil::FindPointer();
        },
        300));
    RuleWatch rules(*driver);
    LetTheSharksIn();
    SwimOff();
    int bites = 0;
    GlobalEvents::Battle().EnemyDamagedPlayer.Add({this, [&bites] { ++bites; }});
    ASSERT_TRUE(driver->WaitUntil([&bites] { return bites > 0; }, 60)) << "the shark hunts the swimmer";
    driver->Wait(1);
    ASSERT_TRUE(Scenes::FindComponent<TargetObjectHealthBar>()) << "the shark is not named";
    ASSERT_TRUE(TutorialPupil::FindPointer());
    EXPECT_THAT(rules.GetFaults(), IsEmpty());

    // The hand that heeds nothing of the HUD, and the bar that stands its ground, as before the mend.
    auto* pointer = Scenes::FindComponent<TutorialObjectPointer>();
    ASSERT_THAT(pointer->givingWay, SizeIs(1));
    CanvasGroup* bar = pointer->givingWay.front().Get();
    pointer->givingWay.clear();
    pointer->keepOffOf.clear();
    bar->alpha = 1;
    driver->Wait(1);
    EXPECT_THAT(
        rules.GetFaults(),
        ElementsAre(AllOf(HasSubstr("lies over a control or text of the HUD that it does not point at"),
                          HasSubstr("BuildButton"))));
}

/// The repair card points down at Build while a control of the HUD stands just above it, as the strip of
/// what a search found: beside Build lie its neighbours in the bar and below it the screen's foot, so the
/// hand comes down onto Build's own edge rather than lie over another control or beyond the screen.
TEST_F(FirstBiteTest, TheHandAtBuildWithEverySideInTheWayComesOntoItsEdge) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil(
        [] {
            return ListBegunTutorials() == "Adrift: done, First bite: Repair" && TutorialPupil::FindPointer();
        },
        300));
    RuleWatch rules(*driver);
    const ObjectId* build = ObjectsRegisterer::FindActiveObject("BuildButton");
    ASSERT_TRUE(build);
    const Rect under = RectTransform::Of(build->GetNode()).GetScreenRect();
    // Of the bar's buttons the second to the right of Build, which leaves its neighbours in the way.
    std::vector<Selectable*> bar;
    for (Selectable* control : Scenes::FindComponents<Selectable>()) {
        const Rect rect = control->GetRectTransform().GetScreenRect();
        if (control->GetNode().GetPath().find("MainCanvas/Hud/") != std::string::npos &&
            rect.GetMin().y < under.GetCenter().y && rect.GetMax().y > under.GetCenter().y &&
            rect.GetMin().x >= under.GetMax().x) {
            bar.push_back(control);
        }
    }
    std::ranges::sort(bar, {}, [](const Selectable* control) {
        return control->GetRectTransform().GetScreenRect().GetCenter().x;
    });
    ASSERT_THAT(bar.size(), testing::Ge(2u));
    SceneNode& above = bar[1]->GetNode();
    const Rect moved = bar[1]->GetRectTransform().GetScreenRect();
    const Vec2 to{under.position.x, under.GetMax().y + under.size.y};
    // Moved once to learn how the canvas scales a move, then the rest of the way.
    const Vec3 from = above.GetPosition();
    above.SetPosition(from + Vec3(to - moved.position, 0));
    const Vec2 scale =
        (bar[1]->GetRectTransform().GetScreenRect().position - moved.position) / (to - moved.position);
    above.SetPosition(from + Vec3((to - moved.position) / scale, 0));
    driver->Wait(1);
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
}

/// A thumb put on the stick as the calm card fades, and held to swim off until the shark's card has come up
/// under it: that card came after the press, so the lift leaves it to be read.
TEST_F(FirstBiteTest, TheSharksCardStaysUpAsAThumbHeldSinceTheLastCardLifts) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    ASSERT_TRUE(pupil.PlayUntil([] { return FindText("What could possibly go wrong").has_value(); }, 300));
    driver->Wait(3); // Until it has typed itself out, so that the tap closes it.
    driver->Tap(FindText("Tap to continue")->rect.GetCenter());
    driver->RunFrames(2);
    constexpr Vec2 THUMB{420, 400};
    driver->Down(0, THUMB);
    driver->Move(0, THUMB + Vec2(0, -90));
    ASSERT_TRUE(driver->WaitUntil([] { return FindText("A shark is after your home").has_value(); }, 20));
    driver->Wait(3);
    driver->Up(0);
    driver->Wait(1);
    EXPECT_TRUE(FindText("A shark is after your home").has_value()) << "the lift closed the card";
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
}

/// A locked thing that the hero stands by, whose lock asks for nothing.
class LockedThing final : public Component, public ISearchableSceneObject {
public:
    InventoryError Interact() override { return InventoryError::None; }
    InventoryError CanInteract() const override { return InventoryError::None; }
    SceneObjectState GetState() const override { return SceneObjectState::Normal; }
    ItemType GetInteractionItemType() const override { return ItemType::Hook; }
    SceneNode& GetSceneNode() const override { return GetNode(); }
    bool IsActive() const override { return GetNode().IsActiveSelf(); }
    const BreakInConfig& GetBreakInConfig() const override { return BreakInConfig::OrDefault({}); }
    void HandleSearch() override {}
};

/// The repair card points down at Build while the hero stands by a lock, whose offer to search it stands
/// above the bar: the hand at rest lies clear of the offer's words, and beckoning back it would reach them,
/// so it comes down onto Build's edge far enough to stay clear of them all the while.
TEST_F(FirstBiteTest, TheHandAtBuildBeckonsClearOfTheOfferToSearchAboveIt) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil(
        [] {
            return ListBegunTutorials() == "Adrift: done, First bite: Repair" && TutorialPupil::FindPointer();
        },
        300));
    RuleWatch rules(*driver);
    SceneNode& hero = Scenes::FindComponent<PlayerInteractionMonitor>()->GetNode();
    GlobalEvents::Hero().ReadyToBreakIn.Invoke(hero.AddChild("Lock", {0, 0, 1}).AddComponent<LockedThing>(),
                                               true);
    SceneNode* offer = Scenes::FindNode("GUI/MainCanvas/Hud/SearchWidget/SearchWidget_LockedState");
    ASSERT_TRUE(offer && offer->IsActiveInHierarchy());
    // The words that the offer shows at a lock of the world.
    offer->FindDescendant("Label")->GetComponent<Text>()->SetText("Search");
    driver->Wait(2);
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
}

/// The shark's card stills the world while it is read, and the hero with it: a key held down, or a thumb put
/// on the stick as it shows, leaves him where he stands.
TEST_F(FirstBiteTest, NeitherTheKeysNorTheStickWalkTheHeroWhileTheSharksCardIsRead) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    ASSERT_TRUE(pupil.PlayUntil([] { return FindText("A shark is after your home").has_value(); }, 300));
    const Vec3 start = FindHero()->GetPosition();
    driver->HoldKey(Key::W, 2);
    constexpr Vec2 THUMB{420, 400};
    driver->Down(0, THUMB);
    driver->Move(0, THUMB + Vec2(0, -90));
    driver->Move(0, THUMB + Vec2(0, -95));
    driver->Wait(2);
    EXPECT_LT(Length(Flattened(FindHero()->GetPosition() - start)), 0.1f);
    EXPECT_TRUE(FindText("A shark is after your home").has_value());
    driver->Up(0);
}

/// While the shark's card stills the world, a finger held on the strike button starts no strike and the shark
/// bites neither the hero nor the raft. The press is the card's: its lift reads the card on and strikes
/// nothing, and the fight goes on with the next press.
TEST_F(StrikeLessonTest, NoBlowFallsWhileTheSharksCardIsRead) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil([] { return FindText("A shark is after your home").has_value(); }, 300));
    RuleWatch rules(*driver);
    ASSERT_TRUE(driver->WaitUntil([] { return FindMiddleAt("WeaponButtonBeh").has_value(); }, 2));
    int hits = 0;
    int bites = 0;
    GlobalEvents::Battle().PlayerMadeDamage.Add({this, [&hits] { ++hits; }});
    GlobalEvents::Battle().EnemyDamagedPlayer.Add({this, [&bites] { ++bites; }});
    const int bittenBefore = CountBitten();
    driver->Down(0, FindMiddleAt("WeaponButtonBeh").value());
    driver->Wait(4);
    EXPECT_TRUE(FindText("A shark is after your home").has_value());
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(bites, 0);
    EXPECT_EQ(CountBitten(), bittenBefore);
    // Its lift reads the card on, and no blow falls as the world goes on.
    driver->Up(0);
    ASSERT_TRUE(driver->WaitUntil([] { return !FindText("A shark is after your home").has_value(); }, 2));
    driver->Wait(1.5);
    EXPECT_EQ(hits, 0) << "the press begun on the card struck";
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
    ASSERT_TRUE(driver->WaitUntil([] { return FindMiddleAt("WeaponButtonBeh").has_value(); }, 2));
    driver->Down(0, FindMiddleAt("WeaponButtonBeh").value());
    EXPECT_TRUE(driver->WaitUntil([&hits] { return hits > 0; }, 6)) << "the fight goes on after the card";
    driver->Up(0);
}

/// A thumb dragged on the shark's card, as one that goes for the stick, leaves it to be read; and a key or a
/// thumb held as it is tapped away walks the hero nowhere until it is let go of and pressed again.
TEST_F(FirstBiteTest, WhatIsHeldThroughTheSharksCardActsOnlyOncePressedAgain) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    ASSERT_TRUE(pupil.PlayUntil([] { return FindText("A shark is after your home").has_value(); }, 300));
    driver->Wait(3); // Until it has typed itself out, so that a tap closes it.
    constexpr Vec2 THUMB{420, 400};
    driver->Down(0, THUMB);
    driver->Move(0, THUMB + Vec2(0, -90));
    driver->Up(0);
    driver->Wait(0.5);
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
    ASSERT_TRUE(FindText("A shark is after your home").has_value()) << "the drag closed the card";

    const Vec3 start = FindHero()->GetPosition();
    driver->SetKey(Key::D, true);
    driver->Down(0, THUMB);
    driver->Move(0, THUMB + Vec2(0, -90));
    driver->Tap(FindText("Tap to continue")->rect.GetCenter());
    ASSERT_TRUE(driver->WaitUntil([] { return !FindText("A shark is after your home").has_value(); }, 2));
    driver->Wait(1.5);
    EXPECT_LT(Length(Flattened(FindHero()->GetPosition() - start)), 0.1f) << "walked as the card went";
    // The thumb lifted and at once put down again is another press, though it comes down as the same finger.
    driver->SetKey(Key::D, false);
    driver->Up(0);
    driver->Down(0, THUMB);
    driver->Move(0, THUMB + Vec2(0, -90));
    driver->Wait(0.5);
    driver->Up(0);
    const Vec3 steered = FindHero()->GetPosition();
    EXPECT_GT(Length(Flattened(steered - start)), 0.5f) << "the thumb put down again";
    driver->HoldKey(Key::D, 0.5);
    EXPECT_GT(Length(Flattened(FindHero()->GetPosition() - steered)), 0.5f) << "the key pressed again";
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
}

/// Two opposite keys held through the shark's card cancel out but are still held: the one kept down after the
/// other is let go of walks the hero nowhere until it too is let go of and pressed again.
TEST_F(FirstBiteTest, OppositeKeysHeldThroughTheSharksCardWalkNowhereOnceOneIsLetGoOf) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    ASSERT_TRUE(pupil.PlayUntil([] { return FindText("A shark is after your home").has_value(); }, 300));
    driver->Wait(3); // Until it has typed itself out, so that a tap closes it.
    const Vec3 start = FindHero()->GetPosition();
    driver->SetKey(Key::S, true);
    driver->SetKey(Key::UpArrow, true);
    driver->Tap(FindText("Tap to continue")->rect.GetCenter());
    ASSERT_TRUE(driver->WaitUntil([] { return !FindText("A shark is after your home").has_value(); }, 2));
    driver->Wait(0.5);
    driver->SetKey(Key::UpArrow, false);
    driver->Wait(1);
    EXPECT_LT(Length(Flattened(FindHero()->GetPosition() - start)), 0.1f)
        << "walked by S, held through the card";
    driver->SetKey(Key::S, false);
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
}

/// A thumb put down on the stick's half of the screen while the shark's card shows, and not yet dragged, is
/// held through the card as well: dragged once the card is tapped away, it walks the hero nowhere until it is
/// lifted and put down again.
TEST_F(FirstBiteTest, AThumbPutDownStillThroughTheSharksCardWalksNowhereOnceDragged) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    ASSERT_TRUE(pupil.PlayUntil([] { return FindText("A shark is after your home").has_value(); }, 300));
    driver->Wait(3); // Until it has typed itself out, so that a tap closes it.
    const Vec3 start = FindHero()->GetPosition();
    constexpr Vec2 THUMB{420, 400};
    driver->Down(0, THUMB);
    driver->Tap(FindText("Tap to continue")->rect.GetCenter());
    ASSERT_TRUE(driver->WaitUntil([] { return !FindText("A shark is after your home").has_value(); }, 2));
    driver->Wait(0.5);
    driver->Move(0, THUMB + Vec2(0, -90));
    driver->Wait(1);
    EXPECT_LT(Length(Flattened(FindHero()->GetPosition() - start)), 0.1f) << "walked by the thumb held still";
    driver->Up(0);
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
}

/// Tapped away with the hero far out in the sea, the shark's card leaves him the strike that it asks for: the
/// strike button, the hand at it and the shark's bar stay while loot drifts by him, until the shark lets go.
/// Only while the shark, hunting him, circles out of his focus do they go, as they go with any enemy.
TEST_F(StrikeLessonTest, TheStrikeButtonStaysForASwimmerFarOutWhileLootDriftsBy) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil([] { return FindText("A shark is after your home").has_value(); }, 300));
    RuleWatch rules(*driver);
    Get<PlayerInteractionMonitor>().GetPlayerTrm()->SetPosition({0, -0.6f, -10.4f});
    driver->Wait(3);
    driver->Tap(FindText("Tap to continue")->rect.GetCenter());
    int lootNear = 0;
    std::optional<int> goneAt;
    bool wasSharkInFocus = true;
    for (int frame = 0; frame < 600 && !IsLessonOver() && !goneAt; ++frame) {
        driver->RunFrames();
        lootNear += Get<PlayerInteractionMonitor>().IsLootNear();
        const auto* bar = Scenes::FindComponent<TargetObjectHealthBar>();
        const EnemyLogic* shark = Scenes::FindComponent<EnemyLogic>();
        // Taken into focus again, it has the button from the next frame.
        const bool isSharkInFocus =
            shark && Scenes::FindComponent<FocusTargetManager>()->GetTarget() == shark;
        if (std::exchange(wasSharkInFocus, isSharkInFocus) && isSharkInFocus &&
            (!Scenes::FindComponent<WeaponButtonBeh>() || !TutorialPupil::FindPointer() || !bar ||
             bar->canvasGroup->alpha == 0)) {
            goneAt = frame;
        }
    }
    EXPECT_FALSE(goneAt) << "gone at frame " << *goneAt << ", with loot near " << lootNear << " frames";
    EXPECT_GT(lootNear, 0) << "no loot came by";
    driver->Wait(1);
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
}

/// The watch lets the strike button go while the shark that hunts the swimmer is out of his focus, but not
/// once no creature goes for him: the lesson then points at a button that is gone for good.
TEST_F(StrikeLessonTest, TheStrikeButtonGoneWithNoHunterLeftIsFound) {
    TutorialPupil pupil(Launch());
    ReachTheStrikeLesson(pupil);
    Get<PlayerInteractionMonitor>().GetPlayerTrm()->SetPosition({-3.5f, -0.5f, 0});
    ASSERT_TRUE(driver->WaitUntil([] { return FindText("coming for me").has_value(); }, 5));
    RuleWatch rules(*driver);
    GlobalEvents::Battle().SetEnemiesActive.Invoke(false);
    driver->Wait(1);
    EXPECT_THAT(rules.GetFaults(),
                ElementsAre(HasSubstr("a lesson points at a control of the HUD that is gone")));
}

/// A line cast while the lesson points at the strike button takes the button away until the attempt ends,
/// also once loot drifts up to the hero, which leaves him unable to cast again but keeps the line out.
TEST_F(StrikeLessonTest, ALineCastWhileTheStrikeIsAskedForTakesTheButtonOnlyWhileItIsOut) {
    TutorialPupil pupil(Launch());
    ReachTheStrikeLesson(pupil);
    RuleWatch rules(*driver);
    ASSERT_TRUE(driver->WaitUntil([] { return TutorialPupil::FindPointer().has_value(); }, 10));
    MessageHub::Publish<FishingStarted>(this, {this, [] {}});
    const auto plank = ItemInSlotExtension::Create(DataEditor::GetModelByBexelId<models::ItemModel>("4"), 1);
    GlobalEvents::Raft().ForceSpawnLoot.Invoke(plank, InjectHelper::GetPlayerTrm()->GetPosition(), "");
    ASSERT_TRUE(driver->WaitUntil([] { return Get<PlayerInteractionMonitor>().IsLootNear(); }, 1));
    driver->Wait(1.5);
    MessageHub::Publish<FishingStarted>(this, {});
    EXPECT_TRUE(driver->WaitUntil([] { return TutorialPupil::FindPointer().has_value(); }, 2));
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
}

/// A hook thrown while the lesson points at the strike button takes the button away until the hook is back,
/// as any hooking does: the hand waits with it, and that is no fault of the lesson.
TEST_F(StrikeLessonTest, AHookThrownWhileTheStrikeIsAskedForTakesTheButtonOnlyWhileItFlies) {
    TutorialPupil pupil(Launch());
    ReachTheStrikeLesson(pupil);
    RuleWatch rules(*driver);
    ASSERT_TRUE(driver->WaitUntil([] { return TutorialPupil::FindPointer().has_value(); }, 10));
    MessageHub::Publish<HookingStarted>(this, {this, [] {}});
    ASSERT_TRUE(driver->WaitUntil([] { return !TutorialPupil::FindPointer(); }, 1));
    driver->Wait(1.5);
    MessageHub::Publish<HookingStarted>(this, {});
    EXPECT_TRUE(driver->WaitUntil([] { return TutorialPupil::FindPointer().has_value(); }, 2));
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
}

/// A blow whose swing ends in the very frame that a lesson's card stills the world waits for the world, as a
/// blow begun under the card does: the shark is not harmed while the card is read, and the blow is not lost.
TEST_F(StrikeLessonTest, ABlowEndingAsTheWorldIsStilledLandsOnlyOnceItMovesAgain) {
    TutorialPupil pupil(Launch());
    ReachTheStrikeLesson(pupil);
    ASSERT_TRUE(driver->WaitUntil([] { return TutorialPupil::FindPointer().has_value(); }, 10));
    std::optional<float> swing;
    MessageHub::Subscribe<PlayerAttacked>(
        {this, [&swing](const PlayerAttacked& blow) { swing = blow.content.damageDelay; }});
    int hits = 0;
    GlobalEvents::Battle().PlayerMadeDamage.Add({this, [&hits] { ++hits; }});
    driver->Tap(*TutorialPupil::FindPointer());
    ASSERT_TRUE(driver->WaitUntil([&swing] { return swing.has_value(); }, 2)) << "no blow swung";
    // Its wait ends in the last of these frames, and the blow lands in the next.
    driver->RunFrames(static_cast<int>(std::lround(*swing / Driver::FRAME_SECONDS)) - 1);
    ASSERT_EQ(hits, 0) << "landed before its swing ended";
    auto& processes = Get<ProcessManager>();
    processes.SetTimeScale(0);
    driver->RunFrames(10);
    EXPECT_EQ(hits, 0) << "the blow lands while the world is still";
    processes.SetTimeScale(1);
    driver->Wait(1);
    EXPECT_EQ(hits, 1);
}

/// The repair lesson's store, the hero standing in the middle and at each edge of the bitten piece, with the
/// view panned to show it high, in the middle and low: the hammer, shown whole, stands over that piece and
/// not over the one beyond, as where it rose over the hero's head onto the next; and the store's hint keeps
/// off the piece and the hammer.
class RepairLessonLayoutTest : public FirstBiteTest, public testing::WithParamInterface<PixelSize> {
protected:
    /// The view slides at its height until the point is drawn so high up the screen, as a finger pans it.
    static void LookAtFrom(Vec3 point, float height) {
        SceneNode& eye = Camera::GetMain()->GetNode();
        const auto lookAt = [&eye](Vec3 at) {
            eye.SetPosition(at + eye.GetForward() * ((eye.GetPosition().y - at.y) / eye.GetForward().y));
        };
        lookAt(point);
        const Ray ray = Camera::GetMain()->ScreenPointToRay(FlipY(Vec2(0.5f, height) * Screen::GetSize()));
        lookAt(point * 2.0f - ray.GetPoint((point.y - ray.origin.y) / ray.direction.y));
    }
};

TEST_P(RepairLessonLayoutTest, TheHammerStandsOnTheBittenPieceAndTheHintKeepsOffBoth) {
    TutorialPupil pupil(Launch({.size = GetParam()}));
    ASSERT_TRUE(pupil.PlayUntil(IsRepairAsked, 300));
    driver->Tap(*TutorialPupil::FindPointer());
    ASSERT_TRUE(driver->WaitUntil([] { return IsBuilding(); }, 3));
    const std::shared_ptr<GameConstruction> bitten = FindBitten();
    ASSERT_TRUE(bitten);
    SceneNode& hero = *Get<PlayerInteractionMonitor>().GetPlayerTrm();
    const Vec3 middle = ConstructionModelExtension::BoardToWorld(bitten->GetPosition());
    constexpr float EDGE = 0.4f * ConstructionModelExtension::CELL_SIZE;
    for (const Vec3 stand :
         {Vec3(0, 0, 0), Vec3(0, 0, EDGE), Vec3(0, 0, -EDGE), Vec3(EDGE, 0, 0), Vec3(-EDGE, 0, 0)}) {
        hero.SetPosition({middle.x + stand.x, hero.GetPosition().y, middle.z + stand.z});
        for (const float height : {0.35f, 0.5f, 0.65f}) {
            LookAtFrom(middle, height);
            driver->RunFrames(15);
            for (const std::string& fault : ScreenRules().FindLessonFaults()) {
                if (fault.find("bitten") != std::string::npos) {
                    ADD_FAILURE() << fault << ", the hero " << stand.x << ", " << stand.z
                                  << " off the piece's middle, the piece " << height << " up the screen";
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, RepairLessonLayoutTest,
                         testing::Values(PixelSize{1280, 720}, PixelSize{1024, 768}, PixelSize{2560, 1080}),
                         [](const testing::TestParamInfo<PixelSize>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

} // namespace
} // namespace tide
