#pragma once

#include "engine/base/Callback.h"
#include "engine/inject/Binding.h"
#include "game/core/processes/Process.h"

#include <vector>

namespace tide {

/// Advances every attached process once a frame, newest first, and pauses them by flag.
class ProcessManager : public Object, public ITickable, public IDisposable {
public:
    static constexpr ProcessFlag INDEPENDENT_PROCESS_FLAGS = ProcessFlag::Independent | ProcessFlag::UI;
    static constexpr ProcessFlag TIME_SCALED_PROCESS_FLAGS =
        Without(ProcessFlag::All, INDEPENDENT_PROCESS_FLAGS);

    /// What ended in one pass. A success counts only at the end of its chain.
    struct PassResult {
        int successes = 0;
        int failures = 0;
    };

    ProcessManager();

    /// One pass in frame time for the independent flags, then one in scaled time for all the others.
    void Tick() override;
    void Dispose() override { ClearAllProcesses(); }

    /// What a process throws is logged, and the pass goes on.
    PassResult UpdateProcesses(float dt, ProcessFlag flag);

    /// The process starts with the next pass for its flag. A null one is ignored.
    std::weak_ptr<Process> AttachProcess(std::shared_ptr<Process> process, ProcessFlag flag);

    /// Also holds the processes that start later, unless they are only `Independent`.
    void PauseProcesses(ProcessFlag flag);
    void UnPauseProcesses(ProcessFlag flag);

    /// Unless `immediate`, the aborted processes stay in the list until their next pass.
    void AbortAllProcesses(bool immediate);
    void ClearAllProcesses();
    [[nodiscard]] int GetProcessCount() const { return static_cast<int>(_processList.size()); }

    [[nodiscard]] float GetTimeScale() const { return _timeScale; }
    /// Sets the world's pace with it.
    void SetTimeScale(float timeScale);

    /// Eases the scale to `target`. A change still under way is dropped, and its callback never comes.
    void ChangeTimeScale(float target, float animateSeconds, Callback<> onComplete = {});

private:
    void Advance(Process& process, float dt) const;
    void Conclude(Process& process, PassResult& result);
    /// Does nothing when a callback has already taken the process from that place.
    void Remove(const Process& process, std::size_t index);

    std::vector<std::shared_ptr<Process>> _processList;
    ProcessFlag _pauseFlags = ProcessFlag::None;
    float _timeScale = 1;
};

} // namespace tide
