/*
 * Takes events on the game thread and writes them to disk on a worker. Append puts a line in a
 * queue under the mutex and wakes the worker, which takes the whole queue and writes it with the
 * mutex released. A failed write sets an atomic flag, which the game thread turns into a warning
 * at the next Append or at Close.
 */
#include "platform/analytics/AnalyticsFile.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Engine.h"
#include "platform/Platform.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace tide {

AnalyticsFile::AnalyticsFile(std::string_view service) {
    if (!Platform::GetDataFolder().empty()) {
        _file = Platform::GetDataFolder() / fmt::format("analytics-{}.jsonl", service);
        // Started after the path is set, because the worker reads the path without the lock.
        _writer = std::jthread([this](const std::stop_token& stop) { WriteUntilStopped(stop); });
        Engine::OnQuitted().Add({this, &AnalyticsFile::Close});
    }
}

void AnalyticsFile::Close() {
    // Assigning an empty thread asks the old one to stop and joins it, so a failure in its last
    // writes is known to the check that follows.
    _writer = {};
    ReportFailure();
}

void AnalyticsFile::Append(std::string kind, std::string name, AnalyticsValues values) {
    if (_file.empty()) {
        return;
    }
    ReportFailure();
    const std::scoped_lock lock(_mutex);
    // The time is taken here and not when the line is written; its fraction is cut off.
    _queue.push_back({static_cast<std::int64_t>(Time::GetDeviceTime()), std::move(kind), std::move(name),
                      std::move(values)});
    _wakeUp.notify_one();
}

/// On the game thread, which alone may log.
void AnalyticsFile::ReportFailure() {
    if (_hasFailed && !std::exchange(_hasWarned, true)) {
        Log::Warning("Cannot write {}, so its events are dropped", _file.string());
    }
}

void AnalyticsFile::WriteUntilStopped(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // After a stop request the wait still returns true while lines are queued, so the loop ends
    // only with an empty queue.
    while (_wakeUp.wait(lock, stop, [this] { return !_queue.empty(); })) {
        const std::vector<Line> lines = std::exchange(_queue, {});
        // Released during the disk work, so that Append does not wait for it.
        lock.unlock();
        for (const Line& line : lines) {
            Write(line.ToJson() + '\n');
        }
        lock.lock();
    }
}

void AnalyticsFile::Write(const std::string& text) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(_file, missing);
    // With 524,200 bytes in the file, a text of 100 would pass the limit of 524,288, so the file
    // is renamed first, replacing the older one. A file that does not exist yet sets the error
    // code and skips this.
    if (!missing && size + text.size() > MAX_FILE_BYTES) {
        std::filesystem::rename(_file, std::filesystem::path(_file).replace_extension(".old.jsonl"), missing);
    }
    // The flush brings a write error into the stream's state while it can still be tested.
    if (!(std::ofstream(_file, std::ios::app) << text << std::flush)) {
        _hasFailed = true;
    }
}

std::string AnalyticsFile::Line::ToJson() const {
    nlohmann::ordered_json json{{"time", time}, {"kind", kind}};
    if (!name.empty()) {
        json["name"] = name;
    }
    for (const auto& entry : values) {
        // The first entry creates the "values" object, so a line without values has none.
        std::visit([&](const auto& value) { json["values"][entry.name] = value; }, entry.value);
    }
    // Invalid UTF-8 is replaced, since the default handler would throw, and an exception leaving
    // the worker would end the program.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace tide
