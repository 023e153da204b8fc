/*
 * Checks the reporter's dependencies, then hooks a forwarder into the engine's log, once per run.
 * If the check fails the hook is never added by that call and `IsInitialized` stays as it was, so
 * a later call can still succeed.
 */
#include "game/services/CrashReporterInitializer.h"

#include "engine/base/EnumNames.h"
#include "engine/base/RunLocal.h"
#include "platform/CrashReporter.h"

namespace tide {

namespace {

RunLocal<bool> isInitialized;

void Forward(LogLevel level, const std::string& message) {
    // For anything above plain information the stack trace is written first, just before the
    // message it belongs to.
    if (level != LogLevel::Info) {
        CrashReporter::Write(CrashReporter::GetStackTrace());
    }
    CrashReporter::Write(message);
}

} // namespace

void CrashReporterInitializer::InitCrashReporter() {
    const CrashReporter::DependencyStatus status = CrashReporter::CheckAndFixDependencies();
    if (status != CrashReporter::DependencyStatus::Available) {
        Log::Error("Could not resolve all crash reporter dependencies: {}", EnumName(status));
        return;
    }
    CompleteInit();
}

void CrashReporterInitializer::CompleteInit() {
    // A second hook would write each message to the reporter twice.
    if (std::exchange(*isInitialized, true)) {
        return;
    }
    CrashReporter::SetLogLevel(LogLevel::Warning);
    Log::OnMessage().Add(Callback<LogLevel, const std::string&>::ForRun(&Forward));
}

bool CrashReporterInitializer::IsInitialized() {
    return *isInitialized;
}

} // namespace tide
