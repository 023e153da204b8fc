/*
 * Ties the saved keys of the tutorial records to their members. `TutorialData` is the parent: its
 * two lists hold the other records, and `AfterRead` creates and follows those lists because they
 * are named here.
 */
#include "game/data/records/Tutorials.h"

namespace tide::records {

void TutorialStepCompleted::ListFields(FieldVisitor& field) {
    field("time", _time);
    field("progress", _progress);
    field("bexelIdModel", _model);
}

void TutorialProgress::ListFields(FieldVisitor& field) {
    field("bexelIdTutorial", _tutorial);
    field("bexelIdTutorialStep", _tutorialStep);
    field("isCompleted", _isCompleted);
    field("receivedLoot", _receivedLoot);
}

void TutorialData::ListFields(FieldVisitor& field) {
    field("completedSteps", _completedSteps);
    field("tutorials", _tutorials);
    field("enabled", _enabled);
}

} // namespace tide::records
