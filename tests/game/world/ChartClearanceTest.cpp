/*
 * Runs the least-shift search over a table of place rectangles and travel limits against one fixed
 * overlay, and compares each answer with the expected shift.
 */
#include "game/world/map/ChartClearance.h"

#include <gmock/gmock.h>

namespace tide {

namespace {

struct ClearanceCase {
    const char* name;
    std::vector<Rect> places;
    Rect travel;
    // A zero shift means the places are clear as they stand, while nullopt means that no shift
    // within the travel clears them.
    std::optional<Vec2> shift;
};

/// An overlay at the top right, as the close button stands over the chart.
const Rect OVERLAY{{80, 80}, {20, 20}};
const Rect ANYWHERE{{-100, -100}, {200, 200}};

// A place at x 70 to 90 and y 85 to 105 leaves the overlay by 10 to the left or 15 upwards, so the
// left wins. Moving the second place left by 10 would put it under the overlay, so there both go
// up.
TEST(ChartClearance, ShiftsThePlacesTheLeastWayThatTheTravelAllows) {
    const std::vector<ClearanceCase> cases{
        {"already clear", {{{0, 0}, {20, 20}}}, ANYWHERE, Vec2()},
        {"touching counts as clear", {{{60, 80}, {20, 20}}}, ANYWHERE, Vec2()},
        {"out the nearer side", {{{70, 85}, {20, 20}}}, ANYWHERE, Vec2(-10, 0)},
        {"out another side where the travel ends",
         {{{70, 85}, {20, 20}}},
         {{0, -100}, {100, 200}},
         Vec2(0, 15)},
        {"a second place stays clear too",
         {{{70, 85}, {20, 20}}, {{101, 75}, {20, 20}}},
         ANYWHERE,
         Vec2(0, 15)},
        {"no way out within the travel", {{{70, 85}, {20, 20}}}, {{0, 0}, {5, 5}}, std::nullopt},
    };
    for (const ClearanceCase& test : cases) {
        EXPECT_EQ(ChartClearance::FindLeastShift(test.places, {OVERLAY}, test.travel), test.shift)
            << test.name;
    }
}

} // namespace

} // namespace tide
