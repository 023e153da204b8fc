#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace tide {

/// What is wrong with the content: one line for each fault, starting with where it is.
class Findings {
public:
    void Add(std::string line) {
        if (std::ranges::find(_lines, line) == _lines.end()) {
            _lines.push_back(std::move(line));
        }
    }
    void Add(const std::string& place, const std::string& problem) { Add(place + ": " + problem); }

    [[nodiscard]] const std::vector<std::string>& GetLines() const { return _lines; }

private:
    std::vector<std::string> _lines;
};

} // namespace tide
