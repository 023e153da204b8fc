/*
 * Fills scripted tutorials and the popups that go with them. A TutorialModel refers to its steps,
 * and each TutorialStep to its actions. TutorialStepModel is not part of that chain despite its
 * name: it is a popup with its own trigger, and it refers to a tutorial.
 */
#include "game/data/models/story/TutorialModel.h"

#include "game/data/models/FieldReader.h"
#include "game/data/models/story/TutorialActs.h"

namespace tide::models {

void TutorialStep::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("bexelIdActions", actions);
    fields.Read("name", name);
}

void TutorialModel::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("bexelIdSteps", steps);
    fields.Read("name", name);
}

void TutorialStepModel::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("bexelIdTutorialModel", tutorialModel);
    fields.Read("width", width);
    fields.Read("text", text);
    fields.Read("direction", direction);
    fields.Read("type", type);
    // The trigger in type decides which parameter counts: WindowOpened looks to paramInt,
    // ButtonClicked to paramString. Both are read whatever the type.
    fields.Read("paramInt", paramInt);
    fields.Read("paramString", paramString);
    fields.Read("active", active);
    fields.Read("position", position);
    fields.Read("displayedName", displayedName);
    fields.Read("icon", icon, NameKind::Icon);
}

} // namespace tide::models
