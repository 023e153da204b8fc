#pragma once

#include <cstdint>
#include <string>

namespace tide {

/// Words every duration that the player sees.
class TimeFormatter {
public:
    static constexpr int MINUTE = 60;
    static constexpr int HOUR = 60 * MINUTE;
    static constexpr int DAY = 24 * HOUR;

    /// The largest unit and, unless it is zero, the next one: "1h 5m", "2d", "40s".
    static std::string GetTimeString(int totalSeconds);
    static std::string GetTimeString(std::uint64_t totalSeconds) {
        return GetTimeString(static_cast<int>(totalSeconds));
    }
    /// The time left of a timer of that length. A device clock set back makes the time left until a stored
    /// time longer than the whole timer; it reads as the whole length until the clock has caught up.
    static std::string GetTimeLeftString(std::int64_t secondsLeft, std::int64_t length);
};

} // namespace tide
