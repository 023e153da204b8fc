#pragma once

#include "engine/scene/Routine.h"

#include <memory>
#include <vector>

namespace tide {

class Component;

/// A routine between its start and its end. It retires when it ends, which is how a handle knows.
class RunningRoutine final : public Object {
public:
    RunningRoutine(Routine routine, Component& owner);

    [[nodiscard]] bool IsDue() const;
    [[nodiscard]] bool BelongsTo(const Component& owner) const;
    void Resume();
    void Stop() { Retire(); }

private:
    Routine _routine;
    Ref<Component> _owner;
    double _wakeTime = 0;
    std::int64_t _waitFrame = 0;
};

/// Resumes the routines that are due, in the order they were started.
class RoutineRunner {
public:
    static RoutineRunner& Get();

    RoutineHandle Start(Routine routine, Component& owner);
    void StopAllOf(const Component& owner);
    void Run();

private:
    std::vector<std::unique_ptr<RunningRoutine>> _routines;
};

} // namespace tide
