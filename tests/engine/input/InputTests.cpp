/*
 * Feeds raw key, mouse and finger events into the input queue and checks what events, polling and
 * key actions make of them. Queued input takes effect when a frame runs, so each test queues, runs
 * frames and then looks. How events are grouped into frames is therefore part of what is tested.
 */
#include "engine/input/Input.h"
#include "engine/input/KeyAction.h"
#include "support/EngineTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace tide {
namespace {

using testing::ElementsAre;

class InputTest : public EngineTest {
protected:
    // Notes each touch as its name and index, such as "down 0", so one list shows both the order
    // of events and the index each pointer was given.
    void Record(Event<const Touch&>& event, std::string name) {
        event.Add({this, [this, name](const Touch& touch) {
                       seen.push_back(fmt::format("{} {}", name, touch.index));
                   }});
    }

    // Runs a frame for each change, so that an action sees successive changes separately.
    void SetKey(Key key, bool isDown) {
        Input::QueueKey(key, isDown);
        RunFrames();
    }

    std::vector<std::string> seen;
};

TEST_F(InputTest, FingersGetTheLowestFreeIndexAndTheMouseIsNoFinger) {
    Record(Input::OnFingerDown(), "down");
    Record(Input::OnFingerUp(), "up");
    Input::QueueFingerDown(900, {});
    Input::QueueFingerDown(17, {});
    Input::QueueMouseButton(true, {});
    RunFrames();
    Input::QueueFingerUp(900, {});
    Input::QueueFingerUp(555, {});
    RunFrames();
    Input::QueueFingerDown(31, {});
    RunFrames();

    // Finger 900 takes index 0 and 17 takes 1. Lifting 900 frees 0, which 31 then gets. Finger 555
    // was never down, so its lift raises nothing, and the mouse button raises no finger event.
    EXPECT_THAT(seen, ElementsAre("down 0", "down 1", "up 0", "down 0"));
    EXPECT_EQ(Input::GetTouches().size(), 2u);
}

TEST_F(InputTest, ATapShorterThanAFrameIsStillSeenByPolling) {
    Input::QueueFingerDown(1, {10, 10});
    Input::QueueFingerUp(1, {12, 10});
    RunFrames();
    // Down and up arrive in the same frame, yet the lift is held back to the next one; otherwise
    // polling would never see the touch begin.
    EXPECT_EQ(Input::GetTouches()[0].phase, TouchPhase::Began);
    RunFrames();
    EXPECT_EQ(Input::GetTouches()[0].phase, TouchPhase::Ended);

    Input::QueueMouseButton(true, {5, 5});
    Input::QueueMouseMove({50, 50});
    Input::QueueMouseButton(false, {50, 50});
    RunFrames();
    EXPECT_TRUE(Input::GetTouches().empty());
    EXPECT_TRUE(Input::WasMousePressed());
    // The move queued after the press waits along with the release, so the press is seen where it
    // happened, at (5, 5), and not at (50, 50).
    EXPECT_EQ(Input::GetMousePosition(), Vec2(5, 5));
    RunFrames();
    EXPECT_TRUE(Input::WasMouseReleased());
}

TEST_F(InputTest, LosingFocusLiftsEverything) {
    Record(Input::OnPointerUp(), "up");
    Input::QueueFingerDown(1, {});
    Input::QueueMouseButton(true, {});
    Input::QueueKey(Key::W, true);
    Input::QueueReleaseAll();
    RunFrames(2);

    // The mouse appears among the pointers with index -1, and is lifted before the finger.
    EXPECT_THAT(seen, ElementsAre("up -1", "up 0"));
    EXPECT_FALSE(Input::IsKeyHeld(Key::W));
}

TEST_F(InputTest, CompositesGiveAUnitDirectionAndCancelAtRest) {
    KeyAction movement({.composites = {{Key::W, Key::S, Key::A, Key::D},
                                       {Key::UpArrow, Key::DownArrow, Key::LeftArrow, Key::RightArrow}}});
    std::vector<ActionPhase> phases;
    movement.onPhase.Add({this, [&](ActionPhase phase) { phases.push_back(phase); }});
    movement.Enable();

    SetKey(Key::W, true);
    SetKey(Key::UpArrow, true);
    // W and the up arrow belong to different composites but point the same way; the result keeps
    // length 1 instead of adding up to 2.
    EXPECT_EQ(movement.GetVector(), Vec2(0, 1));
    SetKey(Key::LeftArrow, true);
    EXPECT_NEAR(movement.GetVector().x, -0.7071f, 1e-4f);
    movement.Disable();
    SetKey(Key::D, true);

    EXPECT_EQ(movement.GetVector(), Vec2());
    using enum ActionPhase;
    // W gives Started and Performed. The up arrow leaves the vector as it was and adds nothing,
    // the left arrow turns it and gives Performed, and Disable gives Canceled. D comes after that
    // and is ignored.
    EXPECT_THAT(phases, ElementsAre(Started, Performed, Performed, Canceled));
}

TEST_F(InputTest, AButtonCanPerformOnRelease) {
    KeyAction press({.keys = {Key::O, Key::I}, .performsOnRelease = true});
    press.Enable();
    SetKey(Key::I, true);
    EXPECT_FALSE(press.WasTriggered());
    SetKey(Key::I, false);
    EXPECT_TRUE(press.WasTriggered());
    // The key is already up here, but the action still names the one that triggered it. The
    // trigger itself lasts for one frame.
    EXPECT_EQ(press.GetActiveKey(), Key::I);
    RunFrames();
    EXPECT_FALSE(press.WasTriggered());
}

// The "key:" prefix may be left out. An empty name after it, or a word that is no key, gives no
// value instead of an error.
TEST(Key, NamesAreRead) {
    EXPECT_EQ(ParseKey("w"), Key::W);
    EXPECT_EQ(ParseKey("key:upArrow"), Key::UpArrow);
    EXPECT_EQ(ParseKey("7"), Key::Digit7);
    EXPECT_EQ(ParseKey("key:"), std::nullopt);
    EXPECT_EQ(ParseKey("anchor"), std::nullopt);
}

} // namespace
} // namespace tide
