#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tide {

/// A folder of a test's own, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& GetPath() const { return _path; }

private:
    std::filesystem::path _path;
};

/// The project's own assets folder.
std::filesystem::path GetProjectAssets();

/// Fails the test for every logged error that it did not expect.
class LogWatcher : public Object {
public:
    ~LogWatcher() override;

    /// Listens to the engine that is now running, and keeps its log off the terminal unless TIDEWRACK_LOG is
    /// set.
    void Watch();

    /// Fails unless an error containing `text` has been logged; all such errors then count as expected.
    void ExpectError(std::string_view text);
    [[nodiscard]] bool HasWarning(std::string_view text) const;

private:
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
};

/// A test with a running engine and no content. The test is an `Object`, so it can own callbacks.
class EngineTest : public testing::Test, public Object {
protected:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1, double frameSeconds = FRAME_SECONDS);
    void RunSeconds(double seconds);

    /// Ends the run and begins another in the same process.
    void RestartEngine();

    /// Call it after the error should have been logged.
    void ExpectError(std::string_view text) { log.ExpectError(text); }

    LogWatcher log;
    std::unique_ptr<Engine> engine;
};

} // namespace tide
