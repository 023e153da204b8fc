#include "platform/CrashReporter.h"

#include "engine/base/RunLocal.h"
#include "platform/Platform.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <memory>

namespace tide {

namespace {

constexpr std::size_t MAX_LINE_BYTES = 4096;
constexpr int MAX_STACK_FRAMES = 24;

struct CrashLog {
    std::ofstream file;
    std::uintmax_t size = 0;
    LogLevel level = LogLevel::Info;
};

RunLocal<CrashLog> crashLog;

void Open(std::ios::openmode mode) {
    crashLog->file =
        std::ofstream(Platform::GetDataFolder() / CrashReporter::FILE_NAME, mode | std::ios::ate);
    crashLog->size = crashLog->file ? static_cast<std::uintmax_t>(crashLog->file.tellp()) : 0;
}

void StartNewFile() {
    const std::filesystem::path& folder = Platform::GetDataFolder();
    std::error_code ignored; // If the full log cannot be kept, it is overwritten.
    std::filesystem::rename(folder / CrashReporter::FILE_NAME, folder / CrashReporter::OLDER_FILE_NAME,
                            ignored);
    Open(std::ios::trunc);
    if (crashLog->level == LogLevel::Info) {
        Log::Info("The crash log was full, and is now {}", CrashReporter::OLDER_FILE_NAME);
    }
}

} // namespace

CrashReporter::DependencyStatus CrashReporter::CheckAndFixDependencies() {
    if (Platform::GetDataFolder().empty()) {
        return DependencyStatus::Available;
    }
    Open(std::ios::app);
    return crashLog->file ? DependencyStatus::Available : DependencyStatus::LogNotWritable;
}

void CrashReporter::SetLogLevel(LogLevel level) {
    crashLog->level = level;
}

void CrashReporter::Write(std::string_view line) {
    CrashLog* log = crashLog.Peek();
    if (!log || !log->file.is_open()) {
        return;
    }
    line = line.substr(0, MAX_LINE_BYTES);
    if (log->size + line.size() + 1 > MAX_FILE_BYTES) {
        StartNewFile();
    }
    log->file << line << '\n' << std::flush;
    log->size += line.size() + 1;
}

std::string CrashReporter::GetStackTrace() {
    std::array<void*, MAX_STACK_FRAMES> frames{};
    const int count = backtrace(frames.data(), MAX_STACK_FRAMES);
    const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), count),
                                                             std::free);
    std::string trace = "Stack:";
    for (int i = 0; names && i < count; ++i) {
        // "folder/program(+0x1a2b) [0x55d0]" is cut down to "program(+0x1a2b)".
        std::string_view name = names.get()[i];
        name.remove_prefix(name.rfind('/') + 1);
        trace.append(" ").append(name.substr(0, name.find(' ')));
    }
    return trace;
}

} // namespace tide
