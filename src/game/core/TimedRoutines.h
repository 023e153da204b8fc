#pragma once

#include "engine/scene/Component.h"

namespace tide {

/// Waits in frame time for code that is not a component, on one hidden runner that survives scene loads.
/// Unlike processes, these waits are neither paused nor scaled.
class TimedRoutines final : public Component {
public:
    /// With next to no delay the callback runs inside the call, and the handle is empty.
    static RoutineHandle Wait(float delaySeconds, Callback<> callback);

    /// Calls back after each period, as many times as fit into the duration when rounded.
    static RoutineHandle Periodic(float periodSeconds, float durationSeconds, Callback<> callback);

    /// Reports the progress at once, as 0, and then every frame. The last report may exceed 1.
    static RoutineHandle EveryFrame(float durationSeconds, Callback<float> callback,
                                    Callback<> doneCallback = {});

    static void StopRoutineRemotely(const RoutineHandle& handle) { handle.Stop(); }

    static TimedRoutines& GetInstance();
};

} // namespace tide
