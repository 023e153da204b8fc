/*
 * Controls the debug console's popup from anywhere through one instance per run, which survives
 * scene loads. The popup is switched off at start and on by Enable.
 */
#include "game/services/developer/DebugConsoleController.h"

#include "engine/base/RunLocal.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"
#include "platform/console/DebugConsole.h"

namespace tide {

namespace {

// Set in OnCreate, so a controller created later takes the place of the earlier one.
RunLocal<Ref<DebugConsoleController>> instance;

} // namespace

DebugConsoleController* DebugConsoleController::GetInstance() {
    return instance->Get();
}

void DebugConsoleController::OnCreate() {
    *instance = this;
    GetNode().KeepAcrossLoads();
}

void DebugConsoleController::OnStart() {
    debugConsole->SetPopupEnabled(false);
}

void DebugConsoleController::Enable() {
    debugConsole->SetPopupEnabled(true);
}

void DebugConsoleController::SetDeveloperWindowOpen(bool isOpen) {
    // A popup without a canvas of its own keeps its order.
    if (auto* canvas = debugConsole->popup->GetComponent<Canvas>()) {
        canvas->sortingOrder = isOpen ? popupOrderOverDeveloperWindow : popupOrderUnderWindows;
    }
}

} // namespace tide
