#include "game/ui/localization/TranslateAgain.h"

#include "platform/Localization.h"
#include "platform/backend/BackendLocalization.h"

#include <optional>
#include <vector>

namespace tide {

namespace {

/// The line's text now, when it is the text of a term in one of the other languages and differs from the
/// text of that term now; else none.
std::optional<std::string> FindTextNow(std::string_view line, const std::vector<std::string>& others) {
    for (const std::string& language : others) {
        for (const auto& [term, text] : Localization::GetTable(language)) {
            if (text != line) {
                continue;
            }
            if (std::string now = BackendLocalization::Get(term); now != line) {
                return now;
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::string TranslateAgain(std::string_view text) {
    std::vector<std::string> others = Localization::GetLanguages();
    std::erase(others, Localization::GetCurrentLanguage());
    std::string result;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        result += line.empty() ? std::string() : FindTextNow(line, others).value_or(std::string(line));
        if (end < text.size()) {
            result += '\n';
        }
        start = end + 1;
    }
    return result;
}

} // namespace tide
