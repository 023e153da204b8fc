/*
 * Plays a tutorial from two queues, the steps still to pass and the actions of the current step.
 * An action that ends calls OnFinishCurrentAction, which starts the next one; when the actions run
 * out the next step begins, and when the steps run out the tutorial finishes. The progress record
 * is set as each step begins, so that Initialize can continue from there. LeaveScene takes back a
 * step bound to its scene and holds the tutorial until another scene has loaded.
 */
#include "game/progression/tutorial/TutorialController.h"

#include "engine/inject/Container.h"
#include "engine/scene/Scenes.h"
#include "game/core/GameLog.h"
#include "game/core/events/TutorialEvents.h"
#include "game/core/processes/ProcessManager.h"
#include "game/data/models/story/TutorialActs.h"
#include "game/data/models/story/TutorialModel.h"
#include "game/data/records/Tutorials.h"

#include <algorithm>

namespace tide {

namespace {

/// A step that begins by waiting for its scene is written for that scene alone.
bool IsBoundToScene(const models::TutorialStep& step) {
    return std::ranges::any_of(step.actions, [](const models::TutActBase* action) {
        return dynamic_cast<const models::TutActWaitForChangeScene*>(action) != nullptr;
    });
}

} // namespace

void TutorialController::Initialize(Callback<TutorialController&> tutorialFinishCallback) {
    // Actions may end at once, so the whole tutorial can finish inside this call and its callback
    // may drop the last owner. This share keeps the controller alive until the method returns.
    const auto self = shared_from_this();
    _tutorialFinishCallback = std::move(tutorialFinishCallback);
    _tutorialModel = _progress->GetTutorial();
    GlobalEvents::Tutorial().CanSkipCurrentStep.Add({this, &TutorialController::OnCanSkipCurrentStep});
    _progress->GetTutorialStep() ? ContinueTutorial() : StartTutorial();
}

void TutorialController::ForceFinish() {
    const auto self = shared_from_this();
    // Both queues are emptied first, so when the current action reports its end, AdvanceAction and
    // AdvanceStep find nothing left and reach FinishTutorial.
    _notPassedStepsQueue.clear();
    _currentStepActionsQueue.clear();
    _currentAction ? _currentAction->Finish() : FinishTutorial();
}

bool TutorialController::IsComplete() const {
    return _progress->IsCompleted();
}

void TutorialController::LeaveScene() {
    if (!_currentStep || !IsBoundToScene(*_currentStep) || _isWaitingForNextScene) {
        return;
    }
    const auto self = shared_from_this();
    GameLog::Info(this, "Take back step with its scene: " + _currentStep->name);
    _currentStepActionsQueue.clear();
    // The member is emptied before Abandon, so the controller has no current action while this one
    // is cleaning up.
    if (const std::shared_ptr<TutorialActionBase> action = std::exchange(_currentAction, nullptr)) {
        action->Abandon();
    }
    ClearView(_container.Resolve<ProcessManager>());
    // A step already marked as passed is not put back: the record has moved on, and the next scene
    // begins with the step after it.
    if (!_isCurrentStepPassed) {
        _notPassedStepsQueue.push_front(_currentStep);
    }
    _isWaitingForNextScene = true;
    Scenes::OnLoaded().Add({this, &TutorialController::OnSceneLoaded});
}

void TutorialController::OnSceneLoaded(Scene&, LoadMode mode) {
    // A scene loaded beside the present one does not end the wait.
    if (mode == LoadMode::Single) {
        const auto self = shared_from_this();
        // Must come before AdvanceStep: while the flag is set, LeaveScene would ignore the step
        // that is about to start.
        StopWaitingForNextScene();
        AdvanceStep();
    }
}

void TutorialController::StopWaitingForNextScene() {
    _isWaitingForNextScene = false;
    Scenes::OnLoaded().Remove({this, &TutorialController::OnSceneLoaded});
}

void TutorialController::ClearView(ProcessManager& processManager) {
    TutorialEvents& view = GlobalEvents::Tutorial();
    view.HidePopup.Invoke();
    view.SetGameInteractable.Invoke(true);
    view.HideFader.Invoke();
    view.HideFaderForStory.Invoke();
    view.HideObjectPointer.Invoke();
    processManager.ChangeTimeScale(1, 0);
}

void TutorialController::StartTutorial() {
    GameLog::Info(this, "Start tutorial: " + _tutorialModel->name);
    _notPassedStepsQueue.assign(_tutorialModel->steps.begin(), _tutorialModel->steps.end());
    GlobalEvents::Tutorial().StateChanged.Invoke(_tutorialModel, TutorialState::Start);
    AdvanceStep();
}

void TutorialController::ContinueTutorial() {
    GameLog::Info(this, "Continue tutorial: " + _tutorialModel->name);
    const auto& steps = _tutorialModel->steps.GetExisting();
    // With steps A, B, C and B saved, the queue becomes B, C. If the saved step is no longer among
    // them, find returns the end, the queue is empty and the tutorial finishes at once.
    _notPassedStepsQueue.assign(std::ranges::find(steps, _progress->GetTutorialStep()), steps.end());
    GlobalEvents::Tutorial().StateChanged.Invoke(_tutorialModel, TutorialState::Continue);
    AdvanceStep();
}

void TutorialController::AdvanceStep() {
    if (_notPassedStepsQueue.empty()) {
        FinishTutorial();
        return;
    }
    const models::TutorialStep* step = _notPassedStepsQueue.front();
    _notPassedStepsQueue.pop_front();
    // Set before any action starts, so a tutorial broken off midway repeats this step from its
    // first action.
    _progress->SetTutorialStep(step);
    _currentStep = step;
    _isCurrentStepPassed = false;
    GameLog::Info(this, "Go to step: " + step->name + " (" + step->bexelId + ")");
    GlobalEvents::Tutorial().StepAdvanced.Invoke(step);
    _currentStepActionsQueue = TutorialStepActionsUtils::CreateActionsQueue(*step, _lootLedger);
    AdvanceAction();
}

void TutorialController::AdvanceAction() {
    if (_currentStepActionsQueue.empty()) {
        AdvanceStep();
        return;
    }
    // A local share, because the action may end inside Start, and OnFinishCurrentAction then lets
    // go of _currentAction while Start is still running.
    const std::shared_ptr<TutorialActionBase> action = _currentStepActionsQueue.front();
    _currentStepActionsQueue.pop_front();
    _currentAction = action;
    GameLog::Info(this, "Start: " + action->ToString());
    action->Start(_container, {this, &TutorialController::OnFinishCurrentAction});
}

void TutorialController::OnFinishCurrentAction() {
    const auto self = shared_from_this();
    _currentAction = nullptr;
    AdvanceAction();
}

// Moves the record past the current step while its actions go on. With A running and B next, B is
// saved, so a later run continues at B. With nothing left in the queue, the tutorial already
// counts as completed.
void TutorialController::OnCanSkipCurrentStep() {
    _isCurrentStepPassed = true;
    const bool isLast = _notPassedStepsQueue.empty();
    _progress->SetTutorialStep(isLast ? nullptr : _notPassedStepsQueue.front());
    _progress->SetIsCompleted(isLast);
}

void TutorialController::FinishTutorial() {
    StopWaitingForNextScene();
    GlobalEvents::Tutorial().CanSkipCurrentStep.Remove({this, &TutorialController::OnCanSkipCurrentStep});
    // The exchange leaves the model null, so the Finish state is announced only once.
    if (const models::TutorialModel* model = std::exchange(_tutorialModel, nullptr)) {
        GameLog::Info(this, "Finish tutorial: " + model->name);
        GlobalEvents::Tutorial().StateChanged.Invoke(model, TutorialState::Finish);
    }
    _progress->SetIsCompleted(true);
    _progress->SetTutorialStep(nullptr);
    _currentStep = nullptr;
    // Comes last, when the record is already complete. The callback is moved out of the member
    // before it is called.
    std::exchange(_tutorialFinishCallback, nullptr)(*this);
}

} // namespace tide
