/*
 * Drives the developer window as a player's finger would and checks what its buttons and switches
 * do to the running game. The fixture opens the window with a series of drags over the bag, picks
 * a tab, fills number fields and flips switches. The effects are then read from the profile, the
 * controllers and the scene, often after the window has been closed. The last test runs in the
 * tutorial's fixture instead, since there has to be a tutorial to skip.
 */
#include "engine/canvas/controls/NumberField.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sea.h"
#include "game/core/events/UiEvents.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/fx/lighting/PostProcessingController.h"
#include "game/fx/outline/OutlineBeh.h"
#include "game/player/statuses/StatusController.h"
#include "game/progression/cutscenes/CutsceneManager.h"
#include "game/progression/quests/QuestsManager.h"
#include "game/sea/enemies/EnemyLogic.h"
#include "game/services/ads/RewardedAdsManager.h"
#include "game/world/day/DayManager.h"
#include "scenarios/enemies/CombatScenario.h"
#include "scenarios/tutorial/TutorialScenario.h"

namespace tide {
namespace {

class DeveloperScenario : public CombatScenario {
protected:
    static bool IsOpen() { return std::ranges::count(ListOpenWindows(), "Strange") > 0; }
    static int Status(HeroStatType type) { return InjectHelper::GetStatusController()->GetStatusValue(type); }
    static DayManager& Day() { return Context::GetProjectContainer().Resolve<DayManager>(); }

    void Open(const char* tab) {
        constexpr Vec2 START{200, 200};
        driver->TapText("Bag");
        // Five strokes of 150 from one starting point: the first ends at (200, 350), the third at
        // (350, 200). Their order is the gesture, so it must not be changed.
        for (const Vec2 way : {Vec2(0, 1), Vec2(0, 1), Vec2(1, 0), Vec2(-1, 0), Vec2(0, -1)}) {
            driver->Drag(START, START + way * 150.0f, 0.05);
        }
        // A failure here ends this helper alone; the calling test goes on without the window.
        ASSERT_TRUE(IsOpen());
        driver->Wait(1.1);
        driver->TapText(tab);
    }

    // Sets the text on the control directly, without taps or keys. The first node of that name is
    // used, and at(0) throws when there is none.
    static void Enter(const char* field, const char* text) {
        FindNodesAt(field).at(0)->GetComponent<NumberField>()->SetText(text);
    }

    // A tap reverses the switch, so a second call puts it back as it was.
    void Flip(const std::string& name) { driver->TapNode(name + "/Switch"); }
};

TEST_F(DeveloperScenario, GivesItemsAndSetsTheHero) {
    EXPECT_TRUE(FindNodesAt("LogButton").empty());
    Open("Hero");
    const int gold = Inventory().GetCarriedCount(InventoryController::GOLD_ITEM());
    driver->TapText("+100");
    driver->TapText("+1000");
    EXPECT_EQ(Inventory().GetCarriedCount(InventoryController::GOLD_ITEM()), gold + 1100);
    driver->TapText("Materials");
    driver->TapText("Give");
    EXPECT_EQ(Carried("4"), 21);
    EXPECT_EQ(Carried("311"), 20);

    Enter("StatusValue", "40");
    driver->TapText("Apply");
    EXPECT_EQ(Status(HeroStatType::Health), 40);
    driver->TapText("Restore");
    EXPECT_EQ(Status(HeroStatType::Health), 100);

    // An empty field is refused with a message and the window stays usable, as the valid level
    // further down shows.
    Enter("Level", "");
    driver->TapText("Set level");
    ExpectError("You should provide an Integer");
    Enter("ItemId", "99999");
    driver->TapText("Give");
    // The refused gift is told in the log, which is opened to read it and closed again before the
    // next button is tapped.
    driver->TapNode("LogButton");
    EXPECT_TRUE(FindText("No such Item"));
    driver->TapNode("Log/Frame/Close");

    Enter("Level", "7");
    driver->TapText("Set level");
    EXPECT_EQ(Profile().GetPlayerInfo().GetLevel(), 7);
}

TEST_F(DeveloperScenario, TravelsAndResetsIslands) {
    Open("World");
    Enter("SeaOrder", "9");
    driver->TapText("Sail");
    // The refusal leaves the window open, so the next tap needs no new opening.
    ExpectError("No such location at index 9");
    driver->TapText("Travel");
    AwaitHeroIn(SHELL_BEACH);

    for (const char* command : {"Reset", "Forget"}) {
        // Both commands bring the hero back to the island he is already on. Waiting until this
        // reference is empty makes sure the old scene is gone; without it the wait for his arrival
        // could be met by the old hero.
        const Ref<SceneNode> hero = Hero();
        Open("World");
        driver->TapText(command);
        EXPECT_TRUE(driver->WaitUntil([&] { return !hero; })) << command;
        AwaitHeroIn(SHELL_BEACH);
    }
    Open("World");
    driver->TapText("Travel");
    AwaitHeroIn("Raft");

    Open("World");
    Enter("SeaOrder", "1");
    driver->TapText("Sail");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Profile().GetLocation().GetCurrentLocation(), DataEditor::GetLocationAtIndex(1));
}

TEST_F(DeveloperScenario, DrivesTheWeatherAndTheQuests) {
    Open("World");
    driver->TapNode("TimeSlider");
    EXPECT_EQ(Day().GetTimeMultiplier(), 50);
    driver->TapText("Rain");
    EXPECT_TRUE(Day().IsRaining());
    driver->TapText("Clear up");
    EXPECT_FALSE(Day().IsRaining());

    driver->TapText("Story");
    // Kept from before the tap, since the quest is no longer in the active list afterwards.
    const auto first = QuestsManager::GetInstance()->GetActiveQuests()[0];
    driver->TapText("Complete the first");
    EXPECT_FALSE(QuestsManager::GetInstance()->IsQuestActive(*first));
}

TEST_F(DeveloperScenario, PlaysACutsceneAndHasNoTutorialToSkipOnceAllAreDone) {
    Open("Story");
    driver->TapText("Show");
    EXPECT_TRUE(FindText("Hello, there."));
    // With no tutorial running this changes nothing, and the window stays open.
    driver->TapText("Skip");
    EXPECT_TRUE(IsOpen());
    driver->TapText("Play");
    const CutsceneManager& cutscenes = *Ref(Scenes::FindComponent<CutsceneManager>());
    EXPECT_TRUE(cutscenes.IsSceneRunning());
    // The scene has to end by itself; nothing is tapped to stop it.
    EXPECT_TRUE(driver->WaitUntil([&] { return !cutscenes.IsSceneRunning(); }));
}

TEST_F(DeveloperScenario, SwitchesOutlastTheWindow) {
    Open("Switches");
    for (const char* name : {"DEV_STATUSES", "DEV_ADS", "DEV_PRICES", "DEV_RATES", "DEV_WATER", "DEV_GRADING",
                             "DEV_FRAME_RATE"}) {
        Flip(name);
    }
    driver->TapNode("WinStrange/Frame/Close");
    // Read after the switches are set, so that eight seconds without any loss show that they still
    // hold with the window closed.
    const int water = Status(HeroStatType::Water);
    driver->Wait(8);

    EXPECT_EQ(Status(HeroStatType::Water), water);
    EXPECT_TRUE(RewardedAdsManager::IsPretendingToBeAnEditor());
    // The test has given no ingredients, so the payment succeeds through the switched-off prices.
    EXPECT_TRUE(Inventory().TryToTakeResources(
        DataEditor::GetModelByBexelId<models::RecipeModel>("617")->ingredients));
    EXPECT_FALSE(FindNodesAt("Rates").empty());
    EXPECT_EQ(Sea::Find(), nullptr);
    EXPECT_TRUE(Abyss::GetEnabled().empty());
    EXPECT_FALSE(Scenes::FindComponent<PostProcessingController>()->IsEnabled());
    EXPECT_TRUE(FindText("60.0"));
}

TEST_F(DeveloperScenario, CalmsTheSharkOrSetsItOnTheRaft) {
    Open("Switches");
    // Set on the first visit and not touched again; the health check after the melee relies on it.
    Flip("DEV_DAMAGE");
    driver->TapText("World");
    Flip("EnemiesToggle");
    driver->TapNode("WinStrange/Frame/Close");
    const EnemyLogic& shark = *Ref(Scenes::FindComponent<EnemyLogic>());
    // Right beside the shark, where it would be expected to give chase; with the enemies calmed it
    // must not do so within two seconds.
    Hero().SetPosition(shark.GetNode().GetPosition());
    EXPECT_FALSE(Reaches(shark, "Chase", 2));

    Open("World");
    Flip("EnemiesToggle");
    driver->TapNode("WinStrange/Frame/Close");
    Hero().SetPosition({-3.5f, -0.5f, 0});
    ASSERT_TRUE(Reaches(shark, "Melee"));
    ASSERT_TRUE(Reaches(shark, "Cruise", 3));
    // The shark went through a whole melee and back to its cruise, yet the hero has lost nothing.
    EXPECT_EQ(Health(), 100);

    Hero().SetPosition({1, 0.2f, 1});
    Open("World");
    driver->TapText("Shark attack");
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(Reaches(shark, "Bite", 10));
}

TEST_F(DeveloperScenario, ForbidsAndAllowsOutlines) {
    Open("Switches");
    OutlineBeh& outline = *Ref(Scenes::FindComponent<EnemyLogic>()->GetComponentInParent<OutlineBeh>());
    const MeshRenderer& mesh = *Ref(outline.GetComponentInChildren<MeshRenderer>());
    Flip("DEV_OUTLINES");
    // Called directly, in place of a pointer moving over the shark. It is not called again below,
    // so the outline that appears once outlines are allowed comes from this same entry.
    outline.OnEnter();
    driver->RunFrames(2);
    EXPECT_NE(mesh.GetSharedMaterial()->GetShader(), Shader::Outlined);
    Flip("DEV_OUTLINES");
    driver->RunFrames(2);
    EXPECT_EQ(mesh.GetSharedMaterial()->GetShader(), Shader::Outlined);
}

TEST_F(TutorialScenario, TheDeveloperWindowSkipsARunningTutorial) {
    Launch();
    ASSERT_TRUE(driver->WaitUntil(TutorialPupil::IsTextShown));
    // Opened by its event, as this fixture has no gesture helper.
    GlobalEvents::Ui().OpenWindow.Invoke(WindowType::Strange, {});
    driver->Wait(1.1);
    driver->TapText("Story");
    driver->TapText("Skip");
    EXPECT_FALSE(TutorialPupil::IsTutorialRunning());
    driver->TapNode("WinStrange/Frame/Close");
    ExpectFreePlay();
}

} // namespace
} // namespace tide
