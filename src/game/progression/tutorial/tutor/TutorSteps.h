#pragma once

#include "game/core/processes/Delay.h"
#include "game/data/models/ModelsFwd.h"

#include <memory>

namespace tide {

class IslandsController;
class TutorStep;

/// The step that listens for the model's trigger; null for an unknown type.
std::shared_ptr<TutorStep> CreateTutorStep(const models::TutorialStepModel& model, Delay::Factory& delays,
                                           const IslandsController& islands);

} // namespace tide
