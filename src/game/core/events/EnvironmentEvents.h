#pragma once

#include "engine/base/Event.h"

namespace tide {

/// News of the day and the weather.
struct EnvironmentEvents {
    Event<int /*dayCounter*/> DayChanged;
    /// Also raised, with false, when the rain ends.
    Event<bool /*isRaining*/> RainStarted;
};

namespace GlobalEvents {
EnvironmentEvents& Environment();
}

} // namespace tide
