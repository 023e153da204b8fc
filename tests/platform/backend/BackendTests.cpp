/*
 * Starts the backend over a settings file and a dictionary folder, and notes each callback in the
 * order it comes. The tests change those files before Start() and then compare the whole sequence
 * of calls, so a callback that is missing, repeated or out of order shows.
 */
#include "engine/base/Time.h"
#include "platform/PlatformTest.h"
#include "platform/backend/BackendStorage.h"

#include <gmock/gmock.h>

namespace tide {
namespace {

using testing::ElementsAre;
using testing::Field;

class BackendTest : public PlatformTest {
protected:
    BackendTest() {
        // These settings name no minimum version. A test that needs one overwrites the file before
        // it calls Start().
        Put(assets.GetPath() / "settings.json", "{}");
        Put(assets.GetPath() / "dictionaries/ItemModel.json", "the items");
        Backend::OnModelsReady().Add({this, [this] { calls.emplace_back("models"); }});
    }

    void Start() {
        Backend::Init({.gameId = "id", .publicKey = "key", .onReady = {this, [this](bool isSuccess) {
                                                                           calls.emplace_back(isSuccess
                                                                                                  ? "ready"
                                                                                                  : "failed");
                                                                       }}});
        // The outcome is looked at only after these frames, which give the callbacks time to come.
        RunFrames(2);
    }

    std::vector<std::string> calls;
};

TEST_F(BackendTest, ModelsAreReadyOnceARunAndBeforeTheClient) {
    Start();
    Start();
    // The second start reports "ready" again, but the models are not announced twice.
    EXPECT_THAT(calls, ElementsAre("models", "ready", "ready"));
    EXPECT_EQ(Backend::GetDictionary("ItemModel"), "the items");
    EXPECT_EQ(Backend::GetDictionary("QuestModel"), std::nullopt);
}

TEST_F(BackendTest, AnOutdatedBuildIsReported) {
    Put(assets.GetPath() / "settings.json", R"({"backend": {"minimumVersion": "100.0.0"}})");
    Start();
    EXPECT_THAT(calls, ElementsAre("models", "failed"));
    EXPECT_THAT(Backend::GetActiveErrors(),
                ElementsAre(Field(&BackendError::code, BackendErrorCode::GameVersion)));
}

TEST_F(BackendTest, WithoutDictionariesNoSaveIsOpened) {
    std::filesystem::remove_all(assets.GetPath() / "dictionaries");
    Start();
    EXPECT_THAT(calls, ElementsAre("models", "failed"));
    EXPECT_EQ(BackendStorage::Load("Profile", nullptr, "").error, BackendErrorCode::NoDictionaries);
}

TEST_F(BackendTest, TimeLeftNeitherGoesNegativeNorWraps) {
    // With 90 seconds to go, 60 seconds later 30 are left, and after 120 the answer is 0 and not
    // -30. The last deadline lies 2^32 - 30 seconds ahead, which cut to 32 bits would read as -30,
    // so it is held at the largest int.
    const std::uint64_t deadline = Backend::GetServerTime() + 90;
    Time::Skip(60);
    EXPECT_EQ(Backend::GetTimeLeft(deadline), 30);
    Time::Skip(60);
    EXPECT_EQ(Backend::GetTimeLeft(deadline), 0);
    EXPECT_EQ(Backend::GetTimeLeft(deadline + (1ull << 32)), std::numeric_limits<int>::max());
}

} // namespace
} // namespace tide
