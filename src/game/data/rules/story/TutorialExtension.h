#pragma once

#include "game/data/records/Tutorials.h"

namespace tide {

/// The completed steps of the step tutorial.
class TutorialExtension {
public:
    static bool IsStepCompleted(const records::TutorialData& tutorial, const models::TutorialStepModel* step);
    static void MarkStepAsCompleted(records::TutorialData& tutorial, const models::TutorialStepModel* step);
};

} // namespace tide
