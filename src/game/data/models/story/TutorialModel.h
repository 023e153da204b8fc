#pragma once

#include "engine/base/Math.h"
#include "game/data/models/LocalizedText.h"
#include "game/data/models/ModelRef.h"
#include "game/data/models/story/StoryEnums.h"

#include <string>

namespace tide::models {

/// A run of actions within a scripted tutorial.
struct TutorialStep : DesignModel {
    ModelRefs<TutActBase> actions;
    std::string name;

    void ReadFields(FieldReader& fields) override;
};

/// A scripted tutorial.
struct TutorialModel : DesignModel {
    ModelRefs<TutorialStep> steps;
    std::string name;

    void ReadFields(FieldReader& fields) override;
};

/// A tutor popup and the event that brings it up.
struct TutorialStepModel : DesignModel {
    ModelRef<TutorialModel> tutorialModel;
    int width = 0;
    LocalizedText text;
    PopupDirection direction{};
    TutorialStepType type{};
    int paramInt = 0;        ///< The trigger's status, construction or window.
    std::string paramString; ///< The trigger's button or scene.
    bool active = false;
    Vec2 position{};
    std::string displayedName; ///< For designers.
    std::string icon;

    void ReadFields(FieldReader& fields) override;
};

} // namespace tide::models
