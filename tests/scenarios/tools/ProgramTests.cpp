#include "platform/Localization.h"
#include "platform/Platform.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sys/wait.h>

namespace tide {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Runs the built programs as a player would, from a folder of the test's own and with no display.
class ProgramTest : public testing::Test {
protected:
    struct Result {
        int status = 0;
        std::string output;
        std::string errors;
    };

    /// In the command, $BUILD is the folder of the programs.
    [[nodiscard]] Result Run(std::string_view command) const {
        const std::string script = fmt::format(
            "cd '{}' && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER && export XDG_DATA_HOME=\"$PWD\" "
            "SDL_AUDIODRIVER=dummy BUILD='{}' && ({}) </dev/null >output 2>errors",
            home.GetPath().string(), fs::read_symlink("/proc/self/exe").parent_path().string(), command);
        const int status = std::system(script.c_str());
        return {WEXITSTATUS(status), ReadFile(home.GetPath() / "output"),
                ReadFile(home.GetPath() / "errors")};
    }

    void ExpectRefusal(std::string_view command, std::string_view reason) const {
        SCOPED_TRACE(command);
        const Result result = Run(command);
        EXPECT_THAT(result.status, testing::AnyOf(1, 2));
        EXPECT_THAT(result.errors, HasSubstr(std::string(reason)));
        EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
    }

    TemporaryFolder home;
};

TEST_F(ProgramTest, WhatCannotStartSaysWhyInOneLine) {
    ExpectRefusal("$BUILD/tidewrack --sails", "--sails");
    ExpectRefusal("$BUILD/tidewrack --size 0x720", "WIDTHxHEIGHT");
    ExpectRefusal("$BUILD/tidewrack --data-dir /dev/null/saves", "/dev/null/saves");
    ExpectRefusal("SDL_VIDEODRIVER=x11 $BUILD/tidewrack", "no display");
    ExpectRefusal("cp $BUILD/tidewrack alone && ./alone", "assets folder is missing");
    ExpectRefusal("$BUILD/tidewrack-drive --seed many", "--seed");
    ExpectRefusal("$BUILD/tidewrack-drive --assets nowhere", "assets folder is missing");
}

TEST_F(ProgramTest, ASecondInstanceOnTheSameFolderIsRefused) {
    const Engine first;
    Platform::SetUp({.dataFolder = home.GetPath() / "tidewrack"});
    ExpectRefusal("$BUILD/tidewrack", "already running");
}

// The refusal reads the settings of the folder in use, so a player who chose Spanish is told in Spanish.
TEST_F(ProgramTest, ASecondInstanceIsRefusedInTheLanguageChosen) {
    const Engine first(EngineOptions{.assetsFolder = GetProjectAssets()});
    Platform::SetUp({.dataFolder = home.GetPath() / "tidewrack"});
    Localization::SetCurrentLanguage("es"); // as the settings' language button does
    ExpectRefusal("$BUILD/tidewrack", "Tidewrack ya está en marcha");
}

// One who starts the game from the desktop sees no terminal: where there is a display, the reason shows in a
// box of the desktop's own as well.
TEST_F(ProgramTest, ASecondInstanceSaysWhyOnTheDesktopToo) {
    if (std::system("command -v xvfb-run >/dev/null && command -v xdotool >/dev/null") != 0) {
        GTEST_SKIP() << "needs xvfb-run and xdotool";
    }
    const Engine first;
    Platform::SetUp({.dataFolder = home.GetPath() / "tidewrack"});
    // The box is the only window on the display that bears the game's name.
    const Result result =
        Run("xvfb-run --auto-servernum sh -c 'SDL_VIDEODRIVER=x11 $BUILD/tidewrack & game=$!; "
            "timeout 60 sh -c \"until xdotool search --class ^ getwindowname %@ | grep -qx Tidewrack; "
            "do sleep 0.2; done\" && echo shown >shown; kill -KILL $game; wait $game'");
    EXPECT_THAT(result.errors, HasSubstr("already running"));
    EXPECT_TRUE(fs::exists(home.GetPath() / "shown")) << "nothing showed on the display";
}

TEST_F(ProgramTest, HelpAndVersionNeedNoDisplay) {
    EXPECT_THAT(Run("$BUILD/tidewrack --help").output, HasSubstr("--fullscreen"));
    EXPECT_THAT(Run("$BUILD/tidewrack-drive --help").output, HasSubstr("monkey SECONDS"));
    const Result version = Run("$BUILD/tidewrack --version");
    EXPECT_THAT(version.output, testing::MatchesRegex("tidewrack [0-9.]+\n"));
    EXPECT_EQ(version.status, 0);
}

TEST_F(ProgramTest, ASignalSavesBeforeTheGameEnds) {
    for (const std::string signal : {"INT", "TERM"}) {
        const Result result = Run(fmt::format(
            "SDL_VIDEODRIVER=offscreen $BUILD/tidewrack --size 320x180 --data-dir {0} 2>{0}.log & "
            "timeout 120 sh -c 'until grep -qs \"Start From Scene\" {0}.log; do sleep 0.05; done'; "
            "kill -{0} $!; wait $!",
            signal));
        EXPECT_EQ(result.status, 0) << ReadFile(home.GetPath() / (signal + ".log"));
        EXPECT_TRUE(fs::exists(home.GetPath() / signal / "Profile.save")) << signal;
    }
}

TEST_F(ProgramTest, AnUnreadableSaveIsNamedLeftAloneAndFailsTheRun) {
    // The splash shows the message until the player quits.
    const Result result =
        Run("echo '{\"raft\":' >Profile.save; "
            "SDL_VIDEODRIVER=offscreen $BUILD/tidewrack --size 320x180 --data-dir . & "
            "timeout 120 sh -c 'until grep -qs \"cannot be read\" errors; do sleep 0.05; done'; "
            "kill $!; wait $!");
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.errors, HasSubstr("Profile.save cannot be read"));
    EXPECT_EQ(ReadFile(home.GetPath() / "Profile.save"), "{\"raft\":\n");
}

TEST_F(ProgramTest, TheDriverAnswersEachCommandWithALineUntilQuit) {
    const Result clean = Run(R"(printf 'profile\n\nquit\nsail\n' | $BUILD/tidewrack-drive)");
    EXPECT_EQ(clean.output, "{\"ok\":true,\"profile\":null}\n{\"ok\":true}\n");
    EXPECT_EQ(clean.status, 0) << clean.errors;
    EXPECT_EQ(Run("echo sail | $BUILD/tidewrack-drive").status, 1);
}

} // namespace
} // namespace tide
