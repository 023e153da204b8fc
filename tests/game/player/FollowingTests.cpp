#include "engine/inject/Container.h"
#include "engine/render/Camera.h"
#include "game/core/InjectTag.h"
#include "game/core/processes/ProcessManager.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/core/toolkit/FloatVariable.h"
#include "game/player/camera/CameraFollow.h"
#include "game/player/input/InputManager.h"
#include "game/player/input/InputProviders.h"
#include "support/EngineTest.h"
#include "support/Scenery.h"

namespace tide {

namespace {

using Following = EngineTest;

struct FixedInput final : InputProvider {
    Vec2 value;
    [[nodiscard]] Vec2 GetInput() const override { return value; }
};

TEST_F(Following, InputAtRestWritesOneZeroAndThenLeavesTheAxesToNavigation) {
    FloatVariable horizontal;
    FloatVariable vertical;
    ProcessManager processes;
    const auto container = std::make_shared<Container>();
    container->BindInstance(horizontal).WithId(InjectTag::HorizontalInput);
    container->BindInstance(vertical).WithId(InjectTag::VerticalInput);
    container->BindInstance(processes);
    container->Bind<UpdateProcessHelper>().Transient();
    SceneNode& node = SceneNode::Create("Input");
    auto& stick = node.AddComponent<FixedInput>();
    container->AddComponent<input::InputManager>(node);

    const auto horizontalAfter = [&](float pull) {
        stick.value = {pull, 0};
        RunFrames();
        processes.Tick();
        return horizontal.GetValue();
    };
    EXPECT_EQ(horizontalAfter(1), 1);
    EXPECT_EQ(horizontalAfter(0.05f), 0);
    horizontal.SetValue(0.5f);
    EXPECT_EQ(horizontalAfter(0), 0.5f);
    node.Destroy();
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
