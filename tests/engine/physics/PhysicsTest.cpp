/*
 * Checks trigger events and spatial queries against colliders placed by hand. The trigger tests
 * share a sphere of radius 2 at the origin and a log on the same node: each changes the scene,
 * runs a frame and compares the names heard. The query tests cast rays and overlap spheres without
 * running a frame.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/CharacterController.h"
#include "support/EngineTest.h"
#include "support/Scenery.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ContactLog : Component, ITriggerListener {
    // The line is stored before onEnter runs, so an action planted there may destroy nodes without
    // losing the name.
    void OnTriggerEnter(Collider& other) override {
        lines.push_back("+" + other.GetNode().GetName());
        onEnter();
    }
    void OnTriggerExit(Collider& other) override { lines.push_back("-" + other.GetNode().GetName()); }

    std::vector<std::string> lines;
    Callback<> onEnter;
};

class TriggerTest : public EngineTest {
protected:
    TriggerTest() { zone.SetTrigger(true); }

    // Emptying the log on each call means that a test sees just the events of that frame, so an
    // empty result proves that nothing was repeated.
    std::vector<std::string> Step() {
        RunFrames();
        return std::exchange(heard.lines, {});
    }

    // Must stay declared before heard, whose initialiser reads zone; members are built in the
    // order of their declaration.
    SphereCollider& zone = SceneNode::Create("Zone").AddComponent<SphereCollider>(2.0f);
    ContactLog& heard = zone.GetNode().AddComponent<ContactLog>();
};

TEST_F(TriggerTest, BothSidesHearOnceOfComingAndGoing) {
    // Only the parent is moved in this test, so the hero's collider has to follow its carrier's
    // transform. Going from x = 2 to x = 1 stays inside the zone and must be silent; (2, 0, 2)
    // lies 2.83 from the centre and is outside.
    SceneNode& carrier = SceneNode::Create("Carrier").SetPosition({9, 0, 0});
    SceneNode& hero = carrier.AddChild("Hero");
    hero.AddComponent<CharacterController>();
    const auto& heroHeard = hero.AddComponent<ContactLog>();
    EXPECT_THAT(Step(), IsEmpty());

    carrier.SetPosition({2, 0, 0});
    EXPECT_THAT(Step(), ElementsAre("+Hero"));
    carrier.SetPosition({1, 0, 0});
    EXPECT_THAT(Step(), IsEmpty());
    carrier.SetPosition({2, 0, 2});
    EXPECT_THAT(Step(), ElementsAre("-Hero"));
    EXPECT_THAT(heroHeard.lines, ElementsAre("+Zone", "-Zone"));
}

TEST_F(TriggerTest, AppearingEntersButVanishingDoesNotExit) {
    BoxCollider& disabled = AddBox({}, Vec3(1), "Disabled");
    BoxCollider& hidden = AddBox({}, Vec3(1), "Hidden");
    BoxCollider& destroyed = AddBox({}, Vec3(1), "Destroyed");
    EXPECT_THAT(Step(), ElementsAre("+Disabled", "+Hidden", "+Destroyed"));

    // Three ways to vanish: a disabled collider, a switched-off node and a destroyed one. The zone
    // moves just 0.1 and would still cover all three boxes, so the silence comes from their
    // absence.
    disabled.SetEnabled(false);
    hidden.GetNode().SetActive(false);
    destroyed.GetNode().Destroy();
    zone.SetCenter({0, 0.1f, 0});
    EXPECT_THAT(Step(), IsEmpty());

    // Entering is reported afresh, so the earlier contact was forgotten when the box vanished,
    // even though no exit was heard.
    disabled.SetEnabled(true);
    EXPECT_THAT(Step(), ElementsAre("+Disabled"));
}

TEST_F(TriggerTest, FollowsSizeScaleAndTheLayerMatrix) {
    // Has no effect until the crate is put into layer 5 at the end; before that its contacts come
    // and go by size alone.
    Physics::SetLayersCollide(5, 0, false);
    SceneNode& crate = AddBox({2, 0, 0}, Vec3(1), "Crate").GetNode();
    EXPECT_THAT(Step(), ElementsAre("+Crate"));
    // The crate spans x = 1.5 to 2.5, so a zone shrunk to a point at the origin loses it. Scaled
    // by 5 it spans -0.5 to 4.5 and holds that point again.
    zone.SetRadius(0);
    EXPECT_THAT(Step(), ElementsAre("-Crate"));
    crate.SetLocalScale(5);
    EXPECT_THAT(Step(), ElementsAre("+Crate"));
    crate.SetLayer(5);
    EXPECT_THAT(Step(), ElementsAre("-Crate"));
}

TEST_F(TriggerTest, AListenerMayDestroyWhatIsStillToBeReported) {
    AddBox({}, Vec3(1), "First");
    const Ref<SceneNode> second = AddBox({}, Vec3(1), "Second").GetNode();
    // Both boxes begin to touch in the same frame, and First is reported first. Its listener
    // destroys Second before Second's turn, so that contact must be dropped, not reported with a
    // dead node.
    heard.onEnter = {this, [second] { second->Destroy(); }};
    EXPECT_THAT(Step(), ElementsAre("+First"));
}

TEST_F(TriggerTest, TurnedBoxesTouchOnlyWhereTheyReallyAreAndTwoSolidsNever) {
    BoxCollider& beam = AddBox({20, 0, 0}, {0.2f, 1, 8}, "Beam");
    // Turned by 45 degrees, the beam's 8 units run diagonally and reach about 2.83 along both x
    // and z. OnIt at offset (2, 2) lies on that line. Beside at (2, -2) is within the beam's
    // axis-aligned bounds but 2.83 away from its axis, so a test of bounds alone would wrongly
    // report it.
    beam.GetNode().SetEuler({0, 45, 0});
    const auto& beamHeard = beam.GetNode().AddComponent<ContactLog>();
    AddBox({22, 0, 2}, Vec3(1), "OnIt").SetTrigger(true);
    AddBox({20, 0, 0}, Vec3(1), "Centred").SetTrigger(true);
    AddBox({22, 0, -2}, Vec3(1), "Beside").SetTrigger(true);
    // Overlaps the beam's middle, but neither of the two is a trigger, so no event is due.
    AddBox({20, 0, 0}, Vec3(1), "Solid");
    RunFrames();
    EXPECT_THAT(beamHeard.lines, ElementsAre("+OnIt", "+Centred"));
}

using QueryTest = EngineTest;

TEST_F(QueryTest, RaysHitEveryKindNearestFirstButNotFromInside) {
    // Under the ray at x = 1 the slope is 0.5 high. The scale is the same on every axis, so the
    // slope stays 1 in 2 and its normal points along (-1, 2, 0).
    AddTerrain(4, [](float x, float) { return x / 2; }).GetNode().SetLocalScale(2);
    AddBox({1, 3, 0.2f}, Vec3(1)).SetTrigger(true);
    SceneNode::Create("Ball").SetPosition({1, 6, 0.2f}).SetLayer(3).AddComponent<SphereCollider>();
    auto& log =
        SceneNode::Create("Log").SetPosition({1.5f, 8, 0.2f}).AddComponent<CapsuleCollider>(0.25f, 3.0f);
    // Laid on its side, the capsule spans x = 0 to 3 and its top is at 8.25. Upright it would span
    // just x = 1.25 to 1.75 and the ray would miss it.
    log.GetNode().SetEuler({0, 0, 90});
    AddBox({1, 10, 0}, Vec3(1), "AroundOrigin");
    const Ray down{{1, 10, 0.2f}, -axis::UP};

    std::vector<float> heights;
    for (const RaycastHit& hit : Physics::RaycastAll(down, 20)) {
        heights.push_back(hit.point.y);
    }
    EXPECT_THAT(heights, testing::Pointwise(testing::FloatNear(1e-3f), {8.25f, 6.5f, 3.5f, 0.5f}));
    EXPECT_TRUE(IsNear(Physics::RaycastAll(down, 20).back().normal, Normalized(Vec3(-1, 2, 0))));
    EXPECT_FLOAT_EQ(Physics::Raycast(down, Physics::ANY_DISTANCE, MaskOfLayer(3)).value().distance, 3.5f);
    // The nearest surface is 10 - 8.25 = 1.75 away, just beyond this limit. The box around the
    // ray's origin does not count.
    EXPECT_FALSE(Physics::Raycast(down, 1.7f));
    EXPECT_TRUE(Physics::Raycast(down, log));

    std::array<RaycastHit, 2> buffer;
    // Four colliders are hit but the buffer holds two, so the count returned is that of the hits
    // stored.
    EXPECT_EQ(Physics::RaycastAll(down, buffer, 20), 2);
    EXPECT_EQ(buffer[0].collider, &log);
}

TEST_F(QueryTest, OverlapsSeeAMoveBeforeAnyFrameHasRun) {
    // The nearest edge is at (0.9, 0.9), 1.27 from the origin, so a sphere of radius 1 misses it
    // although each axis alone would overlap. Moved to z = 0 the box is 0.9 away and is found.
    BoxCollider& crate = AddBox({1.4f, 0, 1.4f}, Vec3(1));
    EXPECT_THAT(Physics::OverlapSphere({}, 1), IsEmpty());
    crate.GetNode().SetPosition({1.4f, 0, 0});
    EXPECT_THAT(Physics::OverlapSphere({}, 1), ElementsAre(&crate));
    EXPECT_THAT(Physics::OverlapSphere({}, 1, MaskOfLayer(1)), IsEmpty());
}

TEST_F(QueryTest, ABrokenMeshIsReportedAndHitByNothing) {
    // Index 7 points past the three vertices. They all lie at the origin, inside the sphere
    // queried below, so the empty result shows that the mesh was left out.
    SceneNode::Create("Rock").AddComponent<MeshCollider>(std::vector<Vec3>(3),
                                                         std::vector<std::uint32_t>{0, 1, 7});
    ExpectError("mesh collider");
    EXPECT_THAT(Physics::OverlapSphere({}, 5), IsEmpty());
}

} // namespace
} // namespace tide
