/*
 * Runs the attached processes in two passes a frame, picked by flag. A pass walks the list
 * backward, starts or updates what matches, and takes a dead process off the list before
 * concluding it, which runs its end hook and attaches the child of a success. Pausing marks the
 * processes in the list and keeps the flags for those that start later. Callbacks may change the
 * list during a pass, so the walk checks its index before each use.
 */
#include "game/core/processes/ProcessManager.h"

#include "engine/base/Guard.h"
#include "engine/base/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/processes/WorldClock.h"

#include <cmath>
#include <limits>

namespace tide {

namespace {

// Room set aside at the start, not a limit.
constexpr std::size_t EXPECTED_PROCESS_COUNT = 1000;

template <class Work> void GuardProcess(const Process& process, Work work) {
    Guard(work, [&process] { return ShortNameOf(typeid(process)); });
}

} // namespace

ProcessManager::ProcessManager() {
    _processList.reserve(EXPECTED_PROCESS_COUNT);
    // A world left still by the last run goes on with this one.
    WorldClock::SetPace(_timeScale);
}

void ProcessManager::Tick() {
    UpdateProcesses(Time::GetDelta(), INDEPENDENT_PROCESS_FLAGS);
    // A process with bits in both sets, such as `All`, is advanced by both passes: with a frame of
    // 0.02 and a scale of 0.5 it gets 0.02 and then 0.01.
    UpdateProcesses(Time::GetDelta() * _timeScale, TIME_SCALED_PROCESS_FLAGS);
}

ProcessManager::PassResult ProcessManager::UpdateProcesses(float dt, ProcessFlag flag) {
    PassResult result;
    // By index and downward: what a callback attaches lands behind the walk, and it may even empty the list.
    for (std::size_t index = _processList.size(); index-- > 0;) {
        // After a callback has shortened the list the index may lie past its end, and the walk
        // goes on down until it is inside again. A process with the flag `None` shares no bit and
        // is never advanced.
        if (index >= _processList.size() || !SharesBit(_processList[index]->_flag, flag)) {
            continue;
        }
        // This share keeps the process alive through its own callbacks and after `Remove` has
        // dropped the one in the list.
        const std::shared_ptr<Process> process = _processList[index];
        GuardProcess(*process, [&] { Advance(*process, dt); });
        if (process->IsDead()) {
            // Comes before the hooks, which may change the list so that `index` no longer points
            // at this process.
            Remove(*process, index);
            Conclude(*process, result);
        }
    }
    return result;
}

void ProcessManager::Advance(Process& process, float dt) const {
    // A process attached in a dead state passes through here untouched, and the pass then
    // concludes it; the head of a `Delay` relies on this.
    if (process.GetState() == ProcessState::Uninitialized) {
        process.Init();
        // Has to follow `Init`, since `Pause` works only on a running process. Under a held flag
        // the first update waits for `UnPause`.
        if (SharesBit(process._flag, _pauseFlags)) {
            process.Pause();
        }
    }
    if (process.GetState() == ProcessState::Running) {
        process.Update(dt);
    }
}

void ProcessManager::Conclude(Process& process, PassResult& result) {
    if (process.GetState() != ProcessState::Succeeded) {
        const bool hasFailed = process.GetState() == ProcessState::Failed;
        GuardProcess(process, [&] { hasFailed ? process.OnFail() : process.OnAbort(); });
        ++result.failures;
        return;
    }
    // The guard keeps in what `OnSuccess` throws, so the child is attached all the same.
    GuardProcess(process, [&] { process.OnSuccess(); });
    if (process._child) {
        AttachProcess(process._child, process._child->_flag);
    } else {
        ++result.successes;
    }
}

void ProcessManager::Remove(const Process& process, std::size_t index) {
    if (index < _processList.size() && _processList[index].get() == &process) {
        _processList.erase(_processList.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

std::weak_ptr<Process> ProcessManager::AttachProcess(std::shared_ptr<Process> process, ProcessFlag flag) {
    if (!process) {
        return {};
    }
    process->_flag = flag;
    return _processList.emplace_back(std::move(process));
}

void ProcessManager::PauseProcesses(ProcessFlag flag) {
    // Pausing `Independent | UI`, which is 9, keeps only 8 for later processes, while the loop
    // still pauses those in the list that have either bit.
    _pauseFlags = Without(_pauseFlags | flag, ProcessFlag::Independent);
    for (const auto& process : _processList) {
        if (SharesBit(process->_flag, flag)) {
            process->Pause();
        }
    }
}

void ProcessManager::UnPauseProcesses(ProcessFlag flag) {
    _pauseFlags = Without(_pauseFlags, flag);
    for (const auto& process : _processList) {
        // One shared bit is enough to resume a process, even when another of its bits is still
        // held.
        if (SharesBit(process->_flag, flag)) {
            process->UnPause();
        }
    }
}

void ProcessManager::AbortAllProcesses(bool immediate) {
    for (std::size_t index = _processList.size(); index-- > 0;) {
        // A process that has not had its first tick is not alive, so it stays in the list and
        // starts as usual.
        if (index >= _processList.size() || !_processList[index]->IsAlive()) {
            continue;
        }
        const std::shared_ptr<Process> process = _processList[index];
        // Marks this link alone. Its children keep their state but are not attached, since only a
        // success hands on. Without `immediate`, the next pass for its flag calls `OnAbort`.
        process->SetState(ProcessState::Aborted);
        if (immediate) {
            Remove(*process, index);
            process->OnAbort();
        }
    }
}

// Ends whole chains, the waiting links too. Neither this nor `Process::Dispose` calls `OnAbort`,
// and once the list is empty no pass will.
void ProcessManager::ClearAllProcesses() {
    for (const auto& process : _processList) {
        process->Dispose();
    }
    _processList.clear();
}

void ProcessManager::SetTimeScale(float timeScale) {
    _timeScale = timeScale;
    WorldClock::SetPace(timeScale);
}

void ProcessManager::ChangeTimeScale(float target, float animateSeconds, Callback<> onComplete) {
    constexpr float tiny = std::numeric_limits<float>::denorm_min();
    // Comes before the early return, or an older change would go on moving the scale after this
    // one has set it.
    Tweens::Kill(*this);
    // The limit is the smallest float above zero, so in effect the easing is skipped for a time of
    // zero or less, or for a target equal to the present scale.
    if (animateSeconds <= tiny || std::abs(target - _timeScale) <= tiny) {
        SetTimeScale(target);
        onComplete();
        return;
    }
    // Eases through the setter, so that the world's pace follows each step.
    Tweens::To(*this, &ProcessManager::GetTimeScale, &ProcessManager::SetTimeScale, target, animateSeconds)
        .OnComplete(onComplete);
}

} // namespace tide
