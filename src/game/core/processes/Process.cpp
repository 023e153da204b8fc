/*
 * Holds the state of a process and its link to the next. A change made here only marks the
 * process: the manager reads the state on its pass, takes a dead process off its list, runs its
 * end hook and, after a success, attaches the child.
 */
#include "game/core/processes/Process.h"

namespace tide {

// Does not ask whether a link is alive, so one that has already succeeded turns aborted too, and
// `IsFailed` then answers true.
void Process::Dispose() {
    if (_child) {
        _child->Dispose();
    }
    _processState = ProcessState::Aborted;
}

void Process::Succeed() {
    if (IsAlive()) {
        _processState = ProcessState::Succeeded;
    }
}

void Process::Fail() {
    if (IsAlive()) {
        _processState = ProcessState::Failed;
    }
}

void Process::Pause() {
    if (_processState == ProcessState::Running) {
        _processState = ProcessState::Paused;
    }
}

void Process::UnPause() {
    if (IsPaused()) {
        _processState = ProcessState::Running;
    }
}

bool Process::IsAlive() const {
    return _processState == ProcessState::Running || IsPaused();
}

bool Process::IsDead() const {
    return _processState == ProcessState::Succeeded || _processState == ProcessState::Failed ||
           _processState == ProcessState::Aborted;
}

bool Process::IsFailed() const {
    if (_processState == ProcessState::Failed || _processState == ProcessState::Aborted) {
        return true;
    }
    // A running or paused link answers false without asking its child; the search goes on down the
    // chain only past links that are not alive.
    return !IsAlive() && _child && _child->IsFailed();
}

bool Process::IsFinished() const {
    return (IsDead() || IsRemoved()) && (!_child || _child->IsFinished());
}

std::shared_ptr<Process> Process::AttachChild(std::shared_ptr<Process> child, ProcessFlag flag) {
    if (!child) {
        return nullptr;
    }
    if (_child) {
        _child->AttachChild(std::move(child), _child->_flag);
    } else {
        child->_flag = flag;
        _child = std::move(child);
    }
    // `shared_from_this` needs an existing owner, so a constructor cannot attach children to its
    // own process.
    return shared_from_this();
}

void Process::Init() {
    _processState = ProcessState::Running;
}

void Process::OnAbort() {
    _processState = ProcessState::Aborted;
}

} // namespace tide
