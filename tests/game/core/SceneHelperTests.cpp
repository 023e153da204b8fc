/*
 * Checks four scene helpers: a registry that finds objects by id, a collider disabler that works
 * in steps, a spawner handed out by a factory, and a projection of screen points onto one
 * collider. The first two finish their work over later frames, so their tests look both before and
 * after running frames. Marks or node names collected in trace show which callbacks came through
 * and how often.
 */
#include "engine/inject/Container.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "game/core/InjectTag.h"
#include "game/core/scene/ColliderDisabler.h"
#include "game/core/scene/ObjectId.h"
#include "game/core/scene/ObjectsRegisterer.h"
#include "game/core/scene/RaycastHelper.h"
#include "game/core/scene/TemplateSpawner.h"
#include "support/EngineTest.h"

namespace tide {
namespace {

class ObjectIdTest : public EngineTest {
protected:
    static ObjectId& Add(const char* nodeName, const char* id) {
        return SceneNode::Create(nodeName).AddComponent<ObjectId>(id);
    }
    void OnActivated(ObjectId& object) { trace += object.GetNode().GetName(); }

    Callback<ObjectId&> listener{this, &ObjectIdTest::OnActivated};
    std::string trace;
};

TEST_F(ObjectIdTest, TheFirstHolderKeepsItsIdWhenARefusedDuplicateLeaves) {
    Add("a", "Player");
    ObjectId& duplicate = Add("b", "Player");
    ObjectsRegisterer::SubscribeForActivateObject("Player", listener);
    // The same listener twice counts once: the activation adds a single a.
    ObjectsRegisterer::SubscribeForActivateObject("Player", listener);
    EXPECT_EQ(trace, "");
    RunFrames(2);
    EXPECT_EQ(trace, "a");

    // The duplicate never held the id, so its leaving must not clear the entry. The next
    // subscriber is answered within the call.
    duplicate.SetEnabled(false);
    ObjectsRegisterer::SubscribeForActivateObject("Player", listener);
    EXPECT_EQ(trace, "aa");
}

TEST_F(ObjectIdTest, ANewIdFreesTheOldAtOnceAndRegistersNextFrame) {
    ObjectId& object = Add("a", "Old");
    Add("x", "");
    RunFrames();
    // Gives up Old within the call but registers New only in the next frame, so neither name
    // answers its listener yet.
    object.SetId("New");
    for (const char* id : {"Old", "New", ""}) {
        ObjectsRegisterer::SubscribeForActivateObject(id, listener);
    }
    EXPECT_EQ(trace, "");
    RunFrames();
    object.SetId("New");
    RunFrames();
    EXPECT_EQ(trace, "a");

    // The object takes Old again below, which this listener must no longer hear.
    ObjectsRegisterer::UnSubscribeForActivateObject("Old", listener);
    object.SetId("Old");
    RunFrames();
    EXPECT_EQ(trace, "a");
}

class ColliderDisablerTest : public EngineTest {
protected:
    // Away from the origin, so a check can tell a restored centre from a zeroed one.
    static constexpr Vec3 CENTER{0, 1, 0};

    static Collider& AddBall() {
        return SceneNode::Create("Ball").AddComponent<SphereCollider>(1.0f, CENTER);
    }
    Callback<> Note(char mark) {
        return {this, [this, mark] { trace += mark; }};
    }

    std::string trace;
};

TEST_F(ColliderDisablerTest, EndsContactsBeforeDisablingInTheSecondStep) {
    struct Detector : Component, ITriggerListener {
        void OnTriggerExit(Collider&) override { ++exits; }
        int exits = 0;
    };
    Collider& sensor = AddBall();
    sensor.SetTrigger(true);
    const Detector& detector = sensor.GetNode().AddComponent<Detector>();
    Collider& ball = AddBall();
    // Lets the two balls touch first; without a contact there would be no exit to count.
    RunFrames();

    ColliderDisabler::Disable(ball, Note('a'));
    // A second request while the first is pending is ignored along with its callback.
    ColliderDisabler::Disable(ball, Note('x'));
    RunFrames();
    EXPECT_TRUE(ball.IsEnabled());
    RunFrames();
    EXPECT_FALSE(ball.IsEnabled());
    EXPECT_EQ(ball.GetCenter(), CENTER);
    EXPECT_EQ(detector.exits, 1);
    EXPECT_EQ(trace, "a");
}

TEST_F(ColliderDisablerTest, EnablingOrDestroyingAPendingColliderDropsItsCallback) {
    Collider& enabled = AddBall();
    Collider& destroyed = AddBall();
    ColliderDisabler::Disable(enabled, Note('x'));
    ColliderDisabler::Disable(destroyed, Note('x'));
    // The control: its mark shows that the frames below suffice for a callback to arrive.
    ColliderDisabler::Disable(AddBall(), Note('a'));
    ColliderDisabler::Enable(enabled);
    destroyed.GetNode().Destroy();
    EXPECT_EQ(enabled.GetCenter(), CENTER);

    RunFrames(3);
    EXPECT_TRUE(enabled.IsEnabled());
    EXPECT_EQ(trace, "a");
}

using SceneHelperTest = EngineTest;

TEST_F(SceneHelperTest, ASpawnerIsPlacedBeforeItAnnouncesItselfAndIsReused) {
    Template::Register("Marker", [](SceneNode& root) { root.AddComponent<TemplateSpawner>(); });
    const auto container = std::make_shared<Container>();
    TemplateSpawner::Factory factory({.source = Template::Get("Marker")}, *container);
    TemplateSpawner& spawner = factory.Create({1, 2, 3}, {});
    Vec3 seenAt;
    spawner.Spawned.Add({this, [&] { seenAt = spawner.GetNode().GetPosition(); }});

    // Dispose hands the spawner back to the factory, which gives out the same one next time. The
    // subscription made above survives this.
    spawner.Dispose();
    EXPECT_EQ(spawner.GetNode().GetPosition(), Vec3());
    EXPECT_EQ(&factory.Create({4, 5, 6}, {}), &spawner);
    // The new position was already set when Spawned was raised.
    EXPECT_EQ(seenAt, Vec3(4, 5, 6));
}

TEST_F(SceneHelperTest, AScreenPointIsProjectedOntoTheOneCollider) {
    const auto container = std::make_shared<Container>();
    container->BindInstance(SceneNode::Create("Camera").AddComponent<Camera>())
        .WithId(InjectTag::Camera_Main);
    // Lies nearer on the same line of sight and must not be hit.
    SceneNode::Create("Obstacle").AddComponent<BoxCollider>(Vec3(1), Vec3(0, 0, 3));
    SceneNode& wall = SceneNode::Create("Wall");
    auto& helper = container->AddComponent<RaycastHelper>(wall);
    helper.raycastCollider = wall.AddComponent<BoxCollider>(Vec3(2), Vec3(0, 0, 10));

    // A box of size 2 centred at 10 has its near side at 9.
    EXPECT_NEAR(helper.RaycastPoint(Screen::GetSize() / 2.0f).value().z, 9, 0.05);
    EXPECT_FALSE(helper.RaycastPoint({0, 0}));
}

} // namespace
} // namespace tide
