/*
 * Turns a number of seconds into localized text with at most two units. A time left is first
 * clamped, then goes through the same wording as a plain duration.
 */
#include "game/core/utilities/TimeFormatter.h"

#include "platform/backend/BackendLocalization.h"

#include <algorithm>

namespace tide {

namespace {

struct Unit {
    int seconds;
    const char* key;
};

constexpr Unit DAYS{TimeFormatter::DAY, "DD"};
constexpr Unit HOURS{TimeFormatter::HOUR, "HH"};
constexpr Unit MINUTES{TimeFormatter::MINUTE, "MM"};
constexpr Unit SECONDS{1, "SS"};

std::string InUnit(int seconds, Unit unit) {
    return std::to_string(seconds / unit.seconds) + BackendLocalization::Get(unit.key);
}

std::string InUnits(int seconds, Unit major, Unit minor) {
    const int rest = seconds % major.seconds;
    // With hours and minutes, 3900 leaves a rest of 300 and shows both units, while 3630 leaves
    // 30, less than a minute, and shows the hour alone.
    return rest < minor.seconds ? InUnit(seconds, major) : InUnit(seconds, major) + " " + InUnit(rest, minor);
}

} // namespace

std::string TimeFormatter::GetTimeLeftString(std::int64_t secondsLeft, std::int64_t length) {
    // A length of zero or less means no upper limit.
    const std::int64_t shown = length > 0 ? std::min(secondsLeft, length) : secondsLeft;
    // An expired timer, with negative seconds left, reads as zero.
    return GetTimeString(static_cast<int>(std::max<std::int64_t>(shown, 0)));
}

std::string TimeFormatter::GetTimeString(int totalSeconds) {
    if (totalSeconds >= DAY) {
        return InUnits(totalSeconds, DAYS, HOURS);
    }
    if (totalSeconds >= HOUR) {
        return InUnits(totalSeconds, HOURS, MINUTES);
    }
    return totalSeconds >= MINUTE ? InUnits(totalSeconds, MINUTES, SECONDS) : InUnit(totalSeconds, SECONDS);
}

} // namespace tide
