#include "game/progression/tutorial/TutorialsManager.h"

#include "engine/scene/Scenes.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/IslandEvents.h"
#include "game/core/events/TutorialEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/core/processes/ProcessManager.h"
#include "game/data/GameData.h"
#include "game/data/GameProfile.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/story/TutorialActs.h"
#include "game/data/models/story/TutorialModel.h"
#include "game/data/records/Tutorials.h"
#include "game/data/rules/story/TutorialExtension.h"
#include "game/player/input/TouchListener.h"
#include "game/progression/tutorial/TutorialController.h"
#include "game/progression/tutorial/actions/TutorialStepActionsUtils.h"
#include "game/progression/tutorial/tutor/TutorManager.h"
#include "game/progression/tutorial/tutor/TutorPopup.h"
#include "game/progression/tutorial/tutor/TutorStep.h"
#include "game/ui/controls/LongTapHandler.h"

#include <algorithm>
#include <vector>

namespace tide {

using records::TutorialProgress;

namespace {

bool IsTutorPopupOpen() {
    const auto* popup = Scenes::FindComponent<TutorPopup>();
    return popup && !popup->IsClosed();
}

/// What a tutorial sets on the production service is not saved, yet it must outlast a launch: a skip made
/// free stays free until the tutorial that ends it has run.
bool IsLastingSwitch(const models::TutActBase* action) {
    return dynamic_cast<const models::TutActSetResearchFreeSkip*>(action) ||
           dynamic_cast<const models::TutActSetCraftFreeSkip*>(action) ||
           dynamic_cast<const models::TutActSetResearchTimer*>(action) ||
           dynamic_cast<const models::TutActSetCraftTimer*>(action);
}

/// The steps that the saved progress has left behind; a resumed step runs again, so it is not among them.
std::vector<const models::TutorialStep*> PassedSteps(const TutorialProgress& saved) {
    const auto& steps = saved.GetTutorial()->steps.GetExisting();
    const auto end = saved.IsCompleted() ? steps.end() : std::ranges::find(steps, saved.GetTutorialStep());
    return {steps.begin(), end};
}

} // namespace

TutorialsManager::TutorialsManager(Container& container, TouchListener& touchListener,
                                   std::shared_ptr<LongTapHandler> longTapHandler,
                                   ProcessManager& processManager)
    : _container(container), _touchListener(touchListener), _longTapHandler(std::move(longTapHandler)),
      _processManager(processManager) {}

void TutorialsManager::Initialize() {
    GlobalEvents::Tutorial().TutorialStepComplete.Add({this, &TutorialsManager::OnTutorialStepComplete});
    GlobalEvents::Islands().VisitIsland.Add({this, [this](const models::IslandModel*) { OnLeavingScene(); }});
    GlobalEvents::Islands().GoingToRaft.Add({this, &TutorialsManager::OnLeavingScene});
    _tutorialData = GameData::GetGameProgress()->GetTutorial().Share();
    RestoreLastingSwitches();
    if (!_tutorialData->IsEnabled()) {
        return;
    }
    const auto isUnfinished = [](const TutorialProgress& saved) {
        return !saved.IsCompleted() && saved.GetTutorial();
    };
    if (const auto progress = _tutorialData->GetTutorials().Find(isUnfinished)) {
        Run(progress->Share());
    }
}

void TutorialsManager::RestoreLastingSwitches() {
    for (const auto& saved : _tutorialData->GetTutorials()) {
        if (!saved->GetTutorial()) {
            continue;
        }
        for (const models::TutorialStep* step : PassedSteps(*saved)) {
            for (const models::TutActBase* action : step->actions) {
                if (IsLastingSwitch(action)) {
                    TutorialStepActionsUtils::CreateTutorialAction(action)->Start(_container, {});
                }
            }
        }
    }
}

const models::TutActBase* TutorialsManager::GetRunningAction() const {
    return _currentTutorialController ? _currentTutorialController->GetCurrentAction() : nullptr;
}

void TutorialsManager::ForceFinish() {
    // The steps that were held back wait until the view is clear, or it would lose their first popup.
    const std::deque<std::shared_ptr<TutorStep>> heldBack = std::exchange(_pendingSteps, {});
    const std::shared_ptr<TutorialController> controller = _currentTutorialController;
    if (controller) {
        controller->ForceFinish();
    }
    TutorialController::ClearView(_processManager);

    _pendingSteps = heldBack;
    if (controller) {
        OnCurrentTutorialFinish();
    }
}

void TutorialsManager::WithdrawCurrent() {
    const std::shared_ptr<TutorialController> controller = _currentTutorialController;
    if (!controller) {
        return;
    }
    const std::shared_ptr<TutorialProgress>& progress = controller->GetProgress();
    _tutorialData->GetTutorials().Remove(progress);
    if (TutorManager* hints = TutorManager::GetInstance()) {
        hints->Rearm(*progress->GetTutorial());
    } else {
        for (const models::TutorialStepModel* model : DataEditor::GetTutorialStepModels()) {
            if (model && model->tutorialModel.Get() == progress->GetTutorial()) {
                TutorialExtension::UnmarkStep(*_tutorialData, model);
            }
        }
    }
    ForceFinish();
}

void TutorialsManager::OnLeavingScene() {
    if (const std::shared_ptr<TutorialController> controller = _currentTutorialController) {
        controller->LeaveScene();
    }
}

void TutorialsManager::SetUnnecessaryInputEnabled(bool enabled) {
    // The view and the world are not dragged while a lesson runs, but a piece chosen to be placed is: the
    // lesson may wait for it to be placed.
    _touchListener.SetWorldDraggingEnabled(enabled);
    _longTapHandler->SetActive(enabled);
}

/// A step held back behind the running tutorial has shown nothing yet: it counts as done only once its own
/// lesson comes, so a quit or a fall meanwhile arms it again rather than lose it unseen.
void TutorialsManager::OnTutorialStepComplete(TutorStep& step) {
    const std::shared_ptr<TutorStep> shared = step.shared_from_this();
    if (!IsRunning()) {
        DoTutorialStepComplete(shared);
    } else if (std::ranges::count(_pendingSteps, shared) == 0) {
        TutorialExtension::UnmarkStep(*_tutorialData, &step.GetModel());
        _pendingSteps.push_back(shared);
    }
}

void TutorialsManager::DoTutorialStepComplete(const std::shared_ptr<TutorStep>& step) {
    TutorialExtension::MarkStepAsCompleted(*_tutorialData, &step->GetModel());
    if (const models::TutorialModel* tutorial = step->GetModel().tutorialModel) {
        StartNewTutorial(*tutorial);
    } else if (!IsTutorPopupOpen()) {
        GlobalEvents::General().PauseGame.Invoke(GAMEPLAY_PROCESSES, true);
        GlobalEvents::Ui().OpenWindow.Invoke(WindowType::TutorPopup, step);
    }
}

void TutorialsManager::StartNewTutorial(const models::TutorialModel& model) {
    auto& tutorials = _tutorialData->GetTutorials();
    if (tutorials.Any([&model](const TutorialProgress& saved) { return saved.GetTutorial() == &model; })) {
        return;
    }
    const auto progress = TutorialProgress::Instantiate();
    progress->SetTutorial(&model);
    tutorials.Add(progress);
    Run(progress);
}

void TutorialsManager::Run(std::shared_ptr<TutorialProgress> progress) {
    SetUnnecessaryInputEnabled(false);
    _currentTutorialController = std::make_shared<TutorialController>(std::move(progress), _container);
    _currentTutorialController->Initialize({this, &TutorialsManager::OnCurrentTutorialFinish});
}

void TutorialsManager::OnCurrentTutorialFinish() {
    SetUnnecessaryInputEnabled(true);
    _currentTutorialController = nullptr;
    if (!_pendingSteps.empty()) {
        const std::shared_ptr<TutorStep> step = _pendingSteps.front();
        _pendingSteps.pop_front();
        DoTutorialStepComplete(step);
    }
}

} // namespace tide
