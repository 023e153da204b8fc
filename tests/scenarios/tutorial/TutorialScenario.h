#pragma once

#include "engine/inject/Context.h"
#include "game/core/InjectHelper.h"
#include "game/core/pausing/Pauser.h"
#include "game/core/processes/ProcessManager.h"
#include "game/data/GameData.h"
#include "game/data/GameProfile.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/story/TutorialModel.h"
#include "game/raft/GameRaft.h"
#include "support/ScenarioTest.h"
#include "support/TutorialPupil.h"

namespace tide {

/// A game that begins as a newcomer's does.
class TutorialScenario : public ScenarioTest {
protected:
    static constexpr const char* FLOOR = "184";
    static constexpr const char* HARPOON = "3572";

    TutorialScenario() { skipsTutorial = false; }

    template <class Service> static Service& Get() {
        return Context::FindContainerFor(nullptr)->Resolve<Service>();
    }

    /// The name of the step at which the first tutorial would be resumed.
    static std::string SavedStep() {
        const GameProfile* profile = GameData::GetGameProgress();
        if (!profile || profile->GetTutorial().GetTutorials().IsEmpty()) {
            return {};
        }
        const models::TutorialStep* step = profile->GetTutorial().GetTutorials()[0]->GetTutorialStep();
        return step ? step->name : "";
    }

    static int CountBuilt(const char* id) {
        return InjectHelper::GetGameRaft()->GetConstructionsCount(
            DataEditor::GetModelByBexelId<models::ConstructionModel>(id));
    }

    static bool IsPaused() {
        return Get<ProcessManager>().GetTimeScale() != 1 || Get<Pauser>().IsPaused(ProcessFlag::MainGameplay);
    }

    /// The game runs, and a finger reaches the HUD.
    void ExpectFreePlay() {
        driver->Wait(1);
        EXPECT_FALSE(IsPaused());
        driver->TapNode("BagButton");
        EXPECT_THAT(ListOpenWindows(), testing::Contains("Inventory"));
    }
};

} // namespace tide
