/*
 * Runs one update process at a time and tells listeners when its stop condition ends it. `Start`
 * chains the update to a closing call that invokes `OnStop`, and puts `Accumulate` in front of the
 * update when there is an interval. `Stop` or another `Start` disposes a chain still under way, so
 * its closing call never comes.
 */
#include "game/core/processes/UpdateProcessHelper.h"

#include "game/core/processes/CallbackProcess.h"
#include "game/core/processes/ProcessManager.h"
#include "game/core/processes/UpdateProcess.h"

namespace tide {

UpdateProcessHelper::Factory::Factory(ProcessManager& processes) : _processManager(processes) {}

std::shared_ptr<UpdateProcessHelper> UpdateProcessHelper::Factory::Create() const {
    return std::make_shared<UpdateProcessHelper>(*_processManager);
}

UpdateProcessHelper::UpdateProcessHelper(ProcessManager& processes) : _processManager(processes) {}

UpdateProcessHelper::~UpdateProcessHelper() {
    DisposeAndForget(_process);
}

void UpdateProcessHelper::Start(Callback<float> update, ProcessFlag flag, Predicate<> stopCondition,
                                float intervalSeconds) {
    DisposeAndForget(_process);
    _timer = 0;
    _interval = intervalSeconds;
    if (_interval > 0) {
        // The process now sees this helper as the callback's owner, so `Accumulate` has to check
        // for itself whether the caller's is gone.
        _intervalUpdate = std::exchange(update, {this, &UpdateProcessHelper::Accumulate});
    }
    const Callback<> notify{this, &UpdateProcessHelper::NotifyStopped};
    _process = std::make_shared<UpdateProcess>(std::move(update), std::move(stopCondition));
    _process->AttachChild(std::make_shared<CallbackProcess>(notify), flag);
    _processManager->AttachProcess(_process, flag);
}

void UpdateProcessHelper::Stop() {
    DisposeAndForget(_process);
    UnsubscribeOnStop(_listener);
}

void UpdateProcessHelper::Pause() {
    if (_process) {
        _process->Pause();
    }
}

void UpdateProcessHelper::UnPause() {
    if (_process) {
        _process->UnPause();
    }
}

bool UpdateProcessHelper::IsActive() const {
    return _process && _process->IsAlive();
}

void UpdateProcessHelper::SubscribeOnStop(const Callback<>& listener) {
    OnStop.Add(listener);
    // Only the latest listener is remembered, and it is the one dropped when a run ends or is
    // stopped; earlier ones stay in `OnStop`.
    _listener = listener;
}

void UpdateProcessHelper::UnsubscribeOnStop(const Callback<>& listener) {
    if (listener) {
        OnStop.Remove(listener);
    }
    // Cleared last, because `listener` may refer to `_listener` itself.
    _listener = {};
}

void UpdateProcessHelper::Accumulate(float dt) {
    if (_intervalUpdate.IsOrphaned()) {
        // Aborts the process that is making this very call; the manager's own share keeps it alive
        // until the pass is done with it.
        Stop();
        return;
    }
    _timer += dt;
    if (_timer >= _interval) {
        // Hands over all the time gathered, not the interval: at an interval of 0.5 and ticks of
        // 0.2, the third tick passes on 0.6 and the count starts again from 0.
        _intervalUpdate(std::exchange(_timer, 0.0f));
    }
}

void UpdateProcessHelper::NotifyStopped() {
    const Ref<UpdateProcessHelper> self = this; // A listener may drop the last share of this helper.
    OnStop.Invoke();
    if (self) {
        UnsubscribeOnStop(_listener);
    }
}

} // namespace tide
