/*
 * Looks up texts by term in tables merged from the JSON files of each language folder. The current
 * language is chosen from the saved preference or the device, and a table is read when it is first
 * asked for, then kept. The folders under "text" alone decide which languages exist.
 */
#include "platform/Localization.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "platform/DeviceInfo.h"
#include "platform/Preferences.h"
#include "platform/storage/Files.h"

#include <nlohmann/json.hpp>

#include <set>

namespace tide {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view LANGUAGE_PREFERENCE = "Language";

// A directory is listed in no particular order, so the set gives a fixed one, on which the merging
// of files relies. A folder that cannot be read gives an empty set.
std::set<fs::path> ListSorted(const fs::path& folder) {
    std::error_code ignored;
    return {fs::directory_iterator(folder, ignored), fs::directory_iterator()};
}

/// Takes the terms as the parser meets them, since a parsed object would hide one that is given twice.
void MergeFile(const fs::path& file, Localization::Table& table) {
    using Json = nlohmann::json;
    std::string term;
    const auto take = [&](int depth, Json::parse_event_t event, const Json& parsed) {
        if (event == Json::parse_event_t::key && depth == 1) {
            // At depth 1 a key is a term, and the value that the parser reports next is its text.
            term = parsed.get<std::string>();
        } else if (depth > 0 && (depth > 1 || !parsed.is_string() || term.empty())) {
            // Refuses nested objects and arrays, values that are not strings, and a file whose top
            // level is a filled array, where no key has set a term.
            throw std::runtime_error("\"" + term + "\" must be a term with a text");
        } else if (depth == 1 && !table.emplace(term, parsed.get<std::string>()).second) {
            // `emplace` keeps the text that came first, so among files the earlier in path order
            // wins.
            Log::Error("{}: the term \"{}\" is given twice", file.string(), term);
        }
        return true;
    };
    try {
        std::ignore = Json::parse(ReadFile(file), take);
    } catch (const std::exception& failure) {
        // Terms taken before the failure stay in the table, and the other files are still read.
        Log::Error("{}: {}", file.string(), failure.what());
    }
}

Localization::Table ReadTable(std::string_view language) {
    Localization::Table table;
    for (const fs::path& file : ListSorted(Assets::GetFolder() / "text" / language)) {
        if (file.extension() == ".json") {
            MergeFile(file, table);
        }
    }
    return table;
}

bool IsSpoken(std::string_view language) {
    return std::ranges::count(Localization::GetLanguages(), language) > 0;
}

std::string ChooseFirstLanguage() {
    for (const std::string& language :
         {Preferences::GetString(LANGUAGE_PREFERENCE), DeviceInfo::GetLanguageCode().value_or("")}) {
        // A missing device language arrives here as "", which no folder bears, so the default
        // applies. For "es_MX.UTF-8" the folder "es" is looked for. The choice is not saved; only
        // `SetCurrentLanguage` does that.
        if (IsSpoken(language)) {
            return language;
        }
    }
    return std::string(Localization::DEFAULT_LANGUAGE);
}

struct Tables {
    std::string currentLanguage = ChooseFirstLanguage();
    std::map<std::string, Localization::Table, std::less<>> byLanguage; ///< Read on first use.
};

RunLocal<Tables> tables;

} // namespace

std::string Localization::GetTranslation(std::string_view term) {
    for (const std::string_view language : {std::string_view(GetCurrentLanguage()), DEFAULT_LANGUAGE}) {
        const Table& table = GetTable(language);
        // A term that is present with an empty text counts as found and does not fall back to the
        // default language.
        if (const auto found = table.find(term); found != table.end()) {
            return found->second;
        }
    }
    return {};
}

const std::string& Localization::GetCurrentLanguage() {
    return tables->currentLanguage;
}

void Localization::SetCurrentLanguage(std::string_view language) {
    if (!IsSpoken(language)) {
        Log::Error("There are no texts for the language \"{}\"", language);
        return;
    }
    tables->currentLanguage = language;
    Preferences::SetString(LANGUAGE_PREFERENCE, language);
}

std::vector<std::string> Localization::GetLanguages() {
    std::vector<std::string> languages;
    for (const fs::path& entry : ListSorted(Assets::GetFolder() / "text")) {
        if (fs::is_directory(entry)) {
            languages.push_back(entry.filename());
        }
    }
    return languages;
}

const Localization::Table& Localization::GetTable(std::string_view language) {
    auto found = tables->byLanguage.find(language);
    if (found == tables->byLanguage.end()) {
        // A language without files gets an empty table, which is kept like the others. Adding to a
        // map moves no entry, so references handed out before remain valid.
        found = tables->byLanguage.emplace(language, ReadTable(language)).first;
    }
    return found->second;
}

} // namespace tide
