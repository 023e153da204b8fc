/*
 * Shows the outdated-build warning once the interface is ready. The constructor subscribes
 * OnGuiReady, which unsubscribes itself and then runs the check, so the notice acts once.
 */
#include "game/services/VersionChecker.h"

#include "game/player/input/TouchListener.h"
#include "game/ui/GUIManager.h"
#include "platform/backend/Backend.h"

#include <algorithm>

namespace tide {

VersionChecker::VersionChecker(TouchListener& touchListener) : _touchListener(touchListener) {
    GUIManager::ReadyForUse().Add({this, &VersionChecker::OnGuiReady});
}

void VersionChecker::Dispose() {
    GUIManager::ReadyForUse().Remove({this, &VersionChecker::OnGuiReady});
}

// Movement is switched off here and not switched back on in this class.
void VersionChecker::CheckBuildVersion() {
    if (IsVersionOutdated()) {
        GUIManager::OpenVersionWarningPopup();
        _touchListener.SetMovingEnabled(false);
    }
}

bool VersionChecker::IsVersionOutdated() {
    // Only errors active at this moment count, so an error raised later needs another check.
    return std::ranges::count(Backend::GetActiveErrors(), BackendErrorCode::GameVersion,
                              &BackendError::code) > 0;
}

void VersionChecker::OnGuiReady() {
    GUIManager::ReadyForUse().Remove({this, &VersionChecker::OnGuiReady});
    CheckBuildVersion();
}

} // namespace tide
