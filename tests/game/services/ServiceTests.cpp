#include "content/ServiceSettings.h"
#include "game/services/CrashReporterInitializer.h"
#include "game/services/ads/RewardedAdsManager.h"
#include "platform/CrashReporter.h"
#include "platform/Links.h"
#include "platform/Platform.h"
#include "platform/ads/AdClient.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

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
    for (int expected = 1; const int pauseSeconds : {2, 4, 8}) {
        RunFrames(pauseSeconds * 60 - 10);
        EXPECT_EQ(failures, expected++);
        RunFrames(12);
    }
    EXPECT_FALSE(RewardedAdsManager::ShowRewardedAd({}));

    AdClient::SetFailToLoad(false);
    RunFrames(16 * 60 + 5);
    ASSERT_TRUE(RewardedAdsManager::ShowRewardedAd({}));
    AdClient::SetFailToLoad(true);
    failures = 0;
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

    RewardedAdsManager::ShowRewardedAd({this, [&] { story.emplace_back("reward"); }}, "started");
    EXPECT_THAT(story, ElementsAre("started", "received", "reward"));
}

TEST_F(ServiceTest, TheCrashLogKeepsTheNewestLinesWithinItsBound) {
    const TemporaryFolder folder;
    Platform::SetUp({.dataFolder = folder.GetPath()});
    CrashReporterInitializer::InitCrashReporter();
    for (int line = 0; line < 400; ++line) {
        Log::Info("{}", std::string(1000, 'x'));
    }
    Log::Warning("the last word");

    for (const std::string_view name : {CrashReporter::FILE_NAME, CrashReporter::OLDER_FILE_NAME}) {
        EXPECT_LE(std::filesystem::file_size(folder.GetPath() / name), CrashReporter::MAX_FILE_BYTES);
    }
    EXPECT_THAT(ReadFile(folder.GetPath() / CrashReporter::FILE_NAME),
                testing::ContainsRegex("x\nStack: [^\n]+\nthe last word\n$"));
}

TEST_F(ServiceTest, OnlyTheGamesOwnPagesOpenAsFiles) {
    std::vector<std::string> opened;
    Links::OnOpen().Add({this, [&](const std::string& address) { opened.push_back(address); }});
    for (const char* address : {"page:../pages/terms", "page:missing", "page:store?id=x"}) {
        Links::Open(address);
    }
    EXPECT_THAT(opened, ElementsAre(testing::MatchesRegex("file:///.*/pages/store\\.html")));
}

} // namespace
} // namespace tide
