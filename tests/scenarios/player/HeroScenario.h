#pragma once

#include "engine/scene/SceneNode.h"
#include "engine/scene/Scenes.h"
#include "game/core/toolkit/states/State.h"
#include "game/core/toolkit/states/StateMachine.h"
#include "game/player/PlayerInteractionMonitor.h"
#include "support/ScenarioTest.h"

namespace tide {

/// A new game in which the hero stands on the first raft: four floors, from -1 to 3 along x and z.
class HeroScenario : public ScenarioTest {
protected:
    void SetUp() override {
        Launch(launchOptions);
        AwaitHero();
    }

    void AwaitHero() {
        ASSERT_TRUE(driver->WaitUntil([] {
            const auto* monitor = Scenes::FindComponent<PlayerInteractionMonitor>();
            return monitor && monitor->GetPlayerTrm();
        }));
        driver->Wait(2);
    }

    DriverOptions launchOptions;

    static PlayerInteractionMonitor& Monitor() { return *Scenes::FindComponent<PlayerInteractionMonitor>(); }
    static SceneNode& Hero() { return *Monitor().GetPlayerTrm(); }

    static std::string StateName() {
        IState* state = Hero().Find("States")->GetComponent<StateMachineBeh>()->GetCurrentState();
        return dynamic_cast<State&>(*state).GetNode().GetName();
    }
};

} // namespace tide
