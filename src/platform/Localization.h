#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tide {

/// The translation tables and the current language.
///
/// A language is a folder of assets/text, named by its code ("en"). Each JSON file in it maps full terms
/// ("Assets/CONTINUE", "Msg/NO_SPACE") to texts; the files are merged, and a term given twice is an error.
class Localization {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    static constexpr std::string_view DEFAULT_LANGUAGE = "en";

    /// The text in the current language, else in the default one, else empty.
    [[nodiscard]] static std::string GetTranslation(std::string_view term);

    /// The language last chosen; at first the device's, if the game speaks it.
    [[nodiscard]] static const std::string& GetCurrentLanguage();
    /// Remembered between runs. An unknown code is a logged error and changes nothing.
    static void SetCurrentLanguage(std::string_view language);

    /// The codes of all languages, sorted.
    [[nodiscard]] static std::vector<std::string> GetLanguages();
    [[nodiscard]] static const Table& GetTable(std::string_view language);
};

} // namespace tide
