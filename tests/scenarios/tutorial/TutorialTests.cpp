#include "drive/driver/monkey/LessonHandWatch.h"
#include "drive/driver/monkey/Monkey.h"
#include "drive/driver/monkey/RuleWatch.h"
#include "drive/driver/monkey/Situation.h"
#include "drive/driver/monkey/StillButtonWatch.h"
#include "engine//canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Spotlight.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Joystick.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "game/core/CurrentGameMode.h"
#include "game/core/InjectHelper.h"
#include "game/core/ProductionStatus.h"
#include "game/core/events/BattleEvents.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/events/ProductionEvents.h"
#include "game/core/events/RaftEvents.h"
#include "game/core/events/TutorialEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/core/scene/ObjectId.h"
#include "game/core/scene/ObjectsRegisterer.h"
#include "game/data/GameData.h"
#include "game/data/GameProfile.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/models/story/TutorialModel.h"
#include "game/data/records/ConstructionFeatures.h"
#include "game/data/records/Production.h"
#include "game/data/rules/inventory/ItemInSlotExtension.h"
#include "game/data/rules/inventory/ItemSlotExtension.h"
#include "game/data/rules/story/TutorialExtension.h"
#include "game/player/PlayerInteractionMonitor.h"
#include "game/player/camera/CameraFollow.h"
#include "game/player/statuses/StatusController.h"
#include "game/progression/cutscenes/CutsceneManager.h"
#include "game/progression/quests/QuestsManager.h"
#include "game/progression/tutorial/TutorialsManager.h"
#include "game/progression/tutorial/tutor/TutorStep.h"
#include "game/progression/tutorial/view/TutorialElement.h"
#include "game/progression/tutorial/view/TutorialFader.h"
#include "game/progression/tutorial/view/TutorialPointer.h"
#include "game/progression/tutorial/view/TutorialPopup.h"
#include "game/progression/tutorial/view/TutorialView.h"
#include "game/progression/tutorial/view/TypeTextEffect.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/raft/inventory/UseController.h"
#include "game/raft/production/ProductionController.h"
#include "game/raft/rendering/RepairNotificator.h"
#include "game/sea/enemies/attacks/AttackRaftCondition.h"
#include "game/sea/loot/FloatingLootBeh.h"
#include "game/ui/GUIManager.h"
#include "game/ui/controls/SelectableItemBeh.h"
#include "game/ui/popups/MessengerPopup.h"
#include "game/ui/windows/craft/WinCraft.h"
#include "game/ui/windows/death/WinDeath.h"
#include "game/ui/windows/items/BaseItem.h"
#include "game/world/day/DayManager.h"
#include "game/world/travel/IslandsController.h"
#include "platform/backend/BackendLocalization.h"
#include "platform/storage/Files.h"
#include "scenarios/tutorial/TutorialScenario.h"
#include "scenarios/ui/ScreenRules.h"
#include "support/TutorialCatch.h"
#include "support/castaway/Hands.h"
#include "support/castaway/Senses.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <regex>
#include <vector>

#include <gmock/gmock.h>

namespace tide {

namespace {

/// Whether the lesson's film darkens the screen round its spotlight, as it is drawn.
bool IsFilmShown() {
    const auto* film = Scenes::FindComponent<TutorialFaderImage>();
    if (!film || !film->IsActive()) {
        return false;
    }
    float alpha = film->GetOutsideAlpha();
    for (const SceneNode* node = &film->GetNode(); node; node = node->GetParent()) {
        if (const auto* group = node->GetComponent<CanvasGroup>()) {
            alpha *= group->alpha;
        }
    }
    constexpr float LEAST_SEEN = 0.05f;
    return alpha > LEAST_SEEN;
}

/// Whether the lesson's loot of that id floats in the sea, to be hooked.
bool IsLessonLootAfloat(const char* objectId) {
    return std::ranges::any_of(Scenes::FindComponents<FloatingLootBeh>(), [&](const FloatingLootBeh* loot) {
        const auto* id = loot->GetNode().GetComponent<ObjectId>();
        return loot->IsActive() && id && id->GetId() == objectId;
    });
}

class TutorialTest : public TutorialScenario {
protected:
    /// Leaves the hints armed.
    void LaunchPastFirstTutorial() {
        Launch();
        ASSERT_TRUE(TutorialPupil(*driver).PlayUntil(
            [] { return SavedStep() == "Walk" && TutorialPupil::IsTextShown(); }));
        Get<TutorialsManager>().ForceFinish();
        driver->Wait(1);
    }

    /// One text or one pointer, unless the step ends first.
    void AnswerNextRequest(TutorialPupil& pupil, const std::string& step) {
        const auto isAsked = [] { return TutorialPupil::FindPointer() || TutorialPupil::IsTextShown(); };
        if (pupil.PlayUntil([&] { return isAsked() || SavedStep() != step; }, 20) && isAsked()) {
            std::ignore = pupil.PlayUntil(std::not_fn(isAsked), TutorialPupil::FindPointer() ? 0.25 : 0.5);
        }
    }

    static void Build(const char* id, Vector2i cell) {
        const auto* model = DataEditor::GetModelByBexelId<models::ConstructionModel>(id);
        Get<GameRaft>().TryToPlaceConstruction(GameConstruction::Instantiate(*model, cell), true);
    }

    /// Plays a new game up to the walk lesson, its card read and taken away.
    void ReadTheWalkCard() {
        TutorialPupil pupil(Launch());
        ASSERT_TRUE(
            pupil.PlayUntil([] { return SavedStep() == "Walk" && TutorialPupil::IsTextShown(); }, 30));
        for (int tap = 0; tap < 2; ++tap) {
            driver->Wait(0.5);
            driver->Tap(
                FindMiddle(Scenes::FindComponent<TutorialPopup>()->GetNode()).value_or(Vec2{640, 360}));
        }
    }

    void ReadHint(const char* text) {
        EXPECT_TRUE(driver->WaitUntil([text] { return FindText(text).has_value(); }, 8)) << text;
        TutorialPupil(*driver).DismissHints();
        EXPECT_FALSE(IsPaused()) << text;
    }

    /// By the chart; no lesson shows or holds the game on the island.
    void SailToShellBeach(double chartSeconds) {
        driver->TapNode("MapButton");
        driver->Wait(chartSeconds);
        driver->TapNode("ShellBeach/Picture");
        driver->Wait(0.5);
        driver->TapNode("ShellBeach/Land");
        ExpectNoLessonOnTheIsland();
    }

    void ExpectNoLessonOnTheIsland() {
        ASSERT_TRUE(driver->WaitUntil([this] { return driver->GetScene() == "IslandShellBeach"; }));
        driver->Wait(3);
        EXPECT_FALSE(TutorialPupil::FindPointer() || TutorialPupil::IsTextShown())
            << "a lesson on the island";
        EXPECT_FALSE(IsPaused());
    }

    /// By the landing's own button.
    void SailBack() {
        driver->TapNode("LeaveIslandButton");
        driver->Wait(0.5);
        driver->TapText("To the raft");
        ASSERT_TRUE(driver->WaitUntil([this] { return driver->GetScene() == "Raft"; }));
    }

    void FinishAfterSailing(TutorialPupil& pupil) {
        ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Shark"; }, 180))
            << "stuck in " << SavedStep();
        EXPECT_EQ(ListBegunTutorials(), "Adrift: Shark") << "no shark came before its lesson";
        ASSERT_TRUE(pupil.PlayUntil(TutorialPupil::IsFirstActOver, 180));
        ExpectFreePlay();
    }

    /// The saved upgrades of each harpoon are kept by its construction's id, once.
    static void ExpectOneRecordPerBuiltHarpoon() {
        std::vector<std::uint32_t> built;
        for (const auto& construction : Get<GameRaft>().GetConstructions()) {
            if (construction->GetModel()->bexelId == HARPOON) {
                built.push_back(construction->GetId());
            }
        }
        std::vector<std::uint32_t> kept;
        for (const auto& harpoon : GameData::GetGameProgress()->GetProduction().GetHarpoons()) {
            kept.push_back(harpoon->GetConstructionId());
        }
        EXPECT_EQ(kept, built);
    }

    static int CountDamaged() {
        return static_cast<int>(
            std::ranges::count_if(Get<GameRaft>().GetConstructions(), [](const auto& piece) {
                return piece->GetDurability() < piece->GetModel()->durability;
            }));
    }

    /// Plays the first lessons to the repair of the first bite, with the planks and the plastic that would
    /// pay for it spent: what was spent, to be given back.
    static std::map<const models::ItemModel*, int> ReachTheRepairWithNothingToPay(TutorialPupil& pupil) {
        std::map<const models::ItemModel*, int> spent;
        EXPECT_TRUE(pupil.PlayUntil(
            [] {
                return ListBegunTutorials() == "Adrift: done, First bite: Repair" &&
                       TutorialPupil::FindPointer();
            },
            300));
        EXPECT_GT(CountDamaged(), 0);
        auto& items = Get<InventoryController>();
        for (const char* id : {"4", "234"}) {
            const auto* item = DataEditor::GetModelByBexelId<models::ItemModel>(id);
            spent[item] = items.GetCarriedCount(item);
            items.TakeItems(item, spent[item]);
        }
        return spent;
    }

    static bool IsMendingsWantSaid() { return FindText("Not enough to mend it with").has_value(); }

    /// In building, chooses the bitten pieces, which the player cannot pay to mend.
    static void ChooseTheBittenPieces(Driver& driver) {
        driver.TapNode("BuildButton");
        for (const GameConstructionBeh* piece : Scenes::FindComponents<GameConstructionBeh>()) {
            if (piece->GetCurrentHP() < piece->GetMaxHP()) {
                GlobalEvents::General().SceneNodeWasPicked.Invoke(&piece->GetNode());
            }
        }
    }

    /// The words on the HUD's control at the path's end.
    static std::string TextOf(std::string_view pathSuffix) {
        return FindNodesAt(pathSuffix).at(0)->GetComponentInChildren<Text>()->GetText();
    }

    static GameMode GetGameMode() { return Scenes::FindComponent<CurrentGameMode>()->GetGameMode(); }
    static void SetGameMode(GameMode mode) { Scenes::FindComponent<CurrentGameMode>()->SetGameMode(mode); }

    /// By the widget's tick and the store's cross, as a player leaves.
    void LeaveBuilding() {
        for (int tap = 0; tap < 3 && GetGameMode() != GameMode::MainGamePlay; ++tap) {
            std::optional<Vec2> way;
            for (const char* name : {"Accept", "Close"}) {
                for (const UiItem& item : ListUi()) {
                    way = !way && item.isButton && item.node->GetName() == name ? item.rect.GetCenter() : way;
                }
            }
            if (way) {
                driver->Tap(*way);
            }
            driver->Wait(0.5);
        }
    }

    static void ChangeStatus(HeroStatType status, int value) {
        GlobalEvents::Hero().StatusWasChanged.Invoke(status, value + 1, value);
    }
};

TEST_F(TutorialTest, ANewcomerHooksCraftsBuildsAndIsGivenTheHarpoon) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Shark"; }, 120));
    const auto* rope = DataEditor::GetModelByBexelId<models::ItemModel>("1001");
    EXPECT_EQ(Get<InventoryController>().GetCarriedCount(rope), 1);
    EXPECT_EQ(CountBuilt(FLOOR), 5);

    ASSERT_TRUE(pupil.PlayUntil(TutorialPupil::IsFirstActOver, 120));
    EXPECT_EQ(CountBuilt(HARPOON), 1);
    EXPECT_EQ(CountBuilt(FLOOR), 6) << "The shark is driven off, and the harpoon brings its own floor";
    EXPECT_EQ(CountDamaged(), 0) << "The lesson after the bite asks for its repair";
    ExpectFreePlay();

    driver->Restart();
    driver->Wait(6);
    EXPECT_FALSE(TutorialPupil::IsTutorialRunning());
    EXPECT_EQ(CountBuilt(HARPOON), 1);
    ExpectFreePlay();
}

// The letterbox of the story's first cards and of the harpoon's delivery stands with the whole HUD gone,
// though lessons begin and the offers close their window meanwhile.
TEST_F(TutorialTest, TheHudStaysHiddenWhileTheLetterboxStands) {
    TutorialPupil pupil(Launch());
    float lastDepth = 0;
    int framesWithHud = 0;
    const auto watchTheBars = [&] {
        const auto* cinema = Scenes::FindComponent<CutsceneManager>();
        const float depth = cinema ? cinema->downCurtain->GetAnchoredPosition().y : 0;
        const bool isStanding = depth > 1 && depth == lastDepth;
        lastDepth = depth;
        framesWithHud += isStanding && GUIManager::GetInstance()->hudGroup->GetNode().IsActiveInHierarchy();
        return false;
    };
    ASSERT_TRUE(pupil.PlayUntil([&] { return watchTheBars() || TutorialPupil::IsFirstActOver(); }, 300));
    EXPECT_EQ(framesWithHud, 0) << "the HUD shows between the bars";
}

/// The last lesson asks for a harpoon with bolts and a spear; a newcomer who does what it says and then
/// waits on deck sees the sharks come and go, and keeps his raft and his life.
/// While the craft lesson holds the window in grey and points at Craft, the recipe just chosen still looks
/// chosen: its tile's back is drawn in colour.
TEST_F(TutorialTest, TheRecipeChosenInTheCraftLessonStillLooksChosenWhileTheLessonHoldsTheWindow) {
    TutorialPupil pupil(Launch());
    const auto isAtCraft = [] {
        const auto* button = Scenes::FindComponent<TutorialObjectButton>();
        const ObjectId* target = button ? button->GetTarget() : nullptr;
        return target && target->GetNode().GetName() == "Craft" && target->GetComponentInParent<WinCraft>();
    };
    ASSERT_TRUE(pupil.PlayUntil(isAtCraft, 120));
    driver->Wait(1);
    const auto isDrawnGrey = [](const SceneNode& node) {
        for (const SceneNode* above = &node; above; above = above->GetParent()) {
            if (const auto* group = above->GetComponent<CanvasGroup>(); group && group->IsEnabled()) {
                if (group->greyscale || group->keepsColour) {
                    return group->greyscale;
                }
            }
        }
        return false;
    };
    SceneNode& window = *FindNodesAt("WinCraft").at(0);
    const auto tiles = window.GetComponentsInChildren<SelectableItemBeh>();
    const auto chosen = std::ranges::find_if(tiles, &SelectableItemBeh::IsSelected);
    ASSERT_NE(chosen, tiles.end()) << "no recipe is chosen";
    EXPECT_TRUE(isDrawnGrey(window)) << "the lesson no longer holds the window";
    EXPECT_FALSE(isDrawnGrey((*chosen)->GetComponent<BaseItem>()->bg->GetNode()))
        << "the chosen tile is grey";
}

TEST_F(TutorialTest, ANewcomerLeftByTheLessonsCanArmTheHarpoonAndKeepsHisRaft) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil(TutorialPupil::IsFirstActOver, 240));
    const auto* bolt = DataEditor::GetModelByBexelId<models::ItemModel>("1020");
    EXPECT_GT(Get<InventoryController>().GetCarriedCount(bolt), 0)
        << "the harpoon fires only while it has bolts";
    EXPECT_EQ(
        Get<InventoryController>().GetCarriedCount(DataEditor::GetModelByBexelId<models::ItemModel>("1046")),
        1)
        << "the lesson's hand leads through crafting the spear that it asks for";

    constexpr double TWO_SHARK_PERIODS = 480;
    driver->Wait(TWO_SHARK_PERIODS);
    EXPECT_EQ(CountBuilt(FLOOR), 6);
    EXPECT_FALSE(Get<PlayerInteractionMonitor>().IsDead());
}

/// A newcomer who threw his rope and leaves away before the spear is asked for is not led through a grey
/// Craft and out of the lesson with no spear: the lesson waits, says where rope comes from, and goes on once
/// he has some. A relaunch meanwhile gives nothing twice.
TEST_F(TutorialTest, TheHarpoonLessonWaitsForTheSpearsRopeAndSaysWhereItComesFrom) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil([] { return ListBegunTutorials().ends_with("Harpoon: Harpoon"); }, 300));
    auto& items = Get<InventoryController>();
    const auto* rope = DataEditor::GetModelByBexelId<models::ItemModel>("1001");
    const auto* spear = DataEditor::GetModelByBexelId<models::ItemModel>("1046");
    for (const auto* item : {rope, DataEditor::GetModelByBexelId<models::ItemModel>("233")}) {
        items.TakeItems(item, items.GetCarriedCount(item));
    }
    RuleWatch rules(*driver);
    bool isRopeWantSaid = false;
    std::ignore = pupil.PlayUntil(
        [&] {
            isRopeWantSaid = isRopeWantSaid || FindText("palm leaves").has_value();
            return TutorialPupil::IsFirstActOver();
        },
        60);
    EXPECT_FALSE(TutorialPupil::IsFirstActOver()) << "the lesson ended with no rope for the spear";
    EXPECT_TRUE(isRopeWantSaid) << "nothing says where rope comes from";
    EXPECT_THAT(rules.GetFaults(), testing::IsEmpty());

    driver->Restart();
    driver->Wait(6);
    // The item models are loaded anew at a launch.
    rope = DataEditor::GetModelByBexelId<models::ItemModel>("1001");
    spear = DataEditor::GetModelByBexelId<models::ItemModel>("1046");
    EXPECT_EQ(Get<InventoryController>().GetCarriedCount(spear), 0);
    int given = 1;
    Get<InventoryController>().PickUpItem(rope, given);
    ASSERT_TRUE(pupil.PlayUntil(TutorialPupil::IsFirstActOver, 240)) << ListBegunTutorials();
    EXPECT_EQ(Get<InventoryController>().GetCarriedCount(spear), 1);
    EXPECT_EQ(Get<InventoryController>().GetCarriedCount(rope), 0);
    EXPECT_THAT(rules.GetFaults(), testing::IsEmpty());
}

TEST_F(TutorialTest, SurvivesQuittingInEveryStep) {
    TutorialPupil pupil(Launch());
    // A step starts again from its beginning, so each run answers more requests than the last, and quits.
    std::string step;
    for (int answers = 0; !TutorialPupil::IsFirstActOver(); answers += 3) {
        ASSERT_LT(answers, 13) << "Stuck in " << step;
        for (int given = 0; given < answers && SavedStep() == step; ++given) {
            AnswerNextRequest(pupil, step);
        }
        answers = std::exchange(step, SavedStep()) == SavedStep() ? answers : 0;
        driver->Restart();
        ASSERT_TRUE(driver->WaitUntil([] { return InjectHelper::GetPlayerTrm() != nullptr; }));
    }
    EXPECT_EQ(CountBuilt(HARPOON), 1);
    ExpectFreePlay();
}

TEST_F(TutorialTest, QuittingOnceALootIsHookedNeverBringsItAgain) {
    struct Haul {
        std::vector<const char*> items;
        const char* nextText;
    };
    const auto count = [](const char* id) {
        return Get<InventoryController>().GetCarriedCount(
            DataEditor::GetModelByBexelId<models::ItemModel>(id));
    };
    TutorialPupil pupil(Launch());
    for (const Haul& haul : {Haul{{"233"}, "Leaves make rope"}, Haul{{"4", "234"}, "property ladder"}}) {
        const auto isHauled = [&] {
            return std::ranges::all_of(haul.items, [&](const char* id) { return count(id) > 0; });
        };
        ASSERT_TRUE(pupil.PlayUntil(isHauled, 120)) << haul.nextText;
        std::map<std::string, int> hauled;
        for (const char* id : haul.items) {
            hauled[id] = count(id);
        }
        driver->Restart();
        ASSERT_TRUE(pupil.PlayUntil([&] { return FindText(haul.nextText).has_value(); }, 60))
            << haul.nextText;
        for (const char* id : haul.items) {
            EXPECT_EQ(count(id), hauled[id]) << "Item " << id << " came twice";
        }
    }
}

/// The game runs while the loot drifts in, so a catch may land after the step was taken back for a trip,
/// never marked as passed; the step then runs again once the raft is back, after a quit on the island.
TEST_F(TutorialTest, ACatchLandedAsTheStepIsTakenBackIsNeverGivenAgain) {
    struct Catch {
        const char* item;
        const char* objectId;
        int count;
        const char* nextText;
        // What floats in beside it, with a pointer of its own once the first is aboard, as the plastic.
        const char* alongside = nullptr;
        const char* alongsideId = nullptr;
        int alongsideCount = 0;
    };
    const auto count = [](const char* id) {
        return InjectHelper::GetInventoryController()->GetCarriedCount(
            DataEditor::GetModelByBexelId<models::ItemModel>(id));
    };
    const auto isAfloat = IsLessonLootAfloat;
    TutorialPupil pupil(Launch());
    for (const Catch& haul :
         {Catch{"233", "TutorialLeaves", 6, "Leaves make rope"},
          Catch{"4", "TutorialPlanks", 8, "property ladder", "234", "TutorialPlastic", 4}}) {
        ASSERT_TRUE(pupil.PlayUntil([&] { return isAfloat(haul.objectId); }, 120)) << haul.objectId;
        const int landed = count(haul.item) + haul.count;
        Get<IslandsController>().LaunchIsland("IslandShellBeach", "");
        ASSERT_TRUE(driver->WaitUntil([this] { return driver->GetScene() == "IslandShellBeach"; }));
        int amount = haul.count;
        InjectHelper::GetInventoryController()->PickUpItem(
            DataEditor::GetModelByBexelId<models::ItemModel>(haul.item), amount);
        if (haul.alongside) {
            int alongside = haul.alongsideCount;
            InjectHelper::GetInventoryController()->PickUpItem(
                DataEditor::GetModelByBexelId<models::ItemModel>(haul.alongside), alongside);
        }
        driver->Restart();
        ASSERT_TRUE(driver->WaitUntil([this] { return driver->GetScene() == "IslandShellBeach"; }));
        driver->Wait(1);
        InjectHelper::GetIslandController()->ReturnToRaft();
        ASSERT_TRUE(driver->WaitUntil([this] { return driver->GetScene() == "Raft"; }));
        ASSERT_TRUE(pupil.PlayUntil([&] { return FindText(haul.nextText).has_value(); }, 60))
            << haul.nextText;
        EXPECT_EQ(count(haul.item), landed) << haul.objectId << " came twice";
        EXPECT_FALSE(isAfloat(haul.objectId)) << haul.objectId << " floats in again";
        EXPECT_TRUE(!haul.alongsideId || !isAfloat(haul.alongsideId))
            << haul.alongsideId << " floats in again";
    }
}

/// A lesson's loot left drifting for a trip to an island, before it is hooked, is set afloat again once the
/// raft is back: the loot of the raft's scene went with it.
TEST_F(TutorialTest, ALessonsLootLeftForAnIslandFloatsInAgainOnTheWayBack) {
    TutorialPupil pupil(Launch());
    for (const char* objectId : {"TutorialLeaves", "TutorialPlanks", "TutorialBolts"}) {
        SCOPED_TRACE(objectId);
        ASSERT_TRUE(pupil.PlayUntil([&] { return IsLessonLootAfloat(objectId); }, 900));
        Get<IslandsController>().LaunchIsland("IslandShellBeach", "");
        ASSERT_TRUE(driver->WaitUntil([this] { return driver->GetScene() == "IslandShellBeach"; }));
        driver->Wait(1);
        InjectHelper::GetIslandController()->ReturnToRaft();
        ASSERT_TRUE(driver->WaitUntil([this] { return driver->GetScene() == "Raft"; }));
        EXPECT_TRUE(pupil.PlayUntil([&] { return IsLessonLootAfloat(objectId); }, 60))
            << "the lesson waits for loot that is gone";
    }
}

/// The catch comes aboard by the real take as the chart takes the hero away, after the step was taken back;
/// it is spent on the island, where the game is launched again, before the hero sails home. What marks it
/// received is kept in the save, not read from what the hero carries.
TEST_F(TutorialTest, ACatchLandedOnTheWayAndSpentOnTheIslandIsNeverGivenAgain) {
    struct Catch {
        const char* item;
        const char* nextText;
        // What floats in beside it, as the plastic beside the planks.
        const char* alongside = nullptr;
    };
    const auto count = [](const char* id) {
        return InjectHelper::GetInventoryController()->GetCarriedCount(
            DataEditor::GetModelByBexelId<models::ItemModel>(id));
    };
    TutorialPupil pupil(Launch());
    for (const Catch& haul : {Catch{"233", "Leaves make rope"}, Catch{"4", "property ladder", "234"}}) {
        const TutorialCatch tutorialCatch;
        ASSERT_TRUE(pupil.PlayUntil([&] { return tutorialCatch.FindAfloat(haul.item) != nullptr; }, 120))
            << haul.item;
        const int before = count(haul.item);
        Get<IslandsController>().LaunchIsland("IslandShellBeach", "");
        ASSERT_TRUE(tutorialCatch.Land(haul.item));
        ASSERT_TRUE(!haul.alongside || tutorialCatch.Land(haul.alongside));
        const int landed = count(haul.item);
        ASSERT_GT(landed, before);
        ASSERT_TRUE(driver->WaitUntil([this] { return driver->GetScene() == "IslandShellBeach"; }));
        InjectHelper::GetInventoryController()->TakeItems(
            DataEditor::GetModelByBexelId<models::ItemModel>(haul.item), landed);
        driver->Restart();
        ASSERT_TRUE(driver->WaitUntil([this] { return driver->GetScene() == "IslandShellBeach"; }));
        driver->Wait(1);
        const TutorialCatch again;
        InjectHelper::GetIslandController()->ReturnToRaft();
        ASSERT_TRUE(driver->WaitUntil([this] { return driver->GetScene() == "Raft"; }));
        ASSERT_TRUE(pupil.PlayUntil([&] { return FindText(haul.nextText).has_value(); }, 60))
            << haul.nextText;
        EXPECT_EQ(count(haul.item), 0) << haul.item << " came twice";
        EXPECT_FALSE(again.FindAfloat(haul.item)) << haul.item << " floats in again";
        EXPECT_TRUE(!haul.alongside || !again.FindAfloat(haul.alongside))
            << haul.alongside << " floats in again";
    }
    // What was spent comes again with the sea's own drift, and the lesson goes on.
    for (auto [id, amount] : {std::pair{"4", 3}, {"234", 2}}) {
        InjectHelper::GetInventoryController()->PickUpItem(
            DataEditor::GetModelByBexelId<models::ItemModel>(id), amount);
    }
    EXPECT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Shark"; }, 300)) << "stuck in " << SavedStep();
}

/// The planks came aboard, the plastic beside them did not: the hand points at the plastic, and after a quit
/// it points at the plastic alone, which the step sets afloat again without the planks.
TEST_F(TutorialTest, PlasticLeftAfloatByTheHookedPlanksHasAHandOfItsOwnAfterARelaunchToo) {
    constexpr const char* PLANK = "4";
    constexpr const char* PLASTIC = "234";
    const auto count = [](const char* id) {
        return Get<InventoryController>().GetCarriedCount(
            DataEditor::GetModelByBexelId<models::ItemModel>(id));
    };
    const auto isPlasticPointedAt = [] {
        const auto* pointer = Scenes::FindComponent<TutorialObjectButton>();
        return SavedStep() == "Gather" && pointer && pointer->GetTarget() &&
               pointer->GetTarget()->GetId() == "TutorialPlastic";
    };
    TutorialPupil pupil(Launch());
    const TutorialCatch tutorialCatch;
    ASSERT_TRUE(pupil.PlayUntil([&] { return tutorialCatch.FindAfloat(PLASTIC) != nullptr; }, 180));
    ASSERT_TRUE(tutorialCatch.Land(PLANK));
    const int planks = count(PLANK);
    EXPECT_TRUE(driver->WaitUntil(isPlasticPointedAt, 10)) << "no hand at the plastic beside the raft";

    driver->Restart();
    EXPECT_TRUE(pupil.PlayUntil(isPlasticPointedAt, 60)) << "no hand at the plastic after the relaunch";
    ASSERT_TRUE(pupil.PlayUntil([] { return FindText("property ladder").has_value(); }, 60));
    EXPECT_EQ(count(PLANK), planks);
    EXPECT_EQ(count(PLASTIC), 4);
}

TEST_F(TutorialTest, ALessonLeftWhileTheHeroMayWalkPicksUpOnTheRaft) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Walk" && !TutorialPupil::IsTextShown(); }, 60));
    // The walk's pause ends under the chart, so the next lesson waits only for the chart to close.
    SailToShellBeach(7);
    SailBack();
    FinishAfterSailing(pupil);
}

/// The hand over a leaf on the sea rests with its fingertip just short of the leaf, where a tap that follows
/// the finger lands on it, not on the open water beyond.
TEST_F(TutorialTest, TheHandOverALeafPointsAtTheLeafItself) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Hook" && TutorialPupil::FindPointer(); }, 60));
    RuleWatch rules(*driver);
    driver->Wait(2);
    EXPECT_THAT(rules.GetFaults(), testing::IsEmpty());
}

/// The hand shows only what a tap can hook now: not a leaf under the movement stick, which is drawn over it,
/// nor one on the sea while a piece is being placed; it comes back to the leaf once a tap reaches it again.
TEST_F(TutorialTest, TheHandLeavesALeafThatATapCannotHookNow) {
    TutorialPupil pupil(Launch({.size = {1024, 768}}));
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Hook" && TutorialPupil::FindPointer(); }, 60));
    const auto* pointer = Scenes::FindComponent<TutorialObjectPointer>();
    SceneNode& leaves = pointer->objectButton->GetTarget()->GetNode();
    const Vec3 clear = leaves.GetPosition();
    const Camera& camera = *Camera::GetMain();
    const Ray ray =
        camera.ScreenPointToRay(Scenes::FindComponent<Joystick>()->background->GetScreenRect().GetCenter());
    const Vec3 underStick = ray.GetPoint((leaves.GetPosition().y - ray.origin.y) / ray.direction.y);
    RuleWatch rules(*driver);
    // Held there a little less long than the soak's watch allows loot under the HUD.
    for (int frame = 0; frame < driver->CountFrames(0.9); ++frame) {
        leaves.SetPosition(underStick);
        driver->RunFrames(1);
    }
    EXPECT_TRUE(pointer->IsHandAway()) << "the hand shows the leaves under the stick";

    auto& mode = Context::GetProjectContainer().Resolve<CurrentGameMode>();
    mode.SetGameMode(GameMode::ConstructionsDrag);
    for (int frame = 0; frame < driver->CountFrames(1.5); ++frame) {
        leaves.SetPosition(clear);
        driver->RunFrames(1);
    }
    EXPECT_TRUE(pointer->IsHandAway()) << "the hand shows the leaves while a piece is placed";
    mode.SetGameMode(GameMode::MainGamePlay);
    leaves.SetPosition(clear);
    driver->Wait(1);
    EXPECT_FALSE(pointer->IsHandAway()) << "the hand is not back at the leaves";
    EXPECT_THAT(rules.GetFaults(), testing::IsEmpty());
}

/// A card waits for a screen with nothing open, and keeps waiting while a popup opened over it is up, as one
/// that a tap beside the card brought: the popup's words and cross are not hidden under it, and the card
/// comes back once the popup is closed.
TEST_F(TutorialTest, ACardStandsAsideWhileAPopupOpenedOverItIsUp) {
    LaunchPastFirstTutorial();
    constexpr const char* CARD = "You have looked better";
    Get<StatusController>().SetStatusValue(HeroStatType::Health, 25);
    ASSERT_TRUE(driver->WaitUntil([] { return FindText(CARD).has_value(); }, 8));
    RuleWatch rules(*driver);
    GUIManager::OpenWindow(WindowType::GoToIslandPopup);
    driver->Wait(1);
    EXPECT_THAT(rules.GetFaults(), testing::IsEmpty());
    EXPECT_FALSE(FindText(CARD).has_value()) << "the card is drawn over the popup";
    driver->TapNode("GoToIslandPopup/Frame/Close");
    driver->Wait(1);
    EXPECT_THAT(ListOpenWindows(), testing::Not(testing::Contains("GoToIslandPopup")))
        << "the popup's cross lies under the card";
    ReadHint(CARD);
}

/// The chart's card lies over the chart that brought it.
TEST_F(TutorialTest, TheChartsCardLiesOverTheChart) {
    LaunchPastFirstTutorial();
    GUIManager::OpenWindow(WindowType::WorldMap);
    ReadHint("Islands have stone");
    EXPECT_THAT(ListOpenWindows(), testing::Contains("WorldMap"));
}

/// Nor is it drawn over a popup, whether opened in the moment before it shows, the chart closed meanwhile, or
/// already open under the chart: it stands aside while the popup is up, and comes back once the popup closes.
class ChartsCardTest : public TutorialTest {
protected:
    void ExpectTheCardToWaitFor(WindowType popup, bool isChartLeft) {
        constexpr const char* CARD = "Islands have stone";
        LaunchPastFirstTutorial();
        RuleWatch rules(*driver);
        if (!isChartLeft) {
            GUIManager::OpenWindow(popup);
            driver->RunFrames(2);
        }
        GUIManager::OpenWindow(WindowType::WorldMap);
        driver->RunFrames(2);
        if (isChartLeft) {
            GUIManager::CloseWindow(WindowType::WorldMap);
            GUIManager::OpenWindow(popup);
        }
        EXPECT_FALSE(driver->WaitUntil([CARD] { return FindText(CARD).has_value(); }, 4))
            << "the card is drawn over the popup";
        EXPECT_THAT(rules.GetFaults(), testing::IsEmpty());
        GUIManager::CloseWindow(popup);
        ReadHint(CARD);
    }
};

TEST_F(ChartsCardTest, WaitsForSettingsOpenedAsTheChartWasLeft) {
    ExpectTheCardToWaitFor(WindowType::SettingsPopup, true);
}

TEST_F(ChartsCardTest, WaitsForTheEnergyPopupOpenUnderTheChart) {
    ExpectTheCardToWaitFor(WindowType::NoEnergy, false);
}

/// The chart's lesson speaks a moment after the chart opens. A popup opened over the chart meanwhile, as an
/// item's card from an island's panel, is not hidden under the card, which comes up once the popup is closed.
TEST_F(TutorialTest, ACardWaitsWhileAPopupOpenedJustBeforeItIsUp) {
    WriteSave(ReadFile(GetProjectAssets() / "../tests/saves/early/Profile.save"));
    Launch();
    driver->Wait(2);
    constexpr const char* CARD = "Islands have stone, ore and things that bite";
    GUIManager::OpenWindow(WindowType::WorldMap);
    driver->RunFrames(2);
    GUIManager::OpenWindow(WindowType::GoToIslandPopup);
    driver->Wait(3); // As long as the card takes to rise and type its words.
    EXPECT_FALSE(FindText(CARD).has_value()) << "the card is drawn over the popup";
    driver->TapNode("GoToIslandPopup/Frame/Close");
    driver->Wait(1);
    EXPECT_THAT(ListOpenWindows(), testing::Not(testing::Contains("GoToIslandPopup")))
        << "the popup's cross lies under the card";
    ReadHint(CARD);
}

TEST_F(TutorialTest, ALessonLeftWhileItsLeavesComeInPicksUpOnTheRaftAfterARelaunch) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Hook" && TutorialPupil::FindPointer(); }, 60));
    ASSERT_TRUE(pupil.Obey());
    // The leaves are on the hook, and are lost with the sea.
    SailToShellBeach(0.5);
    driver->Restart();
    ExpectNoLessonOnTheIsland();
    SailBack();
    FinishAfterSailing(pupil);
}

TEST_F(TutorialTest, TheFirstLootItPointsAtCountsOnTheFirstQuestsCard) {
    const auto hasHooked = [] {
        return std::ranges::any_of(std::array{"4", "233", "234"}, [](const char* id) {
            return Get<InventoryController>().GetCarriedCount(
                       DataEditor::GetModelByBexelId<models::ItemModel>(id)) > 0;
        });
    };
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil(hasHooked, 120));
    driver->Wait(0.5);
    const auto& quests = Get<QuestsManager>().GetActiveQuests();
    ASSERT_FALSE(quests.IsEmpty());
    EXPECT_GT(Get<QuestsManager>().GetTaskProgress(*quests[0]->GetTasks()[0]), 0);
}

TEST_F(TutorialTest, StrayTapsNeverStopIt) {
    Driver& game = Launch();
    TutorialPupil pupil(game);
    Monkey monkey(game);
    // The walk lesson waits for a walk, and the strays may lead the hero into a fight at sea on the way.
    for (int round = 0; round < 400 && !TutorialPupil::IsFirstActOver(); ++round) {
        monkey.Play(1);
        pupil.TidyUp();
        std::ignore = pupil.PlayUntil(TutorialPupil::IsFirstActOver, 1.5);
    }
    ASSERT_TRUE(TutorialPupil::IsFirstActOver()) << "Stuck in " << ListBegunTutorials();
    pupil.TidyUp(); // A window that the stranger opened pauses the game by right.
    EXPECT_FALSE(IsPaused());
}

TEST_F(TutorialTest, TheFirstSharkBitesThoughTheHeroIsSteeredOverboard) {
    TutorialPupil pupil(Launch());
    bool isBitten = false;
    GlobalEvents::Tutorial().StateChanged.Add(
        {this, [&isBitten](const models::TutorialModel* model, TutorialState state) {
             isBitten = isBitten || (model->name == "First bite" && state == TutorialState::Start);
         }});
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Shark"; }, 120));
    ASSERT_TRUE(driver->WaitUntil(TutorialPupil::IsTextShown));
    pupil.DismissHints();
    // Towards the shark and over the side.
    constexpr Vec2 THUMB{200, 450};
    for (int push = 0; push < 80 && !isBitten; ++push) {
        driver->Down(0, THUMB);
        driver->Move(0, THUMB + Vec2(90, 0));
        driver->Wait(0.25);
        driver->Up(0);
    }
    EXPECT_TRUE(isBitten) << "The shark went for the swimmer and left the raft alone";
}

TEST_F(TutorialTest, SailingOffWhileTheFirstBiteIsTaughtTakesItsLessonBackToTheRaft) {
    TutorialPupil pupil(Launch());
    std::vector<TutorialState> bite;
    GlobalEvents::Tutorial().StateChanged.Add(
        {this, [&bite](const models::TutorialModel* model, TutorialState state) {
             if (model->name == "First bite") {
                 bite.push_back(state);
             }
         }});
    ASSERT_TRUE(pupil.PlayUntil([&bite] { return !bite.empty(); }, 240));
    pupil.DismissHints();
    ASSERT_THAT(bite, testing::ElementsAre(TutorialState::Start)) << "it waits to point at the weapon";
    SailToShellBeach(0.5);
    EXPECT_THAT(bite, testing::ElementsAre(TutorialState::Start)) << "the strike is not yet learnt";

    SailBack();
    // Once its shark has swum in from afar and bites.
    EXPECT_TRUE(driver->WaitUntil([] { return FindText("the strike button").has_value(); }, 20));
    ASSERT_TRUE(pupil.PlayUntil([&bite] { return bite.size() == 2; }, 60)) << ListBegunTutorials();
    // The chart's own hint, held back until then.
    EXPECT_TRUE(driver->WaitUntil([] { return FindText("things that bite").has_value(); }, 5));
    pupil.DismissHints();
    driver->Wait(3);
    EXPECT_EQ(bite.size(), 2U);
}

// The harpoon's loot floats by the raft, which an island's scene leaves behind: back aboard, it floats in
// again.
TEST_F(TutorialTest, SailingOffWhileTheHarpoonsLootFloatsBringsItAgainOnTheWayBack) {
    TutorialPupil pupil(Launch());
    const auto isBoltsAfloat = [] { return ObjectsRegisterer::FindActiveObject("TutorialBolts") != nullptr; };
    ASSERT_TRUE(pupil.PlayUntil(isBoltsAfloat, TutorialPupil::FIRST_ACT_SECONDS));
    pupil.DismissHints();
    SailToShellBeach(0.5);
    SailBack();
    ASSERT_TRUE(pupil.PlayUntil(TutorialPupil::IsFirstActOver, 180)) << "stuck in " << ListBegunTutorials();
    EXPECT_EQ(
        Get<InventoryController>().GetCarriedCount(DataEditor::GetModelByBexelId<models::ItemModel>("1046")),
        1)
        << "the spear that the lesson leads to";
}

TEST_F(TutorialTest, AHeroWhoDiesWhileTheLessonHoldsTouchCanRiseAndFinishIt) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Shark"; }, 120));
    ASSERT_TRUE(driver->WaitUntil(TutorialPupil::IsTextShown));
    pupil.DismissHints();
    Get<StatusController>().SetStatusValue(HeroStatType::Health, 0);
    const auto isMourned = [] {
        const auto* window = Scenes::FindComponent<WinDeath>();
        return window && !window->IsClosed();
    };
    ASSERT_TRUE(driver->WaitUntil(isMourned, 10));
    driver->TapText("Rise again");
    EXPECT_TRUE(driver->WaitUntil(std::not_fn(isMourned), 5)) << "the lesson's hold kept the death window";
    EXPECT_TRUE(pupil.PlayUntil(TutorialPupil::IsFirstActOver, 240));
}

/// The death window comes a moment after the fall: a lesson that waits for a free screen waits for the hero
/// to rise, or its card and the cinema's bars would come first and lie over the window.
TEST_F(TutorialTest, ALessonThatWaitsForAFreeScreenWaitsForAFallenHeroToRise) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    ASSERT_TRUE(driver->WaitUntil([] { return FindHero() != nullptr; }, 10));
    Get<StatusController>().SetStatusValue(HeroStatType::Health, 0);
    ASSERT_TRUE(driver->WaitUntil([] { return ListOpenWindows() == std::vector<std::string>{"Death"}; }, 10));
    driver->Wait(2);
    EXPECT_FALSE(TutorialPupil::IsTextShown()) << "a lesson's card over the death window";
    driver->TapText("Rise again");
    EXPECT_TRUE(driver->WaitUntil(TutorialPupil::IsTextShown, 10)) << "no lesson once he has risen";
    EXPECT_THAT(rules.GetFaults(), testing::IsEmpty());
}

/// Nothing of a lesson lies over the death window or takes its taps, and the lesson points again once the
/// hero rises. Nor does its pointer count a tap where the control it shows is hidden, as under a window.
TEST_F(TutorialTest, ALessonStandsAsideOverTheDeadAndCountsNoTapOnWhatItCannotShow) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    const auto isBuildPointedAt = [] {
        return ListBegunTutorials() == "Adrift: done, First bite: Repair" && TutorialPupil::FindPointer();
    };
    ASSERT_TRUE(pupil.PlayUntil(isBuildPointedAt, 300)) << ListBegunTutorials();
    const Vec2 build = *TutorialPupil::FindPointer();

    ASSERT_TRUE(driver->WaitUntil(IsFilmShown, 3)) << "no spotlight on the Build button";
    driver->TapNode("BagButton");
    ASSERT_THAT(ListOpenWindows(), testing::Contains("Inventory"));
    driver->Wait(0.5);
    EXPECT_FALSE(TutorialPupil::FindPointer()) << "a hand over the window";
    EXPECT_FALSE(IsFilmShown()) << "the spotlight shines through the window";
    driver->Tap(build);
    driver->RunFrames(2);
    EXPECT_EQ(ListBegunTutorials(), "Adrift: done, First bite: Repair") << "a tap on a hidden Build counted";
    GlobalEvents::Ui().CloseAllWindows.Invoke();
    EXPECT_TRUE(driver->WaitUntil([] { return TutorialPupil::FindPointer().has_value(); }, 3));
    EXPECT_TRUE(driver->WaitUntil(IsFilmShown, 1)) << "the spotlight did not come back with the hand";

    Get<StatusController>().SetStatusValue(HeroStatType::Health, 0);
    ASSERT_TRUE(driver->WaitUntil([] { return ListOpenWindows() == std::vector<std::string>{"Death"}; }, 10));
    driver->Wait(1);
    for (const UiItem& item : ListUi()) {
        EXPECT_FALSE(item.node && item.node->GetComponentInParent<TutorialView>()) << item.node->GetPath();
    }
    driver->Tap(build);
    driver->RunFrames(2);
    EXPECT_EQ(ListBegunTutorials(), "Adrift: done, First bite: Repair");
    driver->TapText("Rise again");
    // The fall left the planks in the sack: the lesson goes on by saying where planks come from.
    EXPECT_TRUE(driver->WaitUntil(
        [] { return TutorialPupil::FindPointer() || FindText("Not enough to mend").has_value(); }, 5))
        << "the lesson goes on once he rises";
    auto& items = Get<InventoryController>();
    for (const char* id : {"4", "234"}) {
        int some = 5;
        items.PickUpItem(DataEditor::GetModelByBexelId<models::ItemModel>(id), some);
    }
    EXPECT_TRUE(driver->WaitUntil([] { return TutorialPupil::FindPointer().has_value(); }, 5))
        << "no way to the mending once it can be paid";
    ASSERT_TRUE(pupil.FinishFirstAct()) << ListBegunTutorials();
    EXPECT_THAT(rules.GetFaults(), testing::IsEmpty());
}

/// A launch into a save where the hero lies dead shows neither a lesson's card nor a cutscene's bars over
/// the splash or the death window; both come once he rises, one after the other, the card on low health once
/// he is hurt again.
TEST_F(TutorialTest, ALaunchAtTheDeathWindowKeepsLessonsAndCutscenesTillTheHeroRises) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(
        pupil.PlayUntil([] { return ListBegunTutorials() == "Adrift: done, First bite: Repair"; }, 300));
    Get<StatusController>().SetStatusValue(HeroStatType::Health, 0);
    ASSERT_TRUE(driver->WaitUntil([] { return ListOpenWindows() == std::vector<std::string>{"Death"}; }, 10));
    // Ends the bite's lesson: the harpoon is due, and the hint on low health that the blow raised begins.
    Get<TutorialsManager>().ForceFinish();
    driver->Wait(1);
    ASSERT_THAT(ListBegunTutorials(), testing::HasSubstr("Low health: Low health"));

    RuleWatch rules(*driver);
    driver->Restart();
    ASSERT_TRUE(driver->WaitUntil([] { return ListOpenWindows() == std::vector<std::string>{"Death"}; }, 10));
    driver->Wait(2);
    EXPECT_THAT(rules.GetFaults(), testing::IsEmpty());
    EXPECT_FALSE(FindText("You have looked better").has_value());
    driver->TapText("Rise again");
    // Risen whole, he is told nothing of low health until he is hurt again.
    driver->Wait(1);
    Get<StatusController>().ChangeStatus(HeroStatType::Health, -80, HeroStatType::Health);
    bool isCardOverCurtains = false;
    const auto isCardShown = [&isCardOverCurtains] {
        const bool isShown = FindText("You have looked better").has_value();
        isCardOverCurtains |= isShown && Scenes::FindComponent<CutsceneManager>()->IsSceneRunning();
        return isShown;
    };
    EXPECT_TRUE(pupil.PlayUntil(isCardShown, 60));
    EXPECT_FALSE(isCardOverCurtains) << "the card came with the harpoon's cutscene";
    ASSERT_TRUE(pupil.FinishFirstAct()) << ListBegunTutorials();
    EXPECT_EQ(CountBuilt(HARPOON), 1);
    EXPECT_THAT(rules.GetFaults(), testing::IsEmpty());
}

/// The curtains of a cutscene that runs as the hero falls leave his death window clear, and the delivery
/// still ends with its harpoon.
TEST_F(TutorialTest, AHeroWhoDiesAsTheHarpoonComesHasHisDeathWindowClearOfTheCurtains) {
    TutorialPupil pupil(Launch());
    const auto isDelivering = [] { return Scenes::FindComponent<CutsceneManager>()->IsSceneRunning(); };
    ASSERT_TRUE(pupil.PlayUntil(isDelivering, 300)) << ListBegunTutorials();
    RuleWatch rules(*driver);
    Get<StatusController>().SetStatusValue(HeroStatType::Health, 0);
    ASSERT_TRUE(driver->WaitUntil([] { return ListOpenWindows() == std::vector<std::string>{"Death"}; }, 10));
    driver->Wait(1);
    EXPECT_THAT(rules.GetFaults(), testing::IsEmpty());
    driver->TapText("Rise again");
    ASSERT_TRUE(pupil.FinishFirstAct()) << ListBegunTutorials();
    EXPECT_EQ(CountBuilt(HARPOON), 1);
    EXPECT_THAT(rules.GetFaults(), testing::IsEmpty());
}

/// The lesson after the bite asks only for what it points at, and ends though the piece was mended first.
TEST_F(TutorialTest, TheRepairLessonEndsThoughNothingIsLeftToMend) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(
        pupil.PlayUntil([] { return ListBegunTutorials() == "Adrift: done, First bite: Repair"; }, 300));
    for (const auto& piece : Get<GameRaft>().GetConstructions()) {
        piece->SetDurability(piece->GetModel()->durability);
    }
    EXPECT_TRUE(pupil.FinishFirstAct()) << ListBegunTutorials();
}

/// The lesson after the bite waits for the mending it asks for, not for the tap on Build, and points at Build
/// again for a player who leaves building first; once it is done it closes building and says that something
/// is coming, and the harpoon floats in.
TEST_F(TutorialTest, TheRepairLessonWaitsForTheRepairAndThenTellsOfTheHarpoon) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil(
        [] {
            return ListBegunTutorials() == "Adrift: done, First bite: Repair" && TutorialPupil::FindPointer();
        },
        300));
    ASSERT_GT(CountDamaged(), 0);
    driver->Tap(*TutorialPupil::FindPointer());
    driver->Wait(3);
    EXPECT_NE(GetGameMode(), GameMode::MainGamePlay) << "the tap on Build opened no store";
    EXPECT_EQ(ListBegunTutorials(), "Adrift: done, First bite: Repair")
        << "counted done with the piece bitten";
    EXPECT_FALSE(IsPaused());
    SetGameMode(GameMode::MainGamePlay);
    EXPECT_TRUE(driver->WaitUntil([] { return TutorialPupil::FindPointer().has_value(); }, 2))
        << "no way back to the mending for a player who left building";

    ASSERT_TRUE(pupil.PlayUntil([] { return FindText("drifting your way").has_value(); }, 30))
        << ListBegunTutorials();
    EXPECT_EQ(CountDamaged(), 0);
    EXPECT_EQ(GetGameMode(), GameMode::MainGamePlay) << "the card over the open store";
    EXPECT_EQ(CountBuilt(HARPOON), 0) << "the harpoon came before the card that tells of it";
    ASSERT_TRUE(pupil.FinishFirstAct()) << ListBegunTutorials();
    EXPECT_EQ(CountBuilt(HARPOON), 1);
}

/// While building, the hand shows the hammer over the bitten piece, not the piece that the hero on it hides;
/// a tap on the hammer chooses the piece, and its Repair mends it.
TEST_F(TutorialTest, TheRepairLessonsHandShowsTheBittenPiecesHammerWhileBuilding) {
    const auto pointedAt = [] {
        const auto* pointer = Scenes::FindComponent<TutorialObjectButton>();
        return pointer && pointer->GetTarget() ? pointer->GetTarget()->GetId() : std::string();
    };
    const auto findRepair = [] {
        std::optional<Vec2> repair;
        for (const UiItem& item : ListUi()) {
            repair = item.isButton && item.node->GetName() == "Repair" ? item.rect.GetCenter() : repair;
        }
        return repair;
    };
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil(
        [&] {
            return ListBegunTutorials() == "Adrift: done, First bite: Repair" && pointedAt() == "BuildButton";
        },
        300));
    driver->Tap(*TutorialPupil::FindPointer());
    ASSERT_TRUE(driver->WaitUntil([&] { return pointedAt() == RepairNotificator::MARK_ID; }, 3))
        << "no hand at the bitten piece's hammer, only at " << pointedAt();
    // Once the hand has come in, as a player's tap.
    driver->Wait(1);
    ASSERT_TRUE(TutorialPupil::FindPointer()) << "the hand stands aside from the hammer";
    driver->Tap(*TutorialPupil::FindPointer());
    ASSERT_TRUE(driver->WaitUntil([&] { return findRepair().has_value(); }, 3)) << "the tap chose no piece";
    driver->Tap(*findRepair());
    EXPECT_TRUE(driver->WaitUntil([] { return CountDamaged() == 0; }, 3));
    EXPECT_TRUE(pupil.PlayUntil([] { return FindText("drifting your way").has_value(); }, 30));
}

/// Two pieces bitten, as by a shark that bit again after a relaunch: the piece just mended stays chosen, its
/// panel over the other, and the hand leads on from it to the next until both are whole.
TEST_F(TutorialTest, TheRepairLessonLeadsFromAMendedPieceToTheOtherBittenOne) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil(
        [] {
            return ListBegunTutorials() == "Adrift: done, First bite: Repair" && TutorialPupil::FindPointer();
        },
        300));
    ASSERT_EQ(CountDamaged(), 1);
    for (const GameRaft::Construction& piece : Get<GameRaft>().GetConstructions()) {
        if (CountDamaged() < 2 && piece->GetDurability() == piece->GetModel()->durability) {
            piece->SetDurability(piece->GetModel()->durability - 16);
        }
    }
    ASSERT_EQ(CountDamaged(), 2);
    EXPECT_TRUE(pupil.PlayUntil([] { return CountDamaged() == 0; }, 60))
        << CountDamaged() << " still bitten, the hand at "
        << (TutorialPupil::FindPointer() ? "something" : "nothing");
    EXPECT_TRUE(pupil.PlayUntil([] { return FindText("drifting your way").has_value(); }, 30));
}

/// Whichever piece was bitten, once it is chosen the hand rests on its Repair, which stays where it is: the
/// hand and the panel do not push each other about, and a tap on the hand mends the piece.
TEST_F(TutorialTest, TheRepairLessonsHandRestsOnTheChosenPiecesRepair) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil(
        [] {
            return ListBegunTutorials() == "Adrift: done, First bite: Repair" && TutorialPupil::FindPointer();
        },
        300));
    const auto pointedAt = [] {
        const auto* pointer = Scenes::FindComponent<TutorialObjectButton>();
        return pointer && pointer->GetTarget() ? pointer->GetTarget()->GetId() : std::string();
    };
    const auto findRepair = [] {
        std::optional<Rect> repair;
        for (const UiItem& item : ListUi()) {
            repair = item.node->GetName() == "Repair" ? item.rect : repair;
        }
        return repair;
    };
    RuleWatch rules(*driver);
    const std::vector<GameRaft::Construction> pieces = Get<GameRaft>().GetConstructions();
    for (std::size_t bitten = 0; bitten < pieces.size(); ++bitten) {
        SCOPED_TRACE(testing::Message() << "piece at " << pieces[bitten]->GetPosition().x << ", "
                                        << pieces[bitten]->GetPosition().y);
        // Bitten before the others are mended, or the lesson would end.
        pieces[bitten]->SetDurability(pieces[bitten]->GetModel()->durability - 16);
        for (std::size_t each = 0; each < pieces.size(); ++each) {
            if (each != bitten) {
                pieces[each]->SetDurability(pieces[each]->GetModel()->durability);
            }
        }
        LeaveBuilding();
        ASSERT_TRUE(driver->WaitUntil([&] { return pointedAt() == "BuildButton"; }, 3));
        driver->Tap(*TutorialPupil::FindPointer());
        ASSERT_TRUE(driver->WaitUntil([&] { return pointedAt() == RepairNotificator::MARK_ID; }, 3));
        driver->Wait(1);
        driver->Tap(*TutorialPupil::FindPointer());
        ASSERT_TRUE(driver->WaitUntil([&] { return pointedAt() == "RepairButton"; }, 3))
            << "no hand at the chosen piece's Repair, only at " << pointedAt();
        driver->Wait(1);
        const Vec2 hand = *TutorialPupil::FindPointer();
        const Rect repair = *findRepair();
        StillButtonWatch still(driver->GetFrameSeconds());
        for (double waited = 0; waited < 2; waited += driver->GetFrameSeconds()) {
            driver->RunFrames(1);
            const auto breach = still.Check();
            ASSERT_FALSE(breach) << breach->detail;
        }
        ASSERT_TRUE(TutorialPupil::FindPointer()) << "the hand left the Repair";
        EXPECT_LT(Distance(*TutorialPupil::FindPointer(), hand), 8) << "the hand moved";
        EXPECT_LT(Distance(findRepair()->GetCenter(), repair.GetCenter()), 8) << "the Repair moved";
        EXPECT_TRUE(repair.Contains(hand)) << "the hand lies off the Repair";
        // Broken off for the next piece, once it is seen that the hand's tap mends it.
        if (bitten + 1 == pieces.size()) {
            driver->Tap(*TutorialPupil::FindPointer());
            EXPECT_TRUE(driver->WaitUntil([] { return CountDamaged() == 0; }, 3));
        }
    }
    EXPECT_THAT(rules.GetFaults(), testing::IsEmpty());
    EXPECT_TRUE(pupil.PlayUntil([] { return FindText("drifting your way").has_value(); }, 30));
}

/// A card tapped in the store that the player cannot pay for, as a piece of furniture at the list's end,
/// leaves the store as it was: the lit tab's hint, the bitten piece's mark, and the hand at that mark. The
/// furnishing tab, which greys the piece, has the hand show the way back.
TEST_F(TutorialTest, TheRepairLessonsHandStaysWithTheBittenPieceOverACardThatCannotBePaid) {
    const auto pointedAt = [] {
        const auto* pointer = Scenes::FindComponent<TutorialObjectButton>();
        return pointer && pointer->GetTarget() ? pointer->GetTarget()->GetId() : std::string();
    };
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil(
        [&] {
            return ListBegunTutorials() == "Adrift: done, First bite: Repair" && pointedAt() == "BuildButton";
        },
        300));
    driver->Tap(*TutorialPupil::FindPointer());
    ASSERT_TRUE(driver->WaitUntil([&] { return pointedAt() == RepairNotificator::MARK_ID; }, 3));
    const std::string bitten = pointedAt();
    RuleWatch rules(*driver);
    castaway::Hands hands(*driver);
    hands.Allow(1);
    const SceneNode* palm = nullptr;
    for (const ObjectId* card : Scenes::FindComponents<ObjectId>()) {
        palm = card->GetId() == "Slot_RaftPottedPalm" ? &card->GetNode() : palm;
    }
    ASSERT_TRUE(palm);
    ASSERT_TRUE(hands.Tap(*palm));
    EXPECT_TRUE(driver->WaitUntil([] { return FindText("Not enough").has_value(); }, 2));
    // The hammer, stepped off the hero onto its piece, gives way to the refusal's banner while it passes.
    EXPECT_TRUE(driver->WaitUntil([] { return !FindText("Not enough").has_value(); }, 6));
    driver->Wait(1);
    EXPECT_TRUE(FindText("Choose something to build").has_value()) << "the hint of another tab";
    EXPECT_EQ(pointedAt(), bitten);
    EXPECT_TRUE(TutorialPupil::FindPointer()) << "no hand at the bitten piece's hammer";

    // The furnishing tab greys the bitten piece: the way back to it is the building tab.
    driver->TapNode("InventoryTab");
    EXPECT_TRUE(driver->WaitUntil([&] { return pointedAt() == "BuildTab"; }, 2))
        << "pointing at " << pointedAt();
    driver->Wait(1);
    ASSERT_TRUE(TutorialPupil::FindPointer());
    driver->Tap(*TutorialPupil::FindPointer());
    EXPECT_TRUE(driver->WaitUntil([&] { return pointedAt() == bitten; }, 2)) << "pointing at " << pointedAt();
    EXPECT_THAT(rules.GetFaults(), testing::IsEmpty());
}

/// A player who spent the planks the mending needs is shown no way round to a grey Repair: the hand goes, the
/// hero says where planks come from, and the lesson points at Build again once the mending can be paid.
TEST_F(TutorialTest, TheRepairLessonSendsAPlayerWithoutPlanksToTheSeaNotRoundInALoop) {
    TutorialPupil pupil(Launch());
    const std::map<const models::ItemModel*, int> spent = ReachTheRepairWithNothingToPay(pupil);
    EXPECT_TRUE(driver->WaitUntil(IsMendingsWantSaid, 3)) << "nothing says where the planks come from";
    EXPECT_FALSE(driver->WaitUntil([] { return TutorialPupil::FindPointer().has_value(); }, 3))
        << "the hand leads round to a Repair that cannot be paid";
    // Tried all the same: the grey Repair is explained again.
    std::ignore = driver->WaitUntil(std::not_fn(IsMendingsWantSaid), 15);
    ChooseTheBittenPieces(*driver);
    EXPECT_TRUE(driver->WaitUntil(IsMendingsWantSaid, 3)) << "a grey Repair with no word of why";
    SetGameMode(GameMode::MainGamePlay);

    for (const auto& [item, count] : spent) {
        int given = count;
        Get<InventoryController>().PickUpItem(item, given);
    }
    EXPECT_TRUE(driver->WaitUntil([] { return TutorialPupil::FindPointer().has_value(); }, 3))
        << "no way back to the mending once it can be paid";
    EXPECT_TRUE(pupil.FinishFirstAct()) << ListBegunTutorials();
}

/// A player without planks who stands and waits after he was told what the mending wants is told again, and
/// is never left long with nothing said.
TEST_F(TutorialTest, APlayerWithoutPlanksWhoWaitsIsToldAgainWhatTheMendingWants) {
    TutorialPupil pupil(Launch());
    std::ignore = ReachTheRepairWithNothingToPay(pupil);
    ASSERT_TRUE(driver->WaitUntil(IsMendingsWantSaid, 3));
    constexpr double STEP_SECONDS = 0.25;
    double silentSeconds = 0;
    double longestSilence = 0;
    int toldAgain = 0;
    bool wasSaid = true;
    for (double waited = 0; waited < 60 && toldAgain < 3 && longestSilence < 5; waited += STEP_SECONDS) {
        driver->Wait(STEP_SECONDS);
        const bool isSaid = IsMendingsWantSaid();
        toldAgain += isSaid && !wasSaid;
        wasSaid = isSaid;
        silentSeconds = Scenes::FindComponent<MessengerPopup>() ? 0 : silentSeconds + STEP_SECONDS;
        longestSilence = std::max(longestSilence, silentSeconds);
    }
    EXPECT_LT(longestSilence, 5) << "told " << toldAgain
                                 << " times more, then left waiting with nothing said";
    EXPECT_EQ(toldAgain, 3) << "what the mending wants is not said again in a minute";
}

/// A newcomer who casts a line while the repair lesson shows him Build, which the cast greys, is busy with
/// his line, and the hand comes back once it is in: the watch finds no lesson waiting with nothing shown.
TEST_F(TutorialTest, TheRepairLessonsHandStandsAsideForALineCastAndComesBack) {
    constexpr const char* SLOW_BITING_ROD = "1044";
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil(
        [] {
            return ListBegunTutorials() == "Adrift: done, First bite: Repair" && TutorialPupil::FindPointer();
        },
        300));
    RuleWatch rules(*driver);
    const auto* rod = DataEditor::GetModelByBexelId<models::ItemModel>(SLOW_BITING_ROD);
    int given = 1;
    Get<InventoryController>().PickUpItem(rod, given);
    // On the east edge of the raft, facing the sea.
    Vec3 east{-100, 0, 0};
    for (const GameRaft::Construction& floor : Get<GameRaft>().GetConstructions()) {
        east = floor->GetWorldPosition().x > east.x ? floor->GetWorldPosition() : east;
    }
    InjectHelper::GetPlayerTrm()->SetPosition(east + Vec3(0.7f, 0.2f, 0));
    driver->Wait(0.2);
    driver->HoldKey(Key::D, 0.15);
    driver->Wait(0.4);
    driver->TapNode("FishingButtonBeh");
    ASSERT_TRUE(driver->WaitUntil([] { return Get<PlayerInteractionMonitor>().IsFishingInProgress(); }, 2))
        << "no line was cast";
    driver->Wait(8);
    EXPECT_THAT(rules.GetFaults(), testing::IsEmpty());
    EXPECT_TRUE(driver->WaitUntil([] { return TutorialPupil::FindPointer().has_value(); }, 30))
        << "the hand did not come back once the line was in";
}

/// Wherever on the young raft the hero stands, his words on the grey Repair lie off the repair bar that he
/// speaks of, and off the rest of the screen that is read.
TEST_F(TutorialTest, TheWantOfAMendingIsSaidOffTheRepairBarWhereverTheHeroStands) {
    TutorialPupil pupil(Launch());
    std::ignore = ReachTheRepairWithNothingToPay(pupil);
    for (const GameRaft::Construction& floor : Get<GameRaft>().GetConstructions()) {
        SetGameMode(GameMode::MainGamePlay);
        std::ignore = driver->WaitUntil(std::not_fn(IsMendingsWantSaid), 15);
        InjectHelper::GetPlayerTrm()->SetPosition(floor->GetWorldPosition() + Vec3(0, 0.3f, 0));
        driver->Wait(1);
        ChooseTheBittenPieces(*driver);
        ASSERT_TRUE(driver->WaitUntil(IsMendingsWantSaid, 3));
        driver->Wait(0.5);
        for (const std::string& fault : ScreenRules().FindFaults()) {
            ADD_FAILURE() << "the hero on " << floor->GetPosition().x << "," << floor->GetPosition().y << ": "
                          << fault;
        }
    }
}

/// A quit right after the mending, before its last card is read: the lesson does not ask for it again.
TEST_F(TutorialTest, ARelaunchJustAfterTheRepairAsksForNoRepairAgain) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil(
        [] { return ListBegunTutorials() == "Adrift: done, First bite: Repair" && CountDamaged() > 0; },
        300));
    ASSERT_TRUE(pupil.PlayUntil([] { return CountDamaged() == 0; }, 60)) << ListBegunTutorials();
    driver->Restart();
    EXPECT_FALSE(driver->WaitUntil([] { return FindText("Teeth marks").has_value(); }, 5))
        << "the mended piece asked for again";
    ASSERT_TRUE(pupil.FinishFirstAct()) << ListBegunTutorials();
    EXPECT_EQ(CountBuilt(HARPOON), 1);
}

/// The walk lesson waits for the player's walk, however long, and moves no one: the loot comes once he walks.
TEST_F(TutorialTest, TheWalkLessonWaitsForAWalkAndMovesNoOne) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Walk" && TutorialPupil::IsTextShown(); }));
    pupil.DismissHints();
    const Vec3 stood = InjectHelper::GetPlayerTrm()->GetPosition();
    float farthest = 0;
    const auto isLootPointedAt = [] {
        const auto* button = Scenes::FindComponent<TutorialObjectButton>();
        return TutorialPupil::FindPointer() && button && button->GetTarget();
    };
    // The player only taps the lesson's texts away, and never drags.
    for (double waited = 0; waited < 40 && !isLootPointedAt(); waited += 0.25) {
        driver->Wait(0.25);
        if (const auto* text = Scenes::FindComponent<TutorialPopup>()) {
            driver->Tap(FindMiddle(text->GetNode()).value_or(Vec2{640, 360}));
        }
        farthest = std::max(farthest, Distance(InjectHelper::GetPlayerTrm()->GetPosition(), stood));
    }
    EXPECT_EQ(SavedStep(), "Walk") << "the lesson went on without a walk";
    EXPECT_LT(farthest, 0.05f) << "the hero is moved by no one";
    pupil.Walk();
    EXPECT_TRUE(pupil.PlayUntil(isLootPointedAt, 20)) << "the loot is pointed at";
}

/// A hero who swims off while the leaves wait to be hooked cannot throw from the water: he is told to go back
/// at once, and the hand leaves the leaves until he stands aboard again.
TEST_F(TutorialTest, AHeroWhoSwimsOffWhileTheLeavesWaitIsToldToGoBackAboard) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Hook" && TutorialPupil::FindPointer(); }));
    constexpr Vec2 THUMB{200, 450};
    const auto isCalledBack = [] { return FindText("Swim back aboard").has_value(); };
    const auto& monitor = Get<PlayerInteractionMonitor>();
    for (int push = 0; push < 24 && !monitor.IsPlayerInWater(); ++push) {
        driver->Down(0, THUMB);
        driver->Move(0, THUMB + Vec2(0, -90));
        driver->Wait(0.25);
        driver->Up(0);
    }
    ASSERT_TRUE(monitor.IsPlayerInWater());
    EXPECT_TRUE(driver->WaitUntil(isCalledBack, 1)) << "a swimmer is not told to go back";
    EXPECT_FALSE(driver->WaitUntil([] { return TutorialPupil::FindPointer().has_value(); }, 3))
        << "the hand shows a swimmer leaves that he cannot hook";

    driver->SetKey(Key::S, true);
    EXPECT_TRUE(driver->WaitUntil([&monitor] { return !monitor.IsPlayerInWater(); }, 10));
    driver->SetKey(Key::S, false);
    EXPECT_TRUE(driver->WaitUntil([] { return TutorialPupil::FindPointer().has_value(); }, 4))
        << "no hand at the leaves for him aboard";
}

/// Off the raft just after he is taught to walk, the hero stays where the player left him; no lesson holds
/// him out at sea, and he swims back and hooks what floats by.
TEST_F(TutorialTest, AHeroWhoSwimsOffWhileHeLearnsToWalkIsLeftThereAndSwimsBackToHook) {
    const auto hero = [] { return InjectHelper::GetPlayerTrm()->GetPosition(); };
    const auto isAfloat = [&hero] { return hero().y < -0.2f; };
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Walk" && TutorialPupil::IsTextShown(); }, 60));
    pupil.DismissHints();
    // Away from the raft and from where the loot comes in, for as long as he may walk.
    const auto steer = [this](Key across, Key along, bool isDown) {
        driver->SetKey(across, isDown);
        driver->SetKey(along, isDown);
    };
    steer(Key::D, Key::S, true);
    Vec3 swum{};
    ASSERT_TRUE(driver->WaitUntil(
        [&] {
            swum = SavedStep() == "Walk" ? hero() : swum;
            return SavedStep() == "Hook";
        },
        20));
    steer(Key::D, Key::S, false);
    ASSERT_LT(swum.y, -0.2f) << "he never left the raft";

    ASSERT_TRUE(driver->WaitUntil(TutorialPupil::IsTextShown));
    EXPECT_LT(Distance(Flattened(hero()), Flattened(swum)), 0.5f) << "the lesson set the hero back";
    ASSERT_TRUE(isAfloat());
    pupil.DismissHints();
    steer(Key::A, Key::W, true);
    EXPECT_TRUE(driver->WaitUntil(std::not_fn(isAfloat), 20)) << "held at sea";
    steer(Key::A, Key::W, false);

    const auto tapLeavesInSight = [this] {
        for (const FloatingLootBeh* loot : Scenes::FindComponents<FloatingLootBeh>()) {
            const auto point = castaway::FindTouchPoint(loot->GetNode().GetPosition());
            if (loot->IsActive() && castaway::IdOf(*loot->GetItemData()->GetItem()) == castaway::PALM_LEAF &&
                point) {
                driver->Tap(*point);
                return;
            }
        }
    };
    for (int glance = 0; glance < 90 && SavedStep() == "Hook"; ++glance) {
        tapLeavesInSight();
        std::ignore = pupil.PlayUntil([] { return SavedStep() != "Hook"; }, 1);
    }
    EXPECT_EQ(SavedStep(), "Craft");
}

/// While the first lesson's hand shows Build and holds the rest of the screen, a tap on the loot at sea or on
/// the deck is not lost without a word: the hero says to tap what the hand shows first.
TEST_F(TutorialTest, ATapThatTheLessonsHoldKeepsFromTheGameIsToldWhy) {
    const auto isBuildShown = [] {
        const auto* pointer = Scenes::FindComponent<TutorialObjectButton>();
        return SavedStep() == "Build" && pointer && pointer->GetTarget() &&
               pointer->GetTarget()->GetId() == "BuildButton" && !TutorialPupil::IsTextShown();
    };
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil(isBuildShown, 300));
    driver->Wait(1);
    ASSERT_FALSE(FindText("First tap what the hand shows"));
    for (const Vec2 away : {Vec2(1000, 250), Vec2(640, 330)}) {
        SCOPED_TRACE(testing::Message() << "a tap at " << away.x << ", " << away.y);
        driver->Tap(away);
        EXPECT_TRUE(
            driver->WaitUntil([] { return FindText("First tap what the hand shows").has_value(); }, 1));
        EXPECT_TRUE(isBuildShown()) << "the tap went through the hold";
        ASSERT_TRUE(driver->WaitUntil([] { return !FindText("First tap what the hand shows"); }, 10));
    }
}

/// The words that answer a tap the lesson holds back lie over no other words, as a heading of the window
/// that the hand points into, which fills the middle of the view where speech would stand.
TEST_F(TutorialTest, TheWordsOfAHeldTapLieOverNoOtherWords) {
    const auto isHandInCraft = [] {
        const auto* pointer = Scenes::FindComponent<TutorialObjectButton>();
        const ObjectId* target = pointer ? pointer->GetTarget() : nullptr;
        return target && target->GetComponentInParent<WinCraft>() && !TutorialPupil::IsTextShown();
    };
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil(isHandInCraft, 300));
    driver->Wait(1);
    for (const Vec2 away : {Vec2(640, 400), Vec2(900, 300), Vec2(300, 500)}) {
        SCOPED_TRACE(testing::Message() << "a tap at " << away.x << ", " << away.y);
        driver->Tap(away);
        ASSERT_TRUE(
            driver->WaitUntil([] { return FindText("First tap what the hand shows").has_value(); }, 1));
        const std::optional<UiItem> words = FindText("First tap what the hand shows");
        for (const UiItem& other : ListShown()) {
            if (other.node != words->node && !other.text.empty()) {
                EXPECT_LE(words->rect.Intersection(other.rect).GetArea(), 0)
                    << "over \"" << other.text << "\" at " << other.node->GetPath();
            }
        }
        ASSERT_TRUE(isHandInCraft()) << "the tap went through the hold";
        ASSERT_TRUE(driver->WaitUntil([] { return !FindText("First tap what the hand shows"); }, 10));
    }
}

/// A hero in the sea as the shark lesson begins swims back while its shark comes and the view flies to it and
/// back: once its card is read, the lesson holds him from the raft at no moment while the world moves on.
TEST_F(TutorialTest, TheSharkLessonNeverHoldsASwimmerFromTheRaft) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Shark"; }, 300));
    SceneNode& hero = *InjectHelper::GetPlayerTrm();
    hero.SetPosition({5, -0.6f, 1});
    LessonHandWatch watch(driver->GetFrameSeconds());
    std::optional<LessonHandWatch::Breach> breach;
    const auto& monitor = Get<PlayerInteractionMonitor>();
    bool wasInTheSea = false;
    bool isFirstCard = true;
    for (int frame = 0; frame < driver->CountFrames(12) && !breach; ++frame) {
        if (TutorialPupil::IsTextShown()) {
            pupil.DismissHints();
            // Back in the sea once the shark's card is read.
            if (std::exchange(isFirstCard, false)) {
                hero.SetPosition({5, -0.6f, 1});
            }
        }
        // Toward the raft while in the sea, pressed anew now and then: a key held through a card is let go of
        // first.
        if (frame % driver->CountFrames(0.5) == 0) {
            driver->SetKey(Key::A, false);
            driver->SetKey(Key::A, monitor.IsPlayerInWater());
        }
        wasInTheSea |= monitor.IsPlayerInWater() && Get<ProcessManager>().GetTimeScale() > 0;
        driver->RunFrames(1);
        breach = watch.Check();
    }
    driver->SetKey(Key::A, false);
    EXPECT_TRUE(wasInTheSea);
    EXPECT_FALSE(breach) << breach->rule << ": " << breach->detail;
    EXPECT_FALSE(monitor.IsPlayerInWater()) << "he never got back aboard";
}

/// The game runs while the hand shows the leaves: it goes along with them as they drift, and when they drift
/// out of the view unhooked they come round again, with the hand on them.
TEST_F(TutorialTest, TheHandOverTheLeavesDriftsWithThemAndTheyComeRound) {
    const auto findLeaves = [] {
        for (FloatingLootBeh* loot : Scenes::FindComponents<FloatingLootBeh>()) {
            const auto* id = loot->GetNode().GetComponent<ObjectId>();
            if (loot->IsActive() && id && id->GetId() == "TutorialLeaves") {
                return loot;
            }
        }
        return static_cast<FloatingLootBeh*>(nullptr);
    };
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Hook" && TutorialPupil::FindPointer(); }, 60));
    float farthestApart = 0;
    float drift = 0;
    const Vec3 spawned = findLeaves()->GetNode().GetPosition();
    for (double waited = 0; waited < 3; waited += 0.25) {
        driver->Wait(0.25);
        const FloatingLootBeh* leaves = findLeaves();
        const std::optional<Vec2> hand = TutorialPupil::FindPointer();
        if (leaves && hand) {
            const Vec2 seen = castaway::ToScreen(leaves->GetNode().GetPosition());
            farthestApart = std::max(farthestApart, Distance(seen, *hand));
            drift = Distance(leaves->GetNode().GetPosition(), spawned);
        }
    }
    EXPECT_GT(drift, 1) << "the game was held";
    EXPECT_LT(farthestApart, 20) << "the hand stayed where the leaves were";

    const auto isBelowTheView = [&] {
        const FloatingLootBeh* leaves = findLeaves();
        return leaves && castaway::ToScreen(leaves->GetNode().GetPosition()).y > Screen::GetSize().y;
    };
    ASSERT_TRUE(driver->WaitUntil(isBelowTheView, 30)) << "the leaves never drifted past";
    const auto isPointedAtInView = [&] {
        const FloatingLootBeh* leaves = findLeaves();
        const std::optional<Vec2> hand = TutorialPupil::FindPointer();
        return leaves && hand && !isBelowTheView() &&
               Distance(castaway::ToScreen(leaves->GetNode().GetPosition()), *hand) < 20;
    };
    EXPECT_TRUE(driver->WaitUntil(isPointedAtInView, 2)) << "the lesson waits with nothing to point at";
}

/// A lesson that sets loot afloat, and a place on the young raft where the newcomer stands as it does.
struct LootStance {
    const char* step;
    const char* loot;
    const char* edge;
    Vec3 place; // The young raft's four decks span x and z from -1 to 3.
    /// Where he walks across the raft to, half a second into the loot's drift.
    std::optional<float> crossToX{};
    /// The screen's shape: the HUD's buttons at the foot stand apart by other gaps on each.
    PixelSize screen{1280, 720};
};

void PrintTo(const LootStance& stance, std::ostream* out) {
    *out << stance.loot << " from the " << stance.edge << " edge";
    if (stance.crossToX) {
        *out << ", then across to x " << *stance.crossToX;
    }
    *out << " at " << stance.screen.width << "x" << stance.screen.height;
}

class LessonLootLaneTest : public TutorialScenario, public testing::WithParamInterface<LootStance> {};

/// Wherever the newcomer stands on the young raft as a lesson sets its loot afloat, and as it comes round,
/// the loot drifts where the lesson's hand can show it, clear of the HUD and the stick's pad: the hand is
/// never away from it for as long as the soak's watch allows, loop after loop; also when he walks across to
/// the raft's other half while it drifts.
TEST_P(LessonLootLaneTest, TheLessonsLootIsShownByItsHandWhereverTheHeroStands) {
    const LootStance& stance = GetParam();
    TutorialPupil pupil(Launch({.size = stance.screen}));
    ASSERT_TRUE(pupil.PlayUntil([&] { return SavedStep() == stance.step; }, 300));
    // Set down there while the step's card is read, before its loot is set afloat.
    InjectHelper::GetPlayerTrm()->SetPosition(stance.place);
    ASSERT_TRUE(
        pupil.PlayUntil([&] { return ObjectsRegisterer::FindActiveObject(stance.loot) != nullptr; }, 60));
    pupil.DismissHints();
    ASSERT_FALSE(Get<PlayerInteractionMonitor>().IsPlayerInWater());
    // Two loops of its drift, out of the view and round again.
    LessonHandWatch watch(driver->GetFrameSeconds());
    std::optional<LessonHandWatch::Breach> breach;
    const float startX = InjectHelper::GetPlayerTrm()->GetPosition().x;
    const Key across = stance.crossToX < startX ? Key::A : Key::D;
    const auto isAcross = [&] {
        return std::abs(InjectHelper::GetPlayerTrm()->GetPosition().x - startX) >=
               std::abs(*stance.crossToX - startX);
    };
    bool isWalking = false;
    for (int frame = 0; frame < driver->CountFrames(12) && !breach; ++frame) {
        if (stance.crossToX && frame == driver->CountFrames(0.5)) {
            Input::QueueKey(across, isWalking = true);
        } else if (isWalking && isAcross()) {
            Input::QueueKey(across, isWalking = false);
        }
        driver->RunFrames(1);
        breach = watch.Check();
    }
    EXPECT_FALSE(breach) << breach->rule << ": " << breach->detail;
}

INSTANTIATE_TEST_SUITE_P(
    Edges, LessonLootLaneTest, testing::ValuesIn([] {
        std::vector<LootStance> stances;
        for (auto [step, loot] :
             {std::pair{"Hook", "TutorialLeaves"}, std::pair{"Gather", "TutorialPlanks"}}) {
            for (auto [edge, place] :
                 {std::pair{"West", Vec3(-0.8f, 0, 1)}, std::pair{"East", Vec3(2.8f, 0, 1)},
                  std::pair{"NearTheMiddle", Vec3(1.2f, 0, 1)}, std::pair{"North", Vec3(1.9f, 0, 2.8f)},
                  std::pair{"South", Vec3(1.9f, 0, -0.8f)}}) {
                stances.push_back({step, loot, edge, place});
            }
            // Across to the far edge, soon after the loot comes in.
            stances.push_back({step, loot, "EastThenFarWest", Vec3(2.8f, 0, 1), -0.8f});
            stances.push_back({step, loot, "WestThenFarEast", Vec3(-0.8f, 0, 1), 2.8f});
        }
        // The right-hand lane at 4:3 and 21:9.
        for (PixelSize screen : {PixelSize{1024, 768}, PixelSize{2560, 1080}}) {
            for (auto [step, loot] :
                 {std::pair{"Hook", "TutorialLeaves"}, std::pair{"Gather", "TutorialPlanks"}}) {
                stances.push_back({step, loot, "East", Vec3(2.8f, 0, 1), {}, screen});
                stances.push_back({step, loot, "WestThenFarEast", Vec3(-0.8f, 0, 1), 2.8f, screen});
            }
        }
        return stances;
    }()),
    [](const testing::TestParamInfo<LootStance>& info) {
        const PixelSize screen = info.param.screen;
        const std::string name = std::string(info.param.loot) + "From" + info.param.edge;
        return screen.width == PixelSize{}.width
                   ? name
                   : name + "At" + std::to_string(screen.width) + "x" + std::to_string(screen.height);
    });

/// While the newcomer hooks other loot, the lesson's loot that drifts down to the buttons at the foot of the
/// screen comes round as ever: it does not lie under them, with the lesson's hand on it, until his hook is
/// back. Only a throw at it, or a walk to throw at it, holds it where it is.
TEST_F(TutorialTest, TheLessonsLootComesRoundWhileTheHeroHooksOtherLoot) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Hook"; }, 300));
    // Near the raft's middle, so that the leaves come in on his right, between the pockets and the hand.
    InjectHelper::GetPlayerTrm()->SetPosition({1.97f, 0, -0.2f});
    ASSERT_TRUE(pupil.PlayUntil([] { return ObjectsRegisterer::FindActiveObject("TutorialLeaves"); }, 60));
    pupil.DismissHints();
    const auto& monitor = Get<PlayerInteractionMonitor>();
    const auto plank = ItemInSlotExtension::Create(DataEditor::GetModelByBexelId<models::ItemModel>("4"), 1);
    LessonHandWatch watch(driver->GetFrameSeconds());
    std::optional<LessonHandWatch::Breach> breach;
    int throwsElsewhere = 0;
    for (int frame = 0; frame < driver->CountFrames(14) && !breach && SavedStep() == "Hook"; ++frame) {
        if (!monitor.IsHookingInProgress() && !monitor.IsPlayerMoving()) {
            // A plank off the raft's south edge, far from the leaves' lane, hooked as soon as he is free.
            const Vec3 off = InjectHelper::GetPlayerTrm()->GetPosition() + Vec3(0, 0, -2.6f);
            GlobalEvents::Raft().ForceSpawnLoot.Invoke(plank, {off.x, -0.5f, off.z}, "");
            driver->RunFrames(1);
            if (const std::optional<Vec2> point = castaway::FindTouchPoint({off.x, -0.5f, off.z})) {
                driver->Tap(*point);
                throwsElsewhere += monitor.IsHookingInProgress();
            }
        }
        driver->RunFrames(1);
        breach = watch.Check();
    }
    EXPECT_GT(throwsElsewhere, 3) << "he was hardly busy with other loot";
    EXPECT_FALSE(breach) << breach->rule << ": " << breach->detail;
}

/// Two places on the young raft: where the newcomer stands as the lesson sets its loot afloat, and where he
/// walks to while it drifts.
struct LootWalk {
    const char* from;
    const char* to;
};

void PrintTo(const LootWalk& walk, std::ostream* out) {
    *out << "from the " << walk.from << " edge to the " << walk.to;
}

class LessonLootWalkTest : public TutorialScenario, public testing::WithParamInterface<LootWalk> {};

/// Loot that drifts in the lane of where the newcomer stood, once he stands elsewhere, would drift down the
/// view under the stick's pad, the large buttons or the quick pockets: it glides into the lane of where he
/// stands now, or comes round on his side, and never lingers under the HUD.
TEST_P(LessonLootWalkTest, TheLessonsLootFollowsTheHeroIntoHisLaneAndKeepsClearOfTheHud) {
    const std::map<std::string, Vec3> places = {{"West", Vec3(-0.8f, 0, 1)},
                                                {"East", Vec3(2.8f, 0, 1)},
                                                {"North", Vec3(1.9f, 0, 2.8f)},
                                                {"South", Vec3(1.9f, 0, -0.8f)}};
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Hook"; }, 300));
    InjectHelper::GetPlayerTrm()->SetPosition(places.at(GetParam().from));
    ASSERT_TRUE(pupil.PlayUntil([] { return ObjectsRegisterer::FindActiveObject("TutorialLeaves"); }, 60));
    pupil.DismissHints();
    // Seen drifting in, and then left behind.
    driver->Wait(1.5);
    InjectHelper::GetPlayerTrm()->SetPosition(places.at(GetParam().to));
    LessonHandWatch watch(driver->GetFrameSeconds());
    std::optional<LessonHandWatch::Breach> breach;
    for (int frame = 0; frame < driver->CountFrames(16) && !breach; ++frame) {
        driver->RunFrames(1);
        breach = watch.Check();
    }
    EXPECT_FALSE(breach) << breach->rule << ": " << breach->detail;
}

INSTANTIATE_TEST_SUITE_P(Walks, LessonLootWalkTest, testing::ValuesIn([] {
                             std::vector<LootWalk> walks;
                             for (const char* from : {"West", "East", "North", "South"}) {
                                 for (const char* to : {"West", "East", "North", "South"}) {
                                     if (std::string_view(from) != to) {
                                         walks.push_back({from, to});
                                     }
                                 }
                             }
                             return walks;
                         }()),
                         [](const testing::TestParamInfo<LootWalk>& info) {
                             return std::string(info.param.from) + "To" + info.param.to;
                         });

/// The planks and the plastic come in on one throw, the plastic last: the lesson's hand, about to show the
/// plastic once the planks are in, finds it already on its way aboard, and the step goes on once it is
/// carried rather than wait for ever for plastic that will not float again.
TEST_F(TutorialTest, PlasticThatComesInWithThePlanksLetsTheGatheringGoOn) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil(
        [] { return SavedStep() == "Gather" && ObjectsRegisterer::FindActiveObject("TutorialPlastic"); },
        300));
    auto& plastic = *ObjectsRegisterer::FindActiveObject("TutorialPlastic")->GetComponent<FloatingLootBeh>();
    // On the hook, behind the planks.
    plastic.GetNode().SetActive(false);
    for (const char* id : {"4", "234"}) {
        const auto* item = DataEditor::GetModelByBexelId<models::ItemModel>(id);
        int given = 4;
        Get<InventoryController>().PickUpItem(item, given);
        driver->Wait(0.1);
    }
    plastic.Dispose();
    EXPECT_TRUE(pupil.PlayUntil([] { return SavedStep() != "Gather"; }, 20))
        << "the lesson waits on for the plastic that came aboard";
}

/// "Things that float together come in on one throw": the planks and the plastic drift out of the view one
/// after the other, and come round together, as close as they first floated, so that one throw still brings
/// both in.
TEST_F(TutorialTest, ThePlanksAndThePlasticComeRoundTogether) {
    const auto findAfloat = [](const char* objectId) {
        const auto* id = ObjectsRegisterer::FindActiveObject(objectId);
        return id ? &id->GetNode() : nullptr;
    };
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil(
        [&] {
            return SavedStep() == "Gather" && findAfloat("TutorialPlastic") && TutorialPupil::IsTextShown();
        },
        300));
    // Read, and left to drift by.
    for (int read = 0; read < 40 && TutorialPupil::IsTextShown(); ++read) {
        driver->Wait(0.5);
        driver->Tap({640, 200});
    }
    const SceneNode* planks = findAfloat("TutorialPlanks");
    const SceneNode* plastic = findAfloat("TutorialPlastic");
    ASSERT_TRUE(planks && plastic);
    const float apart = Distance(planks->GetPosition(), plastic->GetPosition());
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // They drift toward the view, and come round from farther off.
        float nearest = planks->GetPosition().z;
        ASSERT_TRUE(driver->WaitUntil(
            [&] {
                nearest = std::min(nearest, planks->GetPosition().z);
                return planks->GetPosition().z > nearest + 1;
            },
            30))
            << "the planks never came round";
        driver->Wait(0.5);
        EXPECT_NEAR(Distance(planks->GetPosition(), plastic->GetPosition()), apart, 0.25f)
            << "came round apart";
    }
}

TEST_F(TutorialTest, WhileTheFirstSharkComesThePlayerSeesItOrMayPlay) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Shark"; }, 120));
    ASSERT_TRUE(driver->WaitUntil(TutorialPupil::IsTextShown));
    pupil.DismissHints();
    // Held by the lesson with nothing to read, to tap or to watch, a player thinks the game has hung.
    constexpr double GLANCE = 0.25;
    double idle = 0;
    double longestIdle = 0;
    for (double waited = 0; waited < 40 && !TutorialPupil::IsTextShown(); waited += GLANCE) {
        driver->Wait(GLANCE);
        const auto* follow = Scenes::FindComponent<CameraFollowBeh>();
        const SceneNode* watched = follow ? follow->GetTarget() : nullptr;
        const bool isHeld = Scenes::FindComponent<TutorialInputBlocker>() != nullptr;
        const auto* watchedId = watched ? watched->GetComponent<ObjectId>() : nullptr;
        const bool isShown = TutorialPupil::FindPointer() || (watchedId && watchedId->GetId() == "Shark");
        idle = isHeld && !isShown ? idle + GLANCE : 0;
        longestIdle = std::max(longestIdle, idle);
    }
    EXPECT_TRUE(TutorialPupil::IsTextShown()) << "the strike is asked for";
    EXPECT_LE(longestIdle, 1.5);
}

TEST_F(TutorialTest, ASharkThatIsIgnoredLeavesTheNewDeckAndTheHarpoonStillComes) {
    TutorialPupil pupil(Launch());
    int attacks = 0;
    GlobalEvents::Battle().SharkStartedAttackingTheRaft.Add({this, [&attacks] { ++attacks; }});
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Shark"; }, 120));
    ASSERT_TRUE(driver->WaitUntil(TutorialPupil::IsTextShown));
    pupil.DismissHints();
    // Reads while the shark bites, and does what is asked once it has gone.
    for (int second = 0; second < 120 && !TutorialPupil::IsFirstActOver(); ++second) {
        driver->Wait(1);
        if (!Scenes::FindComponent<AttackRaftCondition>()) {
            pupil.Obey();
        } else if (TutorialPupil::IsTextShown()) {
            driver->Tap({100, 100});
        }
    }
    ASSERT_TRUE(TutorialPupil::IsFirstActOver());
    EXPECT_EQ(CountBuilt(FLOOR), 6) << "The harpoon's floor beside the five of the tutorial";
    EXPECT_EQ(attacks, 1) << "The shark that leaves is not said to attack again";
    EXPECT_FALSE(Scenes::FindComponent<AttackRaftCondition>());
    EXPECT_FALSE(TutorialPupil::FindPointer());
    ExpectFreePlay();
}

TEST_F(TutorialTest, QuittingWhileALessonIsShownBringsItBack) {
    TutorialPupil pupil(Launch());
    const auto isSharkLessonShown = [] { return FindText("the strike button").has_value(); };
    ASSERT_TRUE(pupil.PlayUntil(isSharkLessonShown, 300));
    EXPECT_EQ(ListBegunTutorials(), "Adrift: done, First bite: Fight");

    driver->Restart();
    EXPECT_TRUE(driver->WaitUntil(isSharkLessonShown, 20)) << ListBegunTutorials();
    ASSERT_TRUE(pupil.FinishFirstAct()) << "Stuck in " << ListBegunTutorials();
    EXPECT_EQ(CountBuilt(HARPOON), 1);
    ExpectFreePlay();
}

/// A death leaves the pockets empty, and the thirst that comes after it sends the hero to no water of theirs.
TEST_F(TutorialTest, TheThirstHintAfterADeathAsksForNothingThePocketsLost) {
    LaunchPastFirstTutorial();
    auto& statuses = Get<StatusController>();
    statuses.SetStatusValue(HeroStatType::Health, 0);
    driver->Wait(3);
    driver->TapText(BackendLocalization::Get("DEATH_RESURRECT"));
    driver->Wait(1);
    TutorialPupil(*driver).DismissHints(); // Of the low health, which waits for the hero to rise.
    const auto& pockets = GameData::GetGameProgress()->GetHero().GetInventory().GetItemSlots();
    ASSERT_TRUE(
        std::ranges::none_of(pockets, [](const auto& slot) { return ItemSlotExtension::AnyItem(*slot); }));
    statuses.SetStatusValue(HeroStatType::Water, 0);
    ASSERT_TRUE(driver->WaitUntil([] { return FindText("Water, water everywhere").has_value(); }, 8));
    EXPECT_FALSE(FindText(" pockets").has_value()) << FindText("Water, water everywhere")->text;
}

/// The hint of the passing islands comes soon after a launch with an island visited, whether one is passing
/// then or not, and the chart never shows them: it names the button that lists them, not the chart.
TEST_F(TutorialTest, ThePassingIslandsHintNamesTheButtonThatListsThemNotTheChart) {
    const std::string save = ReadFile(GetProjectAssets() / "../tests/saves/middle/Profile.save");
    // Its step and the lesson that shows it, as not yet seen.
    static const std::regex SEEN(
        R"(\{"time":\d+,"progress":1,"bexelIdModel":"8618"\},?|\{"bexelIdTutorial":"8512"[^}]*\},?)");
    ASSERT_TRUE(std::regex_search(save, SEEN));
    WriteSave(std::regex_replace(save, SEEN, ""));
    Launch();
    const auto hint = [] { return BackendLocalization::Get("Tutorial/PASSING_ISLANDS"); };
    ASSERT_TRUE(driver->WaitUntil([&hint] { return FindText(hint()).has_value(); }, 10));
    EXPECT_THAT(hint(), testing::HasSubstr(TextOf("RandomIslandButton")));

    const auto lower = [](std::string text) {
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    for (const char* language : {"en", "es"}) {
        BackendLocalization::ChangeLanguage(language);
        const std::string told = hint();
        EXPECT_THAT(told, testing::HasSubstr(BackendLocalization::Get("RANDOM_ISLANDS"))) << language;
        EXPECT_THAT(lower(told),
                    testing::Not(testing::HasSubstr(lower(BackendLocalization::Get("MAP_BUTTON")))))
            << language;
        // It comes on the first spawn of a run, which may be ashore, where the HUD has no such button.
        EXPECT_THAT(lower(told), testing::HasSubstr(lower(BackendLocalization::Get("RAFT")))) << language;
    }
}

/// A newcomer who reads each text but takes his time over what the first tutorial asks is still inside it
/// when his water runs out, so the thirst lesson, held back behind it, never comes in time. He is told how
/// to drink at the start, and again once his water runs low, well before thirst hurts; and the bottle he
/// holds then quenches it.
class SlowNewcomerTest : public TutorialTest {
protected:
    /// Reads each text as it comes and walks now and then if he `walks`, else only reads; until thirst hurts.
    void PlayUntilThirstHurts(bool walks) {
        Launch();
        ASSERT_TRUE(driver->WaitUntil([this] { return driver->GetScene() == "Raft"; }));
        auto& statuses = Get<StatusController>();
        constexpr double GLANCE_SECONDS = 0.5;
        constexpr double WALK_SECONDS = 1;
        double glanced = 0;
        for (double now = 0; now < 900 && !hurt; now += GLANCE_SECONDS) {
            driver->Wait(GLANCE_SECONDS);
            // A word of drinking: the lessons' and the hero's own ("Drinks are on the sky" is the rain's).
            const std::vector<UiItem> shown = ListShown();
            if (std::ranges::any_of(shown, [](const UiItem& item) {
                    return item.text.find(" drink") != std::string::npos;
                })) {
                firstWord = firstWord.value_or(now);
                lastWord = now;
            }
            if (statuses.GetStatusValue(HeroStatType::Thirst) >= 100) {
                hurt = now;
            } else if (const auto* text = Scenes::FindComponent<TutorialPopup>()) {
                driver->Tap(FindMiddle(text->GetNode()).value_or(Vec2{640, 360}));
            } else if (walks && now - glanced >= 20) {
                glanced = now;
                TutorialPupil(*driver).Walk();
                now += WALK_SECONDS;
            }
        }
    }

    void ExpectToldInTime() {
        ASSERT_TRUE(hurt.has_value()) << "he never went thirsty";
        ASSERT_TRUE(firstWord.has_value()) << "no word of drinking before thirst hurt at " << *hurt << " s";
        EXPECT_LT(*firstWord, *hurt - 300) << "first told at " << *firstWord << " s";
        EXPECT_GT(*lastWord, *hurt - 120)
            << "no word while his water ran low; the last at " << *lastWord << " s";

        // The bottle in his pocket, tapped as he was told (a tap may first close a word of his).
        auto& statuses = Get<StatusController>();
        for (int tap = 0; tap < 4 && statuses.GetStatusValue(HeroStatType::Water) < 40; ++tap) {
            driver->Tap(FindMiddleAt("Pockets/PocketPlace/Pocket").value());
            driver->Wait(1);
        }
        EXPECT_GE(statuses.GetStatusValue(HeroStatType::Water), 40);
        EXPECT_TRUE(driver->WaitUntil([&] { return statuses.GetStatusValue(HeroStatType::Thirst) == 0; }, 5));
    }

    std::optional<double> firstWord, lastWord, hurt;
};

TEST_F(SlowNewcomerTest, OneWhoNeverWalksIsToldToDrinkBeforeThirstHurts) {
    PlayUntilThirstHurts(false);
    EXPECT_EQ(ListBegunTutorials(), "Adrift: Walk");
    ExpectToldInTime();
}

TEST_F(SlowNewcomerTest, OneWhoWandersAndNeverHooksIsToldToDrinkBeforeThirstHurts) {
    PlayUntilThirstHurts(true);
    EXPECT_EQ(ListBegunTutorials(), "Adrift: Hook");
    ExpectToldInTime();
}

/// Thirst that comes while the first tutorial waits for the hook is held back until that tutorial ends; a
/// quit meanwhile does not count it as shown, and its lesson still comes once the hook has been learnt.
TEST_F(TutorialTest, AHintHeldBackBehindTheFirstTutorialIsNotLostByAQuit) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Hook" && TutorialPupil::FindPointer(); }));
    const auto isCounted = [] {
        const auto* thirst = DataEditor::GetModelByBexelId<models::TutorialStepModel>("8610");
        return TutorialExtension::IsStepCompleted(GameData::GetGameProgress()->GetTutorial(), thirst);
    };
    Get<StatusController>().SetStatusValue(HeroStatType::Water, 10);
    ASSERT_TRUE(
        driver->WaitUntil([] { return Get<StatusController>().GetStatusValue(HeroStatType::Thirst) > 0; }));
    EXPECT_FALSE(isCounted()) << "counted as shown while held back";
    driver->Restart();
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Hook" && TutorialPupil::FindPointer(); }, 30));
    ASSERT_TRUE(pupil.PlayUntil([] { return ListBegunTutorials().starts_with("Adrift: done"); }, 300))
        << "stuck in " << SavedStep();
    EXPECT_TRUE(driver->WaitUntil([] { return FindText("Water, water everywhere").has_value(); }, 10))
        << ListBegunTutorials();
    EXPECT_TRUE(isCounted());
}

/// Hunger and a wound that come while the first tutorial runs are held back behind it, and a death meanwhile
/// leaves the hero fed and whole: no card then tells him to eat or to heal once that tutorial ends, and each
/// hint comes at its next moment instead.
TEST_F(TutorialTest, HintsHeldBackPastADeathComeAtTheirNextMomentAndNeverStale) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Hook" && TutorialPupil::FindPointer(); }));
    auto& statuses = Get<StatusController>();
    statuses.SetStatusValue(HeroStatType::Food, 0);
    ASSERT_TRUE(driver->WaitUntil([&] { return statuses.GetStatusValue(HeroStatType::Hunger) > 0; }, 10));
    statuses.ChangeStatus(HeroStatType::Health, -75, HeroStatType::Health);
    driver->Wait(1);
    statuses.SetStatusValue(HeroStatType::Health, 0);
    ASSERT_TRUE(driver->WaitUntil([] { return ListOpenWindows() == std::vector<std::string>{"Death"}; }, 10));
    driver->TapText("Rise again");
    driver->Wait(1);
    ASSERT_EQ(statuses.GetStatusValue(HeroStatType::Hunger), 0);
    ASSERT_GT(statuses.GetStatusValue(HeroStatType::Health), 30);

    // The first tutorial ends, and what it held back comes.
    Get<TutorialsManager>().ForceFinish();
    std::vector<std::string> stale;
    const auto isStale = [&] {
        if (FindText("That growl was you") && statuses.GetStatusValue(HeroStatType::Hunger) == 0) {
            stale.emplace_back("hunger");
        }
        if (FindText("You have looked better") && statuses.GetStatusValue(HeroStatType::Health) > 30) {
            stale.emplace_back("low health");
        }
        return !stale.empty();
    };
    std::ignore = driver->WaitUntil(isStale, 15);
    EXPECT_THAT(stale, testing::IsEmpty());
    EXPECT_EQ(ListBegunTutorials(), "Adrift: done") << "a lesson withdrawn is kept, or comes again at once";

    statuses.SetStatusValue(HeroStatType::Food, 0);
    ReadHint("That growl was you");
    statuses.ChangeStatus(HeroStatType::Health, -80, HeroStatType::Health);
    ReadHint("You have looked better");
}

TEST_F(TutorialTest, TheDeckStepAsksForNoDragWhileItHoldsTheFingersMoves) {
    TutorialPupil pupil(Launch());
    const auto isTickPointedAt = [] {
        return SavedStep() == "Build" && TutorialPupil::FindPointer() && FindText("Tap the tick").has_value();
    };
    ASSERT_TRUE(pupil.PlayUntil(isTickPointedAt, 120)) << "stuck in " << SavedStep();
    EXPECT_FALSE(FindText("Drag it").has_value());
}

TEST_F(TutorialTest, TheDeckLessonWaitsForWhatTheDeckCostsAndBuildsWithoutAWordOfWant) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Build" && TutorialPupil::IsTextShown(); }, 300))
        << "stuck in " << SavedStep();
    // As a player who hooked everything but the bundle: no plastic to pay with.
    auto& items = Get<InventoryController>();
    const auto* plastic = DataEditor::GetModelByBexelId<models::ItemModel>("234");
    items.TakeItems(plastic, items.GetCarriedCount(plastic));
    bool saidWhere = false;
    std::ignore = pupil.PlayUntil(
        [&saidWhere] {
            saidWhere = saidWhere || FindText("Tap plastic as it floats by").has_value();
            return false;
        },
        8);
    EXPECT_TRUE(saidWhere) << "nothing says where plastic comes from";
    EXPECT_EQ(SavedStep(), "Build");
    EXPECT_FALSE(TutorialPupil::FindPointer()) << "the lesson points at a deck that cannot be paid for";
    ExpectFreePlay();
    pupil.TidyUp();

    // Just enough for one piece: the lesson goes on, and the store says nothing of what is left.
    int enough = 2;
    items.PickUpItem(plastic, enough);
    bool saidWant = false;
    const auto isWantSaid = [&] {
        return saidWant = saidWant || FindText("Not enough resources").has_value();
    };
    ASSERT_TRUE(pupil.PlayUntil(
        [&] {
            isWantSaid();
            return CountBuilt(FLOOR) == 5;
        },
        60))
        << "stuck in " << SavedStep();
    EXPECT_FALSE(driver->WaitUntil(isWantSaid, 3) || saidWant) << "a word of want over a deck that was built";
    EXPECT_EQ(items.GetCarriedCount(plastic), 0);
}

TEST_F(TutorialTest, ALessonHoldingTouchWithNothingAskedLetsGoAndHoldsAgainWhenItAsks) {
    LaunchPastFirstTutorial();
    const auto isHeld = [] { return Scenes::FindComponent<TutorialInputBlocker>() != nullptr; };
    TutorialEvents& lesson = GlobalEvents::Tutorial();
    lesson.SetGameInteractable.Invoke(false);
    driver->Wait(0.5);
    EXPECT_TRUE(isHeld()) << "a moment's hold between a card and a hand";
    driver->Wait(2);
    EXPECT_FALSE(isHeld());
    driver->TapNode("BagButton");
    EXPECT_THAT(ListOpenWindows(), testing::Contains("Inventory"));
    TutorialPupil(*driver).TidyUp();

    lesson.ShowPointPointer.Invoke({640, 360}, RotationType::Bottom);
    driver->Wait(3);
    EXPECT_TRUE(isHeld()) << "the hand shows, and only it is answered";
    lesson.HideObjectPointer.Invoke();
    lesson.SetGameInteractable.Invoke(true);
}

/// A lesson that pauses the game and then lets go of touch, its hand kept from what it points at, lets the
/// game run too, so that what the player does meanwhile takes effect; it pauses again once it asks.
TEST_F(TutorialTest, ALessonPausingTheGameWithNothingAskedLetsItRunAndPausesAgainWhenItAsks) {
    LaunchPastFirstTutorial();
    auto& processes = Get<ProcessManager>();
    TutorialEvents& lesson = GlobalEvents::Tutorial();
    lesson.SetGameInteractable.Invoke(false);
    processes.ChangeTimeScale(0, 0);
    driver->Wait(0.5);
    EXPECT_EQ(processes.GetTimeScale(), 0) << "a moment's pause between a card and a hand";
    driver->Wait(2);
    EXPECT_EQ(processes.GetTimeScale(), 1);

    lesson.ShowPointPointer.Invoke({640, 360}, RotationType::Bottom);
    driver->Wait(1);
    EXPECT_EQ(processes.GetTimeScale(), 0) << "the hand shows, and the game waits for its tap";
    lesson.HideObjectPointer.Invoke();
    lesson.SetGameInteractable.Invoke(true);
    processes.ChangeTimeScale(1, 0);
}

TEST_F(TutorialTest, QuittingOnceTheStrikeIsAskedForAsksForItAgainWithItsShark) {
    TutorialPupil pupil(Launch());
    const auto isSharkLessonShown = [] { return FindText("the strike button").has_value(); };
    ASSERT_TRUE(pupil.PlayUntil(isSharkLessonShown, 300));
    pupil.DismissHints();
    driver->Wait(1);

    driver->Restart();
    int attacks = 0;
    bool isHarpoonBeforeTheBite = false;
    GlobalEvents::Battle().SharkStartedAttackingTheRaft.Add({this, [&] {
                                                                 isHarpoonBeforeTheBite |=
                                                                     CountBuilt(HARPOON) > 0;
                                                                 ++attacks;
                                                             }});
    ASSERT_TRUE(driver->WaitUntil(isSharkLessonShown, 20)) << ListBegunTutorials();
    // The lesson waits for its shark to swim back in and bite: the strike is asked for with a shark to
    // strike.
    EXPECT_EQ(attacks, 1) << "a lesson without its shark";
    pupil.DismissHints();
    ASSERT_TRUE(pupil.FinishFirstAct()) << "Stuck in " << ListBegunTutorials();
    EXPECT_FALSE(isHarpoonBeforeTheBite);
    EXPECT_EQ(CountBuilt(HARPOON), 1);
    ExpectOneRecordPerBuiltHarpoon();
    ExpectFreePlay();
}

TEST_F(TutorialTest, QuittingWhileAHintIsShownBringsItBack) {
    LaunchPastFirstTutorial();
    const auto isThirstHintShown = [] { return FindText("Water, water everywhere").has_value(); };
    Get<StatusController>().SetStatusValue(HeroStatType::Water, 0);
    ASSERT_TRUE(driver->WaitUntil(isThirstHintShown, 8));

    driver->Restart();
    EXPECT_TRUE(driver->WaitUntil(isThirstHintShown, 10)) << ListBegunTutorials();
    ReadHint("Water, water everywhere");
    ExpectFreePlay();
}

TEST_F(TutorialTest, HintsOnStatusesAskToBuildNothingThatTheRaftMayAlreadyHave) {
    constexpr const char* RAIN_CATCHER = "1210";
    constexpr const char* GRILL = "1212";
    WriteSave(ReadFile(GetProjectAssets().parent_path() / "tests" / "saves" / "middle" / "Profile.save"));
    Launch();
    ASSERT_TRUE(driver->WaitUntil([] { return InjectHelper::GetGameRaft() != nullptr; }));
    driver->Wait(2);
    ASSERT_GT(CountBuilt(RAIN_CATCHER), 0);
    ASSERT_GT(CountBuilt(GRILL), 0);
    for (const auto& [status, hint] : {std::pair(HeroStatType::Water, "Water, water everywhere"),
                                       std::pair(HeroStatType::Food, "That growl")}) {
        Get<StatusController>().SetStatusValue(status, 0);
        ASSERT_TRUE(driver->WaitUntil([hint] { return FindText(hint).has_value(); }, 8)) << hint;
        const std::string shown = FindText(hint)->text;
        EXPECT_THAT(shown, testing::Not(testing::HasSubstr("build"))) << shown;
        TutorialPupil(*driver).DismissHints();
        Get<StatusController>().SetStatusValue(status, 100);
        driver->Wait(1);
    }
}

TEST_F(TutorialTest, ALessonsTextTypesOutInTheSameTimeOnASlowDevice) {
    Driver& game = Launch();
    ASSERT_TRUE(game.WaitUntil(TutorialPupil::IsTextShown));
    const TypeTextEffect& typing = *Scenes::FindComponent<TypeTextEffect>();
    ASSERT_FALSE(typing.IsComplete());
    // At ten frames a second the text is whole in the time its characters take, and not in ten frames for
    // every six of them.
    const int characters = typing.GetComponent<Text>()->GetCharacterCount();
    ASSERT_GT(characters, 20);
    const double typingSeconds = typing.delayBetweenChars * (characters + 2) + 0.2;
    for (double shown = 0; shown < typingSeconds && !typing.IsComplete(); shown += 0.1) {
        game.RunFrameLasting(0.1);
    }
    EXPECT_TRUE(typing.IsComplete()) << characters << " characters";
    game.Quit();
}

/// At five frames a second a click's press and release come a frame apart, and the hook thrown at the
/// lesson's leaves falls a long way in its last frame: it still lands on the water where they drift, and
/// hooks them.
TEST_F(TutorialTest, LeavesClickedOnASlowDeviceAreHooked) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Hook" && TutorialPupil::FindPointer(); }, 60));
    constexpr double SLOW_FRAME = 0.2;
    for (int frame = 0; frame < 15; ++frame) {
        driver->RunFrameLasting(SLOW_FRAME);
    }
    const ObjectId* leaves = ObjectsRegisterer::FindActiveObject("TutorialLeaves");
    ASSERT_TRUE(leaves);
    const Vec2 drawn(Camera::GetMain()->WorldToScreenPoint(leaves->GetNode().GetPosition()));
    Input::QueueMouseButton(true, drawn);
    Input::QueueMouseButton(false, drawn);
    for (int frame = 0; frame < 40 && SavedStep() == "Hook"; ++frame) {
        driver->RunFrameLasting(SLOW_FRAME);
    }
    EXPECT_NE(SavedStep(), "Hook") << "the click at " << drawn.x << ", " << drawn.y << " hooked nothing";
    driver->Quit();
}

TEST_F(TutorialTest, ADoubleTapDismissesOneTextOnly) {
    Driver& game = Launch();
    ASSERT_TRUE(game.WaitUntil(TutorialPupil::IsTextShown));
    int completions = 0;
    GlobalEvents::Tutorial().PopupComplete.Add({this, [&completions] { ++completions; }});
    game.Wait(0.5);

    game.Tap({100, 100});
    EXPECT_TRUE(Scenes::FindComponent<TypeTextEffect>()->IsComplete());
    EXPECT_EQ(completions, 0);
    game.Tap({100, 100});
    game.Tap({100, 100});
    EXPECT_EQ(completions, 1);
    game.Quit();
}

/// Each card types its words out, however the one before it went: the first tap on a card still typing
/// shows its words whole, and only the next one takes it away.
TEST_F(TutorialTest, EveryCardTypesAndOnlyATapOnItsWholeWordsTakesItAway) {
    Driver& game = Launch();
    const auto typing = [] { return Scenes::FindComponent<TypeTextEffect>(); };
    // The card's words, typed or not.
    const auto shows = [](std::string_view words) {
        const TutorialPopup* popup = Scenes::FindComponent<TutorialPopup>();
        return popup && popup->IsActive() && !popup->IsHiding() &&
               popup->descriptionText->GetText().starts_with(words);
    };
    for (const char* card : {"Good news", "Drag in the left half"}) {
        ASSERT_TRUE(game.WaitUntil([&] { return shows(card); }, 20)) << card;
        game.Wait(0.4);
        ASSERT_FALSE(typing()->IsComplete()) << card << " was shown whole at once";
        game.Tap({100, 100});
        EXPECT_TRUE(typing()->IsComplete()) << card;
        game.Wait(0.5);
        EXPECT_TRUE(shows(card)) << card << " was taken away by the tap that finished it";
        game.Tap({100, 100});
        EXPECT_TRUE(game.WaitUntil([&] { return !shows(card); }, 2)) << card;
    }
    game.Quit();
}

/// A newcomer who has read how to walk and stands still is shown the stick: the hand lays its finger on the
/// stick's pad and strokes away from it, again and again. A tap there changes nothing, and a drag from the
/// fingertip walks him, the hand standing aside meanwhile, and takes the lesson on.
TEST_F(TutorialTest, TheWalkLessonShowsADragOnTheStickAndADragFromThereWalks) {
    ReadTheWalkCard();
    driver->Wait(2);
    RuleWatch rules(*driver);
    const auto* pointer = Scenes::FindComponent<TutorialObjectPointer>();
    ASSERT_TRUE(pointer && pointer->IsActive()) << "nothing shows the standing newcomer what to do";
    const ObjectId* target = pointer->objectButton->GetTarget();
    ASSERT_TRUE(target) << "the hand points at a bare spot of the screen";
    EXPECT_EQ(target->GetId(), "MoveStick");
    EXPECT_TRUE(pointer->animatedPointer->IsStroking());

    // Over two strokes the hand comes down on the pad's middle and is carried across it, beyond its rim.
    const Rect pad = RectTransform::Of(target->GetNode()).GetScreenRect();
    bool isOnThePad = false;
    std::vector<Vec2> seenAt;
    for (int look = 0; look < 40; ++look) {
        driver->Wait(0.1);
        const Rect hand = RectTransform::Of(pointer->animatedPointer->image->GetNode()).GetScreenRect();
        if (pointer->animatedPointer->image->GetDrawnColor().a >= 1) {
            isOnThePad = isOnThePad || hand.Contains(pad.GetCenter());
            seenAt.push_back(hand.GetCenter());
        }
    }
    EXPECT_TRUE(isOnThePad) << "the finger never comes down on the stick";
    float travel = 0;
    for (const Vec2 one : seenAt) {
        for (const Vec2 other : seenAt) {
            travel = std::max(travel, glm::distance(one, other));
        }
    }
    EXPECT_GT(travel, pad.size.y / 2) << "the hand does not show a drag";

    driver->Tap(FlipY(pad.GetCenter()));
    driver->Wait(0.5);
    EXPECT_TRUE(pointer->IsPointing() && !pointer->IsHandAway()) << "a tap on the stick took the hand away";
    EXPECT_EQ(SavedStep(), "Walk");

    const Vec2 from = FlipY(pad.GetCenter());
    driver->Down(0, from);
    for (int step = 1; step <= 5; ++step) {
        driver->Move(0, from - Vec2(0, 12.0f * static_cast<float>(step)));
    }
    EXPECT_TRUE(pointer->IsHandAway()) << "the hand stays where the stick was before the finger took it";
    driver->Wait(1.5);
    driver->Up(0);
    EXPECT_TRUE(driver->WaitUntil([] { return SavedStep() == "Hook"; }, 3)) << SavedStep();
    EXPECT_THAT(rules.GetFaults(), testing::IsEmpty());
    driver->Quit();
}

/// A hand at the stick that a lesson sent away comes back to the newcomer who then stands and waits. The
/// watch finds the step left waiting with nothing shown where it would not come back.
TEST_F(TutorialTest, TheWalkLessonsHandComesBackToANewcomerWhoStandsAndWaits) {
    ReadTheWalkCard();
    ASSERT_TRUE(driver->WaitUntil([] { return TutorialPupil::FindPointer().has_value(); }, 3));
    RuleWatch rules(*driver);
    const auto sendTheHandAway = [this] {
        GlobalEvents::Tutorial().HideObjectPointer.Invoke();
        ASSERT_TRUE(driver->WaitUntil([] { return !TutorialPupil::FindPointer(); }, 1)) << "the hand stayed";
    };
    sendTheHandAway();
    EXPECT_TRUE(driver->WaitUntil([] { return TutorialPupil::FindPointer().has_value(); }, 4))
        << "nothing shows the standing newcomer what to do";
    EXPECT_THAT(rules.GetFaults(), testing::IsEmpty());

    auto& walk = const_cast<models::TutActWaitForWalk&>(
        *DataEditor::GetModelByBexelId<models::TutActWaitForWalk>("8803"));
    walk.pointsAgain = false;
    sendTheHandAway();
    driver->Wait(10);
    walk.pointsAgain = true;
    EXPECT_THAT(rules.GetFaults(), testing::ElementsAre(testing::HasSubstr(
                                       "a lesson's step waits for the player with nothing shown")));
}

/// The watch finds a lesson's hand that shows nothing to do where it points: at a bare spot of the screen,
/// or beckoning at the stick, which is dragged, not tapped.
TEST_F(TutorialTest, TheWatchFindsAHandThatShowsNothingToDoWhereItPoints) {
    ReadTheWalkCard();
    ASSERT_TRUE(driver->WaitUntil([] { return TutorialPupil::FindPointer().has_value(); }, 3));
    auto& pointer = *Scenes::FindComponent<TutorialObjectPointer>();
    const std::vector<std::pair<const char*, std::function<void()>>> plantings = {
        {"points at a bare spot of the screen",
         [] {
             GlobalEvents::Tutorial().ShowPointPointer.Invoke({-560, -150}, RotationType::Right);
         }},
        {"points at what is dragged and shows no drag",
         [&pointer] { pointer.animatedPointer->TurnTo(RotationType::Right); }},
    };
    for (const auto& [fault, plant] : plantings) {
        SCOPED_TRACE(fault);
        RuleWatch rules(*driver);
        plant();
        driver->Wait(1);
        EXPECT_THAT(rules.GetFaults(), testing::Contains(testing::HasSubstr(fault)));
        GlobalEvents::Tutorial().HideObjectPointer.Invoke();
        ASSERT_TRUE(driver->WaitUntil([] { return TutorialPupil::FindPointer().has_value(); }, 4));
    }
}

/// The walk lesson's hand shows the stick, drawn over the world: a window or popup opened over it covers the
/// stick, and the hand stands aside until it closes, as a hand at a thing does. The watch finds a hand drawn
/// over a window that does not hold what it points at.
TEST_F(TutorialTest, TheWalkLessonsHandStandsAsideForAWindowOpenedOverIt) {
    ReadTheWalkCard();
    ASSERT_TRUE(driver->WaitUntil(
        [] { return TutorialPupil::FindPointer().has_value() && !TutorialPupil::IsTextShown(); }, 3));
    RuleWatch rules(*driver);
    for (const auto& [opener, window] :
         {std::pair{"SettingsButton", "SettingsPopup"}, {"BagButton", "Inventory"}}) {
        SCOPED_TRACE(window);
        driver->TapNode(opener);
        driver->Wait(1);
        ASSERT_THAT(ListOpenWindows(), testing::Contains(window));
        EXPECT_FALSE(TutorialPupil::FindPointer()) << "the hand is drawn over the window";
        GlobalEvents::Ui().CloseAllWindows.Invoke();
        EXPECT_TRUE(driver->WaitUntil([] { return TutorialPupil::FindPointer().has_value(); }, 1))
            << "the hand does not come back once the window closes";
    }
    EXPECT_EQ(SavedStep(), "Walk");
    EXPECT_THAT(rules.GetFaults(), testing::IsEmpty());
}

TEST_F(TutorialTest, AForcedFinishLeavesNothingWaiting) {
    TutorialPupil pupil(Launch());
    bool hasSpawned = false;
    GlobalEvents::Raft().ForceSpawnLoot.Add({this, [&hasSpawned] { hasSpawned = true; }});
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Hook"; }, 60));
    ASSERT_TRUE(driver->WaitUntil(TutorialPupil::IsTextShown));
    driver->Wait(3);
    // The loot is known by its id only from its next update, so the highlight is left waiting for it.
    Scenes::FindComponent<TutorialPopup>()->selfCloseButton->onClick.Invoke();
    ASSERT_TRUE(hasSpawned);
    Get<TutorialsManager>().ForceFinish();
    driver->Wait(1);
    EXPECT_THAT(FindNodesWith("TutorialView"), testing::IsEmpty());
    ExpectFreePlay();
    driver->Quit();
}

TEST_F(TutorialTest, HintsComeOnceAndOneAtATime) {
    LaunchPastFirstTutorial();
    auto& statuses = Get<StatusController>();
    statuses.SetStatusValue(HeroStatType::Health, 32);
    statuses.ChangeStatusAlreadyMultiplied(HeroStatType::Health, -1, HeroStatType::Health);
    driver->Wait(1);
    EXPECT_FALSE(TutorialPupil::IsTextShown());

    statuses.ChangeStatusAlreadyMultiplied(HeroStatType::Health, -1, HeroStatType::Health);
    statuses.SetStatusValue(HeroStatType::Food, 0);
    driver->Wait(3);
    EXPECT_TRUE(FindText("You have looked better"));
    EXPECT_TRUE(IsPaused());
    TutorialPupil(*driver).Obey();
    ReadHint("That growl was you");

    statuses.ChangeStatusAlreadyMultiplied(HeroStatType::Health, -20, HeroStatType::Health);
    ExpectFreePlay();
}

TEST_F(TutorialTest, EveryLaterHintComesAtItsMomentAndGivesTheGameBack) {
    LaunchPastFirstTutorial();
    Get<StatusController>().SetStatusValue(HeroStatType::Water, 0);
    ReadHint("Water, water everywhere");
    Get<StatusController>().SetStatusValue(HeroStatType::Water, 100);
    Get<StatusController>().SetStatusValue(HeroStatType::Poison, 1);
    ReadHint("Green is not your colour");

    Build("1210", {0, 0});
    ReadHint("pray for bad weather");
    EXPECT_TRUE(Get<DayManager>().IsRaining());
    GlobalEvents::Production().ReadyToClaim.Invoke(records::WorkstationSlot::Instantiate());
    ReadHint("Your order is ready");
    Build("293", {0, -1});
    ReadHint("The engine lacks");

    for (const auto& [window, hint] : {std::pair(WindowType::Research, "Research unlocks"),
                                       std::pair(WindowType::WorldMap, "things that bite")}) {
        GUIManager::OpenWindow(window);
        ReadHint(hint);
        GUIManager::CloseWindow(window);
        driver->Wait(1);
    }
    int lanterns = 1; // The furnishing lesson waits for a piece in the bag to place.
    Get<InventoryController>().PickUpItem(DataEditor::GetModelByBexelId<models::ItemModel>("1204"), lanterns);
    driver->TapNode("BuildButton");
    driver->Wait(1);
    driver->TapText("Furnish");
    ReadHint("Place furniture you carry");

    Get<IslandsController>().LaunchIsland("IslandShellBeach", "");
    driver->Wait(2);
    driver->Restart();
    ReadHint("Small islands drift");
    ExpectFreePlay();
}

TEST_F(TutorialTest, TheRainCatchersHintFitsACatcherPackedAwayBeforeItShows) {
    LaunchPastFirstTutorial();
    GUIManager::OpenWindow(WindowType::Inventory);
    Build("1210", {0, 0});
    driver->Wait(1);
    ASSERT_TRUE(Get<GameRaft>().RemoveConstruction(Get<GameRaft>().GetGameConstruction(
        DataEditor::GetModelByBexelId<models::ConstructionModel>("1210"))));
    GUIManager::CloseWindow(WindowType::Inventory);
    ASSERT_TRUE(driver->WaitUntil([] { return FindText("pray for bad weather").has_value(); }, 8));
    EXPECT_THAT(FindText("pray for bad weather")->text, testing::Not(testing::HasSubstr("the catcher")))
        << "the hint speaks of a catcher that is no longer on deck";
}

TEST_F(TutorialTest, AHintThatAWindowDidNotBringWaitsForTheWindowsAndTheStoreToClose) {
    LaunchPastFirstTutorial();
    // The lessons were left before the rope was made, and the spear wants one.
    int rope = 1;
    Get<InventoryController>().PickUpItem(DataEditor::GetModelByBexelId<models::ItemModel>("1001"), rope);
    // The engine's is brought as its fuel window is opened; the others while the bag or the building store
    // is open.
    const auto inTheBag = [](std::function<void()> bring) {
        return [bring] {
            GUIManager::OpenWindow(WindowType::Inventory);
            bring();
        };
    };
    const auto inTheStore = [this](std::function<void()> bring) {
        return [this, bring] {
            driver->TapNode("BuildButton");
            bring();
        };
    };
    const std::vector<std::pair<const char*, std::function<void()>>> hints{
        {"The engine lacks",
         [] {
             Build("293", {0, -1});
             GUIManager::OpenWindow(WindowType::SteamEngine,
                                    Get<GameRaft>().GetGameConstruction(
                                        DataEditor::GetModelByBexelId<models::ConstructionModel>("293")));
         }},
        {"harpoon fires by itself", inTheStore([] {
             Build(HARPOON, {1, -1});
         })},
        {"pray for bad weather", inTheBag([] {
             Build("1210", {0, 0});
         })},
        {"Your order is ready", inTheBag([] {
             GlobalEvents::Production().ReadyToClaim.Invoke(records::WorkstationSlot::Instantiate());
         })},
        {"Water, water everywhere",
         inTheStore([] { Get<StatusController>().SetStatusValue(HeroStatType::Water, 0); })},
        {"That growl was you",
         inTheBag([] { Get<StatusController>().SetStatusValue(HeroStatType::Food, 0); })},
        {"You have looked better", inTheStore([] {
             Get<StatusController>().ChangeStatusAlreadyMultiplied(HeroStatType::Health, -75,
                                                                   HeroStatType::Health);
         })},
        {"Green is not your colour",
         inTheBag([] { Get<StatusController>().SetStatusValue(HeroStatType::Poison, 1); })},
    };
    for (const auto& [hint, bring] : hints) {
        bring();
        driver->Wait(8); // Longer than any hint's own delay.
        EXPECT_FALSE(FindText(hint)) << hint << " shows over " << testing::PrintToString(ListOpenWindows())
                                     << " in game mode " << static_cast<int>(GetGameMode());
        GUIManager::GetInstance()->CloseAll(true);
        SetGameMode(GameMode::MainGamePlay);
        ReadHint(hint);
        // The harpoon's lesson goes on to lead the craft of a spear.
        EXPECT_TRUE(TutorialPupil(*driver).PlayUntil(std::not_fn(TutorialPupil::IsTutorialRunning), 60))
            << hint;
    }
}

/// The free skip waits for the player through windows closed before and after the start and through a
/// relaunch, and comes once, a relaunch after it too.
TEST_F(TutorialTest, TheFirstResearchIsSkippedForNothingWhenThePlayerComesToIt) {
    LaunchPastFirstTutorial();
    const auto reopen = [this] {
        GUIManager::CloseWindow(WindowType::Research);
        driver->Wait(1);
        GUIManager::OpenWindow(WindowType::Research);
        driver->Wait(0.5);
    };
    Build("1222", {0, 0});
    GUIManager::OpenWindow(WindowType::Research);
    ReadHint("Research unlocks");
    reopen();
    ASSERT_EQ(Get<ProductionController>().StartResearch(
                  DataEditor::GetModelByBexelId<models::ResearchModel>("1901")),
              ProductionStatus::Started);
    reopen();
    EXPECT_EQ(Get<ProductionController>().GetSkipCurrentResearchForGoldPrice().count, 0)
        << "a closed window keeps it";
    RuleWatch rules(*driver);
    rules.Relaunch();
    EXPECT_THAT(rules.GetFaults(), testing::IsEmpty());
    EXPECT_EQ(Get<ProductionController>().GetSkipCurrentResearchForGoldPrice().count, 0)
        << "a relaunch keeps it";
    GUIManager::OpenWindow(WindowType::Research);
    driver->Wait(0.5);
    const int gold = GameData::GetGameProgress()->GetGold();
    driver->TapNode("SkipResearch");
    driver->Wait(1);
    EXPECT_EQ(GameData::GetGameProgress()->GetGold(), gold);
    EXPECT_FALSE(Get<ProductionController>().GetCurrentResearch()) << "skipped and claimed";

    driver->Restart();
    driver->Wait(1);
    auto& production = Get<ProductionController>();
    ASSERT_EQ(production.StartResearch(DataEditor::GetModelByBexelId<models::ResearchModel>("1902")),
              ProductionStatus::Started);
    EXPECT_GT(production.GetSkipCurrentResearchForGoldPrice().count, 0) << "only the first one is free";
}

/// A newcomer who chooses a recipe is told nothing of fishing, and one who chooses the rod is told, once he
/// is back on the deck, where it can fish: its button is grey anywhere else.
TEST_F(TutorialTest, ChoosingTheRodToCraftTellsWhereItFishes) {
    LaunchPastFirstTutorial();
    const auto tap = [this](const char* id) {
        const ObjectId* object = ObjectsRegisterer::FindActiveObject(id);
        ASSERT_TRUE(object) << id;
        driver->Tap(*FindMiddle(object->GetNode()));
        driver->Wait(0.5);
    };
    const auto closeCraft = [this] {
        driver->TapNode("WinCraft/Frame/Close");
        driver->Wait(2);
    };
    driver->TapNode("CraftButton");
    driver->Wait(0.5);
    tap("Category_1955");
    tap("Slot_ItemRope");
    closeCraft();
    EXPECT_FALSE(FindText("deck's edge")) << "told of fishing for rope";
    driver->TapNode("CraftButton");
    driver->Wait(0.5);
    tap("Category_1951");
    tap("Slot_ItemFishingRod");
    EXPECT_FALSE(FindText("deck's edge")) << "told over the recipes";
    closeCraft();
    ReadHint("deck's edge");
}

TEST_F(TutorialTest, TheFarewellEndsAllHintsAndLiftsOnlyItsOwnPause) {
    LaunchPastFirstTutorial();
    Ref<TutorStep> farewell;
    GlobalEvents::Tutorial().TutorialStepComplete.Add(
        {this, [&farewell](TutorStep& step) { farewell = step; }});
    GlobalEvents::General().PauseGame.Invoke(GAMEPLAY_PROCESSES, true);
    Build("3316", {0, -1});
    GlobalEvents::Tutorial().TutorialStepComplete.Invoke(*farewell); // A second step while the popup is open.
    ASSERT_TRUE(FindText("You need no more advice"));

    TutorialPupil(*driver).DismissHints();
    EXPECT_TRUE(IsPaused());
    GlobalEvents::General().PauseGame.Invoke(GAMEPLAY_PROCESSES, false);
    EXPECT_FALSE(IsPaused());
    ChangeStatus(HeroStatType::Thirst, 1);
    EXPECT_FALSE(TutorialPupil::IsTutorialRunning());
    driver->Quit();
}

/// The lessons of a new game, at a wide, a squarer and a very wide screen.
class SpotlightTest : public TutorialScenario, public testing::WithParamInterface<PixelSize> {
protected:
    /// The controls that the first two lessons light, in the order they light them.
    static std::vector<std::string> ListSpotlitControls() {
        std::vector<std::string> ids;
        for (const models::TutorialModel* lesson : DataEditor::GetTutorialModels()) {
            if (lesson->name != "Adrift" && lesson->name != "First bite") {
                continue;
            }
            for (const models::TutorialStep* step : lesson->steps) {
                for (const models::TutActBase* act : step->actions) {
                    const auto* light = dynamic_cast<const models::TutActSetObjectHighlight*>(act);
                    if (light && light->visible && !light->objectId.empty()) {
                        ids.push_back(light->objectId);
                    }
                }
            }
        }
        return ids;
    }
};

/// Each light, come to rest, stands on its control's middle and ends within the screen and its window's
/// frame, as the light on the Crafting window's cross, in the screen's corner, once did not.
TEST_P(SpotlightTest, EachLightOfTheLessonsStandsOnItsControlAndEndsWithinTheScreenAndItsWindow) {
    TutorialPupil pupil(Launch({.size = GetParam()}));
    ASSERT_TRUE(driver->WaitUntil([] { return TutorialPupil::IsTutorialRunning(); }, 10));
    const std::vector<std::string> ids = ListSpotlitControls();
    ASSERT_GE(ids.size(), 8u);
    for (const std::string& id : ids) {
        ASSERT_TRUE(pupil.PlayUntil(
            [&id] {
                const auto* view = Scenes::FindComponent<TutorialView>();
                return view && view->GetSpotlit() && view->GetSpotlit()->GetId() == id;
            },
            300))
            << id;
        driver->Wait(1);
        for (const std::string& fault : ScreenRules().FindFaults()) {
            EXPECT_THAT(fault, testing::Not(testing::HasSubstr("the spotlight on"))) << id;
        }
    }
}

/// A light on a control of a window is lit about it at once: one that closed in from the whole screen would
/// wash across the window's words on its way, as the light on the Crafting window's cross once did.
TEST_F(TutorialTest, ALightInAWindowIsARingAboutItsControlFromItsFirstFrame) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil(
        [] {
            const auto* view = Scenes::FindComponent<TutorialView>();
            return view && view->GetSpotlit() && view->GetSpotlit()->GetId() == "CraftCloseButton";
        },
        300));
    const auto* light = Scenes::FindComponent<TutorialView>()->GetNode().GetComponentInChildren<Spotlight>();
    float widest = 0;
    for (int frame = 0; frame < driver->CountFrames(1); ++frame) {
        widest = std::max(widest, light->FindLight()->rimRadii.x);
        driver->RunFrames(1);
    }
    EXPECT_LE(widest, light->FindLight()->rimRadii.x * 1.2f) << "the light closed in over the window";
}

INSTANTIATE_TEST_SUITE_P(Displays, SpotlightTest,
                         testing::Values(PixelSize{1280, 720}, PixelSize{1024, 768}, PixelSize{2560, 1080}),
                         [](const testing::TestParamInfo<PixelSize>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

constexpr const char* FURNISHING_CARD = "Place furniture you carry";

/// A test on the early raft in the building store, where a piece of furniture chosen from the building tab
/// turns the store to the furnishing tab, which brings the furnishing lesson.
class FurnishingLessonTest : public TutorialTest {
protected:
    void OpenTheStore(bool carriesFurniture) {
        WriteSave(ReadFile(GetProjectAssets() / "../tests/saves/early/Profile.save"));
        Launch();
        ASSERT_TRUE(driver->WaitUntil([] { return InjectHelper::GetGameRaft() != nullptr; }));
        driver->Wait(2);
        TutorialPupil(*driver).DismissHints();
        int planks = 40;
        Get<InventoryController>().PickUpItem(DataEditor::GetModelByBexelId<models::ItemModel>(PLANK),
                                              planks);
        if (carriesFurniture) {
            GiveALantern();
        }
        driver->TapNode("BuildButton");
        driver->Wait(1);
    }

    static void GiveALantern() {
        int lanterns = 1;
        Get<InventoryController>().PickUpItem(DataEditor::GetModelByBexelId<models::ItemModel>(LANTERN),
                                              lanterns);
    }

    /// Chooses each piece of the building tab in turn until one brings the lesson, and leaves it chosen.
    void ChooseThePieceThatBringsTheLesson() {
        // The rain catcher is furniture, and the only piece of the strip that the store takes to that tab.
        std::vector<Vec2> entries;
        for (const UiItem& item : ListUi()) {
            if (item.isButton && item.node->GetName() == "ConstructionEntry") {
                entries.push_back(item.rect.GetCenter());
            }
        }
        bool isFurnitureChosen = false;
        for (std::size_t entry = 0; entry < entries.size() && !isFurnitureChosen; ++entry) {
            driver->Tap(entries[entry]);
            driver->Wait(1.5);
            isFurnitureChosen = ListBegunTutorials().find("Furniture") != std::string::npos;
            EXPECT_FALSE(FindText(FURNISHING_CARD).has_value())
                << "the card lies over the piece being placed";
            if (!isFurnitureChosen) {
                driver->TapNode("Cancel");
                driver->Wait(0.5);
            }
        }
        ASSERT_TRUE(isFurnitureChosen);
        EXPECT_FALSE(IsPaused()) << "the piece is placed in a still world";
    }

    bool WaitForTheCard() {
        return driver->WaitUntil([] { return FindText(FURNISHING_CARD).has_value(); }, 3);
    }

    static constexpr const char* PLANK = "4";
    static constexpr const char* LANTERN = "1204";
};

/// Its card waits while the piece is placed, and comes over the store once it is set down or let go.
TEST_F(FurnishingLessonTest, ItsCardWaitsForThePieceChosenToBePlaced) {
    OpenTheStore(true);
    ChooseThePieceThatBringsTheLesson();
    driver->TapNode("Cancel");
    EXPECT_TRUE(WaitForTheCard()) << "the lesson is lost";
}

/// While the lesson waits for the piece that brought it to be placed, the piece follows a finger at every
/// pace, as it does with no lesson running.
TEST_F(FurnishingLessonTest, ThePieceThatBroughtItFollowsADragAtEveryPace) {
    OpenTheStore(true);
    ChooseThePieceThatBringsTheLesson();
    const auto onScreen = [](Vec3 place) {
        const Vec3 point = Camera::GetMain()->WorldToScreenPoint(place);
        return Vec2(point.x, Screen::GetSize().y - point.y);
    };
    Vec3 way{-2, 0, 2}; // From one free floor of the early raft to another, and back.
    for (const double seconds : {0.05, 0.5, 3.0}) {
        const GameConstructionBeh* piece = nullptr;
        for (const GameConstructionBeh* each : Scenes::FindComponents<GameConstructionBeh>()) {
            piece = each->IsNewConstruction() ? each : piece;
        }
        ASSERT_NE(piece, nullptr);
        const Vector2i cell = piece->GetGameConstruction()->GetPosition();
        const Vec3 from = piece->GetNode().GetPosition();
        driver->Drag(onScreen(from), onScreen(from + way), seconds);
        driver->RunFrames(2);
        EXPECT_NE(piece->GetGameConstruction()->GetPosition(), cell) << "a drag of " << seconds << " s";
        way = -way;
    }
}

/// A lesson that tells him to place what he carries waits, with the bag holding nothing to place, for a turn
/// to the tab with a piece in it; the tab's hints ask for a piece from the bag only while it holds one.
TEST_F(FurnishingLessonTest, ItWaitsForAPieceInTheBagToPlace) {
    constexpr const char* FROM_THE_BAG = "from your bag";
    OpenTheStore(false);
    ChooseThePieceThatBringsTheLesson();
    driver->TapNode("Cancel");
    EXPECT_FALSE(WaitForTheCard())
        << "the lesson asks him to place furniture with nothing in the bag to place";
    EXPECT_EQ(ListBegunTutorials().find("Furniture"), std::string::npos);
    driver->TapNode("InventoryTab");
    EXPECT_FALSE(WaitForTheCard()) << "the empty tab brought it";
    EXPECT_FALSE(FindText(FROM_THE_BAG).has_value()) << "a hint asks for a piece from an empty bag";
    GiveALantern();
    driver->TapNode("RaftTab");
    driver->Wait(0.5);
    driver->TapNode("InventoryTab");
    EXPECT_TRUE(WaitForTheCard()) << "the lesson never comes again";
    driver->TapNode("TutorialPopup");
    EXPECT_TRUE(driver->WaitUntil([FROM_THE_BAG] { return FindText(FROM_THE_BAG).has_value(); }, 2));
}

} // namespace

} // namespace tide
