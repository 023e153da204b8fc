#pragma once

#include <exception>
#include <string>

namespace tide {

namespace detail {
void LogFailure(const std::string& place, const std::exception& failure);
}

/// Runs `work`. If it throws, logs an error that starts with `describePlace()` and carries on: one faulty
/// callback must not cost the frame.
template <class Work, class Describe> void Guard(Work&& work, Describe&& describePlace) {
    try {
        work();
    } catch (const std::exception& failure) {
        detail::LogFailure(describePlace(), failure);
    }
}

} // namespace tide
