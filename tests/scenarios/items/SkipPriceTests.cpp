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

} // namespace

} // namespace tide
