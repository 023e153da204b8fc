/*
 * Turns the switches of a component and its node into life-cycle callbacks. SyncLifeCycle compares
 * what should run with what is running and calls only for the difference, so it can be called
 * again at any time. Creation and destruction pass through it as well, each marked by a flag that
 * is set before its callback runs.
 */
#include "engine/scene/Component.h"

#include "engine/base/Guard.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scheduler.h"

namespace tide {

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    if (_node) {
        SyncLifeCycle();
    }
}

void Component::Destroy() {
    if (_isBeingDestroyed) {
        return;
    }
    RunDestroyCallback();
    Retire();
    _node->Discard(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    const bool hasFailedToConstruct = _isCreating && !_isCreated;
    if (_isBeingDestroyed || hasFailedToConstruct || !_node->IsActiveInHierarchy()) {
        return {};
    }
    _hasRoutines = true;
    return RoutineRunner::Get().Start(std::move(routine), *this);
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false)) {
        RoutineRunner::Get().StopAllOf(*this);
    }
}

void Component::OnUpdate() {
    // Reaching this body means that the class has no override, so the step can be skipped from now
    // on.
    Scheduler::Skip(*this, Scheduler::Step::Update);
}

void Component::OnLateUpdate() {
    Scheduler::Skip(*this, Scheduler::Step::LateUpdate);
}

void Component::OnPhysicsStep() {
    Scheduler::Skip(*this, Scheduler::Step::PhysicsStep);
}

void Component::SyncLifeCycle() {
    if (_node->IsActiveInHierarchy()) {
        RunCreateCallback();
    }
    // Asked again, because OnCreate may have deactivated the node.
    if (!_node->IsActiveInHierarchy()) {
        StopAllRoutines();
    }

    const bool shouldRun = _isEnabled && _node->IsActiveInHierarchy() && !_isCreating && !_isBeingDestroyed;
    if (shouldRun == _isRunning) {
        return;
    }
    // Set before the callback, so a switch turned inside OnEnable or OnDisable is compared with
    // the new state.
    _isRunning = shouldRun;
    if (shouldRun) {
        Scheduler::Get().Add(*this);
    }
    RunGuarded(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Component::RunCreateCallback() {
    if (_isCreated || _isCreating || _isBeingDestroyed) {
        return;
    }
    // Set first, so an OnCreate that throws is not tried again, and OnDestroy still follows.
    _isCreated = true;
    _isCreating = true;
    RunGuarded(&Component::OnCreate);
    _isCreating = false;
}

void Component::RunDestroyCallback() {
    if (std::exchange(_isBeingDestroyed, true)) {
        return;
    }
    StopAllRoutines();
    // The flag set above makes this disable a running component, so OnDisable comes before
    // OnDestroy.
    SyncLifeCycle();
    if (_isCreated) {
        RunGuarded(&Component::OnDestroy);
    }
}

void Component::RunGuarded(void (Component::*callback)()) {
    Guard([&] { (this->*callback)(); }, [&] { return _node->GetPath() + " (" + GetClassName() + ")"; });
}

} // namespace tide
