/*
 * Runs toolkit components on live scene nodes: state machines, a timer, character movement, a
 * fixed position, event and listener assets, and input with priorities. Each test wires its parts
 * by hand, then runs frames or raises events and looks at the state, position or list of calls
 * that results. Parts that need their fields or dependencies on activation are built on inactive
 * nodes and switched on once they are complete.
 */
#include "game/core/toolkit/Timer.h"
#include "game/core/toolkit/events/GameEvent.h"
#include "game/core/toolkit/events/ListenerAsset.h"
#include "game/core/toolkit/input/InputReceiver.h"
#include "game/core/toolkit/movement/FixedPosition.h"
#include "game/core/toolkit/movement/Gravity.h"
#include "game/core/toolkit/movement/MovementBehaviour.h"
#include "game/core/toolkit/movement/PlainMovement.h"
#include "game/core/toolkit/states/StateMachine.h"

#include "engine/inject/Container.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "game/core/events/CollisionEvents.h"
#include "game/core/processes/ProcessManager.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tide {
namespace {

using testing::ElementsAre;

// Opens or closes a transition by hand, through the flag kept in the base.
struct Switch : StateTransitionCondition {
    void Set(bool isMet) { _isMet = isMet; }
};

class Toolkit : public EngineTest {
protected:
    State& AddState(const char* name) { return root.AddChild(name).SetActive(false).AddComponent<State>(); }

    template <class T> T& AddSwitchedOff() {
        return root.AddChild("Part").SetActive(false).AddComponent<T>();
    }

    SceneNode& root = SceneNode::Create("Root");
};

TEST_F(Toolkit, TheFirstOpenTransitionWinsAndOneWithoutATargetLeadsBack) {
    State& idle = AddState("Idle");
    State& hurt = AddState("Hurt");
    State& dead = AddState("Dead");
    Switch& isHit = root.AddComponent<Switch>();
    Switch& isKilled = root.AddComponent<Switch>();
    // Both transitions open with isHit; the one listed first is taken.
    idle.transitions = {{hurt, {isHit}}, {dead, {isHit}}};
    // One transition without conditions or target: open at once, and it leads back to the state
    // before.
    hurt.transitions = {{}};
    auto& machine = root.AddComponent<StateMachineBeh>();
    machine.startingState = idle;
    // The machine must already name the new state as current when its enter event is raised.
    idle.enterEvent.Add({this, [&] { EXPECT_EQ(machine.GetCurrentState(), &idle); }});
    auto& global = root.AddComponent<GlobalStateBeh>();
    global.fsm = machine;
    global.transitions = {{dead, {isKilled}}};

    isHit.Set(true);
    RunFrames();
    EXPECT_TRUE(hurt.GetNode().IsActiveSelf());
    EXPECT_FALSE(idle.GetNode().IsActiveSelf());
    RunFrames();
    EXPECT_EQ(machine.GetCurrentState(), &idle);

    int deaths = 0;
    dead.enterEvent.Add({this, [&] { ++deaths; }});
    // Stays open for three frames, yet the state is entered once.
    isKilled.Set(true);
    RunFrames(3);
    EXPECT_EQ(deaths, 1);
}

TEST_F(Toolkit, ATimerEndsOnceAndRemovesOnlyItself) {
    int ends = 0;
    root.AddComponent<TimerBehaviour>().onTimerEnd.Add({this, [&] { ++ends; }});
    RunSeconds(0.9);
    EXPECT_EQ(ends, 0);
    RunSeconds(2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(root.GetComponent<TimerBehaviour>(), nullptr);
}

TEST_F(Toolkit, ACharacterFallsToTheGroundAndWalksByTheSumOfItsModifiers) {
    // A box 1 high centred at -0.5 puts the top of the ground at 0.
    SceneNode::Create("Ground")
        .SetPosition({0, -0.5f, 0})
        .SetLocalScale({20, 1, 20})
        .AddComponent<BoxCollider>();
    root.SetPosition({0, 3, 0}).SetActive(false);
    Container container;
    container.Bind<ProcessManager>();
    // Each component that asks gets its own helper, so starting or stopping one leaves the others
    // alone.
    container.Bind<UpdateProcessHelper>().Transient();
    container.Bind<Movement>();
    container.BindInstance(root.AddComponent<CharacterController>());
    container.BindInstance(root.AddComponent<MovementBehaviour>());
    root.AddComponent<GravityBehaviour>();
    auto& walk = root.AddComponent<PlainMoveBeh>();
    walk.speed = Assets::Make<FloatVariable>(2.0f);
    container.Inject(root);
    root.SetActive(true);

    walk.GetPlainMovement().SetInput(axis::RIGHT);
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        // This test hooks the manager into no engine phase, so the loop ticks it once a frame.
        container.Resolve<ProcessManager>().Tick();
    }
    EXPECT_NEAR(root.GetPosition().x, 2, 0.1f);
    // The sum of the walk, 2 along x, and the small downward speed that gravity keeps on the
    // ground.
    EXPECT_EQ(container.Resolve<Movement>().GetVelocity(), Vec3(2, -0.1f, 0));
    // Destroyed while the local container still exists, as the components use what it gave them.
    root.Destroy();
}

TEST_F(Toolkit, AFixedAxisGlidesWhileTheOthersStayFree) {
    root.AddComponent<FixedPosition>().SetGlobalOffset({9, 2, 9});
    root.SetPosition({5, 5, 5});
    RunSeconds(0.5);
    // 1.5 lies outside the way from 5 to 2: the glide doesn't start from the height the node was
    // moved to. x and z keep their 5 despite the offset's 9.
    EXPECT_LT(Distance(root.GetPosition(), {5, 1.5f, 5}), 1e-4f);
    RunSeconds(0.5);
    EXPECT_EQ(root.GetPosition(), Vec3(5, 2, 5));
}

TEST_F(Toolkit, AnEventAssetCallsItsEnabledListenersLastFirst) {
    auto& event = Assets::Make<IntEvent>();
    std::vector<int> heard;
    for (const int factor : {1, 10}) {
        auto& listener = AddSwitchedOff<IntListener>();
        listener.gameEvent = event;
        listener.editorEventResponse.Add({this, [&, factor](int number) {
                                              heard.push_back(number * factor);
                                              // The listener with factor 10 switches itself off
                                              // while being called; the raise must still reach the
                                              // other one.
                                              listener.SetEnabled(factor == 1);
                                          }});
        listener.GetNode().SetActive(true);
        event.RegisterListener(listener);
    }
    event.Raise(2);
    event.Raise(3);
    EXPECT_THAT(heard, ElementsAre(20, 2, 3));
}

TEST_F(Toolkit, AListenerAssetPassesOnContactsOfItsLayersOnly) {
    auto& channel = Assets::Make<PlayerCollidedListenerAsset>();
    channel.otherFilter = MaskOfLayer(3) | MaskOfLayer(31);
    std::vector<std::string> passed;
    channel.Subscribe({this, [&](const Value&, const Value& payload) {
                           const Ref<SceneNode> other = payload.As<CollisionEventArgs>()->other;
                           passed.push_back(other ? other->GetName() : "missing");
                       }});
    for (const int layer : {2, 3, 31}) {
        SceneNode& other = root.AddChild(std::to_string(layer)).SetLayer(layer);
        GlobalEvents::Collisions().InvokeIntersectionDetected(root, other, true);
    }
    // With no node there is no layer to filter by, and the contact is passed on.
    GlobalEvents::Collisions().InvokeIntersectionDetected(root, nullptr, false);
    EXPECT_THAT(passed, ElementsAre("3", "missing"));
}

TEST_F(Toolkit, InputReachesOnlyTheReceiverOfHighestPriority) {
    auto& keys = Assets::Make<toolkit::InputActionAsset>();
    auto& steer = Assets::Make<toolkit::InputAxisFloat>();
    steer.inputAction = keys.AddAction({.composites = {{Key::W, Key::S, Key::A, Key::D}}});
    auto& manager = AddSwitchedOff<toolkit::InputManager>();
    manager.inputAsset = keys;
    manager.inputAxesFloats = {steer};
    manager.GetNode().SetActive(true);

    std::vector<std::pair<int, float>> heard;
    for (const int priority : {5, 10}) {
        auto& receiver = AddSwitchedOff<toolkit::InputReceiver>();
        receiver.priority = priority;
        receiver.axisFloatResponses = {
            {steer, {this, [&, priority](float value) { heard.emplace_back(priority, value); }}}};
        receiver.GetNode().SetActive(true);
    }
    Input::QueueKey(Key::D, true);
    RunFrames();
    // The lower receiver isn't skipped but given 0, so no earlier value stays with it.
    EXPECT_THAT(heard, ElementsAre(std::pair(10, 1.0f), std::pair(5, 0.0f)));

    Assets::Author<toolkit::InputAction>("Jump");
    // Jump was never added to the manager's asset, so a receiver that answers to it is reported as
    // an error.
    root.GetComponentInChildren<toolkit::InputReceiver>()->actionResponses = {
        {Assets::Get<toolkit::InputAction>("Jump")}};
    RunFrames();
    ExpectError("Input action Jump has not been registered");
}

} // namespace
} // namespace tide
