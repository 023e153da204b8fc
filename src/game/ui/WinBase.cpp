#include "game/ui/WinBase.h"

#include "engine/canvas/EventSystem.h"
#include "game/core/events/UiEvents.h"

namespace tide {

void WinBase::Initialize() {
    GetNode().SetPosition({0, 0, GetNode().GetPosition().z});
    Close();
}

bool WinBase::ShowWindow(const Value& /*setup*/) {
    if (!_isClosed) {
        return false;
    }
    _isClosed = false;
    GetNode().SetActive(true);
    // A finger that came down on it while it was last open did not press what it shows now.
    EventSystem::CancelPressesWithin(GetNode());
    GlobalEvents::Ui().WindowWasOpened.Invoke(windowType);
    return true;
}

void WinBase::HideWindow() {
    Close();
    GlobalEvents::Ui().WindowWasClosed.Invoke(windowType);
}

void WinBase::Close() {
    _isClosed = true;
    GetNode().SetActive(false);
}

} // namespace tide
