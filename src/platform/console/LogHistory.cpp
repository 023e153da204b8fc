/*
 * Keeps the newest log messages in a queue and tells listeners after each change, so that they
 * already see it in `GetLines`.
 */
#include "platform/console/LogHistory.h"

#include "engine/base/RunLocal.h"

namespace tide {

LogHistory::LogHistory() {
    Log::OnMessage().Add({this, &LogHistory::Add});
}

LogHistory& LogHistory::Get() {
    static RunLocal<LogHistory> history;
    return *history;
}

void LogHistory::Clear() {
    _lines.clear();
    onChanged.Invoke();
}

void LogHistory::Add(LogLevel level, const std::string& text) {
    // The 101st message pushes out the first.
    if (_lines.size() == CAPACITY) {
        _lines.pop_front();
    }
    _lines.push_back({level, text});
    onChanged.Invoke();
}

} // namespace tide
