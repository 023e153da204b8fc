#pragma once

#include "drive/driver/Driver.h"
#include "support/EngineTest.h"

namespace tide {

/// A test that plays the real game through the driver, on a data folder of its own. Any error that the game
/// logs fails the test unless it is expected.
///
///     Driver& game = Launch();
///     ASSERT_TRUE(game.WaitUntil([&] { return game.GetScene() == "Raft"; }));
class ScenarioTest : public testing::Test, public Object {
protected:
    ~ScenarioTest() override;

    /// Starts the game; if it is running, quits it first. The data folder stays the same.
    Driver& Launch(DriverOptions options = {});

    /// Puts a profile's JSON in place for the next launch.
    void WriteSave(std::string_view profile) const;
    [[nodiscard]] std::filesystem::path GetSaveFile() const { return dataFolder.GetPath() / "Profile.save"; }

    /// Call it after the error should have been logged.
    void ExpectError(std::string_view text) { log.ExpectError(text); }

    /// Clear it before a launch to meet the consent panel, as a new player does.
    bool hasConsented = true;
    /// Clear it before a launch to meet the tutorial and the hints; see TutorialPupil.h.
    bool skipsTutorial = true;
    TemporaryFolder dataFolder;
    LogWatcher log;
    std::optional<Driver> driver;
};

} // namespace tide
