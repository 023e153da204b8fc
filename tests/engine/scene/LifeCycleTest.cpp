/*
 * Pins down the order in which components are created, enabled, started, updated, disabled and
 * destroyed, across scene loads, reparenting and destruction. Probes write each callback into one
 * shared journal, and a test compares the whole text, so a missing, extra or misplaced call shows
 * up. Actions planted in a probe change the scene from within a callback. Further tests cover
 * routines, frame time and asset loading.
 */
#include "engine/base/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <map>

namespace tide {
namespace {

/// Notes each of its callbacks as "node.callback", and runs what a test has planted there.
class Probe : public Component {
public:
    explicit Probe(std::shared_ptr<std::string> journal) : _journal(std::move(journal)) {}

    std::map<std::string, std::function<void()>> planted;

    // Runs up to the first co_await as soon as it is started; each later note tells which wait has
    // ended.
    Routine Chime() {
        Note("begin");
        co_await NextFrame{};
        Note("frame");
        co_await WaitSeconds{1};
        Note("second");
    }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const std::string& callback) {
        *_journal += (_journal->empty() ? "" : " ") + GetNode().GetName() + "." + callback;
        // Looked up with contains first, since operator[] would insert an empty function and
        // calling that throws. The note is written before the action runs, so whatever the action
        // sets off appears after it.
        if (planted.contains(callback)) {
            planted[callback]();
        }
    }

    // Shared with the test, so that a probe can still write its last notes if it outlives the
    // fixture's own pointer.
    std::shared_ptr<std::string> _journal;
};

class LifeCycle : public EngineTest {
protected:
    Probe& AddProbe(SceneNode& node) { return node.AddComponent<Probe>(journal); }
    // Empties the string itself and keeps the pointer, since the probes hold the same string.
    std::string TakeJournal() { return std::exchange(*journal, {}); }

    void Load(const std::string& name, Scenes::Builder build) {
        Scenes::Register(name, std::move(build));
        Scenes::Load(name);
        RunFrames();
    }

    std::shared_ptr<std::string> journal = std::make_shared<std::string>();
};

TEST_F(LifeCycle, ALoadCreatesEverythingBeforeAnythingStarts) {
    Scenes::OnLoaded().Add({this, [this] { *journal += " loaded"; }});
    Load("One", [&](Scene& scene) {
        SceneNode& a = scene.AddRoot("a");
        AddProbe(scene.AddRoot("c"));
        AddProbe(a.AddChild("b"));
        AddProbe(a.AddChild("asleep").SetActive(false));
        AddProbe(a).SetEnabled(false);
    });
    // The order is that of the nodes, parents before children, although c's probe was added first.
    // A disabled probe is created but not enabled; one on an inactive node is not even created.
    // The load's own frame starts nothing.
    EXPECT_EQ(TakeJournal(), "a.create b.create b.enable c.create c.enable loaded");
    RunFrames();
    // All starts come before the first update.
    EXPECT_EQ(TakeJournal(), "b.start c.start b.update c.update");
}

TEST_F(LifeCycle, ChildrenOfANodeThatSwitchesItselfOffAreStillCreated) {
    Load("One", [&](Scene& scene) {
        SceneNode& window = scene.AddRoot("window");
        // The window goes inactive in the middle of its own creation, so neither probe is enabled.
        // The label must still be created, or switching the window on later would enable a
        // component that was never set up.
        AddProbe(window).planted["create"] = [&window] { window.SetActive(false); };
        AddProbe(window.AddChild("label"));
    });
    RunFrames();
    EXPECT_EQ(TakeJournal(), "window.create label.create");
    Scenes::FindNode("window")->SetActive(true);
    EXPECT_EQ(TakeJournal(), "window.enable label.enable");
}

TEST_F(LifeCycle, ReparentingActsAtOnceAndReordersUpdates) {
    SceneNode& first = SceneNode::Create("first");
    SceneNode& shelf = SceneNode::Create("shelf").SetActive(false);
    SceneNode& mover = SceneNode::Create("mover");
    AddProbe(mover);
    AddProbe(first.AddChild("resident"));
    RunFrames();
    TakeJournal();

    mover.SetParent(&shelf);
    EXPECT_EQ(TakeJournal(), "mover.disable");
    // The journal is not read between the steps: the enable comes from the new active parent, and
    // index 0 puts mover ahead of resident in the updates. No second start is noted.
    mover.SetParent(&first);
    mover.SetSiblingIndex(0);
    RunFrames();
    EXPECT_EQ(TakeJournal(), "mover.enable mover.update resident.update");
}

TEST_F(LifeCycle, ReparentingKeepsTheChosenPose) {
    SceneNode& arm = SceneNode::Create("arm").SetPosition({1, 0, 0}).SetEuler({0, 90, 0}).SetLocalScale(2);
    SceneNode& ball = SceneNode::Create("ball").SetPosition({5, 0, 0});
    ball.SetParent(&arm);
    // The ball is 4 along world x from the arm. Turned back by 90 degrees that is 4 along the
    // arm's z, and halved by its scale it is 2.
    EXPECT_LT(Distance(ball.GetLocalPosition(), {0, 0, 2}), 1e-5f);
    EXPECT_EQ(ball.GetWorldScale(), Vec3(1));
    arm.SetPosition({});
    EXPECT_LT(Distance(ball.GetPosition(), {4, 0, 0}), 1e-5f);
    // With KeepPose::Local the numbers stay and the place changes: the local (0, 0, 2) becomes the
    // world position.
    ball.SetParent(nullptr, KeepPose::Local);
    EXPECT_LT(Distance(ball.GetPosition(), {0, 0, 2}), 1e-5f);
}

TEST_F(LifeCycle, AnUnloadDisablesAllBeforeItDestroysAnyAndSparesKeptNodes) {
    Load("One", [&](Scene& scene) {
        AddProbe(scene.AddRoot("a"));
        AddProbe(scene.AddRoot("b"));
        scene.AddRoot("keeper");
    });
    Scenes::FindNode("keeper")->KeepAcrossLoads();
    Scenes::OnUnloaded().Add({this, [this](Scene& scene) { *journal += " unloaded " + scene.GetName(); }});
    Load("Two", [&](Scene& scene) { AddProbe(scene.AddRoot("c")); });

    // Every probe of the old scene is disabled before one is destroyed, so an OnDisable can still
    // use its neighbours. The new scene's nodes are created only after the unload has been
    // announced.
    EXPECT_THAT(TakeJournal(),
                testing::EndsWith("a.disable b.disable a.destroy b.destroy unloaded One c.create c.enable"));
    EXPECT_NE(Scenes::FindNode("keeper"), nullptr);
    EXPECT_EQ(Scenes::FindNode("a"), nullptr);
}

TEST_F(LifeCycle, ANodeCanDestroyItselfAndRescueAChildOnTheWay) {
    SceneNode& safe = SceneNode::Create("safe");
    SceneNode& doomed = SceneNode::Create("doomed");
    SceneNode& child = doomed.AddChild("child");
    Probe& probe = AddProbe(doomed);
    const Ref<Probe> stale = probe;
    // Runs while doomed is being destroyed; a child that moves away at this point must not be
    // taken down with it.
    probe.planted["destroy"] = [&] { child.SetParent(&safe); };
    probe.planted["update"] = [&] {
        // The reference turns false at once, but the object has to live on until the callback
        // returns: the running lambda is itself stored in the probe.
        doomed.Destroy();
        EXPECT_FALSE(stale);
        EXPECT_EQ(probe.GetNode().GetName(), "doomed");
    };
    RunFrames(2);
    EXPECT_THAT(TakeJournal(), testing::EndsWith("doomed.update doomed.disable doomed.destroy"));
    EXPECT_TRUE(Scenes::FindNode("safe/child")->IsActiveInHierarchy());
}

TEST_F(LifeCycle, AFailingCallbackIsLoggedWithItsPathAndTheFrameGoesOn) {
    // Dereferencing an empty Ref fails inside the callback. The error must name the node's path
    // and the component, and sea, which comes later in the order, must still get its update.
    AddProbe(SceneNode::Create("raft").AddChild("mast")).planted["update"] = [] { *Ref<SceneNode>(); };
    AddProbe(SceneNode::Create("sea"));
    RunFrames();
    ExpectError("raft/mast (Probe)");
    EXPECT_THAT(TakeJournal(), testing::EndsWith("sea.update"));
}

TEST_F(LifeCycle, RoutinesRunAtOnceAndStopWithTheirNode) {
    Probe& probe = AddProbe(SceneNode::Create("bell"));
    // Routines run even though their component is disabled. It also keeps the probe's own
    // callbacks out of the journal when the node is switched off and on below.
    probe.SetEnabled(false);
    TakeJournal();

    RoutineHandle handle = probe.StartRoutine(probe.Chime());
    EXPECT_EQ(TakeJournal(), "bell.begin");
    // The first frame ends NextFrame, which leaves 59 frames towards the one-second wait. The 61st
    // frame completes it.
    RunFrames(60);
    EXPECT_EQ(TakeJournal(), "bell.frame");
    RunFrames();
    EXPECT_EQ(TakeJournal(), "bell.second");
    EXPECT_FALSE(handle.IsRunning());

    handle = probe.StartRoutine(probe.Chime());
    // Switching the node off ends the routine for good; switching it on again does not resume it,
    // so nothing follows "begin".
    probe.GetNode().SetActive(false).SetActive(true);
    RunSeconds(2);
    EXPECT_EQ(TakeJournal(), "bell.begin");
}

TEST_F(LifeCycle, ALongFrameIsCappedForTheGameButNotForRealTime) {
    RunFrames(1, 5);
    EXPECT_FLOAT_EQ(Time::GetDelta(), 0.1f);
    EXPECT_DOUBLE_EQ(Time::GetRealTime(), 5);
}

TEST_F(LifeCycle, AssetsArriveInTheNextFrameAndMissingOnesAreNull) {
    Template::Register("Crate", [](SceneNode&) {});
    std::vector<bool> found;
    for (const char* name : {"Crate", "Nothing"}) {
        Assets::Load(name, {this, [&](Asset* asset) { found.push_back(asset != nullptr); }});
    }
    // Even an asset that is already registered is not delivered inside Load; callers can rely on
    // the callback coming later, in the order of their requests.
    EXPECT_TRUE(found.empty());
    Scenes::Load("Nowhere");
    RunFrames();
    EXPECT_EQ(found, (std::vector{true, false}));
    ExpectError("Nowhere");
}

} // namespace
} // namespace tide
