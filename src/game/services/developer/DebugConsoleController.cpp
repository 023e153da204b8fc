#include "game/services/developer/DebugConsoleController.h"

#include "engine/base/RunLocal.h"
#include "platform/console/DebugConsole.h"

namespace tide {

namespace {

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

} // namespace tide
