/*
 * Checks the game's use of ads, crash reports and links through the platform layer's test switches
 * and events. The ad tests register the service settings before they start the manager, and steer
 * it by making loads fail or by posing as an editor. The crash tests point the platform at a
 * temporary folder before they start the reporter, then read the files it leaves there. Links are
 * watched through their open event, so the test sees the final address.
 */
#include "content/ServiceSettings.h"
#include "game/services/CrashReporterInitializer.h"
#include "game/services/ads/RewardedAdsManager.h"
#include "platform/CrashReporter.h"
#include "platform/Links.h"
#include "platform/Platform.h"
#include "platform/ads/AdClient.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <functional>
#include <sstream>

namespace tide {
namespace {

using testing::ElementsAre;

using ServiceTest = EngineTest;

TEST_F(ServiceTest, FailedAdLoadsAreRetriedEverMoreSlowlyUntilOneSucceeds) {
    RegisterServiceSettings();
    int failures = 0;
    AdClient::Events().loadFailed.Add({this, [&] { ++failures; }});
    AdClient::SetFailToLoad(true);
    RewardedAdsManager::Init();
    // Each pass stops 10 frames short of the next retry to see that it has not come early, then
    // runs 12 more to get 2 frames past it. The first pass checks at frame 110 and ends at 122,
    // where the pause of 2 seconds is over and the one of 4 has begun.
    for (int expected = 1; const int pauseSeconds : {2, 4, 8}) {
        RunFrames(pauseSeconds * 60 - 10);
        EXPECT_EQ(failures, expected++);
        RunFrames(12);
    }
    EXPECT_FALSE(RewardedAdsManager::ShowRewardedAd({}));

    AdClient::SetFailToLoad(false);
    // The fourth retry waits 16 seconds, and it is the first that may succeed.
    RunFrames(16 * 60 + 5);
    ASSERT_TRUE(RewardedAdsManager::ShowRewardedAd({}));
    AdClient::SetFailToLoad(true);
    failures = 0;
    // Closing the ad starts a new load, which fails, and its retry fails 2 seconds later. Two
    // failures in this time show that the success put the pause back to its shortest; at 32
    // seconds there would be only one.
    AdClient::ReportClosed(false);
    RunFrames(2 * 60 + 5);
    EXPECT_EQ(failures, 2);
}

TEST_F(ServiceTest, AnEditorIsRewardedInsideTheRequest) {
    RegisterServiceSettings();
    RewardedAdsManager::Init();
    RewardedAdsManager::PretendToBeAnEditor(true);
    std::vector<std::string> story;
    RewardedAdsManager::OnRewardedAdStarted().Add(
        {this, [&](const Value& data) { story.push_back(*data.AsCopy<std::string>()); }});
    RewardedAdsManager::OnRewardedAdReceivedRewardEvent().Add(
        {this, [&] { story.emplace_back("received"); }});

    // No frame runs between the request and the check, so the three calls must come from inside
    // ShowRewardedAd, with the caller's own reward last.
    RewardedAdsManager::ShowRewardedAd({this, [&] { story.emplace_back("reward"); }}, "started");
    EXPECT_THAT(story, ElementsAre("started", "received", "reward"));
}

/// Nothing is written while the game runs, however long its log; a crash writes the newest lines, whole, with
/// what ended it, and keeps the report of the crash before.
TEST_F(ServiceTest, OnlyACrashWritesTheCrashLogWithTheNewestLines) {
    const TemporaryFolder folder;
    Platform::SetUp({.dataFolder = folder.GetPath()});
    const std::filesystem::path report = folder.GetPath() / CrashReporter::FILE_NAME;
    std::vector<std::string> reports;
    for (const std::string run : {"first", "second"}) {
        CrashReporterInitializer::InitCrashReporter();
        // This line differs from the 400 that follow, so if it were still kept at the end it would
        // count as broken below. It has to be pushed out by newer ones.
        Log::Info("{} {}", run, std::string(2000, 'y'));
        for (int line = 0; line < 400; ++line) {
            Log::Info("{}", std::string(1000, 'x'));
        }
        Log::Warning("the last word");
        if (reports.empty()) {
            EXPECT_FALSE(std::filesystem::exists(report));
        } else {
            EXPECT_EQ(ReadFile(report), reports.back()) << "the report of the crash before";
        }

        const std::string kept = CrashReporter::GetRecentLines();
        EXPECT_LE(kept.size(), CrashReporter::MAX_FILE_BYTES);
        EXPECT_TRUE(kept.ends_with("\nthe last word\n"));
        // Cuts the text at the last stack mark, which stands before the warning's own words.
        // Without a mark rfind gives npos, the whole text stays, and the warning itself counts as
        // broken.
        std::istringstream lines(kept.substr(0, kept.rfind("Stack: ")));
        int broken = 0;
        for (std::string line; std::getline(lines, line);) {
            // A line cut in half at the old end of the log would differ from the full 1000 letters
            // and be counted here.
            broken += line == std::string(1000, 'x') ? 0 : 1;
        }
        EXPECT_EQ(broken, 0) << "lines other than the whole newest ones";
        CrashReporter::ReportCrash("a test");
        // Only the first report of a run is written: the file must still name "a test" afterwards.
        CrashReporter::ReportCrash("a second report in the same run");
        reports.push_back(ReadFile(report));
        EXPECT_TRUE(reports.back().starts_with(kept + "Crashed: a test\nStack:\n")) << run;
    }
    EXPECT_EQ(ReadFile(folder.GetPath() / CrashReporter::OLDER_FILE_NAME), reports.at(0));
}

/// Run in a child process that the crash ends.
void CrashAfterALine(const std::filesystem::path& folder, const std::function<void()>& crash) {
    Platform::SetUp({.dataFolder = folder});
    CrashReporterInitializer::InitCrashReporter();
    Log::Info("the last line");
    crash();
}

TEST_F(ServiceTest, AFatalSignalOrAnExceptionThatNothingCatchesWritesTheCrashLog) {
    const std::pair<std::function<void()>, const char*> crashes[] = {
        {[] { std::raise(SIGSEGV); }, "SIGSEGV"},
        {[] {
             // The exception is caught here because GoogleTest would catch it if it left the
             // function. Inside the handler it is still the current exception, so the terminate
             // handler can read its message.
             try {
                 throw std::runtime_error("no more sea");
             } catch (...) {
                 std::terminate();
             }
         },
         "an exception that nothing caught: no more sea"},
    };
    for (const auto& [crash, cause] : crashes) {
        // A fresh folder for each cause, so that a report found in it can only come from this
        // child process.
        const TemporaryFolder folder;
        EXPECT_DEATH(CrashAfterALine(folder.GetPath(), crash), "The game crashed");
        EXPECT_THAT(
            ReadFile(folder.GetPath() / CrashReporter::FILE_NAME),
            testing::ContainsRegex(fmt::format("the last line\nCrashed: {}[^\n]*\nStack:\n.+", cause)));
    }
}

TEST_F(ServiceTest, OnlyTheGamesOwnPagesOpenAsFiles) {
    std::vector<std::string> opened;
    Links::OnOpen().Add({this, [&](const std::string& address) { opened.push_back(address); }});
    // The first path climbs out of the folder and the second names no page, so neither opens. The
    // third opens with its query left out of the file's address.
    for (const char* address : {"page:../pages/terms", "page:missing", "page:store?id=x"}) {
        Links::Open(address);
    }
    EXPECT_THAT(opened, ElementsAre(testing::MatchesRegex("file:///.*/pages/store\\.html")));
}

} // namespace
} // namespace tide
