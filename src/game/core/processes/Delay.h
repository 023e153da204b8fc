#pragma once

#include "engine/base/Callback.h"
#include "game/core/processes/Process.h"

namespace tide {

class DelayProcess;
class ProcessManager;

/// A call after a wait in the time of a flag, so that pausing the flag holds it. Disposing cancels the call.
/// It is the head of a chain and has itself succeeded from the start: ask `IsFinished`, not `IsAlive`.
class Delay final : public Process {
public:
    class Factory : public Object {
    public:
        explicit Factory(ProcessManager& processes);

        /// The delay is already attached.
        std::shared_ptr<Delay> Create(float seconds, Callback<> callback, ProcessFlag flag) const;

    private:
        Ref<ProcessManager> _processManager;
    };

    explicit Delay(std::shared_ptr<DelayProcess> wait) : _delayProc(std::move(wait)) {}

    /// In seconds.
    [[nodiscard]] float GetTimeLeft() const;

private:
    std::shared_ptr<DelayProcess> _delayProc;
};

} // namespace tide
