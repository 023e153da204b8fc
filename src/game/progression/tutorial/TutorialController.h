#pragma once

#include "engine/scene/Scenes.h"
#include "game/data/records/RecordsFwd.h"
#include "game/progression/tutorial/actions/TutorialLootLedger.h"
#include "game/progression/tutorial/actions/TutorialStepActionsUtils.h"

#include <deque>
#include <memory>

namespace tide {

class Container;
class ProcessManager;

/// Runs one scripted tutorial, action by action, and keeps its saved progress. It is dropped from inside its
/// own finish callback, so every way in holds a share of it.
class TutorialController final : public Object, public std::enable_shared_from_this<TutorialController> {
public:
    /// The progress must name a tutorial.
    TutorialController(std::shared_ptr<records::TutorialProgress> progress, Container& container)
        : _progress(std::move(progress)), _container(container),
          _lootLedger(std::make_shared<TutorialLootLedger>(_progress)) {}

    /// Starts, or resumes with the first action of the saved step.
    void Initialize(Callback<TutorialController&> tutorialFinishCallback);
    void ForceFinish();
    [[nodiscard]] const std::shared_ptr<records::TutorialProgress>& GetProgress() const { return _progress; }
    /// The model of the action under way; null between two.
    [[nodiscard]] const models::TutActBase* GetCurrentAction() const {
        return _currentAction ? &_currentAction->GetModel() : nullptr;
    }
    /// As saved: after a skip mark in the last step this is true while actions still run.
    [[nodiscard]] bool IsComplete() const;
    /// The scene is about to go. A step that waited for its scene is taken back and its view cleared. Once
    /// the next scene is loaded it runs again from its first action, which holds it until its own scene is
    /// back; or the next step begins, if this one was already passed. A step bound to no scene goes on.
    void LeaveScene();
    /// Hides the popup, the fader and the pointer, frees the input and sets the game going again.
    static void ClearView(ProcessManager& processManager);

private:
    void StartTutorial();
    void ContinueTutorial();
    void AdvanceStep();
    void AdvanceAction();
    void OnFinishCurrentAction();
    void OnCanSkipCurrentStep();
    void FinishTutorial();
    void OnSceneLoaded(Scene& scene, LoadMode mode);
    void StopWaitingForNextScene();

    std::shared_ptr<records::TutorialProgress> _progress;
    Container& _container;
    /// Outlives each run of a step, as a catch may come aboard after its step was taken back.
    std::shared_ptr<TutorialLootLedger> _lootLedger;
    Callback<TutorialController&> _tutorialFinishCallback;
    const models::TutorialModel* _tutorialModel = nullptr;
    const models::TutorialStep* _currentStep = nullptr;
    bool _isCurrentStepPassed = false;
    bool _isWaitingForNextScene = false;
    std::deque<const models::TutorialStep*> _notPassedStepsQueue;
    TutorialStepActionsUtils::Queue _currentStepActionsQueue;
    std::shared_ptr<TutorialActionBase> _currentAction;
};

} // namespace tide
