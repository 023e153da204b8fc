/*
 * Checks the least distance between two patrol beats, each given as a list of stops, against cases
 * worked out by hand.
 */
#include "check/checks/PatrolSpacing.h"

#include <gtest/gtest.h>

namespace tide {
namespace {

TEST(PatrolSpacing, MeasuresTheNearestApproachOfTwoBeats) {
    struct Case {
        const char* what;
        // The stops form a ring, with a last leg back to the first. A single stop is a creature
        // that stands still.
        std::vector<Vec2> one, other;
        float apart;
    } const cases[] = {
        {"side by side", {{0, 0}, {10, 0}}, {{0, 7}, {10, 7}}, 7},
        {"crossing far from every stop", {{-10, 0}, {10, 0}}, {{0, -10}, {0, 10}}, 0},
        {"a stop off the middle of a leg", {{-5, 0}, {5, 0}}, {{0, 4}, {0, 20}}, 4},
        {"one standing still", {{3, 4}}, {{0, 0}}, 5},
        // Back from the last stop to the first, the beat passes near the other creature.
        {"on the way back to the first stop",
         {{0, 0}, {10, 0}, {10, 10}},
         {{4, 6}},
         Distance({4, 6}, {5, 5})},
    };
    for (const Case& each : cases) {
        // Each pair is measured both ways round, since the order of the beats must not change the
        // distance.
        EXPECT_NEAR(DistanceBetweenBeats(each.one, each.other), each.apart, 1e-4f) << each.what;
        EXPECT_NEAR(DistanceBetweenBeats(each.other, each.one), each.apart, 1e-4f) << each.what;
    }
}

} // namespace
} // namespace tide
