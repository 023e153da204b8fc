#include "engine/canvas/CanvasGroup.h"
#include "game/core/events/GeneralEvents.h"
#include "game/ui/controls/MyButton.h"
#include "platform/backend/BackendLocalization.h"
#include "scenarios/sea/SeaScenario.h"

namespace tide {

namespace {

using ActionButtons = SeaScenario;

TEST_F(ActionButtons, APocketButtonDrinksOnceUntilItHasCooledDown) {
    constexpr const char* RAINWATER = "446";
    InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Water, 5);
    driver->TapNode("PocketPlace/Pocket");
    driver->TapNode("PocketPlace/Pocket");
    EXPECT_EQ(Count(RAINWATER), 1);
    // Nor does a finger that comes down during the cooldown and rests on past its end.
    driver->Down(0, FindMiddleAt("PocketPlace/Pocket").value());
    driver->Wait(1.1);
    driver->Up(0);
    EXPECT_EQ(Count(RAINWATER), 1);

    driver->Wait(1.1);
    driver->TapNode("PocketPlace/Pocket");
    EXPECT_EQ(Count(RAINWATER), 0);
    EXPECT_EQ(FindNodesAt("PocketPlace/Pocket").size(), 1u);
}

/// Mid-raft the rod cannot cast, and a faded but bright rod and wear ring over the sea still looked usable.
TEST_F(ActionButtons, TheRodButtonLooksGreyExactlyWhileItCannotCast) {
    Give("1045", 60);
    for (const bool atEdge : {false, true, false}) {
        SCOPED_TRACE(atEdge ? "at the edge" : "mid-raft");
        Hero().SetPosition({atEdge ? 1.9f : 0, 0, 1});
        driver->HoldKey(Key::D, 0.15);
        driver->Wait(0.4);
        const SceneNode& button = *FindNodesAt("FishingButtonBeh").front();
        ASSERT_EQ(Monitor().CanFishing(), atEdge);
        EXPECT_EQ(button.GetComponentInParent<MyButton>()->IsInteractable(), atEdge);
        EXPECT_EQ(button.GetComponentInParent<CanvasGroup>()->greyscale, !atEdge) << "drawn grey as a whole";
    }
}

/// A tap on the grey rod has the hero say why it cannot cast, mid-raft and swimming alike; at the edge the
/// rod casts and he says nothing.
TEST_F(ActionButtons, ATapOnTheGreyRodSaysWhyItCannotCast) {
    struct Place {
        const char* name;
        Vec3 at;
        const char* said; ///< None where the rod casts.
    };
    Give("1045", 60);
    std::vector<std::string> said;
    GlobalEvents::General().CharacterSaid.Add(
        {this, [&said](const Ref<SceneNode>&, const std::string& text) { said.push_back(text); }});
    for (const Place place : {Place{"mid-raft", {0, 0, 1}, "Speech/FISH_FACE_THE_SEA"},
                              Place{"swimming", {4, 0, 1}, "Speech/FISH_SWIMMING"},
                              Place{"at the edge", {1.9f, 0, 1}, nullptr}}) {
        SCOPED_TRACE(place.name);
        Hero().SetPosition(place.at);
        driver->HoldKey(Key::D, 0.15);
        driver->Wait(0.6);
        said.clear();
        driver->TapNode("FishingButtonBeh");
        driver->Wait(0.2);
        if (place.said) {
            EXPECT_EQ(said, std::vector<std::string>{place.said});
            EXPECT_FALSE(Monitor().IsFishingInProgress());
        } else {
            EXPECT_THAT(said, testing::IsEmpty());
            EXPECT_TRUE(driver->WaitUntil([] { return Monitor().IsFishingInProgress(); }, 2));
        }
    }
}

/// A tap on the grey rod while loot floats within reach says so, and the hand button offers to take it; the
/// words go once the loot has drifted out of reach, before the hand button turns grey, not 3 s later.
TEST_F(ActionButtons, TheRodsWordsOfLootWithinReachGoWithTheLoot) {
    Give("1045", 60);
    Hero().SetPosition({1.9f, 0, 1});
    driver->HoldKey(Key::D, 0.15);
    driver->Wait(0.6);
    const std::string words = BackendLocalization::Get("Speech/FISH_LOOT_NEAR");
    const auto isHandLit = [] {
        const SceneNode& hand = *FindNodesAt("TakeLootByHandButton").at(0);
        return hand.GetComponentInParent<MyButton>()->IsInteractable() &&
               !hand.GetComponentInParent<CanvasGroup>()->greyscale;
    };
    Drop("4", 3.2f, 6);
    ASSERT_TRUE(driver->WaitUntil([] { return Monitor().CanTakeLoot(); }, 5));
    driver->Wait(0.5);
    ASSERT_TRUE(isHandLit());
    driver->TapNode("FishingButtonBeh");
    ASSERT_TRUE(driver->WaitUntil([&words] { return FindText(words).has_value(); }, 0.5));
    int framesSaidOverGreyHand = 0;
    for (int frame = 0; frame < driver->CountFrames(4); ++frame) {
        driver->RunFrames(1);
        framesSaidOverGreyHand += FindText(words) && !isHandLit();
    }
    EXPECT_FALSE(Monitor().CanTakeLoot()) << "the loot is still within reach";
    EXPECT_EQ(framesSaidOverGreyHand, 0) << "the words stay while the hand button is grey";
}

/// Build mode's cross lies over the rod button at 1024x768, and the rod comes back with the HUD as the cross
/// closes the mode: the press and lift that closed it, by finger or mouse, must not cast as well.
TEST_F(ActionButtons, ClosingBuildModeOverTheRodDoesNotCast) {
    Launch({.size = {1024, 768}});
    AwaitHero();
    Spawner().Stop();
    Give("1045", 60);
    Hero().SetPosition({1.9f, 0, 1});
    driver->HoldKey(Key::D, 0.15);
    driver->Wait(0.4);
    ASSERT_TRUE(Monitor().CanFishing());
    for (const int pointer : {0, Driver::MOUSE}) {
        SCOPED_TRACE(pointer);
        driver->TapNode("BuildButton");
        driver->Wait(0.5);
        const Vec2 cross = FindMiddleAt("WinConstructionsStore/Row/Close").value();
        driver->Down(pointer, cross);
        driver->Wait(0.1);
        driver->Up(pointer);
        driver->Wait(0.5);
        ASSERT_TRUE(FindNodesAt("WinConstructionsStore/Row/Close").empty()) << "Build mode closed";
        ASSERT_TRUE(FindMiddleAt("FishingButtonBeh")) << "the rod is back";
        EXPECT_LT(Distance(*FindMiddleAt("FishingButtonBeh"), cross), 20.f) << "under the same spot";
        EXPECT_FALSE(Monitor().IsFishingInProgress());
    }
}

} // namespace

} // namespace tide
