#pragma once

#include "engine/base/Object.h"
#include "platform/analytics/AnalyticsValues.h"

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace tide {

/// Appends lines of JSON to "analytics-<service>.jsonl" in the data folder, on a thread of its own. A full
/// file becomes the one older file. A folder that cannot be written costs one warning.
class AnalyticsFile : public Object {
public:
    static constexpr std::uintmax_t MAX_FILE_BYTES = 512 * 1024;

    explicit AnalyticsFile(std::string_view service);

    /// The line is {"time": ..., "kind": ..., "name": ..., "values": {...}}, without what is empty.
    void Append(std::string kind, std::string name = {}, AnalyticsValues values = {});

private:
    struct Line {
        std::int64_t time;
        std::string kind;
        std::string name;
        AnalyticsValues values;

        [[nodiscard]] std::string ToJson() const;
    };

    void Close();
    void WriteUntilStopped(const std::stop_token& stop);
    void Write(const std::string& text);
    void ReportFailure();

    std::filesystem::path _file; ///< Empty when the run has no data folder.
    std::mutex _mutex;
    std::condition_variable_any _wakeUp;
    std::vector<Line> _queue;
    std::atomic<bool> _hasFailed = false;
    bool _hasWarned = false;
    std::jthread _writer; ///< Writes what is still queued before it stops.
};

} // namespace tide
