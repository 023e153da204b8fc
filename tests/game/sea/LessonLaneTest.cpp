#include "game/sea/loot/LessonLane.h"

#include <gtest/gtest.h>

namespace tide {

namespace {

/// The young raft: two decks across, from x = -1 to 3.
constexpr RaftSpan YOUNG_RAFT{-1, 3};

// The loot keeps as far from the hero as the lesson set it from the board's middle line, on his half of the
// raft, a little nearer on his right; however he stands, it comes in beside the deck, never over it.
TEST(LessonLaneTest, TheLootComesInOnTheHerosSideAsFarFromHimAsSetAndNeverOverTheDeck) {
    struct Case {
        float authored;
        float hero;
        float lane;
    };
    for (const Case& each : {Case{-3.8f, 0, -3.8f},     // where the lesson's author saw it
                             Case{-3.8f, 0.9f, -2.9f},  // nearer the middle, it keeps its place in the view
                             Case{-3.8f, 1.9f, 5.51f},  // in the right half, on his right
                             Case{-3.8f, 2.8f, 6.41f},  // as far on, at the right edge
                             Case{5.51f, -0.8f, -6.6f}, // set on the right, it comes in on his left, farther
                             Case{-0.5f, 1.2f, 4},      // set too near, it keeps clear of the deck's edge
                             Case{-3.8f, -9, -4.8f},    // a swimmer counts from the deck's edge nearest him
                             Case{-3.8f, 12, 6.61f}}) { // and from the right one
        EXPECT_NEAR(FindLessonLaneX(each.authored, YOUNG_RAFT, each.hero), each.lane, 1e-3f)
            << "set at " << each.authored << ", the hero at " << each.hero;
    }
}

} // namespace

} // namespace tide
