/*
 * Opens and closes windows and popups through the GUI manager and through game events, and checks
 * what is left on screen. The fixture builds a small GUI in which each window is a spy that
 * records the set-ups it was shown with, so a test can tell a fresh showing from one that was left
 * alone. Windows and popups live in separate groups: one window replaces another, while popups
 * stack above it. The HUD gives way to a window but not to a popup.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/core/messages/CombatMessages.h"
#include "game/ui/GUIManager.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tide {
namespace {

using enum WindowType;
using testing::ElementsAre;

/// Remembers the set-ups that it was shown with.
class SpyWindow final : public WinBase {
public:
    bool ShowWindow(const Value& setup) override {
        // A showing without an int set-up is recorded as 0, so it still leaves an entry to count.
        setups.push_back(setup.AsCopy<int>().value_or(0));
        return WinBase::ShowWindow(setup);
    }

    std::vector<int> setups;
};

class WindowManagerTest : public EngineTest {
protected:
    WindowManagerTest() {
        // The root stays off until the groups and windows are in place, so the manager finds them
        // complete when it wakes. A window added after that would need another way to become known
        // to it.
        SceneNode& root = SceneNode::Create("GUI").SetActive(false);
        manager = root.AddComponent<GUIManager>();
        manager->hudGroup = root.AddChild("Hud").AddComponent<CanvasGroup>();
        manager->popupBg = root.AddChild("Background").AddComponent<Canvas>();
        manager->windowsGroup = root.AddChild("Windows");
        manager->popupsGroup = root.AddChild("Popups");
        for (const WindowType type : {Inventory, Craft, Death}) {
            Add(*manager->windowsGroup, type);
        }
        for (const WindowType type : {DefaultPopup, NoEnergy, DialogueBubble}) {
            Add(*manager->popupsGroup, type);
        }
        GUIManager::OnGUIInitialized().Add({this, [] {}});
        GUIManager::AllClosed().Add({this, [this] { ++allClosedCount; }});
        root.SetActive(true);
        RunFrames(1);
    }

    void Add(SceneNode& group, WindowType type) {
        spies[type] = group.AddChild("Window").AddComponent<SpyWindow>();
        spies[type]->windowType = type;
    }

    // Lists what is visible by looking at the scene, not by asking the manager, so it also catches
    // a window that the manager has forgotten to hide. The order is that of the scene: windows
    // first, then popups.
    [[nodiscard]] std::vector<WindowType> Shown() const {
        std::vector<WindowType> types;
        for (const WinBase* window : manager->GetNode().GetComponentsInChildren<WinBase>()) {
            types.push_back(window->GetWindowType());
        }
        return types;
    }

    [[nodiscard]] bool IsHudShown() const { return manager->hudGroup->GetNode().IsActiveSelf(); }

    Ref<GUIManager> manager;
    std::map<WindowType, Ref<SpyWindow>> spies;
    int allClosedCount = 0;
};

TEST_F(WindowManagerTest, OneWindowAtATimeTakesThePlaceOfTheHud) {
    GUIManager::OpenWindow(Inventory, 1);
    GUIManager::OpenWindow(Inventory, 2);
    // Opening a window that is already open does nothing, so the set-up 2 never arrives.
    EXPECT_THAT(spies[Inventory]->setups, ElementsAre(1));
    EXPECT_FALSE(IsHudShown());

    GlobalEvents::Ui().OpenWindow.Invoke(Craft, {});
    // The fixture has no Shop window. The request is ignored and Craft stays open.
    GUIManager::OpenWindow(Shop);
    EXPECT_THAT(Shown(), ElementsAre(Craft));
    EXPECT_EQ(manager->GetActiveWindows(), "Total: 1; 0 ) Craft;");

    GUIManager::CloseWindow();
    // Replacing Inventory by Craft did not count as closing everything; only this last close did.
    EXPECT_EQ(allClosedCount, 1);
    EXPECT_TRUE(IsHudShown());
    // The HUD is active at once but starts transparent, and has faded in fully within 30 frames.
    EXPECT_EQ(manager->hudGroup->alpha, 0);
    RunFrames(30);
    EXPECT_EQ(manager->hudGroup->alpha, 1);
}

TEST_F(WindowManagerTest, PopupsStackAndTakeEveryCloseOfTheTop) {
    GUIManager::OpenWindow(Inventory);
    GUIManager::OpenWindow(NoEnergy, 1);
    GUIManager::OpenWindow(DefaultPopup, 2);
    // A popup type has one window, so opening it again moves it to the top with the new set-up 3
    // and does not add a third entry to the stack.
    GUIManager::OpenWindow(NoEnergy, 3);
    EXPECT_THAT(Shown(), ElementsAre(Inventory, DefaultPopup, NoEnergy));

    // Craft is not open, so nothing closes. The top popup is merely shown again, which accounts
    // for the second 3.
    GUIManager::CloseWindow(Craft);
    EXPECT_THAT(spies[NoEnergy]->setups, ElementsAre(1, 3, 3));
    // Now NoEnergy closes, and the popup below it is shown again with the set-up it had, 2.
    GUIManager::CloseWindow();
    EXPECT_THAT(spies[DefaultPopup]->setups, ElementsAre(2, 2));
    EXPECT_TRUE(manager->popupBg->IsEnabled());
    GUIManager::CloseWindow();
    EXPECT_FALSE(manager->popupBg->IsEnabled());
    EXPECT_THAT(Shown(), ElementsAre(Inventory));
    EXPECT_EQ(allClosedCount, 0);
}

/// A window named by its type closes under any popup, and the popups stay as they were.
TEST_F(WindowManagerTest, AWindowNamedClosesUnderEveryKindOfPopup) {
    for (const WindowType popup : {DialogueBubble, DefaultPopup}) {
        SCOPED_TRACE(static_cast<int>(popup));
        GUIManager::OpenWindow(Inventory);
        GUIManager::OpenWindow(popup);
        GUIManager::CloseWindow(Inventory);
        EXPECT_THAT(Shown(), ElementsAre(popup));
        EXPECT_TRUE(IsHudShown());
        // A single entry means that closing the window below did not show the popup again.
        EXPECT_THAT(spies[popup]->setups, ElementsAre(0));
        // Clears the popup for the next pass. The spies keep their records, which does no harm
        // because each pass uses another popup type.
        manager->CloseAll(true);
    }
}

TEST_F(WindowManagerTest, APopupOpenedWhileAllCloseStaysShownAndListed) {
    GUIManager::OpenWindow(DefaultPopup);
    GUIManager::OpenWindow(NoEnergy);
    GlobalEvents::Ui().WindowWasClosed.Add({this, [](WindowType closed) {
                                                if (closed == DefaultPopup) {
                                                    // This runs in the middle of CloseAll and asks for a
                                                    // popup that was open when it began. The new showing
                                                    // must survive both the hiding and the emptying of
                                                    // the list.
                                                    GUIManager::OpenWindow(NoEnergy);
                                                }
                                            }});
    manager->CloseAll(true);
    EXPECT_THAT(Shown(), ElementsAre(NoEnergy));
    EXPECT_TRUE(manager->IsAnyPopupOpened());
    EXPECT_TRUE(manager->popupBg->IsEnabled());
}

TEST_F(WindowManagerTest, TheHeroFallsWithNothingOpenOverHimAndHisDeathWindowFollows) {
    GUIManager::OpenWindow(Inventory);
    GUIManager::OpenWindow(NoEnergy);
    GUIManager::OpenWindow(DialogueBubble);
    // The death is told twice, by an event and by a message, and then both come again with false.
    // The first pair clears the screen and the second brings the death window; the second pair
    // arrives in the opposite order.
    GlobalEvents::Hero().PlayerDied.Invoke(true);
    MessageHub::Publish<PlayerHadDied>(this, {.diedJustNow = true});
    EXPECT_THAT(Shown(), ElementsAre());
    EXPECT_FALSE(manager->popupBg->IsEnabled());
    EXPECT_TRUE(IsHudShown());

    MessageHub::Publish<PlayerHadDied>(this, {.diedJustNow = false});
    GlobalEvents::Hero().PlayerDied.Invoke(false);
    EXPECT_THAT(Shown(), ElementsAre(Death));
}

TEST_F(WindowManagerTest, TheDeathWindowStaysUntilResurrectionEvenUnderABubble) {
    MessageHub::Publish<PlayerHadDied>(this, {.diedJustNow = true});
    EXPECT_THAT(Shown(), ElementsAre());
    MessageHub::Publish<PlayerHadDied>(this, {.diedJustNow = false});
    // The death window is not closed by an ordinary close request.
    GUIManager::CloseWindow();
    EXPECT_THAT(Shown(), ElementsAre(Death));

    GUIManager::OpenWindow(DialogueBubble);
    // Resurrection closes the death window from beneath the bubble, which stays, and the HUD
    // returns.
    GlobalEvents::Hero().PlayerResurrected.Invoke();
    EXPECT_THAT(Shown(), ElementsAre(DialogueBubble));
    EXPECT_TRUE(IsHudShown());
}

} // namespace
} // namespace tide
