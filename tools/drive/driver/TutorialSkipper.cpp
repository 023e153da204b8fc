/*
 * Subscribes to the message that announces a new profile object, and then marks each tutorial step
 * in it as completed and records the harpoon milestone.
 */
#include "drive/driver/TutorialSkipper.h"

#include "game/core/messages/LoadingMessages.h"
#include "game/data/GameData.h"
#include "game/data/GameProfile.h"
#include "game/data/models/DataEditor.h"
#include "game/data/rules/story/TutorialExtension.h"
#include "game/progression/cutscenes/Deliveries.h"

#include <algorithm>

namespace tide {

namespace {

void CompleteTutorial() {
    const GameProfile& profile = *GameData::GetGameProgress();
    for (const models::TutorialStepModel* step : DataEditor::GetTutorialStepModels()) {
        TutorialExtension::MarkStepAsCompleted(profile.GetTutorial(), step);
    }
    auto& milestones = profile.GetPlayerStatistics().GetMilestones();
    // A data folder that is used again may hold a profile with this milestone already, and it must
    // not be added twice.
    if (std::ranges::count(milestones.ToVector(), HarpoonCutscene::HARPOON_MODEL) == 0) {
        milestones.Add(HarpoonCutscene::HARPOON_MODEL);
    }
}

} // namespace

void SkipTutorial() {
    MessageHub::Subscribe<GameProfileInstantiated>(
        MessageHandler<GameProfileInstantiated>::ForRun(CompleteTutorial));
}

} // namespace tide
