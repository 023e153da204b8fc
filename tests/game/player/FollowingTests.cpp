#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Joystick.h"
#include "engine/inject/Container.h"
#include "engine/render/Camera.h"
#include "game/core/InjectTag.h"
#include "game/core/processes/ProcessManager.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/core/toolkit/FloatVariable.h"
#include "game/player/camera/CameraFollow.h"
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
    SceneNode& node = SceneNode::Create("Input");
    FixedInput& stick = node.AddComponent<FixedInput>();
};

TEST_F(Steering, InputAtRestWritesOneZeroAndThenLeavesTheAxesToNavigation) {
    EXPECT_EQ(HorizontalAfter(1), 1);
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
    follow.Tick(0.5f);
    EXPECT_TRUE(IsNear(node.GetPosition(), {1, 0, -10}));

    follow.Tick(10);
    follow.Tick(0.1f);
    target.SetPosition({6, 0, 0});
    follow.Tick(0.1f);
    EXPECT_TRUE(IsNear(node.GetPosition(), {5, 0, -10}));
}

} // namespace

} // namespace tide
