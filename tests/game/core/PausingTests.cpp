/*
 * Checks how counted pauses, global events and game modes decide what runs. The fixture attaches
 * one endless process for each of three flags, and each writes its mark into the trace, so one
 * tick through Running shows which groups are paused. The Pauser comes from a container that
 * already holds the process manager and the input variable. The last test uses none of this and
 * follows a mode change from CurrentGameMode through the listener to a state machine.
 */
#include "engine/inject/Container.h"
#include "engine/scene/Scenes.h"
#include "game/core/CurrentGameMode.h"
#include "game/core/GameModeChangeListenerBeh.h"
#include "game/core/InjectTag.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/messages/CombatMessages.h"
#include "game/core/pausing/PauseComponents.h"
#include "game/core/pausing/PauseListener.h"
#include "game/core/pausing/Pauser.h"
#include "game/core/processes/ProcessManager.h"
#include "game/core/processes/UpdateProcess.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/core/toolkit/FloatVariable.h"
#include "game/core/toolkit/states/StateMachine.h"
#include "game/data/GameProfile.h"
#include "game/data/models/hero/HeroConfig.h"
#include "game/player/statuses/StatusController.h"
#include "support/EngineTest.h"

namespace tide {
namespace {

using enum ProcessFlag;

class PausingTest : public EngineTest {
protected:
    PausingTest() {
        container->BindInstance(processes);
        container->BindInstance(input).WithId(InjectTag::HorizontalInput);
        container->BindInstance(input).WithId(InjectTag::VerticalInput);
        container->Bind<Pauser>();
        pauser = container->Resolve<Pauser>();
        for (const auto& [flag, mark] : {std::pair{UI, 'u'}, {Player, 'p'}, {Enemy, 'e'}}) {
            const Callback<float> note{this, [this, mark = mark] { _trace += mark; }};
            processes.AttachProcess(UpdateProcess::Factory().Create(note), flag);
        }
    }

    /// The marks of the processes that run in the next tick.
    std::string Running() {
        processes.Tick();
        // Taking the trace empties it, so marks of earlier ticks can't leak into the next result.
        return std::exchange(_trace, {});
    }

    ProcessManager processes;
    FloatVariable input;
    std::shared_ptr<Container> container = std::make_shared<Container>();
    Ref<Pauser> pauser;

private:
    std::string _trace;
};

TEST_F(PausingTest, OverlappingPausesNeedAsManyLiftsAndStopTheHero) {
    // A lift with nothing paused must not be counted. The pauses on Player then go 1, 2, 1, 0 and
    // those on Enemy 1, 0.
    pauser->UnPause(Player);
    pauser->Pause(GAMEPLAY_PROCESSES);
    // Set after the first pause, so the 0 below proves that pausing Player a second time clears
    // the input again.
    input.SetValue(1);
    pauser->Pause(Player);
    EXPECT_EQ(input.GetValue(), 0);
    EXPECT_EQ(Running(), "u");

    pauser->UnPause(GAMEPLAY_PROCESSES);
    EXPECT_EQ(Running(), "ue");
    EXPECT_TRUE(pauser->IsPaused(Player));
    // A combination is paused only if each of its flags is, and UI still runs.
    EXPECT_FALSE(pauser->IsPaused(UI | Player));
    pauser->UnPause(Player);
    EXPECT_EQ(Running(), "uep");
}

TEST_F(PausingTest, AResetLeavesProcessesPausedUntilAnyLift) {
    pauser->Pause(Enemy);
    pauser->Reset();
    EXPECT_FALSE(pauser->IsPaused(Enemy));
    EXPECT_EQ(Running(), "up");
    // Reset clears the counts without touching the processes; even a lift of no flag passes the
    // cleared state on to them.
    pauser->UnPause(None);
    EXPECT_EQ(Running(), "uep");
}

TEST_F(PausingTest, TheListenerFollowsRequestsDeathSpawnAndUnloads) {
    GameProfile profile(records::Profile::Instantiate());
    StatusController statuses(profile, models::HeroStatsConfig(),
                              std::make_shared<UpdateProcessHelper>(processes));
    container->BindInstance(statuses);
    SceneNode& node = SceneNode::Create("Pausing");
    // The listener has to outlive both scene loads below to react to the unload.
    node.KeepAcrossLoads();
    container->AddComponent<PauseListener>(node);
    SceneNode& popup = SceneNode::Create("Popup").SetActive(false);
    // Set before the popup is switched on, since activation is what applies the pause.
    popup.AddComponent<PauseComponent>().flag = Player;
    popup.SetActive(true);
    EXPECT_EQ(Running(), "ue");
    popup.SetActive(false);

    MessageHub::Publish<PlayerHadDied>(this, {.diedJustNow = true});
    EXPECT_EQ(Running(), "uep");
    MessageHub::Publish<PlayerHadDied>(this);
    GlobalEvents::General().PauseGame.Invoke(Enemy, true);
    Scenes::Register("Raft", [](Scene&) {});
    Scenes::Load("Raft");
    Scenes::Load("Raft"); // Unloads the first.
    RunFrames();
    EXPECT_EQ(Running(), "u");
    // One spawn is enough to set both gameplay groups running again.
    GlobalEvents::Hero().PlayerWasSpawned.Invoke(node);
    EXPECT_EQ(Running(), "uep");
}

using GameModeTest = EngineTest;

TEST_F(GameModeTest, ARealChangeSelectsTheFirstStateListedForIt) {
    // Kept inactive until the states and fields are wired, so that nothing starts half set up.
    SceneNode& root = SceneNode::Create("Hud").SetActive(false);
    const auto addState = [&root](const char* name) -> State& {
        return root.AddChild(name).SetActive(false).AddComponent<State>();
    };
    State& building = addState("Building");
    auto& machine = root.AddComponent<StateMachineBeh>();
    machine.startingState = addState("Playing");
    auto& listener = root.AddComponent<GameModeChangeListenerBeh>();
    listener.fsm = machine;
    // Both entries match ConstructionsDrag; the list order decides, so building wins.
    listener.states = {{GameMode::ConstructionsStore | GameMode::ConstructionsDrag, building},
                       {GameMode::ConstructionsDrag, addState("Dragging")}};
    auto& mode = root.SetActive(true).AddComponent<CurrentGameMode>();
    int changes = 0;
    GlobalEvents::General().GameModeChanged.Add({this, [&changes] { ++changes; }});

    mode.SetGameMode(GameMode::ConstructionsDrag);
    mode.SetGameMode(GameMode::ConstructionsDrag);
    // No entry lists None, so the machine stays in building. The repeated mode above raises no
    // event, which leaves two changes.
    mode.SetGameMode(GameMode::None);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(machine.GetCurrentState(), &building);
}

} // namespace
} // namespace tide
