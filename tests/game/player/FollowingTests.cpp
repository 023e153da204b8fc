/*
 * Checks how steering input reaches the axes and how the camera follows its target. The steering
 * tests send a fixed pull through the input manager and read back the axis, which navigation
 * writes as well. The camera tests tick the follower by hand with chosen time steps, so each
 * position can be worked out. The last test needs no scene: it asks for the shift that brings
 * things out from under the covers on a screen.
 */
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Joystick.h"
#include "engine/inject/Container.h"
#include "engine/render/Camera.h"
#include "game/core/InjectTag.h"
#include "game/core/processes/ProcessManager.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/core/toolkit/FloatVariable.h"
#include "game/player/camera/CameraFollow.h"
#include "game/player/camera/HudFraming.h"
#include "game/player/input/InputManager.h"
#include "game/player/input/InputProviders.h"
#include "game/player/input/TouchListener.h"
#include "support/EngineTest.h"
#include "support/Scenery.h"

namespace tide {

namespace {

using Following = EngineTest;

struct FixedInput final : InputProvider {
    Vec2 value;
    [[nodiscard]] Vec2 GetInput() const override { return value; }
};

Joystick& MakeJoystick() {
    SceneNode& node = SceneNode::Create("Joystick");
    SceneNode& background = node.AddChild("Background");
    auto& joystick = node.AddComponent<Joystick>();
    joystick.background = RectTransform::Of(background);
    joystick.handle = RectTransform::Of(background.AddChild("Handle"));
    return joystick;
}

/// The input manager with one provider, the touch listener and the joystick that can hold it.
class Steering : public EngineTest {
protected:
    // The bindings must stand before the input manager is added, since its dependencies come from
    // them. Both axes are FloatVariables and are told apart by their ids.
    Steering() {
        container->BindInstance(horizontal).WithId(InjectTag::HorizontalInput);
        container->BindInstance(vertical).WithId(InjectTag::VerticalInput);
        container->BindInstance(processes);
        container->BindInstance(listener);
        container->BindInstance(joystick);
        container->Bind<UpdateProcessHelper>().Transient();
        container->AddComponent<input::InputManager>(node);
    }
    ~Steering() override {
        node.Destroy();
        joystick.GetNode().Destroy();
    }

    float HorizontalAfter(float pull) {
        stick.value = {pull, 0};
        RunFrames();
        processes.Tick();
        return horizontal.GetValue();
    }

    FloatVariable horizontal;
    FloatVariable vertical;
    ProcessManager processes;
    TouchListener listener;
    Joystick& joystick = MakeJoystick();
    std::shared_ptr<Container> container = std::make_shared<Container>();
    // Members are built in the order of their declaration, so the node must stay above the stick
    // that is added to it.
    SceneNode& node = SceneNode::Create("Input");
    FixedInput& stick = node.AddComponent<FixedInput>();
};

TEST_F(Steering, InputAtRestWritesOneZeroAndThenLeavesTheAxesToNavigation) {
    EXPECT_EQ(HorizontalAfter(1), 1);
    // A pull of 0.05 counts as rest and writes the one zero. The 0.5 set next plays navigation's
    // value and must survive the following rest.
    EXPECT_EQ(HorizontalAfter(0.05f), 0);
    horizontal.SetValue(0.5f);
    EXPECT_EQ(HorizontalAfter(0), 0.5f);
}

TEST_F(Steering, WhatHoldsTheFingersHoldsEveryInputAndLeavesTheAxesToNavigation) {
    for (const bool byListener : {true, false}) {
        EXPECT_EQ(HorizontalAfter(1), 1);
        if (byListener) {
            listener.SetMovingEnabled(false);
        } else {
            joystick.GetNode().SetActive(false);
        }
        EXPECT_EQ(HorizontalAfter(1), 0) << byListener;
        horizontal.SetValue(0.5f);
        EXPECT_EQ(HorizontalAfter(1), 0.5f) << byListener;
        // Both holds are lifted, whichever was set. The pull was never let go of, so the axis
        // keeps its 0.5 until a pull of 0 has been seen.
        listener.SetMovingEnabled(true);
        joystick.GetNode().SetActive(true);
        EXPECT_EQ(HorizontalAfter(1), 0.5f)
            << byListener << ": held through the hold, it waits to be let go of";
        HorizontalAfter(0);
        EXPECT_EQ(HorizontalAfter(1), 1) << byListener << ": pressed again, it steers";
    }
}

TEST_F(Following, TheCameraApproachesSlowlyOnRequestAndThenKeepsUpAgain) {
    SceneNode& node = SceneNode::Create("Camera").SetPosition({0, 0, -10});
    CameraFollow follow({.distance = 10, .smoothSpeed = 5}, node.AddComponent<Camera>());
    SceneNode& target = SceneNode::Create("Target").SetPosition({4, 0, 0});

    follow.SetTarget(&target, 2);
    follow.SetTarget(nullptr, 0);
    // With 2 asked for, a tick closes its time over 2 of the gap: 0.5 / 2 of 4 is 1. The null
    // target given in between has not replaced the first.
    follow.Tick(0.5f);
    EXPECT_TRUE(IsNear(node.GetPosition(), {1, 0, -10}));

    follow.Tick(10);
    follow.Tick(0.1f);
    target.SetPosition({6, 0, 0});
    // The slow approach has ended at 4, so smoothSpeed counts again: 5 * 0.1 is half of the gap of
    // 2, which leads to 5.
    follow.Tick(0.1f);
    EXPECT_TRUE(IsNear(node.GetPosition(), {5, 0, -10}));
}

/// The look point glides after the target as it always has; the framing's shift glides in beside it with the
/// usual smoothing, and goes again once nothing asks for it.
TEST_F(Following, AFramingShiftGlidesBesideTheLookPointAndLeavesItsGlideAlone) {
    SceneNode& node = SceneNode::Create("Camera").SetPosition({0, 0, -10});
    CameraFollow follow({.distance = 10, .smoothSpeed = 5}, node.AddComponent<Camera>());
    SceneNode& target = SceneNode::Create("Target").SetPosition({4, 0, 0});
    Vec3 asked{0, 2, 0};
    Vec3 lookedAt{};
    // Captures by reference, so clearing asked later withdraws the shift. lookedAt keeps the look
    // point as it is before the shift is added.
    follow.SetFraming([&](const SceneNode&, Vec3 lookPoint, Vec3) {
        lookedAt = lookPoint;
        return asked;
    });
    follow.SetTarget(&target, 2);

    follow.Tick(0.1f);
    EXPECT_TRUE(IsNear(lookedAt, {0.2f, 0, 0}));
    EXPECT_TRUE(IsNear(node.GetPosition(), {0.2f, 1, -10}));
    // The look point closes 0.1 / 2 of its gap, 0.2 + 3.8 * 0.05 = 0.39, while the shift closes 5
    // * 0.1 of its own, 1 + 1 * 0.5 = 1.5.
    follow.Tick(0.1f);
    EXPECT_TRUE(IsNear(lookedAt, {0.39f, 0, 0}));
    EXPECT_TRUE(IsNear(node.GetPosition(), {0.39f, 1.5f, -10}));

    asked = {};
    follow.Tick(0.2f);
    EXPECT_TRUE(IsNear(node.GetPosition(), {0.751f, 0, -10}));
}

/// Screen pixels from the bottom left of a 1000x500 screen with a bar along its top and a column at its
/// left.
TEST(HudFramingShift, ClearsWhatItFramesOfTheCoversByTheLeastShiftThatServesAndKeepsTheHeroFirst) {
    const Rect screen{{0, 0}, {1000, 500}};
    const std::vector<Rect> covers{{{0, 440}, {1000, 60}}, {{0, 100}, {150, 340}}};
    const Vec2 reach{150, 150};
    struct Case {
        const char* name;
        std::vector<FramedThing> things;
        Vec2 shift;
    };
    // The bar starts at 440 and the column ends at 150. A top at 480 thus needs -40, a left edge
    // at 120 needs 30, and a top at 460 needs -20. In the last case a top at 820 would need -380,
    // but the reach stops it at -150.
    const Case cases[] = {
        {"in the clear", {{{{400, 200}, {50, 80}}, 3}}, {0, 0}},
        {"its top under the bar", {{{{400, 400}, {50, 80}}, 3}}, {0, -40}},
        {"under the column", {{{{120, 200}, {50, 80}}, 3}}, {30, 0}},
        {"beside a hero in the clear", {{{{400, 200}, {50, 80}}, 3}, {{{600, 420}, {60, 40}}, 1}}, {0, -20}},
        {"beyond the reach", {{{{400, 200}, {50, 80}}, 3}, {{{600, 420}, {60, 400}}, 1}}, {0, -150}},
    };
    for (const Case& each : cases) {
        const Vec2 shift = FindFramingShift(each.things, covers, screen, reach);
        EXPECT_LT(glm::distance(shift, each.shift), 0.5f) << each.name << ": " << shift.x << "," << shift.y;
    }
}

} // namespace

} // namespace tide
