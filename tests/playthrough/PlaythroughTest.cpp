// Plays the whole game. To work on it, set any of:
//   TIDEWRACK_SEED         another run of luck
//   TIDEWRACK_CHECKPOINTS  a folder that gets each chapter's first save and its diary, and a picture if he is
//   stuck TIDEWRACK_CHAPTER      the name of the chapter to start at, from its save in that folder

#include "content/story/StoryItems.h"
#include "game/data/GameProfile.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/story/QuestModel.h"
#include "platform/storage/Files.h"
#include "playthrough/Chapters.h"
#include "support/ScenarioTest.h"
#include "support/TutorialPupil.h"
#include "support/castaway/Castaway.h"

#include <fmt/format.h>

#include <fstream>

namespace tide::castaway {

namespace {

std::string GetSetting(const char* name, const char* fallback = "") {
    const char* value = std::getenv(name);
    return value ? value : fallback;
}

class Playthrough : public ScenarioTest {
protected:
    Playthrough() { skipsTutorial = false; }

    void PlayTutorial() {
        hasConsented = false;
        // So that the saves he leaves are in the past for a driver that starts at its usual date.
        constexpr double HEAD_START_SECONDS = 4 * 3600;
        Launch({.seed = seed, .now = DriverOptions().now - HEAD_START_SECONDS}).TapText("Accept");
        ASSERT_TRUE(TutorialPupil(*driver).FinishFirstAct());
        Report("tutorial", 1, driver->GetOptions().now / 60);
    }

    void Resume(const std::string& chapter) {
        std::filesystem::copy_file(checkpoints / (chapter + ".save"), GetSaveFile());
        double minutes = 0;
        std::ifstream(checkpoints / (chapter + ".clock")) >> minutes;
        ASSERT_TRUE(Launch({.seed = seed, .now = minutes * 60}).WaitUntil(HasHero));
    }

    /// Each chapter begins with a restart of the game.
    void Play(const Chapter& chapter) {
        Castaway castaway(*driver);
        const double start = Hands::GetMinutesOnClock();
        try {
            castaway.hands.Allow(chapter.mostMinutes);
            castaway.hands.Restart();
            KeepCheckpoint(chapter.name);
            chapter.play(castaway);
        } catch (const Stuck& stuck) {
            ADD_FAILURE() << chapter.name << ": " << stuck.what() << "\n" << castaway.hands.GetDiary();
            KeepCheckpoint("stuck");
        }
        if (!checkpoints.empty()) {
            std::ofstream(checkpoints / (chapter.name + std::string(".diary"))) << castaway.hands.GetDiary();
        }
        Report(chapter.name, chapter.act, start);
    }

    void KeepCheckpoint(const std::string& name) {
        if (checkpoints.empty()) {
            return;
        }
        std::filesystem::create_directories(checkpoints);
        std::filesystem::copy_file(GetSaveFile(), checkpoints / (name + ".save"),
                                   std::filesystem::copy_options::overwrite_existing);
        std::ofstream(checkpoints / (name + ".clock")) << std::fixed << Hands::GetMinutesOnClock();
        if (HasFailure()) {
            driver->Shot(checkpoints / (name + ".png"));
        }
    }

    static void Report(std::string_view name, int act, double startMinutes) {
        using enum HeroStatType;
        fmt::print("Act {} {:<15}{:5.1f} min   level {}, health {}, water {}, food {}, energy {}\n", act,
                   name, Hands::GetMinutesOnClock() - startMinutes, Profile().GetPlayerInfo().GetLevel(),
                   GetStatus(Health), GetStatus(Water), GetStatus(Food), Profile().GetEnergy());
        std::fflush(stdout);
    }

    const std::uint64_t seed = std::stoull(GetSetting("TIDEWRACK_SEED", "1"));
    const std::filesystem::path checkpoints = GetSetting("TIDEWRACK_CHECKPOINTS");
};

TEST_F(Playthrough, TheGameCanBeWonByTapsKeysAndWaiting) {
    const std::span<const Chapter> chapters = GetChapters();
    auto next = std::ranges::find(chapters, GetSetting("TIDEWRACK_CHAPTER"), &Chapter::name);
    if (next == chapters.end()) {
        next = chapters.begin();
        PlayTutorial();
    } else {
        Resume(next->name);
    }
    for (; next != chapters.end() && !HasFailure(); ++next) {
        Play(*next);
    }
    ASSERT_FALSE(HasFailure());

    driver->Restart();
    ASSERT_TRUE(driver->WaitUntil(HasHero));
    EXPECT_EQ(CountOwned(COMPASS), 1);
    for (const models::QuestModel* quest : DataEditor::GetQuestModels()) {
        EXPECT_TRUE(IsQuestClaimed(std::stoi(quest->bexelId))) << quest->bexelId;
    }
}

/// The late save stops before the last quest, so that it is won by the last chapter alone.
TEST_F(Playthrough, TheLateSaveCanStillBeWon) {
    WriteSave(ReadFile(GetProjectAssets() / "../tests/saves/late/Profile.save"));
    ASSERT_TRUE(Launch({.seed = seed}).WaitUntil(HasHero));
    Play(GetChapters().back());
    ASSERT_FALSE(HasFailure());
    constexpr int THE_WAY_HOME = 8015;
    EXPECT_TRUE(IsQuestClaimed(THE_WAY_HOME));
    EXPECT_EQ(CountOwned(COMPASS), 1);
    EXPECT_THAT(StoryItems::FindLost(Profile()), testing::IsEmpty()) << "the spent key counts as used";
}

} // namespace

} // namespace tide::castaway
