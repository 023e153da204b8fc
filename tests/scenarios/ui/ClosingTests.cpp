#include "game/core/events/GeneralEvents.h"
#include "game/ui/GUIManager.h"
#include "scenarios/items/WindowScenario.h"

#include <gmock/gmock.h>

#include <functional>
#include <tuple>

namespace tide {

namespace {

using testing::Contains;
using testing::Not;

/// What closes a window or a popup closes that one, even while the hero's speech bubble is over it.
class Closing : public WindowScenario {
protected:
    static std::vector<std::string> Open() {
        std::vector<std::string> open = ListOpenWindows();
        std::erase(open, "DialogueBubble");
        return open;
    }

    void Say() {
        GlobalEvents::General().CharacterSaid.Invoke(nullptr, "Speech/EMPTY_LOOT");
        driver->RunFrames(2);
        ASSERT_THAT(ListOpenWindows(), Contains("DialogueBubble"));
    }

    /// Opens the window by a tap on `opener`, lets the hero speak, and taps the node `closer`, or else the
    /// text `closingText`.
    void CloseUnderSpeech(const std::string& opener, const std::string& window, const std::string& closer,
                          const std::string& closingText = {}) {
        CloseUnderSpeech(opener, window, [&] {
            if (closer.empty()) {
                driver->TapText(closingText);
            } else {
                driver->TapNode(closer);
            }
        });
    }

    void CloseUnderSpeech(const std::string& opener, const std::string& window,
                          const std::function<void()>& close) {
        driver->TapNode(opener);
        driver->Wait(0.5);
        ASSERT_THAT(Open(), Contains(window));
        const std::vector<std::string> under = [&] {
            std::vector<std::string> others = Open();
            std::erase(others, window);
            return others;
        }();
        Say();
        close();
        driver->Wait(0.5);
        EXPECT_EQ(Open(), under) << window;
    }
};

TEST_F(Closing, TheCrossClosesItsOwnWindowUnderTheHerosSpeech) {
    CloseUnderSpeech("SettingsButton", "SettingsPopup", "SettingsPopup/Frame/Close");
    CloseUnderSpeech("BagButton", "Inventory", "Close");
    Land();
    CloseUnderSpeech("LeaveIslandButton", "GoToIslandPopup", "GoToIslandPopup/Frame/Close");
    EXPECT_EQ(driver->GetScene(), SHELL_BEACH);
}

TEST_F(Closing, TheKeyThatOpensAWindowClosesItUnderTheHerosSpeech) {
    for (const auto& [key, opener, window] : {std::tuple{Key::I, "BagButton", "Inventory"},
                                              {Key::C, "CraftButton", "Craft"},
                                              {Key::O, "SettingsButton", "SettingsPopup"}}) {
        CloseUnderSpeech(opener, window, [&, key = key] { driver->HoldKey(key, 0.1); });
    }
}

TEST_F(Closing, APopupsOwnButtonsCloseItUnderTheHerosSpeech) {
    auto& pocket = Pockets().GetItemSlots()[0]->GetItemInSlot();
    ItemInSlotExtension::PutNewItemInSlot(pocket, Item(PLANK), 3);
    driver->TapNode("BagButton");
    driver->Wait(0.5);
    driver->Tap(PlaceIn("Pockets", 0));
    CloseUnderSpeech("Discard", "DefaultPopup", {}, "Cancel");
    EXPECT_EQ(CountIn(Pockets(), PLANK), 3);
    EXPECT_EQ(Open(), std::vector<std::string>{"Inventory"});
}

} // namespace

} // namespace tide
