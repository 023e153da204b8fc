#pragma once

#include "game/core/processes/Delay.h"
#include "game/data/models/ModelsFwd.h"
#include "game/progression/tutorial/tutor/ITutorManager.h"

#include <memory>
#include <vector>

namespace tide {

class GameProfile;
class IslandsController;
class TutorStep;

/// Watches for the moments that deserve a hint. Each is saved as completed when it comes, and announced with
/// `TutorialStepComplete`; `TutorialsManager` decides what the player sees of it.
class TutorManager final : public Object, public ITutorManager {
public:
    using StepModels = std::vector<const models::TutorialStepModel*>;

    TutorManager(StepModels steps, GameProfile& gameProfile, Delay::Factory& delayFactory,
                 IslandsController& islandsController);

    /// The latest one made, while it lives.
    [[nodiscard]] static TutorManager* GetInstance();

    void Initialize() override;
    /// Stops listening; the steps that have not fired are armed again in the next run.
    void Dispose() override;
    /// Ends the hints for good, and lifts the popup's pause.
    void RemoveTutorial();
    /// The hints that start this tutorial count as never come, and wait for their moment again, in this run
    /// too unless the hints have ended.
    void Rearm(const models::TutorialModel& tutorial);

private:
    void Arm(const models::TutorialStepModel& model);
    void OnExecute(TutorStep& step);

    StepModels _tutorialStepModels;
    GameProfile& _gameProfile;
    Delay::Factory& _delayFactory;
    IslandsController& _islandsController;
    std::vector<std::shared_ptr<TutorStep>> _steps;
    bool _hasEnded = false;
};

} // namespace tide
