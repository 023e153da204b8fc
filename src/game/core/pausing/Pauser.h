#pragma once

#include "engine/base/Ref.h"
#include "game/core/processes/ProcessFlag.h"

#include <array>

namespace tide {

class Container;
class FloatVariable;
class ProcessManager;

/// Counts pause requests for each process flag, so that overlapping pauses need as many lifts.
class Pauser : public Object {
public:
    Pauser(ProcessManager& processes, Container& container);

    /// Also zeroes the movement input, so that the hero stops.
    void Pause(ProcessFlag flag);

    /// Resumes every flag that nobody holds any more, not only those lifted here.
    void UnPause(ProcessFlag flag);

    /// Of several flags, only the lowest is looked at.
    [[nodiscard]] bool IsPaused(ProcessFlag flag) const;

    /// Forgets the counts. Paused processes stay so until the next `UnPause`.
    void Reset();

private:
    struct PauseCount {
        ProcessFlag flag;
        int count = 0;
    };

    ProcessManager& _processManager;
    Ref<FloatVariable> _horizontalInput;
    Ref<FloatVariable> _verticalInput;
    std::array<PauseCount, 6> _registry{{{ProcessFlag::Independent},
                                         {ProcessFlag::MainGameplay},
                                         {ProcessFlag::Construction},
                                         {ProcessFlag::UI},
                                         {ProcessFlag::Player},
                                         {ProcessFlag::Enemy}}};
};

} // namespace tide
