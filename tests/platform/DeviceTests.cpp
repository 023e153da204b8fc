/*
 * Checks stored preferences, link opening and the choice of language against temporary folders,
 * and then the game's own texts across its languages. Most tests put files in place, restart the
 * engine and read the result through the platform's static calls. The folders belong to the
 * fixture and not to the engine, so what one run stores is there for the next.
 */
#include "platform/DeviceInfo.h"
#include "platform/Links.h"
#include "platform/Localization.h"
#include "platform/PlatformTest.h"
#include "platform/Preferences.h"

#include <gmock/gmock.h>

#include <regex>

namespace tide {
namespace {

TEST_F(PlatformTest, PreferencesOutliveTheRunAndSurviveDamage) {
    Preferences::SetInt("Music", 0);
    Restart();
    EXPECT_EQ(Preferences::GetInt("Music", 1), 0);
    // The stored value is a number, so a request for a string gets the caller's default.
    EXPECT_EQ(Preferences::GetString("Music", "another kind"), "another kind");

    // The array breaks off, so nothing can be read from the file: the next run gets the default of
    // 1 instead of the stored 0, and the log names the file.
    Put(data.GetPath() / "preferences.json", "[1,");
    Restart();
    EXPECT_EQ(Preferences::GetInt("Music", 1), 1);
    EXPECT_TRUE(log.HasWarning("preferences.json"));
}

TEST_F(PlatformTest, OnlyWebAddressesAreOpened) {
    std::vector<std::string> opened;
    Links::OnOpen().Add({this, [&](const std::string& address) { opened.push_back(address); }});
    for (const char* address : {"file:///etc/passwd", "--help", "", "https://example.org/terms"}) {
        Links::Open(address);
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/terms"));
}

TEST_F(PlatformTest, TheLanguageFollowsTheDeviceUntilOneIsChosen) {
    Put(assets.GetPath() / "text/en/a.json", R"({"Assets/RAFT": "Raft"})");
    Put(assets.GetPath() / "text/en/b.json", R"({"Assets/HOOK": "Hook"})");
    Put(assets.GetPath() / "text/es/a.json", R"({"Assets/RAFT": "Balsa"})");
    // There is no Finnish text folder, so the language falls back to English.
    Restart("fi_FI");
    EXPECT_EQ(Localization::GetCurrentLanguage(), "en");

    Restart("es_MX.UTF-8");
    EXPECT_EQ(DeviceInfo::GetCountryCode(), "MX");
    EXPECT_EQ(Localization::GetTranslation("Assets/RAFT"), "Balsa");
    // The Spanish folder lacks this term, so the English text stands in for it. A term that
    // neither language has gives an empty string.
    EXPECT_EQ(Localization::GetTranslation("Assets/HOOK"), "Hook");
    EXPECT_EQ(Localization::GetTranslation("Assets/SHARK"), "");

    Localization::SetCurrentLanguage("en");
    // An unknown language is reported as an error and does not replace the choice made before it.
    // The chosen "en" then outlasts the restart and outranks the Spanish locale.
    Localization::SetCurrentLanguage("xx");
    ExpectError("\"xx\"");
    Restart("es_MX.UTF-8");
    EXPECT_EQ(Localization::GetTranslation("Assets/RAFT"), "Raft");
}

TEST_F(PlatformTest, FaultsInTextFilesAreNamedAndCostOnlyThemselves) {
    Put(assets.GetPath() / "text/en/a.json", R"({"A": "first", "A": "again", "B": "kept"})");
    Put(assets.GetPath() / "text/en/b.json", R"({"B": "again"})");
    Put(assets.GetPath() / "text/en/c.json", R"({"C": {"nested": "text"}})");
    Put(assets.GetPath() / "text/en/d.json", R"({"D": )");

    // The first text of a term wins, both within a file and across files: "A" keeps "first", and
    // "B" keeps the text from a.json. The nested value and the file that breaks off add nothing.
    EXPECT_EQ(Localization::GetTable("en"), (Localization::Table{{"A", "first"}, {"B", "kept"}}));
    for (const char* fault :
         {"a.json: the term \"A\"", "b.json: the term \"B\"", "c.json: \"C\"", "d.json"}) {
        ExpectError(fault);
    }
}

/// Each term with the set of "{0}" that its text takes.
std::set<std::string> ListTermsAndPlaceholders(std::string_view language) {
    // The pattern stops before the closing brace so that a placeholder with a format counts as
    // well: "{0:N1}" matches as "{0" and is entered as "{0}".
    const std::regex placeholder(R"(\{\d+)");
    std::set<std::string> entries;
    for (const auto& [term, text] : Localization::GetTable(language)) {
        entries.insert(term);
        for (std::sregex_iterator match(text.begin(), text.end(), placeholder), end; match != end; ++match) {
            entries.insert(term + " " + match->str() + "}");
        }
    }
    return entries;
}

using GameTexts = EngineTest;

TEST_F(GameTexts, EveryLanguageHasTheSameTermsAndPlaceholders) {
    const auto expected = ListTermsAndPlaceholders(Localization::DEFAULT_LANGUAGE);
    for (const std::string& language : Localization::GetLanguages()) {
        std::vector<std::string> differences;
        // Both ranges must be sorted, which the sets ensure. A term or placeholder that either
        // language lacks ends up in the differences.
        std::ranges::set_symmetric_difference(expected, ListTermsAndPlaceholders(language),
                                              std::back_inserter(differences));
        EXPECT_THAT(differences, testing::IsEmpty()) << language;
    }
}

} // namespace
} // namespace tide
