#pragma once

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <type_traits>

#include <sys/wait.h>
#include <unistd.h>

namespace tide {

/// Measures in a child process, so that one measurement finds neither the memory nor the warm caches of
/// another. Empty, with the reason on standard error, if the measurement throws or crashes.
template <class Measurement, class Result = std::invoke_result_t<Measurement>>
std::optional<Result> RunInFreshProcess(const Measurement& measure) {
    static_assert(std::is_trivially_copyable_v<Result>);
    int ends[2];
    if (pipe(ends) != 0) {
        return std::nullopt;
    }
    const pid_t child = fork();
    if (child == 0) {
        try {
            const Result result = measure();
            std::_Exit(write(ends[1], &result, sizeof result) > 0 ? EXIT_SUCCESS : EXIT_FAILURE);
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "%s\n", failure.what());
            std::_Exit(EXIT_FAILURE);
        }
    }
    close(ends[1]);
    Result result;
    const bool isWhole = read(ends[0], &result, sizeof result) == sizeof result;
    close(ends[0]);
    waitpid(child, nullptr, 0);
    return isWhole ? std::optional(result) : std::nullopt;
}

} // namespace tide
