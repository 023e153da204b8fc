#include "game/progression/tutorial/view/TutorialElement.h"

#include "engine/canvas/EventSystem.h"
#include "engine/inject/Container.h"
#include "game/player/input/TouchListener.h"

namespace tide {

void TutorialElement::SetIsActive(bool isActive) {
    if (std::exchange(_isActive, isActive) != isActive) {
        GetNode().SetActive(isActive);
        if (isActive) {
            // A finger that came down on it while it was last shown, as it faded, did not press what it
            // shows now: its lift taps nothing.
            EventSystem::CancelPressesWithin(GetNode());
        }
        IsActiveChangedEvent.Invoke(isActive);
    }
}

void TutorialElement::OnCreate() {
    GetNode().SetActive(false);
    OnWake();
}

void TutorialInputBlocker::Show() {
    SetIsActive(true);
    _touchListener->SetMovingEnabled(false);
}

void TutorialInputBlocker::Hide() {
    SetIsActive(false);
    _touchListener->SetMovingEnabled(true);
}

void TutorialInputBlocker::Construct(Container& container) {
    _touchListener = container.Resolve<TouchListener>();
}

} // namespace tide
