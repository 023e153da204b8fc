#pragma once

#include "engine/base/Disposable.h"
#include "game/core/processes/ProcessFlag.h"

#include <memory>
#include <utility>

namespace tide {

enum class ProcessState { Uninitialized, Removed, Running, Paused, Succeeded, Failed, Aborted };

/// A piece of timed logic that the `ProcessManager` advances once a frame. Processes form chains: when one
/// succeeds its child starts, and when one fails or is aborted the rest of its chain never runs.
/// A process is always held by `std::shared_ptr`; dropping the pointer does not stop it.
class Process : public IDisposable, public std::enable_shared_from_this<Process> {
public:
    /// Aborts the whole chain, the links that have already started too.
    void Dispose() override;

    // These four do nothing in a state that they do not apply to.
    void Succeed();
    void Fail();
    void Pause();
    void UnPause();

    [[nodiscard]] ProcessState GetState() const { return _processState; }
    void SetState(ProcessState state) { _processState = state; }
    [[nodiscard]] ProcessFlag GetFlag() const { return _flag; }

    /// Running or paused. A process that has not had its first tick is neither alive nor dead.
    [[nodiscard]] bool IsAlive() const;
    /// Succeeded, failed or aborted.
    [[nodiscard]] bool IsDead() const;
    [[nodiscard]] bool IsRemoved() const { return _processState == ProcessState::Removed; }
    [[nodiscard]] bool IsPaused() const { return _processState == ProcessState::Paused; }

    /// True when the chain has been cut short by a failure or an abort.
    [[nodiscard]] bool IsFailed() const;
    /// True when every link of the chain has ended.
    [[nodiscard]] bool IsFinished() const;

    /// Hangs `child` at the end of the chain. Only a direct child gets `flag`; a deeper one takes the flag of
    /// the link above it. Returns this process, or null for a null child.
    std::shared_ptr<Process> AttachChild(std::shared_ptr<Process> child, ProcessFlag flag);

    /// The next link. It stays linked after it has started, which is how `Dispose` reaches it.
    [[nodiscard]] const std::shared_ptr<Process>& PeekChild() const { return _child; }

protected:
    virtual void Init();
    virtual void OnSuccess() {}
    virtual void OnFail() {}
    virtual void OnAbort();
    virtual void Update(float /*dt*/) {}

private:
    friend class ProcessManager;

    ProcessState _processState = ProcessState::Uninitialized;
    ProcessFlag _flag = ProcessFlag::All;
    std::shared_ptr<Process> _child;
};

/// Disposes the process, if there is one, and empties the pointer.
template <class Kind> void DisposeAndForget(std::shared_ptr<Kind>& process) {
    if (const std::shared_ptr<Kind> forgotten = std::exchange(process, nullptr)) {
        forgotten->Dispose();
    }
}

} // namespace tide
