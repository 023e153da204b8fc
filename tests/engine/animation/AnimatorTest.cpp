/*
 * Plays an authored figure through scripted frames and checks the poses its nodes end up in.
 * AuthorFigure builds the controller, the fixture attaches it to a small tree of nodes, and the
 * tests set parameters, run tenths of a second and read local positions back. The expected numbers
 * follow from the keys in AuthorFigure, so a changed key there changes the tests too. One test
 * samples a clip by itself, without an animator.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "support/EngineTest.h"
#include "support/Scenery.h"

namespace tide {
namespace {

AnimationClip Holding(std::string_view node, float x) {
    return AnimationClip::Once(0).Move(node, {{0, {x, 0, 0}}});
}

// Keeps its count in a parameter of the animator, where a test can read it from outside.
struct CountsExits : AnimatorStateBehaviour {
    void OnStateExit(Animator& animator, int) override {
        animator.SetInteger("Exits", animator.GetInteger("Exits") + 1);
    }
};

void AuthorFigure(AnimatorController& figure) {
    figure.AddFloat("Speed").AddTrigger("Strike").AddBool("Dead").AddInt("Exits");
    AnimatorLayer& body = figure.AddLayer("Base");
    // A speed between two keys mixes their clips: 1.5 lies midway between 4 and 6, so Leg stands
    // at 5.
    body.AddState("Move").Blend("Speed",
                                {{0, Holding("Leg", 0)}, {1, Holding("Leg", 4)}, {2, Holding("Leg", 6)}});
    body.AddAction("Strike", AnimationClip::Once(1).Move("Arm", {{1, {10, 0, 0}, Ease::Linear}}), "Move")
        .AddBehaviour<CountsExits>();
    body.AddState("Dead", Holding("Leg", -8));
    body.AddTransitionFromAny("Dead").When("Dead").Over(0.4f);
    figure.AddLayer("Fishing", 0).AddState("Cast", Holding("Arm", 2));
}

class AnimatorTest : public EngineTest {
protected:
    Animator& AddAnimator() {
        Assets::Author<AnimatorController>("Figure", AuthorFigure);
        return figure.AddComponent<Animator>("Figure");
    }
    void RunTenths(int count) { RunFrames(count, 0.1); }

    SceneNode& figure = SceneNode::Create("Figure");
    SceneNode& leg = figure.AddChild("Leg");
    SceneNode& arm = figure.AddChild("Chest").AddChild("Arm", {0, 1, 0});
    // Must stay below figure: members are initialised in the order of their declaration, and
    // AddAnimator uses figure.
    Animator& animator = AddAnimator();
};

TEST(AnimationClipTest, ALoopWrapsRoundItsKeysAndAddsItsWaves) {
    const AnimationClip clip = AnimationClip::Looping(1)
                                   .Pose(0.75f, {{"Tail", {20, 0, 0}}}, Ease::Linear)
                                   .Pose(0.25f, {{"Tail", {40, 0, 0}}}, Ease::Linear)
                                   .Swing("Tail", {0, 5, 0}, 0.25f);
    const AnimationClip::Track& tail = clip.GetTracks().at(0);
    // Time 0 lies midway between the key at 0.75 and the one at 0.25 of the next round, hence 30;
    // 0.875 is a quarter of that way from 20 to 40, hence 25.
    EXPECT_TRUE(IsNear(clip.Sample(tail, 0), {30, -5, 0}));
    EXPECT_TRUE(IsNear(clip.Sample(tail, 2.5f), {30, 5, 0}));
    EXPECT_NEAR(clip.Sample(tail, 0.875f).x, 25, 1e-3f);
}

TEST_F(AnimatorTest, ATriggerPlaysAnActionOnceAndThenItSleeps) {
    animator.SetTrigger("Unknown");
    animator.SetTrigger("Strike");
    // The frame that takes the trigger starts Strike at 0, so six frames reach 0.5 s: half of 10
    // along x, on top of Arm's own place at y 1.
    RunTenths(6);
    EXPECT_TRUE(IsNear(arm.GetLocalPosition(), {5, 1, 0}));
    EXPECT_FALSE(animator.IsAsleep());
    RunTenths(10);
    EXPECT_TRUE(IsNear(arm.GetLocalPosition(), {0, 1, 0}));
    EXPECT_EQ(animator.GetInteger("Exits"), 1);
    EXPECT_TRUE(animator.IsAsleep());
}

TEST_F(AnimatorTest, BlendsByAParameterAndCrossFades) {
    animator.SetFloat("Speed", 1.5f);
    RunTenths(3);
    EXPECT_NEAR(leg.GetLocalPosition().x, 5, 1e-3f);
    animator.SetBool("Dead", true);
    // Two of the three tenths count towards the 0.4 s fade, so Leg is halfway from 5 to -8, at
    // -1.5.
    RunTenths(3);
    EXPECT_NEAR(leg.GetLocalPosition().x, -1.5f, 1e-3f);
    RunTenths(4);
    EXPECT_NEAR(leg.GetLocalPosition().x, -8, 1e-3f);
    EXPECT_TRUE(animator.IsAsleep());
}

TEST_F(AnimatorTest, ALayerOverridesByItsWeightOnlyWhatItMoves) {
    animator.SetFloat("Speed", 1);
    animator.SetLayerWeight(animator.GetLayerIndex("Fishing"), 0.5f);
    // An unknown layer must change nothing; had this weight reached Fishing, Arm would stand at 2
    // instead of 1.
    animator.SetLayerWeight(animator.GetLayerIndex("Unknown"), 1);
    RunTenths(3);
    EXPECT_NEAR(arm.GetLocalPosition().x, 1, 1e-3f);
    EXPECT_NEAR(leg.GetLocalPosition().x, 4, 1e-3f);
}

TEST_F(AnimatorTest, PlaysFromAGivenTimeAndStartsOverAfterDeactivation) {
    animator.Play("Strike", 0, 0.7f);
    RunTenths(1);
    EXPECT_NEAR(arm.GetLocalPosition().x, 8, 1e-3f);

    animator.SetBool("Dead", true);
    figure.SetActive(false).SetActive(true);
    RunTenths(1);
    EXPECT_EQ(animator.GetCurrentState().state, AnimatorKey("Move"));
    EXPECT_TRUE(IsNear(arm.GetLocalPosition(), {0, 1, 0}));
}

TEST_F(AnimatorTest, AMisspeltTransitionIsReportedAndLeftOut) {
    Assets::Author<AnimatorController>("Door", [](AnimatorController& door) {
        AnimatorLayer& layer = door.AddLayer("Base");
        layer.AddState("Shut");
        layer.AddTransition("Shut", "Opne");
    });
    const Animator& door = SceneNode::Create("Door").AddComponent<Animator>("Door");
    RunTenths(2);
    ExpectError("Opne");
    EXPECT_EQ(door.GetCurrentState().state, AnimatorKey("Shut"));
}

} // namespace
} // namespace tide
