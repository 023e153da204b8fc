#pragma once

#include "game/data/records/Tutorials.h"

namespace tide {

/// The completed steps of the step tutorial.
class TutorialExtension {
public:
    static bool IsStepCompleted(const records::TutorialData& tutorial, const models::TutorialStepModel* step);
    static void MarkStepAsCompleted(records::TutorialData& tutorial, const models::TutorialStepModel* step);
    /// Arms the step again at the next launch, as if it had never fired.
    static void UnmarkStep(records::TutorialData& tutorial, const models::TutorialStepModel* step);
};

} // namespace tide
