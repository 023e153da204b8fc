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

    /// Each tutorial begun, with the step at which it would be resumed: "Adrift: done, First bite: Fight".
    static std::string ListBegunTutorials() {
        const GameProfile* profile = GameData::GetGameProgress();
        if (!profile) {
            return {};
        }
        std::string list;
        for (const auto& progress : profile->GetTutorial().GetTutorials()) {
            const models::TutorialStep* step = progress->GetTutorialStep();
            const std::string at = progress->IsCompleted() ? "done" : step ? step->name : "begun";
            list += (list.empty() ? "" : ", ") + progress->GetTutorial()->name + ": " + at;
        }
        return list;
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
