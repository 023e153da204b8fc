/*
 * Ticks a process manager in frames of known length and checks how processes are ordered, chained,
 * paused, scaled and ended. The fixture hooks the manager into the engine's update phase, so Tick
 * moves the frame, the processes and the world clock together. Callbacks append single characters
 * to trace, which shows order and count at once; other tests look at times, positions or process
 * states.
 */
#include "engine/scene/SceneNode.h"
#include "game/core/processes/BallisticMotionProcess.h"
#include "game/core/processes/CallbackProcess.h"
#include "game/core/processes/Delay.h"
#include "game/core/processes/DelayProcess.h"
#include "game/core/processes/MoveProcesses.h"
#include "game/core/processes/ProcessManager.h"
#include "game/core/processes/RotateProcess.h"
#include "game/core/processes/UpdateProcess.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/core/processes/WorldClock.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <cmath>

namespace tide {
namespace {

using testing::ElementsAre;
using enum ProcessFlag;

/// Exact in binary, so that waits end on a known tick.
constexpr float STEP = 0.0625f;

class ProcessTest : public EngineTest {
protected:
    ProcessTest() { Engine::AddToPhase(FramePhase::Update, {&processes, &ProcessManager::Tick}); }

    void Tick(int count = 1) { RunFrames(count, STEP); }

    Callback<> Note(char mark) {
        return {this, [this, mark] { trace += mark; }};
    }
    std::shared_ptr<Process> Call(char mark) { return std::make_shared<CallbackProcess>(Note(mark)); }

    std::shared_ptr<Process> Every(Callback<float> callback, ProcessFlag flag) {
        return processes.AttachProcess(UpdateProcess::Factory().Create(std::move(callback)), flag).lock();
    }

    /// Attaches the process and ticks until it has ended.
    void Run(const std::shared_ptr<Process>& process) {
        processes.AttachProcess(process, MainGameplay);
        // The limit of 100 ticks, or 6.25 seconds, lets the call return even when the process is
        // endless.
        for (int tick = 0; tick < 100 && !process->IsDead(); ++tick) {
            Tick();
        }
    }

    ProcessManager processes;
    Delay::Factory delays{processes};
    UpdateProcessHelper helper{processes};
    std::string trace;
};

TEST_F(ProcessTest, NewestRunsFirstAndEachLinkStartsOneTickAfterItsParent) {
    const auto chain = Call('a')->AttachChild(std::make_shared<DelayProcess>(2 * STEP, Note('b')), Player);
    // Goes to the end of the chain, behind the delay. Though attached as Independent, it reports
    // Player, the flag of the link before it.
    chain->AttachChild(Call('c'), Independent);
    processes.AttachProcess(chain, Enemy);
    processes.AttachProcess(Call('n'), Enemy);
    EXPECT_EQ(chain->PeekChild()->PeekChild()->GetFlag(), Player);

    for (int tick = 0; tick < 4; ++tick) {
        EXPECT_FALSE(chain->IsFinished());
        Tick();
        trace += '.';
    }
    // Tick 1 runs n before a, the delay uses up its two steps in ticks 2 and 3, and c follows in
    // tick 4.
    EXPECT_EQ(trace, "na..b.c.");
    EXPECT_TRUE(chain->IsFinished());
    EXPECT_FALSE(chain->IsFailed());
    EXPECT_EQ(processes.GetProcessCount(), 0);
}

TEST_F(ProcessTest, AFailedLinkDropsTheRestOfItsChain) {
    const auto failing = Every({}, Player)->AttachChild(Call('x'), Player);
    Tick();
    failing->Fail();
    processes.AttachProcess(Call('a'), Player);
    processes.AttachProcess(Call('b')->AttachChild(Call('c'), Player), Player);

    // Only a is a success here: b has ended too, but its chain goes on with c. The failed process
    // takes x with it, which therefore never runs.
    const auto result = processes.UpdateProcesses(STEP, Player);
    Tick();
    EXPECT_EQ(result.successes, 1);
    EXPECT_EQ(result.failures, 1);
    EXPECT_EQ(trace, "bac");
    EXPECT_TRUE(failing->IsFailed());
}

TEST_F(ProcessTest, ADelayWaitsInTheTimeOfItsFlag) {
    processes.PauseProcesses(Player);
    const auto delay = delays.Create(4 * STEP, Note('d'), Player);
    Tick(20);
    EXPECT_EQ(delay->GetTimeLeft(), 4 * STEP);

    processes.UnPauseProcesses(Player);
    // The 20 paused ticks took nothing off the wait. These four use it up, and the callback
    // follows one tick later.
    Tick(4);
    EXPECT_EQ(trace, "");
    Tick();
    EXPECT_EQ(trace, "d");
}

TEST_F(ProcessTest, DisposingADelayCancelsItAtAnyStage) {
    for (int ticksBefore = 0; ticksBefore <= 3; ++ticksBefore) {
        auto delay = delays.Create(2 * STEP, Note('x'), UI);
        Tick(ticksBefore);
        DisposeAndForget(delay);
        Tick(5);
    }
    EXPECT_EQ(trace, "");
    EXPECT_EQ(processes.GetProcessCount(), 0);
}

TEST_F(ProcessTest, OnlyIndependentAndInterfaceProcessesEscapeTheTimeScale) {
    std::vector<float> times;
    for (const ProcessFlag flag : {MainGameplay, UI, Independent, All}) {
        Every({this, [&times](float dt) { times.push_back(dt); }}, flag);
    }
    processes.SetTimeScale(0.5f);
    Tick();
    // Four processes give five entries: the one flagged All runs in both passes, first with the
    // full step and then with the halved one.
    EXPECT_THAT(times, ElementsAre(STEP, STEP, STEP, STEP / 2, STEP / 2));
}

/// The world's clock keeps the time scale's pace: it stands still at 0, eased or set, and sums what passed.
TEST_F(ProcessTest, TheWorldsClockRunsAtTheTimeScalesPace) {
    Tick(4);
    EXPECT_EQ(WorldClock::GetTime(), 4 * STEP);
    processes.ChangeTimeScale(0, 0);
    Tick(8);
    EXPECT_TRUE(WorldClock::IsStill());
    EXPECT_EQ(WorldClock::GetDelta(), 0);
    EXPECT_EQ(WorldClock::GetTime(), 4 * STEP);
    processes.ChangeTimeScale(0.5f, 0);
    Tick(2);
    EXPECT_EQ(WorldClock::GetDelta(), STEP / 2);
    EXPECT_EQ(WorldClock::GetTime(), 5 * STEP);
    processes.ChangeTimeScale(1, 4 * STEP);
    Tick(30);
    EXPECT_EQ(WorldClock::GetPace(), 1);
    // Of the 30 ticks, 4 are spent easing and 26 run at full pace; the time that passes while
    // easing makes the sum greater still.
    EXPECT_GT(WorldClock::GetTime(), 5 * STEP + 26 * STEP);
}

TEST_F(ProcessTest, ANewTimeScaleChangeDropsTheOneUnderWay) {
    processes.ChangeTimeScale(0.5f, 0, Note('a'));
    // The scale is already 0.5, so the callback comes at once in spite of the 9 seconds.
    processes.ChangeTimeScale(0.5f, 9, Note('b'));
    EXPECT_EQ(trace, "ab");

    processes.ChangeTimeScale(0, 1, Note('x'));
    Tick(4);
    EXPECT_THAT(processes.GetTimeScale(), testing::AllOf(testing::Gt(0), testing::Lt(0.5f)));
    // Replaces the change to 0 while it is still easing, so x is never called.
    processes.ChangeTimeScale(1, 4 * STEP, Note('c'));
    Tick(30);
    EXPECT_EQ(trace, "abc");
    EXPECT_EQ(processes.GetTimeScale(), 1);
}

TEST_F(ProcessTest, APassSurvivesProcessesThatThrowOrEmptyTheList) {
    Every({this, [this] { trace += 'a'; }}, Player);
    // Attached last, so it runs first: the pass has to get past the exception to reach a.
    Every({this, [] { throw std::runtime_error("snapped"); }}, Player);
    Tick();
    ExpectError("snapped");
    EXPECT_EQ(trace, "a");

    // Runs first again and empties the list in the middle of the pass, so a gets no second turn.
    Every({this, [this] { processes.AbortAllProcesses(true); }}, Player);
    Tick();
    EXPECT_EQ(trace, "a");
    EXPECT_EQ(processes.GetProcessCount(), 0);
}

TEST_F(ProcessTest, UpdatesEndWithTheirOwnerOrTheirHelper) {
    auto owner = std::make_unique<Object>();
    auto dropped = std::make_unique<UpdateProcessHelper>(processes);
    Every({owner.get(), [] {}}, Player);
    helper.Start({owner.get(), [] {}}, Player, {}, 10);
    dropped->Start({this, [] {}}, Player);
    Tick();
    EXPECT_EQ(processes.GetProcessCount(), 3);

    owner.reset();
    dropped.reset();
    Tick();
    EXPECT_EQ(processes.GetProcessCount(), 0);
}

TEST_F(ProcessTest, TheHelperGathersTimeAndAnnouncesItsStopOnce) {
    std::vector<float> times;
    const auto start = [&] {
        helper.Start({this, [&times](float dt) { times.push_back(dt); }}, Player,
                     {this, [&times] { return times.size() >= 2; }}, 2.5f * STEP);
    };
    helper.OnStop.Add(Note('s'));
    helper.SubscribeOnStop(Note('o'));
    start();
    start();
    Tick(6);
    // An interval of 2.5 steps is passed in the third tick, and the callback gets the 3 steps
    // gathered. The second call meets the stop condition; the announcement comes one tick later.
    EXPECT_THAT(times, ElementsAre(3 * STEP, 3 * STEP));
    EXPECT_FALSE(helper.IsActive());
    EXPECT_EQ(trace, "");
    Tick();
    EXPECT_EQ(trace, "so");

    // times still holds two entries, so the stop condition is met from the start. OnStop is heard
    // again, while the one-time subscriber o is not.
    start();
    Tick(2);
    EXPECT_EQ(trace, "sos");
    start();
    Tick();
    helper.Stop();
    Tick(2);
    EXPECT_EQ(trace, "sos");
}

TEST_F(ProcessTest, MovesStopShortAndFailWithoutTheirNodes) {
    SceneNode& node = SceneNode::Create("Plank").SetEuler({0, 90, 0});
    const auto drift = MoveByProcess::Factory().Create(-4, 4, node);
    Run(drift);
    EXPECT_EQ(drift->GetState(), ProcessState::Succeeded);
    // A tick moves 4 * 0.0625 = 0.25. The turned node's forward is the x axis, and the range
    // allows 3.5 or 3.75 but not the full 4.
    EXPECT_NEAR(node.GetPosition().x, -3.625f, 0.13f);
    EXPECT_NEAR(drift->GetVelocity().x, -4, 1e-4);

    SceneNode& target = SceneNode::Create("Hand");
    const auto chase = MoveToTargetProcess::Factory().Create(target, 16, node);
    processes.AttachProcess(chase, Player);
    target.SetPosition(node.GetPosition() + Vec3{0, 9, 0});
    Tick();
    // The chase covers 16 * 0.0625 = 1 unit per tick, towards where the target is now and not
    // where it was on attaching.
    EXPECT_NEAR(node.GetPosition().y, 1, 1e-4);
    target.Destroy();
    Tick();
    EXPECT_EQ(chase->GetState(), ProcessState::Failed);
}

TEST_F(ProcessTest, ATurnEndsNearItsDirectionUnlessInfinite) {
    SceneNode& node = SceneNode::Create("Hero");
    // Turns 10 degrees a tick towards 90 and ends one step early, at 80.
    Run(RotateProcess::Factory().Create(axis::RIGHT, node, 10 / STEP));
    EXPECT_NEAR(node.GetEuler().y, 80, 0.1);

    const auto endless = RotateProcess::Factory().Create({}, node, 10 / STEP, true);
    Run(endless);
    EXPECT_NEAR(node.GetEuler().y, 80, 0.1);
    endless->SetDirection(-axis::FORWARD);
    // Ten ticks cover the 100 degrees left; the other ten show that it holds at 180 instead of
    // turning on.
    Tick(20);
    EXPECT_NEAR(node.GetEuler().y, 180, 0.1);
    EXPECT_TRUE(endless->IsAlive());
}

TEST_F(ProcessTest, AThrowLandsNoseFirstAndCallsBackOnce) {
    SceneNode& hook = SceneNode::Create("Hook");
    Run(BallisticMotionProcess::Factory().Create({}, {3, 4, 0}, 8, hook, Note('l'), 0));
    // The flight takes 2 * 4 / 8 = 1 second and ends 3 across. Two more ticks show that the
    // landing isn't announced again.
    Tick(2);
    EXPECT_EQ(hook.GetPosition(), Vec3(3, 0, 0));
    // The node points along its velocity, (3, -4, 0) on landing, so its forward has a y of about
    // -0.8.
    EXPECT_LT(hook.GetForward().y, -0.7f);
    EXPECT_EQ(trace, "l");
}

/// Thrown from the ground at 3 across and 4 up under a gravity of 8, the arc comes down through 1 below the
/// ground at t = (1 + sqrt 2) / 2, 3 (1 + sqrt 2) / 2 across: it lands there whether the frames are short or
/// so long that one of them would carry it far beyond.
TEST_F(ProcessTest, AThrowLandsWhereItsArcMeetsTheHeightHoweverLongTheFrames) {
    const float landing = 1.5f * (1 + std::sqrt(2.0f));
    // The flight lasts about 1.207 seconds, so the landing falls inside a frame: the fifth at 0.3
    // and the first at 2.0.
    for (const float frame : {STEP, 0.3f, 2.0f}) {
        SceneNode& hook = SceneNode::Create("Hook");
        trace.clear();
        processes.AttachProcess(
            BallisticMotionProcess::Factory().Create({}, {3, 4, 0}, 8, hook, Note('l'), -1), MainGameplay);
        for (int tick = 0; tick < 100 && trace.empty(); ++tick) {
            RunFrames(1, frame);
        }
        EXPECT_NEAR(hook.GetPosition().x, landing, 1e-3f) << frame;
        EXPECT_NEAR(hook.GetPosition().y, -1, 1e-3f) << frame;
        EXPECT_EQ(trace, "l") << frame;
    }
}

} // namespace
} // namespace tide
