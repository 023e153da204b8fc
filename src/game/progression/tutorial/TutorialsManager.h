#pragma once

#include "engine/inject/Binding.h"
#include "game/data/models/ModelsFwd.h"
#include "game/data/records/RecordsFwd.h"

#include <deque>
#include <memory>

namespace tide {

class Container;
class LongTapHandler;
class ProcessManager;
class TouchListener;
class TutorStep;
class TutorialController;

/// Decides which scripted tutorial runs: the unfinished one of the save, or that of a tutor step that has
/// fired. One runs at a time, and steps that fire meanwhile wait for its end.
class TutorialsManager final : public Object, public IInitializable {
public:
    TutorialsManager(Container& container, TouchListener& touchListener,
                     std::shared_ptr<LongTapHandler> longTapHandler, ProcessManager& processManager);

    void Initialize() override;

    [[nodiscard]] bool IsRunning() const { return _currentTutorialController != nullptr; }
    /// The model of the running tutorial's action under way, or null.
    [[nodiscard]] const models::TutActBase* GetRunningAction() const;
    /// Ends the running tutorial, clears the view and sets the game going again.
    void ForceFinish();
    /// Ends the running tutorial as though it had never begun, for a lesson whose moment has passed: its
    /// saved progress goes, and the hints that start it wait for their next moment.
    void WithdrawCurrent();
    /// Dragging the world, and long taps.
    void SetUnnecessaryInputEnabled(bool enabled);

private:
    /// Sets again, in the order they were run, the unsaved switches of every step already passed.
    void RestoreLastingSwitches();
    void OnTutorialStepComplete(TutorStep& step);
    /// A step written for the scene that goes must not run on in the next one.
    void OnLeavingScene();
    void DoTutorialStepComplete(const std::shared_ptr<TutorStep>& step);
    void StartNewTutorial(const models::TutorialModel& model);
    void Run(std::shared_ptr<records::TutorialProgress> progress);
    void OnCurrentTutorialFinish();

    Container& _container;
    TouchListener& _touchListener;
    std::shared_ptr<LongTapHandler> _longTapHandler;
    ProcessManager& _processManager;
    std::shared_ptr<records::TutorialData> _tutorialData;
    std::shared_ptr<TutorialController> _currentTutorialController;
    std::deque<std::shared_ptr<TutorStep>> _pendingSteps;
};

} // namespace tide
