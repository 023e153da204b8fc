/*
 * Keeps the newest log lines in a fixed ring and, when the process dies, writes them to a file
 * with the cause and the stack. `CheckAndFixDependencies` has to come first: it sets the report's
 * path, which doubles as the switch that `Write` and `ReportCrash` test, and it installs the
 * handlers. A fatal signal or an uncaught exception then passes through `ReportCrash` and on to
 * whatever handled it before. The lines and both paths lie ready in one static `memory`, because a
 * signal handler must not allocate.
 */
#include "platform/CrashReporter.h"

#include "platform/Platform.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>

namespace tide {

namespace {

constexpr std::size_t MAX_LINE_BYTES = 4096;
constexpr int MAX_STACK_FRAMES = 24;
constexpr std::size_t MAX_PATH_BYTES = 4096;
constexpr std::array FATAL_SIGNALS{
    std::pair{SIGSEGV, "SIGSEGV, a bad memory access"}, std::pair{SIGBUS, "SIGBUS, a bad memory access"},
    std::pair{SIGFPE, "SIGFPE, a bad arithmetic operation"}, std::pair{SIGILL, "SIGILL, a bad instruction"},
    std::pair{SIGABRT, "SIGABRT, an abort"}};

using Path = std::array<char, MAX_PATH_BYTES>;

/// The newest lines, in a ring that overwrites the oldest. It belongs to the process and is never destroyed,
/// since a crash may come at any moment, even while the engine is being torn down.
struct Memory {
    std::array<char, CrashReporter::MAX_FILE_BYTES> ring{};
    std::size_t end = 0; ///< Where the next byte goes.
    bool hasWrapped = false;
    Path report{}; ///< Empty while nothing is kept.
    Path older{};
    // Set by the first report, so that the abort that usually follows an uncaught exception does
    // not write a second one over it.
    std::atomic<bool> isReported = false;
    LogLevel level = LogLevel::Info;
};

Memory memory;
std::array<struct sigaction, FATAL_SIGNALS.size()> previousActions{};
std::terminate_handler previousTerminate = nullptr;

// Splits a text that reaches the ring's end. With `end` at 131000 of 131072, 100 bytes go in as 72
// at the back and 28 at the front, which leaves `end` at 28.
void Keep(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = std::min(memory.ring.size() - memory.end, text.size());
        std::memcpy(memory.ring.data() + memory.end, text.data(), length);
        text.remove_prefix(length);
        memory.end += length;
        if (memory.end == memory.ring.size()) {
            memory.end = 0;
            memory.hasWrapped = true;
        }
    }
}

/// The kept text in two runs, oldest first, without the oldest line if the ring has cut it.
std::array<std::string_view, 2> GetKept() {
    std::string_view newer(memory.ring.data(), memory.end);
    if (!memory.hasWrapped) {
        return {std::string_view(), newer};
    }
    // Once the ring has wrapped, the oldest byte is the one at `end`. In a ring of 10 bytes, the
    // lines "abcd", "efgh" and "ij" leave "ij", a line end, then the rest of "abcd" and "efgh";
    // the older run is cut to "efgh" and the newer one is "ij".
    std::string_view older(memory.ring.data() + memory.end, memory.ring.size() - memory.end);
    if (const std::size_t lineEnd = older.find('\n'); lineEnd != std::string_view::npos) {
        older.remove_prefix(lineEnd + 1);
    } else {
        // The cut line runs over the ring's end, so its remainder opens the newer run and has to
        // go from there.
        older = {};
        const std::size_t newerLineEnd = newer.find('\n');
        newer.remove_prefix(newerLineEnd == std::string_view::npos ? newer.size() : newerLineEnd + 1);
    }
    return {older, newer};
}

void WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        // A write may take only part of the text, hence the loop. A failed one ends it, since a
        // crashing process has nobody to tell.
        if (written <= 0) {
            return;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

bool SetPath(Path& path, const std::filesystem::path& value) {
    const std::string& text = value.native();
    path.fill('\0');
    // The last byte stays zero, as the system calls need a terminated path: 4095 bytes fit, 4096
    // do not. A path that is refused is left empty.
    if (text.size() >= path.size()) {
        return false;
    }
    std::ranges::copy(text, path.begin());
    return true;
}

void OnFatalSignal(int number) {
    for (std::size_t index = 0; index < FATAL_SIGNALS.size(); ++index) {
        if (FATAL_SIGNALS[index].first == number) {
            CrashReporter::ReportCrash(FATAL_SIGNALS[index].second);
            // Whoever caught it before, or the system, ends the process once this handler returns.
            sigaction(number, &previousActions[index], nullptr);
        }
    }
    // The signal is blocked while its own handler runs, so this one waits until the handler
    // returns and then meets the restored action. Without it, a signal sent by another process
    // would be swallowed.
    std::raise(number);
}

void OnTerminate() {
    std::string cause = "an exception that nothing caught";
    if (const std::exception_ptr failure = std::current_exception()) {
        // Throwing the exception again is the way to reach its message. One that is not a
        // `std::exception` keeps the general cause.
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& caught) {
            cause.append(": ").append(caught.what());
        } catch (...) {
        }
    }
    CrashReporter::ReportCrash(cause);
    (previousTerminate ? previousTerminate : &std::abort)();
}

/// Once for the process: the handlers outlive every run.
void CatchCrashes() {
    static bool isCatching = false;
    if (std::exchange(isCatching, true)) {
        return;
    }
    // The first trace loads what tracing needs, which a signal handler must not have to do.
    std::array<void*, MAX_STACK_FRAMES> frames{};
    static_cast<void>(backtrace(frames.data(), MAX_STACK_FRAMES));
    struct sigaction action {};
    action.sa_handler = &OnFatalSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t index = 0; index < FATAL_SIGNALS.size(); ++index) {
        sigaction(FATAL_SIGNALS[index].first, &action, &previousActions[index]);
    }
    previousTerminate = std::set_terminate(&OnTerminate);
}

} // namespace

CrashReporter::DependencyStatus CrashReporter::CheckAndFixDependencies() {
    memory.end = 0;
    memory.hasWrapped = false;
    memory.isReported = false;
    // An empty path stops `Write` and `ReportCrash`, even if the handlers of an earlier start are
    // still in place.
    memory.report.fill('\0');
    const std::filesystem::path& folder = Platform::GetDataFolder();
    if (folder.empty()) {
        return DependencyStatus::Available;
    }
    // The report's path comes last, so that it is set only when the folder can be written to and
    // the older path fits.
    if (::access(folder.c_str(), W_OK) != 0 || !SetPath(memory.older, folder / OLDER_FILE_NAME) ||
        !SetPath(memory.report, folder / FILE_NAME)) {
        memory.report.fill('\0');
        return DependencyStatus::LogNotWritable;
    }
    CatchCrashes();
    return DependencyStatus::Available;
}

void CrashReporter::SetLogLevel(LogLevel level) {
    memory.level = level;
}

void CrashReporter::Write(std::string_view line) {
    if (memory.report[0] != '\0') {
        // The line end is added after the cut, so even a shortened line stays apart from the next.
        Keep(line.substr(0, MAX_LINE_BYTES));
        Keep("\n");
    }
}

std::string CrashReporter::GetRecentLines() {
    const auto [older, newer] = GetKept();
    return std::string(older).append(newer);
}

void CrashReporter::ReportCrash(std::string_view cause) {
    // The path is tested first, so a call without one does not use up the single report of the
    // run.
    if (memory.report[0] == '\0' || memory.isReported.exchange(true)) {
        return;
    }
    ::rename(memory.report.data(), memory.older.data());
    const int descriptor = ::open(memory.report.data(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        return;
    }
    // From here on there are only plain writes from static memory and the stack, with no string
    // built.
    for (const std::string_view run : GetKept()) {
        WriteAll(descriptor, run);
    }
    WriteAll(descriptor, "Crashed: ");
    WriteAll(descriptor, cause.substr(0, MAX_LINE_BYTES));
    WriteAll(descriptor, "\nStack:\n");
    std::array<void*, MAX_STACK_FRAMES> frames{};
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), MAX_STACK_FRAMES), descriptor);
    ::close(descriptor);
    if (memory.level <= LogLevel::Error) {
        WriteAll(STDERR_FILENO, "The game crashed. Its last lines are in ");
        WriteAll(STDERR_FILENO, memory.report.data());
        WriteAll(STDERR_FILENO, "\n");
    }
}

std::string CrashReporter::GetStackTrace() {
    std::array<void*, MAX_STACK_FRAMES> frames{};
    const int count = backtrace(frames.data(), MAX_STACK_FRAMES);
    // The names come as one block, so a single `free` releases them all. It is null if they could
    // not be had, and the trace is then just "Stack:".
    const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), count),
                                                             std::free);
    std::string trace = "Stack:";
    for (int i = 0; names && i < count; ++i) {
        // "folder/program(+0x1a2b) [0x55d0]" is cut down to "program(+0x1a2b)".
        std::string_view name = names.get()[i];
        // Without a slash, `rfind` gives `npos`, and adding 1 wraps it to 0, so nothing is
        // removed.
        name.remove_prefix(name.rfind('/') + 1);
        trace.append(" ").append(name.substr(0, name.find(' ')));
    }
    return trace;
}

} // namespace tide
