#include "engine/base/Time.h"
#include "engine/canvas/CanvasGroup.h"
#include "game/core/events/InventoryEvents.h"
#include "game/data/GameData.h"
#include "game/data/GameProfile.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/GameConfig.h"
#include "game/data/rules/inventory/ItemSlotExtension.h"
#include "game/sea/fishing/Bobber.h"
#include "game/ui/controls/MyButton.h"
#include "platform/backend/BackendLocalization.h"
#include "scenarios/sea/SeaScenario.h"
#include "scenarios/ui/ScreenRules.h"

namespace tide {

namespace {

constexpr const char* SIMPLE_ROD = "1044";
constexpr const char* ROD = "1045";
constexpr const char* GOLD = "134";
constexpr int DURABILITY = 60;
constexpr const char* BUTTON = "FishingButtonBeh";

class Angling : public SeaScenario {
protected:
    void SetUp() override {
        SeaScenario::SetUp();
        Give(ROD, DURABILITY);
        GlobalEvents::Inventory().FishingComplete.Add(
            {this, [this](bool isCaught) { results.push_back(isCaught); }});
        StandAtEdge();
    }

    void StandAtEdge() {
        Hero().SetPosition({1.9f, 0, 2});
        driver->HoldKey(Key::D, 0.15);
        driver->Wait(0.4);
    }

    void Cast() {
        driver->TapNode(BUTTON);
        ASSERT_TRUE(Reaches("Fishing", 1));
    }

    void AwaitBite() {
        ASSERT_TRUE(driver->WaitUntil([] { return FindMiddleAt("Catch").has_value(); }, 6));
    }

    std::vector<bool> results;
};

TEST_F(Angling, AFishIsTakenByEitherButtonOrLostAndEachWearsTheRod) {
    for (const char* tapped : {"Catch", BUTTON, ""}) {
        Cast();
        AwaitBite();
        if (*tapped) {
            driver->TapNode(tapped);
        }
        ASSERT_TRUE(Reaches("Walk")) << tapped;
    }
    EXPECT_EQ(results, (std::vector{true, true, false}));
    EXPECT_EQ(Inventory().GetFirstFishingRod()->GetCount(), DURABILITY - 3);
    EXPECT_TRUE(HasControl());
}

TEST_F(Angling, TheBitesButtonStandsClearOfTheHeroOnEitherSide) {
    for (const auto& [place, toTheEdge] :
         {std::pair{Vec3(1.9f, 0, 2), Key::D}, {Vec3(-0.6f, 0, 2), Key::A}}) {
        Hero().SetPosition(place);
        driver->HoldKey(toTheEdge, 0.15);
        driver->Wait(0.4);
        Cast();
        AwaitBite();
        EXPECT_THAT(ScreenRules().FindHeroFaults(), testing::IsEmpty()) << "from x " << place.x;
        driver->TapNode("Catch");
        ASSERT_TRUE(Reaches("Walk"));
    }
}

/// As the rules have it, a catch with no room is lost, not set afloat, and the rod wears all the same; the
/// warning and the feed tell of it.
TEST_F(Angling, ACatchWithNoRoomIsLostWithAWarningAndWearsTheRod) {
    const auto fill = [](const records::Inventory& inventory, const char* id) {
        for (const auto& slot : inventory.GetItemSlots()) {
            if (!ItemSlotExtension::AnyItem(*slot)) {
                ItemInSlotExtension::PutNewItemInSlot(slot->GetItemInSlot(), Item(id), Item(id)->maxStack);
            }
        }
    };
    const records::Hero& hero = GameData::GetGameProgress()->GetHero();
    fill(hero.GetInventory(), "1004");
    fill(hero.GetEquippedItems(), "1034");
    const int gold = Count(GOLD);
    int warnings = 0;
    GlobalEvents::Inventory().InventoryIsFull.Add({this, [&warnings] { ++warnings; }});

    Cast();
    AwaitBite();
    driver->TapNode("Catch");
    ASSERT_TRUE(Reaches("Walk"));
    EXPECT_EQ(results, std::vector{true});
    EXPECT_EQ(Inventory().GetFirstFishingRod()->GetCount(), DURABILITY - 1);
    if (Count(GOLD) == gold) {
        EXPECT_EQ(warnings, 1);
        EXPECT_TRUE(FindText(BackendLocalization::Get("MSG_INVENTORY_FULL")));
    }
    EXPECT_TRUE(Afloat().empty());
}

TEST_F(Angling, ADoubleTapPaysOnceAndOnlyALaterTapCancels) {
    const int energy = Count(ENERGY);
    auto& button = *FindNodesAt(BUTTON).front()->GetComponent<MyButton>();
    button.onClick.Invoke();
    button.onClick.Invoke();

    ASSERT_TRUE(Reaches("Fishing", 1));
    driver->TapNode(BUTTON);
    driver->Wait(1.2);
    EXPECT_EQ(Count(ENERGY), energy - 1);
    EXPECT_TRUE(FindNodesAt("Fishing/Reeling").empty());
    driver->TapNode(BUTTON);
    ASSERT_TRUE(Reaches("Walk", 3));
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(Inventory().GetFirstFishingRod()->GetCount(), DURABILITY);
}

/// In the attempt's first second and while it is reeled in a press is ignored, and the button looked usable
/// all the same; after a catch it even looked ready to cast.
TEST_F(Angling, TheButtonIsDrawnPaleExactlyWhileTheAttemptIgnoresAPress) {
    const auto expectUsable = [this](bool isUsable, const char* moment) {
        driver->RunFrames(1);
        const SceneNode& button = *FindNodesAt(BUTTON).front();
        EXPECT_EQ(button.GetComponentInParent<MyButton>()->IsInteractable(), isUsable) << moment;
        EXPECT_EQ(button.GetComponentInParent<CanvasGroup>()->greyscale, !isUsable) << moment;
    };
    driver->TapNode(BUTTON);
    ASSERT_TRUE(driver->WaitUntil([] { return Monitor().IsFishingInProgress(); }, 2));
    expectUsable(false, "in the first second");
    driver->Wait(1.2);
    expectUsable(true, "after it");
    AwaitBite();
    expectUsable(true, "at the bite");
    driver->TapNode("Catch");
    expectUsable(false, "reeled in after the catch");
    ASSERT_TRUE(Reaches("Walk"));
    expectUsable(true, "back on his feet");
    EXPECT_EQ(results, std::vector{true});
}

TEST_F(Angling, LootDriftingNearOrDeathEndsTheAttemptCleanly) {
    Give("1046", 50);
    driver->Wait(0.2);
    Cast();
    FloatingLootBeh& loot = Drop(PLANK, 3.5f, 3);
    ASSERT_TRUE(Reaches("Walk", 2));
    loot.Dispose();
    EXPECT_EQ(Scenes::FindComponent<BobberBeh>(), nullptr);
    EXPECT_FALSE(FindNodesAt("pivot_right_hand/ItemSpear").empty()) << "His weapon is back in his hand";
    EXPECT_TRUE(HasControl());

    StandAtEdge();
    Cast();
    DieAndRise();
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(HasControl());
}

/// Floating loot that drifts within reach while the hero turns to the sea ends the attempt before its cast:
/// the price of a cast is taken only for one that flies.
TEST_F(Angling, AnAttemptEndedBeforeItsCastCostsNothing) {
    const int energy = Count(ENERGY);
    driver->TapNode(BUTTON);
    driver->RunFrames(1);
    FloatingLootBeh& loot = Drop(PLANK, 3.5f, 3);
    ASSERT_TRUE(Reaches("Walk", 3));
    EXPECT_EQ(Scenes::FindComponent<BobberBeh>(), nullptr);
    EXPECT_EQ(Count(ENERGY), energy);
    EXPECT_TRUE(HasControl());

    loot.Dispose();
    StandAtEdge();
    Cast();
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponent<BobberBeh>() != nullptr; }, 2));
    EXPECT_EQ(Count(ENERGY), energy - 1) << "The cast that flies is paid for";
}

/// The line holds the hero's controls, and with them his reading of the keys: a key pressed while a window
/// opened over the line shows still walks him nowhere once the window shuts, until it is pressed again.
TEST_F(Angling, AKeyPressedWhileAWindowShowsOverTheLineWalksTheHeroNowhereOnceItShuts) {
    Cast();
    driver->TapNode("SettingsButton");
    driver->Wait(0.5);
    ASSERT_EQ(ListOpenWindows(), std::vector<std::string>{"SettingsPopup"});
    driver->SetKey(Key::DownArrow, true);
    driver->Wait(0.3);
    driver->SetKey(Key::O, true);
    driver->SetKey(Key::O, false);
    ASSERT_TRUE(ListOpenWindows().empty());
    ASSERT_TRUE(Reaches("Walk"));
    const Vec3 start = Hero().GetPosition();
    driver->Wait(1);
    EXPECT_LT(Distance(start, Hero().GetPosition()), 0.1f) << "walked by the key pressed under the window";
    driver->SetKey(Key::DownArrow, false);
    EXPECT_TRUE(HasControl());
}

TEST_F(Angling, ARodWithoutAModelGivesTheControlsBack) {
    LoseModelOf(Item(ROD));
    driver->TapNode(BUTTON);
    EXPECT_FALSE(Reaches("Fishing", 1));
    EXPECT_TRUE(HasControl());
    ExpectError(LOST_MODEL);
}

TEST_F(Angling, TheSceneMayEndWhileTheBobberIsOut) {
    Cast();
    AwaitBite();
    Scenes::Load("Raft");
    driver->Wait(3);
    EXPECT_TRUE(HasControl());

    StandAtEdge();
    ASSERT_TRUE(driver->WaitUntil([] { return Monitor().CanFishing(); }));
    Cast();
    driver->Wait(1);
    driver->Quit();
}

TEST_F(Angling, WithoutARodTheButtonShowsItsRecipe) {
    Inventory().TakeItems(Item(ROD), DURABILITY);
    driver->TapNode(BUTTON);
    driver->Wait(0.3);
    EXPECT_EQ(ListOpenWindows(), std::vector<std::string>{"Craft"});
    EXPECT_TRUE(FindText(Item(SIMPLE_ROD)->description.GetValue()));
}

/// On a slow device, ten frames a second.
class SlowAngling : public Angling {
protected:
    SlowAngling() { launchOptions.frameSeconds = 0.1; }
};

/// Left alone, a bite keeps its button up for the whole time the rules give it, counted in seconds however
/// slow the frames, and the hero says so every time the fish gets away.
TEST_F(SlowAngling, EachBiteLastsItsTimeAndEachFishThatGetsAwayIsToldOf) {
    const double window = DataEditor::GetGameConfig()->generalSettings.maxFishingTime;
    const std::string lost = BackendLocalization::Get("Speech/FISH_LOST");
    for (int cast = 0; cast < 3; ++cast) {
        Cast();
        AwaitBite();
        const double bitAt = Time::GetGameTime();
        while (FindMiddleAt("Catch").has_value()) {
            driver->RunFrames();
        }
        const double shown = Time::GetGameTime() - bitAt;
        EXPECT_TRUE(driver->WaitUntil([&] { return FindText(lost).has_value(); }, 2))
            << "cast " << cast << ": no word of the fish that got away";
        EXPECT_GE(shown, window - driver->GetFrameSeconds()) << "cast " << cast;
        ASSERT_TRUE(Reaches("Walk")) << cast;
    }
    EXPECT_EQ(results, (std::vector{false, false, false}));
}

} // namespace

} // namespace tide
