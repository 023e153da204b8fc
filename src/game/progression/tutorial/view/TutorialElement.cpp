#include "game/progression/tutorial/view/TutorialElement.h"

#include "engine/canvas/EventSystem.h"
#include "engine/inject/Container.h"
#include "engine/scene/Scenes.h"
#include "game/core/messages/UiMessages.h"
#include "game/player/input/TouchListener.h"
#include "game/progression/tutorial/view/TutorialPointer.h"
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
    // The tap is refused, and says why as a refused tap does: on the warning line, which keeps clear of the
    // words and controls of the window that the hand may point into, where no speech over the middle of the
    // view could.
    const auto* pointer = Scenes::FindComponent<TutorialObjectPointer>();
    if (pointer && pointer->IsPointing() && !pointer->IsHandAway()) {
        MessageHub::Publish<GameWarningMessage>(this, BackendLocalization::Get("Speech/LESSON_HAND_FIRST"));
    }
}

void TutorialInputBlocker::Construct(Container& container) {
    _touchListener = container.Resolve<TouchListener>();
}

} // namespace tide
