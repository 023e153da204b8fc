/*
 * Arms a step for each active tutorial model that the profile does not hold as completed, and
 * turns its firing into a saved mark and a global event. A step goes from `Arm`, which listens and
 * subscribes, to `OnExecute`, which records and announces it. It stays in `_steps` even after
 * firing, until `Dispose` or `Rearm` drops it. Once `Dispose` has run, `_hasEnded` keeps `Rearm`
 * from arming anything.
 */
#include "game/progression/tutorial/tutor/TutorManager.h"

#include "engine/base/RunLocal.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/TutorialEvents.h"
#include "game/data/GameProfile.h"
#include "game/data/models/story/TutorialModel.h"
#include "game/data/rules/story/TutorialExtension.h"
#include "game/progression/tutorial/tutor/TutorStep.h"
#include "game/progression/tutorial/tutor/TutorSteps.h"

namespace tide {

namespace {
RunLocal<Ref<TutorManager>> instance;
} // namespace

TutorManager::TutorManager(StepModels steps, GameProfile& gameProfile, Delay::Factory& delayFactory,
                           IslandsController& islandsController)
    : _tutorialStepModels(std::move(steps)), _gameProfile(gameProfile), _delayFactory(delayFactory),
      _islandsController(islandsController) {
    *instance = this;
}

TutorManager* TutorManager::GetInstance() {
    return instance->Get();
}

void TutorManager::Initialize() {
    for (const models::TutorialStepModel* model : _tutorialStepModels) {
        if (model && model->active &&
            !TutorialExtension::IsStepCompleted(_gameProfile.GetTutorial(), model)) {
            Arm(*model);
        }
    }
}

void TutorManager::Dispose() {
    _hasEnded = true;
    for (const std::shared_ptr<TutorStep>& step : std::exchange(_steps, {})) {
        step->Executing.Remove({this, &TutorManager::OnExecute});
        step->Dispose();
    }
    GlobalEvents::General().PauseGame.Invoke(GAMEPLAY_PROCESSES, false);
}

// Marks even the steps that have not fired, so a later `Initialize` skips them. This must precede
// `Dispose`, which empties `_steps`.
void TutorManager::RemoveTutorial() {
    for (const std::shared_ptr<TutorStep>& step : _steps) {
        TutorialExtension::MarkStepAsCompleted(_gameProfile.GetTutorial(), &step->GetModel());
    }
    Dispose();
}

void TutorManager::Rearm(const models::TutorialModel& tutorial) {
    for (const models::TutorialStepModel* model : _tutorialStepModels) {
        if (!model || model->tutorialModel.Get() != &tutorial) {
            continue;
        }
        TutorialExtension::UnmarkStep(_gameProfile.GetTutorial(), model);
        if (_hasEnded || !model->active) {
            continue;
        }
        // A step that has fired is still in the list, so the old one goes first; otherwise the
        // model would have two entries.
        std::erase_if(_steps, [this, model](const std::shared_ptr<TutorStep>& step) {
            if (&step->GetModel() != model) {
                return false;
            }
            step->Executing.Remove({this, &TutorManager::OnExecute});
            step->Dispose();
            return true;
        });
        Arm(*model);
    }
}

void TutorManager::Arm(const models::TutorialStepModel& model) {
    if (const std::shared_ptr<TutorStep> step = CreateTutorStep(model, _delayFactory, _islandsController)) {
        _steps.push_back(step);
        // Listening comes before `Subscribe`, so that a step firing during that call is still
        // heard.
        step->Executing.Add({this, &TutorManager::OnExecute});
        step->Subscribe();
    }
}

void TutorManager::OnExecute(TutorStep& step) {
    // Unhooked first, so a step counts once. The mark precedes the event, whose listeners then
    // find the step completed.
    step.Executing.Remove({this, &TutorManager::OnExecute});
    TutorialExtension::MarkStepAsCompleted(_gameProfile.GetTutorial(), &step.GetModel());
    GlobalEvents::Tutorial().TutorialStepComplete.Invoke(step);
}

} // namespace tide
