/*
 * Builds a chain of head, wait and call, and attaches it with the head already succeeded, so that
 * the manager's next pass for the flag just hands on to the wait.
 */
#include "game/core/processes/Delay.h"

#include "game/core/processes/CallbackProcess.h"
#include "game/core/processes/DelayProcess.h"
#include "game/core/processes/ProcessManager.h"

namespace tide {

Delay::Factory::Factory(ProcessManager& processes) : _processManager(processes) {}

std::shared_ptr<Delay> Delay::Factory::Create(float seconds, Callback<> callback, ProcessFlag flag) const {
    const auto wait = std::make_shared<DelayProcess>(seconds);
    auto delay = std::make_shared<Delay>(wait);
    delay->AttachChild(wait, flag);
    delay->AttachChild(std::make_shared<CallbackProcess>(std::move(callback)), flag);
    // Left uninitialized, the head would start running and stay so, since its `Update` does
    // nothing, and the wait would never begin.
    delay->SetState(ProcessState::Succeeded);
    _processManager->AttachProcess(delay, flag);
    return delay;
}

float Delay::GetTimeLeft() const {
    return _delayProc->GetTimeLeft();
}

} // namespace tide
