#pragma once

#include "engine/base/Log.h"
#include "engine/base/Object.h"

#include <deque>

namespace tide {

/// The latest lines of the run's log, from the first call of `Get` on.
class LogHistory final : public Object {
public:
    static constexpr std::size_t CAPACITY = 100;

    struct Line {
        LogLevel level;
        std::string text;
    };

    Event<> onChanged;

    LogHistory();
    static LogHistory& Get();

    /// Oldest first.
    [[nodiscard]] const std::deque<Line>& GetLines() const { return _lines; }
    void Clear();

private:
    void Add(LogLevel level, const std::string& text);

    std::deque<Line> _lines;
};

} // namespace tide
