#include "game/progression/tutorial/view/TutorialElement.h"

#include "engine/canvas/EventSystem.h"
#include "engine/inject/Container.h"
#include "engine/scene/Scenes.h"
#include "game/player/input/TouchListener.h"
#include "game/progression/speech/DialogPhrasesManager.h"
#include "game/progression/tutorial/view/TutorialPointer.h"
#include "game/ui/popups/MessengerPopup.h"
#include "platform/backend/BackendLocalization.h"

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

void TutorialInputBlocker::OnPointerClick(const PointerEvent& /*event*/) {
    // Words already in sight, the first of them as likely as not, are not covered by more.
    const auto* pointer = Scenes::FindComponent<TutorialObjectPointer>();
    if (pointer && pointer->IsPointing() && !pointer->IsHandAway() &&
        !Scenes::FindComponent<MessengerPopup>()) {
        DialogPhrasesManager::ShowMessage(BackendLocalization::Get("Speech/LESSON_HAND_FIRST"));
    }
}

void TutorialInputBlocker::Construct(Container& container) {
    _touchListener = container.Resolve<TouchListener>();
}

} // namespace tide
