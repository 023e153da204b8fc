#pragma once

#include "game/data/records/RecordsFwd.h"

#include <algorithm>
#include <limits>

namespace tide {

// Counts and times come from the save file, so sums are taken in 64 bits and brought back with these.

/// The nearest `int`.
constexpr int Saturated(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int Saturated(ServerSeconds seconds) {
    return static_cast<int>(std::min<ServerSeconds>(seconds, std::numeric_limits<int>::max()));
}

constexpr int SaturatedSum(int a, int b) {
    return Saturated(std::int64_t{a} + b);
}

constexpr int SaturatedDifference(int a, int b) {
    return Saturated(std::int64_t{a} - b);
}

constexpr int SaturatedProduct(int a, int b) {
    return Saturated(std::int64_t{a} * b);
}

/// 0 when `to` is not after `from`.
constexpr ServerSeconds SecondsBetween(ServerSeconds from, ServerSeconds to) {
    return to > from ? to - from : 0;
}

/// A negative duration counts as none.
constexpr ServerSeconds SecondsAfter(ServerSeconds start, int duration) {
    return start + static_cast<ServerSeconds>(std::max(duration, 0));
}

} // namespace tide
