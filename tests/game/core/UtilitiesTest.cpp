/*
 * Pins down the edge cases of the shared helpers for times, odds, geometry, lists, coloured text
 * and node trees. The tests are independent, but in two of them later steps build on earlier ones:
 * the curve changes while it is being asked, and one node list is filled twice from the same pool.
 * Shuffling is random, so it is checked over many rounds against the outcomes it may have.
 */
#include "game/core/utilities/DistributionCurve.h"
#include "game/core/utilities/Extensions.h"
#include "game/core/utilities/ListExtensions.h"
#include "game/core/utilities/SimpleMath.h"
#include "game/core/utilities/TimeFormatter.h"
#include "game/core/utilities/TransformExtensions.h"

#include "engine/inject/Container.h"
#include "engine/inject/PooledFactory.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tide {
namespace {

using testing::ElementsAre;
using Utilities = EngineTest;

// Only the unit right below the largest may join it, and only when it isn't zero: 3659 is 1 h 0
// min 59 s, so it reads "1HH" and the seconds are dropped.
TEST_F(Utilities, ADurationShowsItsLargestUnitAndTheNext) {
    const std::pair<int, const char*> cases[] = {{-5, "-5SS"},         {0, "0SS"},     {60, "1MM"},
                                                 {3599, "59MM 59SS"},  {3659, "1HH"},  {3660, "1HH 1MM"},
                                                 {86399, "23HH 59MM"}, {89999, "1DD"}, {90000, "1DD 1HH"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimeFormatter::GetTimeString(seconds), text);
    }
}

/// A clock set back leaves more time than the whole timer; it reads as the timer's length, and never below 0.
TEST_F(Utilities, ATimeLeftNeverReadsLongerThanItsTimer) {
    // A length of 0 sets no cap, so 90000 still reads as a day and an hour.
    const std::tuple<std::int64_t, std::int64_t, const char*> cases[] = {
        {2 * TimeFormatter::DAY + 600, 600, "10MM"},
        {300, 600, "5MM"},
        {-5, 600, "0SS"},
        {90000, 0, "1DD 1HH"}};
    for (const auto& [left, length, text] : cases) {
        EXPECT_EQ(TimeFormatter::GetTimeLeftString(left, length), text) << left << " of " << length;
    }
}

TEST_F(Utilities, ACurveAnswersByEdgeAndGivesNothingPastItsLastBucket) {
    DistributionCurve<char> curve;
    // Widths add up: a ends at 2 and b at 2 + 3 = 5, and an edge belongs to the bucket it closes.
    curve.AddBucket(2, 'a');
    curve.AddBucket(3, 'b');
    EXPECT_EQ(curve.GetResult(2), 'a');
    EXPECT_EQ(curve.GetResult(2.5f), 'b');
    EXPECT_THROW(curve.GetResult(5.5f), std::out_of_range);

    // Passing true takes the bucket out as it answers. Without a, b ends at 3, so 4 falls into the
    // gap below the old end at 5 and gives an empty value instead of throwing.
    EXPECT_EQ(curve.GetResult(1, true), 'a');
    EXPECT_EQ(curve.GetProbabilityResult(), 'b');
    EXPECT_EQ(curve.GetResult(4), '\0');
    // Padding fills that gap, so c covers 5 to 6; without it c would end at 4 and miss 5.5.
    curve.PaddToMax();
    curve.AddBucket(1, 'c');
    EXPECT_EQ(curve.GetResult(5.5f), 'c');
}

TEST_F(Utilities, LinesCrossARectangleInSideOrderAlsoThroughTheOrigin) {
    const Bounds square = Bounds::FromCorners({0, 0, 0}, {10, 10, 0});
    const auto cross = [&](Vec3 p1, Vec3 p2) {
        return SimpleMath::FindRectAndLineIntersections(square, p1, p2);
    };
    // The points only give a direction: the line runs on past both of them to the sides, and each
    // crossing takes its z from the first point.
    EXPECT_THAT(cross({1, 5, 3}, {9, 5, 0}), ElementsAre(Vec3(0, 5, 3), Vec3(10, 5, 3)));
    EXPECT_THAT(cross({4, 1, 0}, {4, 2, 0}), ElementsAre(Vec3(4, 10, 0), Vec3(4, 0, 0)));
    // A diagonal meets two sides at each corner, yet each corner is listed once.
    EXPECT_THAT(cross({2, 2, 0}, {4, 4, 0}), ElementsAre(Vec3(10, 10, 0), Vec3(0, 0, 0)));
}

TEST_F(Utilities, ShufflingMovesEveryElementFromTheThirdOn) {
    for (int round = 0; round < 20; ++round) {
        std::vector list{0, 1, 2};
        ListExtensions::Shuffle(list);
        // The last element swaps with one of the two before it, and those two are never swapped
        // with each other, which leaves just these outcomes.
        EXPECT_THAT(list, testing::AnyOf(ElementsAre(2, 1, 0), ElementsAre(0, 2, 1)));
    }
}

TEST_F(Utilities, AColourTagClampsItsChannels) {
    EXPECT_EQ(StringExtensions::WithColour("hot", {2, 0.2f, -1, 0}), "<color=#FF3300>hot</color>");
}

struct View : Component, Poolable {
    void OnSpawned(const char* name) { GetNode().SetName(name); }
};

TEST_F(Utilities, FillingPoolsOldViewsDestroysStrangersAndSkipsNullItems) {
    Template::Register("View", [](SceneNode& root) { root.AddComponent<View>(); });
    Container container;
    PooledFactory<View, const char*> pool({.source = Template::Get("View")}, container);
    const auto create = [&](const char* name) -> View& { return pool.Create(name); };
    SceneNode& list = SceneNode::Create("List");
    const Ref<SceneNode> stranger = list.AddChild("Stranger");

    TransformExtensions::Fill(list, std::vector{"a", "b", "c"}, create);
    // The second fill returns a, b and c to the pool and takes one back for d; the null item takes
    // none, so two stay free.
    TransformExtensions::Fill(list, std::vector<const char*>{nullptr, "d"}, create);
    EXPECT_FALSE(stranger);
    ASSERT_EQ(list.GetChildCount(), 1);
    EXPECT_EQ(list.GetChild(0).GetName(), "d");
    EXPECT_EQ(pool.GetFreeCount(), 2);
}

} // namespace
} // namespace tide
