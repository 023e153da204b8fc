#include "game/data/models/raft/RecipeModel.h"
#include "game/ui/buttons/PricedButton.h"
#include "platform/backend/Backend.h"
#include "scenarios/items/WindowScenario.h"

namespace tide {

namespace {

constexpr const char* RESEARCH_TABLE = "1222";
constexpr const char* IRONCLAD_DECK_RECIPE = "1714"; ///< Researched in 90 s.
constexpr const char* BOX = "1206";                  ///< Upgraded in 20 s.

/// The gold on a skip button is what a tap on it takes, however long the window has stood open.
class SkipPrices : public WindowScenario {
protected:
    /// Read off the screen.
    static int ShownPrice(std::string_view button) {
        return std::stoi(NodeAt(button).FindDescendant("Label")->GetComponent<Text>()->GetText());
    }

    static void ExpectEveryPriceShownAsCharged() {
        int shown = 0;
        for (const IPricedButton* button : Scenes::FindComponents<IPricedButton>()) {
            if (const Text* label = button->GetPriceText()) {
                EXPECT_EQ(label->GetText(), std::to_string(button->GetPrice()));
                ++shown;
            }
        }
        EXPECT_EQ(shown, 1);
    }

    /// Waits with the window open, and taps the button once its price has fallen.
    void ExpectTheShownPriceTaken(std::string_view button, double waitSeconds) {
        const int first = ShownPrice(button);
        driver->Wait(waitSeconds);
        const int shown = ShownPrice(button);
        EXPECT_LT(shown, first) << button;
        ExpectEveryPriceShownAsCharged();
        const int gold = Profile().GetGold();
        driver->TapNode(button);
        driver->RunFrames(2);
        EXPECT_EQ(gold - Profile().GetGold(), shown) << button;
    }

    /// The clock steps the price while the finger rests on the button, unseen by a frame: lifting it takes
    /// nothing and shows the new price, which the next tap pays.
    void ExpectAPriceSteppedUnderTheFingerShownBeforeItIsTaken(std::string_view button, double awaySeconds) {
        const int shown = ShownPrice(button);
        const int gold = Profile().GetGold();
        constexpr int FINGER = 0;
        driver->Down(FINGER, FindMiddle(NodeAt(button)).value());
        driver->Away(awaySeconds);
        driver->Up(FINGER);
        driver->RunFrames(2);
        EXPECT_EQ(Profile().GetGold(), gold) << button << " took what it did not show";
        const int stepped = ShownPrice(button);
        EXPECT_LT(stepped, shown) << button;
        driver->TapNode(button);
        driver->RunFrames(2);
        EXPECT_EQ(gold - Profile().GetGold(), stepped) << button;
    }

    /// The finger comes down on the price read, and the button shows the price stepping under it while it
    /// rests there: lifted, it takes nothing, and the next tap pays the price that it then shows.
    void ExpectAPriceSteppedWhileTheFingerRestsTakenOnlyByTheNextTap(std::string_view button) {
        const int read = ShownPrice(button);
        const int gold = Profile().GetGold();
        constexpr int FINGER = 0;
        driver->Down(FINGER, FindMiddle(NodeAt(button)).value());
        ASSERT_TRUE(driver->WaitUntil([&] { return ShownPrice(button) != read; }, 30)) << button;
        driver->Up(FINGER);
        driver->RunFrames(2);
        EXPECT_EQ(Profile().GetGold(), gold) << button << " read " << read << " and took another price";
        const int stepped = ShownPrice(button);
        driver->TapNode(button);
        driver->RunFrames(2);
        EXPECT_EQ(gold - Profile().GetGold(), stepped) << button;
    }
};

TEST_F(SkipPrices, TheResearchAndTheUpgradeButtonsFollowTheClock) {
    Build(RESEARCH_TABLE);
    Open(WindowType::Research, Find<models::RecipeModel>(IRONCLAD_DECK_RECIPE));
    driver->TapText("Start research");
    ExpectTheShownPriceTaken("SkipResearch", 60);

    const auto box = Build(BOX);
    box->SetUpgradeStartTime(static_cast<int>(Backend::GetServerTime()));
    Open(WindowType::Storage, box);
    ExpectTheShownPriceTaken("Gold", 15);
}

TEST_F(SkipPrices, APriceThatStepsAsTheFingerLiftsIsShownBeforeItIsTaken) {
    Build(RESEARCH_TABLE);
    Open(WindowType::Research, Find<models::RecipeModel>(IRONCLAD_DECK_RECIPE));
    driver->TapText("Start research");
    ExpectAPriceSteppedUnderTheFingerShownBeforeItIsTaken("SkipResearch", 45);

    const auto box = Build(BOX);
    box->SetUpgradeStartTime(static_cast<int>(Backend::GetServerTime()));
    Open(WindowType::Storage, box);
    ExpectAPriceSteppedUnderTheFingerShownBeforeItIsTaken("Gold", 15);
}

TEST_F(SkipPrices, APriceSteppedWhileTheFingerRestsOnTheButtonIsNotTakenByItsLift) {
    Build(RESEARCH_TABLE);
    Open(WindowType::Research, Find<models::RecipeModel>(IRONCLAD_DECK_RECIPE));
    driver->TapText("Start research");
    ExpectAPriceSteppedWhileTheFingerRestsTakenOnlyByTheNextTap("SkipResearch");

    const auto box = Build(BOX);
    box->SetUpgradeStartTime(static_cast<int>(Backend::GetServerTime()));
    Open(WindowType::Storage, box);
    ExpectAPriceSteppedWhileTheFingerRestsTakenOnlyByTheNextTap("Gold");
}

} // namespace

} // namespace tide
