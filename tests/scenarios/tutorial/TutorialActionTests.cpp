/*
 * Drives the launched game through tutorial actions and step triggers, and checks what the player
 * would see of each. A test fills in a model, starts the action built from it and reads
 * `finished`, which goes up as each action reports its end; triggers are armed the same way and
 * leave their type in `fired`. Actions may end inside the call that starts them or only after the
 * driver has let the game run, so the tests mix immediate checks with waits. The fixture owns the
 * models, actions and steps until teardown, because the game side is handed only raw pointers or
 * references to the models.
 */
#include "drive/driver/Survey.h"
#include "engine/scene/Scenes.h"
#include "game/core/events/RaftEvents.h"
#include "game/core/events/TutorialEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/data/models/story/TutorialActs.h"
#include "game/data/models/world/LocationConfig.h"
#include "game/data/rules/inventory/ItemInSlotExtension.h"
#include "game/progression/cutscenes/CutsceneManager.h"
#include "game/progression/tutorial/actions/TutorialStepActionsUtils.h"
#include "game/progression/tutorial/tutor/TutorStep.h"
#include "game/progression/tutorial/tutor/TutorSteps.h"
#include "game/raft/production/ProductionController.h"
#include "game/ui/GUIManager.h"
#include "game/world/LocationsController.h"
#include "game/world/travel/IslandsController.h"
#include "scenarios/tutorial/TutorialScenario.h"

namespace tide {

using namespace models;

namespace {

/// Runs the actions and triggers that the game's own tutorials have no use for.
class TutorialActionTest : public TutorialScenario {
protected:
    void SetUp() override {
        skipsTutorial = true;
        Launch();
        driver->Wait(3);
    }

    void TearDown() override { _running.clear(); }

    /// `author` fills in the action's model.
    template <class Model, class Author> void Start(Author author, Callback<> then = {}) {
        // The action is created from a bare pointer to the model, so both go into `_running`:
        // dropping the model when this method returns could leave the action reading freed memory.
        const auto model = std::make_shared<Model>();
        author(*model);
        const auto action = TutorialStepActionsUtils::CreateTutorialAction(model.get());
        _running.insert(_running.end(), {model, action});
        // The count goes up before `then` runs, so an action started from `then` already finds its
        // predecessor counted. Most callers pass no `then`, so an empty Callback has to be
        // callable.
        const auto finish = [this, then] {
            ++finished;
            then();
        };
        action->Start(*Context::FindContainerFor(nullptr), {this, finish});
    }

    // Only the pointer to the name is captured, which is enough because `Start` runs the author
    // before it returns. With `waitClick` set, the action ends on a tap and not on being shown.
    void PointAt(const char* objectId, Callback<> then = {}) {
        const auto author = [objectId](TutActSetObjectPointer& pointer) {
            pointer.visible = pointer.waitClick = true;
            pointer.objectId = objectId;
        };
        Start<TutActSetObjectPointer>(author, std::move(then));
    }

    void Arm(TutorialStepType type, std::string name = {}) {
        const auto model = std::make_shared<TutorialStepModel>();
        model->type = type;
        model->paramString = std::move(name);
        const auto step = CreateTutorStep(*model, Get<Delay::Factory>(), Get<IslandsController>());
        _running.insert(_running.end(), {model, step});
        // The handler is added before Subscribe, so a trigger that fires as soon as it is
        // subscribed is still recorded.
        step->Executing.Add({this, [this, type] { fired.push_back(type); }});
        step->Subscribe();
    }

    // Runs on through a whole test, so later checks count the earlier actions too.
    int finished = 0;
    std::vector<TutorialStepType> fired;

private:
    // A shared pointer to void keeps the deleter of the real type, so models, actions and steps of
    // any type can share one list and still be destroyed properly.
    std::vector<std::shared_ptr<const void>> _running;
};

TEST_F(TutorialActionTest, AWaitForTheRaftIsNotMetByARaftThatIsBeingLeft) {
    IslandsController& islands = Get<IslandsController>();
    islands.LaunchIsland(DataEditor::GetScenarioIsland(0));
    // The launch has been asked for but the scene has not changed yet, so a wait that merely
    // compared scene names would end here at once.
    Start<TutActWaitForChangeScene>([](TutActWaitForChangeScene& wait) { wait.scene = "Raft"; });
    EXPECT_EQ(finished, 0) << "the raft is still the scene, but on its way out";
    ASSERT_TRUE(driver->WaitUntil([this] { return driver->GetScene() != "Raft"; }));
    EXPECT_EQ(finished, 0);
    islands.ReturnToRaft();
    ASSERT_TRUE(driver->WaitUntil([this] { return driver->GetScene() == "Raft"; }));
    EXPECT_EQ(finished, 1);
}

TEST_F(TutorialActionTest, ATapReachesItsOwnTargetThoughTheNextPointerShowsAtOnce) {
    GUIManager::OpenWindow(WindowType::Craft);
    driver->Wait(1);
    // The second pointer is started from the callback of the first, that is, while the first tap
    // is still being handled.
    PointAt("CraftRecipeButton", {this, [this] { PointAt("CraftCloseButton"); }});
    // The first tap picks the recipe and must leave the window open; the second closes it. Were
    // the first tap to land on the new pointer's target, the window would be shut in the first
    // pass, where `true` is expected.
    for (const bool staysOpen : {true, false}) {
        driver->Wait(1);
        ASSERT_TRUE(TutorialPupil(*driver).Obey());
        driver->Wait(1);
        EXPECT_EQ(GUIManager::GetInstance()->IsAnyWindowOpen(), staysOpen);
    }
    EXPECT_EQ(finished, 2);
}

TEST_F(TutorialActionTest, ShowsTheHudOpensAWindowAndSitsThroughACutscene) {
    // Hiding comes first, so the loop ends with the HUD back on screen for the steps below.
    for (const bool visible : {false, true}) {
        Start<TutActSetHudVisible>([visible](auto& hud) { hud.visible = visible; });
        driver->Wait(1);
        EXPECT_EQ(FindMiddleAt("BagButton").has_value(), visible);
    }
    const auto namingTheBag = [](auto& model) { model.windowType = WindowType::Inventory; };
    Start<TutActWaitForOpenWindow>(namingTheBag);
    // Still 2, from the two HUD actions: the wait is pending. Opening the window then ends both
    // the opening action and the wait, which makes 4.
    EXPECT_EQ(finished, 2);
    Start<TutActOpenWindow>(namingTheBag);
    EXPECT_EQ(finished, 4);

    Start<TutActShowCutscene>([](auto& show) { show.name = CutsceneName::Harpoon; });
    ASSERT_TRUE(driver->WaitUntil([this] { return finished == 5; }));
    EXPECT_EQ(CountBuilt(HARPOON), 1);
    ExpectFreePlay();
}

/// A cutscene closes every window and takes the screen: a wait for a free screen ends with it, not before.
TEST_F(TutorialActionTest, AWaitForEveryWindowToCloseSitsThroughACutscene) {
    bool isWaitOver = false;
    Start<TutActShowCutscene>([](auto& show) { show.name = CutsceneName::Harpoon; });
    Start<TutActWaitForCloseAll>([](auto&) {}, {this, [&isWaitOver] { isWaitOver = true; }});
    const auto* cutscenes = Scenes::FindComponent<CutsceneManager>();
    ASSERT_TRUE(cutscenes->IsSceneRunning());
    bool isOverEarly = false;
    ASSERT_TRUE(driver->WaitUntil([&] {
        // Sampled at every poll and latched, since a look after the cutscene could not tell
        // whether the wait had ended during it or just after.
        isOverEarly |= isWaitOver && cutscenes->IsSceneRunning();
        return !cutscenes->IsSceneRunning();
    }));
    EXPECT_FALSE(isOverEarly) << "the wait ended while the cutscene ran";
    // The hero's word on the new harpoon is a popup of its own, which closes in a few seconds.
    EXPECT_TRUE(driver->WaitUntil([&isWaitOver] { return isWaitOver; }, 10)) << "the wait outlasted it";
}

/// A lesson's card takes a tap anywhere as its own: one beside the card on a button of the HUD reads the card
/// on and no more, whether the lesson leaves the game free or holds it. Once the card has gone, a free button
/// takes the next tap.
TEST_F(TutorialActionTest, ATapBesideALessonsCardOnAButtonOnlyReadsTheCardOn) {
    for (const bool isHeld : {false, true}) {
        // The free pass ends with the bag open, so it is closed here before the held pass counts
        // windows.
        GlobalEvents::Ui().CloseAllWindows.Invoke();
        GlobalEvents::Tutorial().SetGameInteractable.Invoke(!isHeld);
        Start<TutActShowPopup>([](TutActShowPopup& card) {
            card.step = ModelRef<TutorialStepModel>(std::string("8602"));
            card.selfClose = true;
        });
        ASSERT_TRUE(driver->WaitUntil([] { return TutorialPupil::IsTextShown(); }));
        driver->Wait(3); // Until the card has typed its words.
        // `finished` carries over from the first pass, so the card is judged by the difference.
        const int before = finished;
        driver->TapNode("BagButton");
        driver->Wait(1);
        const char* game = isHeld ? "held" : "free";
        EXPECT_EQ(finished, before + 1) << game << ": the card kept waiting";
        EXPECT_EQ(std::ranges::count(ListOpenWindows(), "Inventory"), 0)
            << game << ": the tap opened the bag";
        driver->TapNode("BagButton");
        driver->Wait(1);
        // The same tap tells the two cases apart: with the card gone, the bag opens in the free
        // game and stays shut in the held one.
        EXPECT_EQ(std::ranges::count(ListOpenWindows(), "Inventory"), isHeld ? 0 : 1)
            << game << ": the next tap on the bag";
    }
    GlobalEvents::Tutorial().SetGameInteractable.Invoke(true);
}

TEST_F(TutorialActionTest, TimersStandStillAndAreSkippedForNothingUntilReleased) {
    const auto& production = Get<ProductionController>();
    const auto slot = records::WorkstationSlot::Instantiate();
    // Gives an author for either timer model: 90 freezes the timer at 90 seconds, while 0 clears
    // `isFrozen` and so releases it.
    const auto freezeAt = [](int seconds) {
        return [seconds](auto& timer) {
            timer.isFrozen = seconds > 0;
            timer.frozenTimer = seconds;
        };
    };
    Start<TutActSetCraftTimer>(freezeAt(90));
    Start<TutActSetResearchTimer>(freezeAt(40));
    EXPECT_EQ(production.GetTimeLeft(*slot), 90u);
    EXPECT_EQ(production.GetTimeLeftForCurrentResearch(), 40u);

    Start<TutActSetResearchFreeSkip>([](auto& skip) { skip.free = true; });
    // Free skipping of research must not spill over to crafting, so the slot still has a price
    // until the craft action below removes it.
    EXPECT_GT(production.GetSkipForGoldPrice(*slot).count, 0);
    Start<TutActSetCraftFreeSkip>([](auto& skip) { skip.free = true; });
    EXPECT_EQ(production.GetSkipForGoldPrice(*slot).count, 0);

    Start<TutActSetCraftTimer>(freezeAt(0));
    Start<TutActSetResearchTimer>(freezeAt(0));
    EXPECT_EQ(production.GetTimeLeft(*slot) + production.GetTimeLeftForCurrentResearch(), 0u);
}

/// While a lesson holds the screen and points at a button of the HUD, the key of that button taps it as a
/// finger does, and the keys of the others, under the shade, do nothing.
TEST_F(TutorialActionTest, TheKeyOfTheButtonALessonPointsAtTapsIt) {
    GlobalEvents::Tutorial().SetGameInteractable.Invoke(false);
    PointAt("CraftButton");
    driver->Wait(1);
    // The keys of other buttons are tried first, while the pointer is still waiting, so an open
    // window or a finished step could only come from them.
    for (const Key key : {Key::I, Key::O, Key::H}) {
        driver->HoldKey(key, 0.1);
        EXPECT_TRUE(ListOpenWindows().empty()) << static_cast<int>(key);
    }
    EXPECT_EQ(finished, 0);
    driver->HoldKey(Key::C, 0.1);
    driver->Wait(0.5);
    EXPECT_EQ(ListOpenWindows(), std::vector<std::string>{"Craft"});
    EXPECT_EQ(finished, 1) << "the lesson's step is done as by a tap";
    GlobalEvents::Tutorial().SetGameInteractable.Invoke(true);
}

TEST_F(TutorialActionTest, EachTriggerFiresOnceAtItsOwnMoment) {
    using enum TutorialStepType;
    Arm(None);
    // A lower-case piece of "BagButton": the trigger has to match part of a name and ignore case.
    // The tap on "CraftButton" below must leave it unfired.
    Arm(ButtonClicked, "bagbut");
    Arm(LocationUnlocked);
    Arm(SceneLoaded, "islandshellbeach");
    driver->Wait(1.1);
    driver->TapNode("CraftButton");
    GUIManager::CloseWindow(WindowType::Craft);
    EXPECT_THAT(fired, testing::ElementsAre(None));

    driver->Wait(1);
    Arm(FloatingLoot);
    const auto plank = ItemInSlotExtension::Create(DataEditor::GetModelByBexelId<ItemModel>("4"), 1);
    // The loot is spawned at the player's own position, so it is in reach at once. The wait below
    // looks for a size of 2 because `None` has already fired.
    GlobalEvents::Raft().ForceSpawnLoot.Invoke(plank, InjectHelper::GetPlayerTrm()->GetPosition(), "");
    ASSERT_TRUE(driver->WaitUntil([this] { return fired.size() == 2; }, 3));
    driver->TapNode("BagButton");
    // Two locations are opened on purpose: a trigger that stayed subscribed after the first would
    // add a second `LocationUnlocked` and break the exact list below.
    for (const char* sea : {"2102", "2103"}) {
        Get<LocationsController>().OpenNewLocation(DataEditor::GetModelByBexelId<LocationConfig>(sea));
    }
    Get<IslandsController>().LaunchIsland("IslandShellBeach", "");
    driver->Wait(1);
    // The list is in order of firing, not of arming: `FloatingLoot` was armed last but comes
    // second. The match is exact, so a repeated or missing trigger fails it.
    EXPECT_THAT(fired,
                testing::ElementsAre(None, FloatingLoot, ButtonClicked, LocationUnlocked, SceneLoaded));
}

} // namespace

} // namespace tide
