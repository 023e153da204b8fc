/*
 * Puts a small saved object through storage under simulated time, a failing disk, damaged files
 * and killed processes, and checks what the save and its backup then hold. The object reports
 * changes through the callback it is given, storage asks it for its text, and an exception from
 * FromText() marks a copy as unreadable. Restart() ends one run and begins the next over the same
 * data folder, so each later Load() sees what the earlier run left on disk.
 */
#include "engine/base/Random.h"
#include "platform/PlatformTest.h"
#include "platform/backend/BackendStorage.h"
#include "platform/storage/Files.h"
#include "platform/storage/SaveFile.h"

#include <gmock/gmock.h>

#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tide {
namespace {

namespace fs = std::filesystem;

/// A saved object that is whole only if its text ends with a full stop.
class Diary final : public SelfSaving {
public:
    void Write(std::string entry) {
        // The text is replaced before the change is reported, so a listener that asks for it at
        // once gets the new one.
        text = std::move(entry);
        _onChanged();
    }

    [[nodiscard]] std::string ToText() const override {
        // Counts how often storage asks for the text, which is how the tests see the number of
        // writes.
        ++timesWritten;
        return text;
    }

    void FromText(std::string_view source) override {
        // An empty text has no full stop either, so it counts as damaged. The check comes before
        // the assignment, so a refused source leaves the old text in place.
        if (!source.ends_with('.')) {
            throw std::runtime_error("it breaks off");
        }
        text = source;
    }

    void WatchChanges(const Callback<>& onChanged) override { _onChanged = onChanged; }

    std::string text;
    mutable int timesWritten = 0;

private:
    Callback<> _onChanged;
};

/// While it lives, a write stops part-way and fails, as on a disk with a few bytes left.
class FullDisk {
public:
    // Going past the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write returns an error instead.
    FullDisk() : _oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_oldLimit);
        // Only the soft limit is lowered. The hard limit stays, since an ordinary process could
        // not raise it again in the destructor.
        const rlimit fewBytes{.rlim_cur = 4, .rlim_max = _oldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &fewBytes);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_oldLimit);
        std::signal(SIGXFSZ, _oldHandler);
    }

private:
    void (*_oldHandler)(int);
    rlimit _oldLimit{};
};

class SavingTest : public PlatformTest {
protected:
    bool Load() {
        // A fresh object is used for each load, so its text can come only from storage and not
        // from an earlier round.
        diary = std::make_shared<Diary>();
        return BackendStorage::Load("Diary", diary, "New.").IsSuccess();
    }

    void Save(std::string entry) {
        diary->Write(std::move(entry));
        BackendStorage::ForceSave();
    }

    /// Simulated seconds outrun the disk, so each write is given the time it needs.
    void Play(
        int seconds, const std::function<void()>& eachFrame = [] {}) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            eachFrame();
            RunFrames();
            BackendStorage::WaitForWrites();
        }
    }

    const fs::path file = data.GetPath() / "Diary.save";
    const fs::path backup = data.GetPath() / "Diary.save.bak";
    std::shared_ptr<Diary> diary;
};

TEST_F(SavingTest, ChangesAreWrittenAtMostEveryFiveSecondsAndNothingElseIs) {
    ASSERT_TRUE(Load());
    EXPECT_EQ(diary->text, "New.");
    const auto change = [this] { diary->Write("Busy."); };
    Play(4, change);
    EXPECT_FALSE(fs::exists(file));
    // With a change in every frame, 14 seconds bring two writes, one after about 5 seconds and one
    // after about 10.
    Play(10, change);
    EXPECT_EQ(diary->timesWritten, 2);
    EXPECT_EQ(ReadFile(file), "Busy.");

    // The changes left over from the busy time bring the third write. The quiet seconds after it
    // and the pause add none, because nothing new has changed.
    Play(20);
    engine->SetPaused(true);
    EXPECT_EQ(diary->timesWritten, 3);
}

TEST_F(SavingTest, PausingQuittingAndReloadingWriteAtOnce) {
    Load();
    diary->Write("Paused.");
    engine->SetPaused(true);
    EXPECT_EQ(ReadFile(file), "Paused.");
    engine->SetPaused(false);

    diary->Write("Reloaded.");
    // The pending text must reach the disk before it is read again, or "Paused." would come back.
    Load();
    EXPECT_EQ(diary->text, "Reloaded.");

    // A change made while quitting is still saved, and the text before it moves to the backup.
    Engine::OnQuitting().Add({this, [this] { diary->Write("Last words."); }});
    Restart();
    Load();
    EXPECT_EQ(diary->text, "Last words.");
    EXPECT_EQ(ReadFile(backup), "Reloaded.");
}

TEST_F(SavingTest, AFullDiskLeavesBothCopiesWholeAndIsTriedAgain) {
    Load();
    Save("Day one.");
    Save("Day two.");
    {
        const FullDisk fullDisk;
        // The text is longer than the four bytes allowed, so the write breaks off. The earlier two
        // days must both survive it.
        Save("Day three.");
    }
    ExpectError("could not be saved");
    EXPECT_EQ(ReadFile(file), "Day two.");
    EXPECT_EQ(ReadFile(backup), "Day one.");

    // No new change is made here, so the save comes from storage trying again by itself.
    Play(7);
    EXPECT_EQ(ReadFile(file), "Day three.");
}

TEST_F(SavingTest, DamagedSavesAreSetAsideAndTheBackupTakesOver) {
    Put(backup, "Good.");
    for (const char* damage : {"Torn in ha", ""}) {
        Put(file, damage);
        ASSERT_TRUE(Load());
        EXPECT_EQ(diary->text, "Good.");
        Restart();
        // The good text is back in the main file, and the damaged one has not pushed it out of the
        // backup.
        EXPECT_EQ(ReadFile(file), "Good.");
        EXPECT_EQ(ReadFile(backup), "Good.");
    }
    EXPECT_TRUE(log.HasWarning("backup was loaded"));
    // Each damaged file is kept under a number of its own, so the second round does not overwrite
    // the first.
    EXPECT_EQ(ReadFile(file.string() + ".unreadable-1"), "Torn in ha");
    EXPECT_EQ(ReadFile(file.string() + ".unreadable-2"), "");
}

TEST_F(SavingTest, ABackupAloneIsLoadedRatherThanANewGame) {
    Put(backup, "Good.");
    ASSERT_TRUE(Load());
    EXPECT_EQ(diary->text, "Good.");
}

TEST_F(SavingTest, WithNoGoodCopyTheLoadFailsAndNothingIsTouched) {
    Put(file, "Torn");
    Put(backup, "Also torn");
    std::string message;
    BackendStorage::OnLoadFailed().Add({this, [&](const std::string& text) { message = text; }});

    EXPECT_FALSE(Load());
    EXPECT_FALSE(BackendStorage::IsInitialized());
    EXPECT_THAT(message, testing::HasSubstr(file.string()));
    ExpectError("move both files away");
    Restart();
    EXPECT_EQ(ReadFile(file), "Torn");
    EXPECT_EQ(ReadFile(backup), "Also torn");
    // Two entries mean that neither a new game nor a set-aside copy was written, even across the
    // restart.
    EXPECT_EQ(std::distance(fs::directory_iterator(data.GetPath()), {}), 2);
}

TEST_F(SavingTest, AWriterKilledAtAnyMomentLeavesASaveThatLoads) {
    constexpr int KILLS = 150;
    constexpr int LONGEST_LIFE_MICROSECONDS = 4'000;
    constexpr std::size_t SAVE_BYTES = 300'000;
    const SaveFile save(file);
    // The texts differ in letter and length, so a cut or mixed copy equals neither of them.
    const std::string texts[] = {std::string(SAVE_BYTES, 'a') + '.', std::string(SAVE_BYTES / 2, 'b') + '.'};
    // Two writes make both the save and its backup exist before the first kill.
    save.Write(texts[0]);
    save.Write(texts[1]);

    RandomGenerator random;
    for (int round = 0; round < KILLS; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // In the parent the condition is false at once. The child writes until it is killed,
        // beginning with the other text in each round.
        for (int turn = round; writer == 0; ++turn) {
            // An exception must not carry the child back into the test framework. Here it ends the
            // child with SIGABRT, which the signal check below tells apart from the kill.
            [&]() noexcept { save.Write(texts[turn % 2]); }();
        }
        usleep(static_cast<useconds_t>(random.Range(0, LONGEST_LIFE_MICROSECONDS)));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);

        ASSERT_EQ(WTERMSIG(status), SIGKILL) << "the writer failed by itself";
        for (const fs::path& copy : {file, backup}) {
            ASSERT_EQ(std::ranges::count(texts, ReadFile(copy)), 1) << copy << " in round " << round;
        }
    }
}

} // namespace
} // namespace tide
