/*
 * Records which tutorial steps are done, with one entry per step stamped with the server time; a
 * step counts as completed for as long as its entry is in the list.
 */
#include "game/data/rules/story/TutorialExtension.h"

#include "platform/backend/Backend.h"

namespace tide {

using records::TutorialStepCompleted;

bool TutorialExtension::IsStepCompleted(const records::TutorialData& tutorial,
                                        const models::TutorialStepModel* step) {
    return tutorial.GetCompletedSteps().Any(
        [step](const TutorialStepCompleted& completed) { return completed.GetModel() == step; });
}

void TutorialExtension::MarkStepAsCompleted(records::TutorialData& tutorial,
                                            const models::TutorialStepModel* step) {
    // Marking a step again adds no duplicate and keeps the time of the first completion.
    if (IsStepCompleted(tutorial, step)) {
        return;
    }
    auto completed = TutorialStepCompleted::Instantiate();
    completed->SetModel(step);
    completed->SetProgress(1);
    completed->SetTime(Backend::GetServerTime());
    tutorial.GetCompletedSteps().Add(completed);
}

// Removes every matching entry, so IsStepCompleted gives false afterwards. An unmarked step
// changes nothing.
void TutorialExtension::UnmarkStep(records::TutorialData& tutorial, const models::TutorialStepModel* step) {
    tutorial.GetCompletedSteps().RemoveAll(
        [step](const TutorialStepCompleted& completed) { return completed.GetModel() == step; });
}

} // namespace tide
