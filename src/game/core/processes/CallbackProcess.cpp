/*
 * Succeeds already in `Init`, so a pause has no running state to catch, and makes its call from
 * `OnSuccess` when the manager concludes it.
 */
#include "game/core/processes/CallbackProcess.h"

namespace tide {

std::shared_ptr<CallbackProcess> CallbackProcess::Factory::Create(Callback<> callback) const {
    return std::make_shared<CallbackProcess>(std::move(callback));
}

void CallbackProcess::Init() {
    SetState(ProcessState::Succeeded);
}

void CallbackProcess::OnSuccess() {
    std::exchange(_callback, {})();
}

} // namespace tide
