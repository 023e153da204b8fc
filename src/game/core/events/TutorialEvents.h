/*
 * Carries tutorial signals between the code that runs the steps and the code that shows them. The
 * struct has no field for the current state or step, so a listener that needs them must keep them
 * itself.
 */
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "game/data/models/ModelsFwd.h"

namespace tide {

class ObjectId;
class TutorStep;

enum class TutorialState : int { Start = 0, Continue = 1, Finish = 2 };

/// News of the two tutorials, and the scripted one's requests to its view.
struct TutorialEvents {
    Event<const models::TutorialModel*, TutorialState> StateChanged;
    Event<const models::TutorialStep*> StepAdvanced;
    Event<> CanSkipCurrentStep;
    Event<TutorStep&> TutorialStepComplete;

    Event<> ShowFaderForStory;
    Event<> HideFaderForStory;
    Event<> ShowFader;
    // An object and a bare screen point are separate events, here and for the pointer below, so a
    // view must subscribe to both to serve either kind of target.
    Event<ObjectId&, Vec2 /*offset*/> ShowFaderForObject;
    Event<Vec2 /*screenPoint*/> ShowFaderForPoint;
    Event<> HideFader;

    Event<ObjectId&, Vec2 /*offset*/, RotationType> ShowObjectPointer;
    Event<Vec2 /*screenPoint*/, RotationType> ShowPointPointer;
    Event<> HideObjectPointer;

    Event<bool /*interactable*/> SetGameInteractable;

    Event<const models::TutActShowPopup*> ShowPopup;
    Event<> HidePopup;
    Event<> PopupComplete;
};

namespace GlobalEvents {
TutorialEvents& Tutorial();
}

} // namespace tide
