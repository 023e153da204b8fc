#include "drive/driver/monkey/RuleWatch.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"
#include "engine/input/Input.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/data/models/store/StoreItem.h"
#include "game/raft/GameConstruction.h"
#include "game/ui/GUIManager.h"
#include "game/ui/popups/PopupConfig.h"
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
    // The list of languages, while it is open, shades the whole screen and the cross with it.
    CloseUnderSpeech("SettingsButton", "SettingsPopup", [&] {
        driver->TapNode("Language/Dropdown");
        SceneNode& cross = NodeAt("SettingsPopup/Frame/Close");
        ASSERT_FALSE(
            EventSystem::Raycast(RectTransform::Of(cross).GetScreenRect().GetCenter())->IsWithin(cross));
        driver->HoldKey(Key::O, 0.1);
    });
}

/// The closes that a window makes of itself, by the cross of one of its faces, after an upgrade, after a
/// purchase and at a second tap on the raft, close that window and nothing else while the hero speaks, and
/// while a notice lies over it that a close of whatever is on top would take instead.
TEST_F(Closing, AWindowThatClosesItselfClosesUnderTheHerosSpeechAndANotice) {
    constexpr const char* BROKEN_ENGINE = "293";
    constexpr const char* LARDER_LOT = "9505";
    const std::shared_ptr<GameConstruction> engine = Build(BROKEN_ENGINE);
    const auto press = [](SceneNode& node) { node.GetComponent<Button>()->onClick.Invoke(); };
    // As when an advertisement asked for from the window cannot be had.
    const auto openNotice = [] {
        PopupConfig* notice = GUIManager::GetInstance()->adsNotAvailableMessage.Get();
        GUIManager::OpenWindow(notice->GetWindowType(), notice);
    };
    struct Case {
        const char* window;
        std::function<void()> open;
        std::function<void()> close;
    };
    const auto openEngine = [&] { GUIManager::OpenWindow(WindowType::SteamEngine, engine); };
    for (const Case& each : {
             Case{"SteamEngine", openEngine,
                  [&] { press(*NodeAt("SteamEngineCollectorView").FindDescendant("Close")); }},
             Case{"SteamEngine", openEngine, [&] { engine->InvokeConstructionUpgradeFinished(engine); }},
             Case{"PurchaseProduct",
                  [&] {
                      Give(GOLD, 500);
                      GUIManager::OpenWindow(WindowType::PurchaseProduct,
                                             Find<models::StoreItem>(LARDER_LOT));
                  },
                  [&] { press(*NodeAt("WinPurchaseProduct").FindDescendant("Buy")); }},
             Case{"WorldMap",
                  [&] {
                      driver->TapNode("MapButton");
                      driver->Wait(0.5);
                      driver->TapNode("HomeSea/Raft");
                  },
                  [&] { press(NodeAt("HomeSea/Raft")); }},
         }) {
        each.open();
        driver->Wait(0.5);
        ASSERT_THAT(Open(), Contains(each.window));
        openNotice();
        Say();
        each.close();
        driver->Wait(0.5);
        EXPECT_THAT(Open(), Not(Contains(each.window))) << each.window;
        EXPECT_THAT(Open(), Contains("DefaultPopup")) << each.window << ": the notice was closed instead";
        GUIManager::GetInstance()->CloseAll(true);
        driver->RunFrames(2);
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

/// A finger that came down on a window's cross while it was last open, held while its key closes it and opens
/// it again, did not press the cross that shows now: its lift leaves the window open, which the watchdog
/// would find.
TEST_F(Closing, AFingerHeldOnACrossSinceTheWindowWasLastOpenDoesNotCloseItAgain) {
    RuleWatch rules(*driver);
    for (const auto& [key, opener, window, cross] :
         {std::tuple{Key::I, "BagButton", "Inventory", "Close"},
          {Key::O, "SettingsButton", "SettingsPopup", "SettingsPopup/Frame/Close"}}) {
        driver->TapNode(opener);
        driver->Wait(0.5);
        driver->Down(0, *FindMiddle(NodeAt(cross)));
        driver->HoldKey(key, 0.1);
        ASSERT_THAT(Open(), Not(Contains(window)));
        driver->HoldKey(key, 0.1);
        driver->Wait(0.5);
        ASSERT_THAT(Open(), Contains(window));
        driver->Up(0);
        driver->Wait(0.5);
        EXPECT_THAT(Open(), Contains(window)) << "closed by the lift of a press from before it opened";
        driver->HoldKey(key, 0.1);
    }
    EXPECT_THAT(rules.GetFaults(), testing::IsEmpty());
}

/// A rating's star closes every window as it lifts, among them one opened under the popup while the finger
/// was held there: the star that the finger pressed and saw closed it, which the watchdog lets pass. A window
/// that closes on the lift of a finger that came down on no card still shows as the fault.
TEST_F(Closing, TheWatchdogBlamesALiftOnlyForWindowsThatItsOwnControlDidNotClose) {
    for (const bool isPressOnTheStar : {true, false}) {
        SCOPED_TRACE(isPressOnTheStar ? "on the star" : "on no card");
        RuleWatch rules(*driver);
        Object fault;
        if (!isPressOnTheStar) {
            Input::OnPointerUp().Add({&fault, [] { GlobalEvents::Ui().CloseAllWindows.Invoke(); }});
        }
        GlobalEvents::Ui().OpenWindow.Invoke(WindowType::RateUs, {});
        driver->Wait(1.5);
        const Vec2 star = *FindMiddle(NodeAt("RateUsWnd/Frame/Stars/Star1"));
        driver->Down(0, isPressOnTheStar ? star : Vec2{star.x, 4});
        GlobalEvents::Ui().OpenWindow.Invoke(WindowType::Inventory, {});
        driver->RunFrames(2);
        ASSERT_THAT(Open(), Contains("Inventory"));
        driver->Up(0);
        driver->RunFrames(2);
        EXPECT_THAT(Open(), testing::IsEmpty());
        EXPECT_EQ(rules.GetFaults().empty(), isPressOnTheStar) << testing::PrintToString(rules.GetFaults());
        GlobalEvents::Ui().CloseAllWindows.Invoke();
        driver->RunFrames(2);
    }
}

} // namespace

} // namespace tide
