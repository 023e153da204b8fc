/*
 * Checks how tweens move a node over time, alone and in sequences, and when they report
 * completion. Time advances in frames of a tenth of a second, so each expected position can be
 * worked out by hand. A shared counter records completions and callbacks, which shows both missing
 * and repeated calls.
 */
#include "engine/tween/Tween.h"
#include "engine/base/EnumNames.h"
#include "support/EngineTest.h"
#include "support/Scenery.h"

namespace tide {
namespace {

class TweenTest : public EngineTest {
protected:
    void RunTenths(int count) { RunFrames(count, 0.1); }
    float GetX() const { return node.GetLocalPosition().x; }

    SceneNode& node = SceneNode::Create("Node");
    int calls = 0;
    const Callback<> count{this, [this] { ++calls; }};
};

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>()) {
        // Starts below 0 and ends above 1, so a jump at either end of a curve would be caught as
        // well.
        for (float t = -0.01f; t < 1.01f; t += 0.001f) {
            ASSERT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 0.001f), 0.02f)
                << EnumName(ease) << " at " << t;
        }
    }
    // 4 * 0.25^3 = 0.0625. The bounce is checked at the bottom of its first rebound, and OutBack
    // must overshoot 1 on its way.
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 1.5f / 2.75f), 0.75f, 1e-4f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1);
}

TEST_F(TweenTest, EasesOutAfterItsDelayOnAnInactiveNodeAndCompletesOnce) {
    const Tween tween = Tweens::LocalMoveX(node, 8, 1).SetDelay(0.2f).OnComplete(count);
    // The node is moved after the tween was made, and the start is read only later. After 0.7
    // seconds, 0.5 of them past the delay, easing out has covered 3/4 of the way from 4 to 8,
    // which is 7. The y value is left alone.
    node.SetActive(false).SetLocalPosition({4, 1, 0});
    RunTenths(7);
    EXPECT_TRUE(IsNear(node.GetLocalPosition(), {7, 1, 0}));
    RunTenths(5);
    EXPECT_EQ(GetX(), 8);
    EXPECT_FALSE(tween.IsActive());
    // Completing a finished tween does nothing, so the count stays at 1.
    tween.Complete();
    RunTenths(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, KilledOrOrphanedItNeverCompletesUnlessAsked) {
    SceneNode& doomed = SceneNode::Create("Doomed");
    Tweens::LocalMoveX(doomed, 1, 1).OnComplete(count);
    Tweens::LocalMoveX(node, 10, 1).SetEase(Ease::Linear).OnComplete(count);
    RunTenths(3);
    Tweens::Kill(node);
    doomed.Destroy();
    RunTenths(10);
    EXPECT_NEAR(GetX(), 3, 1e-4f);
    EXPECT_EQ(calls, 0);

    Tweens::LocalMoveX(node, 10, 1).OnComplete(count);
    Tweens::Complete(node);
    EXPECT_EQ(GetX(), 10);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, AYoyoGoesThereAndBack) {
    Tweens::LocalMoveX(node, 10, 1).SetEase(Ease::Linear).SetLoops(LOOP_FOREVER, LoopType::Yoyo);
    // 1.3 seconds is 0.3 into the way back, so 10 - 3 = 7. At 2.2 seconds the third pass is 0.2
    // in, at 2.
    RunTenths(13);
    EXPECT_NEAR(GetX(), 7, 1e-3f);
    RunTenths(9);
    EXPECT_NEAR(GetX(), 2, 1e-3f);
}

TEST_F(TweenTest, ASequencePlaysItsPartsInTurnInEveryLoop) {
    const Sequence sequence = Tweens::MakeSequence(*this)
                                  .Append(Tweens::LocalMoveX(node, 4, 0.4f).SetEase(Ease::Linear))
                                  .Join(Tweens::Scale(node, Vec3(2), 0.2f))
                                  .AppendInterval(0.2f)
                                  .Append(Tweens::LocalMoveX(node, 12, 0.4f).SetEase(Ease::Linear))
                                  .AppendCallback(count);
    sequence.SetLoops(2);
    // One loop lasts 0.4 + 0.2 + 0.4 = 1 second, as the joined scaling runs beside the first move.
    // At 0.8 the second move is halfway from 4 to 12.
    RunTenths(8);
    EXPECT_NEAR(GetX(), 8, 1e-3f);
    EXPECT_EQ(node.GetLocalScale(), Vec3(2));
    EXPECT_EQ(calls, 0);
    RunTenths(3);
    // At 1.1 seconds the second loop is 0.1 in and x is 1, a quarter of the way from 0 to 4: the
    // first move begins again from its original start, not from 12.
    EXPECT_NEAR(GetX(), 1, 1e-3f);
    EXPECT_EQ(calls, 1);
    RunTenths(20);
    EXPECT_EQ(GetX(), 12);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, ASequenceKilledByItsOwnCallbackGoesNoFurther) {
    // The sequence belongs to the node, so killing the node's tweens ends it from inside its own
    // callback. Neither the next part nor the completion may follow.
    Tweens::MakeSequence(node)
        .AppendCallback({this, [this] { Tweens::Kill(node); }})
        .Append(Tweens::LocalMoveX(node, 4, 0.1f))
        .OnComplete(count);
    RunTenths(5);
    EXPECT_EQ(GetX(), 0);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, APunchSwellsAndEndsWhereItBegan) {
    node.SetLocalScale(2);
    Tweens::PunchScale(node, Vec3(0.5f), 0.4f, 0, 0);
    RunTenths(2);
    // Halfway through, the full punch of 0.5 is added to the scale of 2. The end must be exactly
    // 2, or repeated punches would slowly change the size.
    EXPECT_TRUE(IsNear(node.GetLocalScale(), Vec3(2.5f)));
    RunTenths(2);
    EXPECT_EQ(node.GetLocalScale(), Vec3(2));
}

TEST_F(TweenTest, OneThatThrowsIsReportedAndDropped) {
    const Tween faulty = Tweens::Run(node, 1, [](float) { throw std::runtime_error("snapped"); });
    // Made after the faulty one and due in the same frame, so it arrives only if the exception
    // does not stop the remaining tweens.
    Tweens::LocalMoveX(node, 4, 0.1f);
    RunTenths(1);
    ExpectError("snapped");
    EXPECT_FALSE(faulty.IsActive());
    EXPECT_EQ(GetX(), 4);
}

} // namespace
} // namespace tide
