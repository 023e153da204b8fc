/*
 * Pins down the conventions of the maths code: handedness, the order of turns, rounding, clamping,
 * random ranges and where a line enters a rectangle. Other code relies on these choices, so a
 * failure here means that a convention has moved.
 */
#include "engine/base/Math.h"
#include "engine/base/Geometry.h"
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

namespace tide {
namespace {

constexpr float CLOSE = 1e-4f;

TEST(Math, SpaceIsLeftHandedAndTurnsGoZThenXThenY) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * axis::FORWARD, axis::RIGHT), CLOSE);
    EXPECT_LT(Distance(Euler(90, 0, 0) * axis::FORWARD, -axis::UP), CLOSE);
    // Right goes up by the Z turn, up goes forward by the X turn, and forward goes right by the Y
    // turn. Turning X first, then Y, then Z would end at backward.
    EXPECT_LT(Distance(Euler(90, 90, 90) * axis::RIGHT, axis::RIGHT), CLOSE);
    EXPECT_NEAR(SignedAngle(axis::FORWARD, axis::RIGHT, axis::UP), 90, CLOSE);
}

TEST(Math, RotationsSurviveTheirRoundTrips) {
    // The list includes a pitch of 90, where yaw and roll merge, and a half turn, where the axis
    // between opposite directions is not unique. Rotations are compared rather than angles, since
    // several triples of angles can mean one rotation.
    for (const Vec3 angles : {Vec3(50, 0, 0), Vec3(340, 200, 15), Vec3(90, 30, 0), Vec3(0, 180, 0)}) {
        const Quat rotation = Euler(angles);
        const Vec3 forward = rotation * axis::FORWARD;
        EXPECT_EQ(Angle(Euler(ToEuler(rotation)), rotation), 0);
        EXPECT_EQ(Angle(LookRotation(forward, rotation * axis::UP), rotation), 0);
        EXPECT_LT(Distance(FromToRotation(axis::FORWARD, forward) * axis::FORWARD, forward), CLOSE);
    }
}

TEST(Math, DegenerateInputGivesTameResults) {
    EXPECT_EQ(Normalized(Vec3(1e-7f)), Vec3());
    EXPECT_EQ(Lerp(1.0f, 3.0f, 9.0f), 3);
    // Halves go to the even neighbour: 2.5 to 2, but 3.5 to 4.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    // A plain cast of such a value to int is undefined in C++, so the function has to clamp it.
    EXPECT_EQ(FloorToInt(1e30), INT_MAX);
    EXPECT_EQ(TruncateToInt(std::nan("")), 0);
}

TEST(RandomGenerator, IntegerDrawsExcludeTheUpperEnd) {
    RandomGenerator generator(7);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        drawn.insert(generator.Range(-1, 2));
    }
    EXPECT_EQ(drawn, (std::set{-1, 0, 1}));
    // An empty range gives its lower end.
    EXPECT_EQ(generator.Range(4, 4), 4);
}

TEST(Rect, AWayMeetsItWhereItFirstCrossesAnEdgeOrNotAtAll) {
    const Rect box = Rect::FromCorners({0, 0}, {10, 10});
    EXPECT_EQ(box.FindEntry({-5, 5}, {5, 5}), Vec2(0, 5));
    EXPECT_EQ(box.FindEntry({5, 20}, {5, 0}), Vec2(5, 10));
    EXPECT_EQ(box.FindEntry({5, 5}, {20, 5}), Vec2(5, 5)) << "from inside, it meets where it starts";
    EXPECT_FALSE(box.FindEntry({-5, 5}, {-1, 5})) << "it stops short";
    EXPECT_FALSE(box.FindEntry({-5, 12}, {15, 12})) << "it passes by";
    EXPECT_FALSE(box.FindEntry({10, -5}, {10, 15})) << "it runs along an edge";
}

} // namespace
} // namespace tide
