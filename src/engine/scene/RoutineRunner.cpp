/*
 * Runs coroutines for components over many frames. Start resumes a routine at once up to its first
 * wait, and Run later resumes those whose frame and time have come. Stopping only retires a
 * routine; Run erases the retired ones after its loop, so a routine may stop itself or others
 * while the list is being walked.
 */
#include "engine/scene/RoutineRunner.h"

#include "engine/base/Guard.h"
#include "engine/base/RunLocal.h"
#include "engine/base/Time.h"
#include "engine/scene/Component.h"

namespace tide {

namespace {

/// Frame times are floats, and sixty of them must make a second.
constexpr double TOLERANCE_SECONDS = 1e-6;

RunLocal<RoutineRunner> runner;

} // namespace

// The source is left null, so only one Routine destroys the coroutine.
Routine::Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}

Routine::~Routine() {
    if (_coroutine) {
        _coroutine.destroy();
    }
}

void Routine::Resume() {
    _coroutine.resume();
    if (const std::exception_ptr failure = _coroutine.promise().failure) {
        std::rethrow_exception(failure);
    }
}

void RoutineHandle::Stop() const {
    if (_routine) {
        _routine->Stop();
    }
}

RunningRoutine::RunningRoutine(Routine routine, Component& owner)
    : _routine(std::move(routine)), _owner(owner) {}

bool RunningRoutine::IsDue() const {
    // The frame test makes even a wait of 0 seconds last until a later frame. With a wake time of
    // 3, a clock at 2.9999999 is already due.
    return !IsDestroyed() && Time::GetFrameCount() > _waitFrame &&
           Time::GetGameTime() + TOLERANCE_SECONDS >= _wakeTime;
}

bool RunningRoutine::BelongsTo(const Component& owner) const {
    return _owner.GetHandle() == owner.GetHandle();
}

void RunningRoutine::Resume() {
    // Taken before resuming, as the routine may destroy its owner; the memory lasts long enough
    // for the error text.
    const Component& owner = *_owner;
    Guard([&] { _routine.Resume(); },
          [&] { return owner.GetNode().GetPath() + " (a routine of " + owner.GetClassName() + ")"; });
    // A routine that threw counts as done too, and so is never resumed again.
    if (_routine.IsDone()) {
        Stop();
    }
    _wakeTime = Time::GetGameTime() + _routine.GetWaitSeconds();
    _waitFrame = Time::GetFrameCount();
}

RoutineRunner& RoutineRunner::Get() {
    return *runner;
}

RoutineHandle RoutineRunner::Start(Routine routine, Component& owner) {
    // The list holds pointers, so this reference survives the list growing when the routine starts
    // others.
    RunningRoutine& running =
        *_routines.emplace_back(std::make_unique<RunningRoutine>(std::move(routine), owner));
    running.Resume();
    return RoutineHandle(running);
}

void RoutineRunner::StopAllOf(const Component& owner) {
    for (const auto& routine : _routines) {
        if (routine->BelongsTo(owner)) {
            routine->Stop();
        }
    }
}

void RoutineRunner::Run() {
    // By index: a routine may start others.
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        // A routine started during this loop is reached as well, but is not due until the frame
        // count rises.
        if (_routines[i]->IsDue()) {
            _routines[i]->Resume();
        }
    }
    std::erase_if(_routines, [](const auto& routine) { return routine->IsDestroyed(); });
}

} // namespace tide
