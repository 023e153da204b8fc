/*
 * Checks waits, periodic calls and per-frame reports started through static functions, using one
 * counting callback and frames of known length.
 */
#include "engine/scene/Scenes.h"
#include "game/core/TimedRoutines.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tide {
namespace {

constexpr float STEP = 0.0625f;

class TimedRoutinesTest : public EngineTest {
protected:
    int calls = 0;
    Callback<> count{this, [this] { ++calls; }};
};

TEST_F(TimedRoutinesTest, AWaitOutlivesItsSceneUnlessStopped) {
    EXPECT_FALSE(TimedRoutines::Wait(0.00001f, count).IsRunning());
    EXPECT_EQ(calls, 1);

    TimedRoutines::Wait(4 * STEP, count);
    // Stopped before its time, so only the longer wait counts, in the fourth frame and after the
    // scene load.
    TimedRoutines::StopRoutineRemotely(TimedRoutines::Wait(STEP, count));
    Scenes::Register("Island", [](Scene&) {});
    Scenes::Load("Island");
    RunFrames(3, STEP);
    EXPECT_EQ(calls, 1);
    RunFrames(1, STEP);
    EXPECT_EQ(calls, 2);
}

TEST_F(TimedRoutinesTest, PeriodicRoundsItsCountHalvesToEven) {
    for (const auto& [duration, expected] :
         {std::pair{0.4f, 0}, {0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {2.6f, 3}}) {
        calls = 0;
        // The interval is 1, so the duration itself is rounded: 1.5 and 2.5 both give 2 calls.
        TimedRoutines::Periodic(1, duration, count);
        EXPECT_EQ(calls, 0);
        RunSeconds(5);
        EXPECT_EQ(calls, expected) << duration;
    }
}

TEST_F(TimedRoutinesTest, EveryFrameReportsFromZeroToPastTheEnd) {
    std::vector<float> progress;
    const Callback<float> record{this, [&](float fraction) { progress.push_back(fraction); }};
    TimedRoutines::EveryFrame(0, record, count);
    EXPECT_EQ(calls, 1);

    TimedRoutines::EveryFrame(2 * STEP, record, count);
    RunFrames(5, 0.75f * STEP);
    // The first 0 comes from the call without duration, the second from the start of the next;
    // each frame then adds 0.75 / 2 = 0.375.
    EXPECT_THAT(progress, testing::ElementsAre(0, 0, 0.375f, 0.75f, 1.125f));
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace tide
