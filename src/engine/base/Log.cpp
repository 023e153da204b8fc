/*
 * Counts, prints and raises the lines of the log. All three stages work on one state, and
 * listeners run under a guard that turns an exception into another log line.
 */
#include "engine/base/Log.h"

#include "engine/base/Guard.h"
#include "engine/base/RunLocal.h"

#include <cstdio>
#include <optional>

namespace tide {

namespace {

struct LogState {
    Event<LogLevel, const std::string&> onMessage;
    std::optional<LogLevel> printThreshold = LogLevel::Info;
    int errorCount = 0;
    bool isRaising = false;
};

RunLocal<LogState> state;

const char* PrefixOf(LogLevel level) {
    switch (level) {
    case LogLevel::Warning:
        return "warning: ";
    case LogLevel::Error:
        return "error: ";
    default:
        return "";
    }
}

} // namespace

void Log::Write(LogLevel level, const std::string& message) {
    if (level == LogLevel::Error) {
        ++state->errorCount;
    }
    // The threshold affects printing alone, and without one nothing is printed.
    if (state->printThreshold && level >= *state->printThreshold) {
        std::fprintf(stderr, "%s%s\n", PrefixOf(level), message.c_str());
    }
    // A listener may log, and its failure is logged from inside the guard, so both come back here
    // while the flag is set. They are counted and printed but not raised, which could otherwise
    // recurse without end.
    if (!state->isRaising) {
        state->isRaising = true;
        Guard([&] { state->onMessage.Invoke(level, message); }, [] { return "A listener to the log"; });
        state->isRaising = false;
    }
}

Event<LogLevel, const std::string&>& Log::OnMessage() {
    return state->onMessage;
}

int Log::GetErrorCount() {
    return state->errorCount;
}

void Log::SetPrintThreshold(LogLevel level) {
    state->printThreshold = level;
}

void Log::StopPrinting() {
    state->printThreshold.reset();
}

void detail::LogFailure(const std::string& place, const std::exception& failure) {
    Log::Error("{}: {}", place, failure.what());
}

} // namespace tide
