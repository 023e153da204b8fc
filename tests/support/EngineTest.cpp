/*
 * Sets up the engine and the log watch that tests run on. A test starts its engine and then the
 * watcher, which keeps errors and warnings apart as messages arrive. Expected errors are struck
 * off during the test, and those left over fail it when the watcher is destroyed.
 */
#include "support/EngineTest.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"

#include <algorithm>
#include <cstdlib>

namespace tide {

namespace {

auto Containing(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

} // namespace

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tidewrack-test-XXXXXX";
    // mkdtemp writes the unique name over the X's in place, so afterwards the pattern holds the
    // real path.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("Cannot make " + pattern);
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(_path, ignored);
}

LogWatcher::~LogWatcher() {
    constexpr std::size_t MOST_REPORTED = 10;
    for (std::size_t i = 0; i < std::min(_errors.size(), MOST_REPORTED); ++i) {
        ADD_FAILURE() << "Unexpected error: " << _errors[i];
    }
}

void LogWatcher::Watch() {
    if (!std::getenv("TIDEWRACK_LOG")) {
        Log::StopPrinting();
    }
    Log::OnMessage().Add({this, [this](LogLevel level, const std::string& message) {
                              if (level != LogLevel::Info) {
                                  (level == LogLevel::Error ? _errors : _warnings).push_back(message);
                              }
                          }});
}

void LogWatcher::ExpectError(std::string_view text) {
    // Erasing the matches is what keeps the destructor from reporting them.
    EXPECT_GT(std::erase_if(_errors, Containing(text)), 0U) << "No error contains: " << text;
}

bool LogWatcher::HasWarning(std::string_view text) const {
    return std::ranges::any_of(_warnings, Containing(text));
}

EngineTest::EngineTest() {
    RestartEngine();
}

EngineTest::~EngineTest() {
    // The members of the derived test are gone by now, so its callbacks must not run while the engine quits.
    Retire();
    engine.reset();
}

void EngineTest::RunFrames(int count, double frameSeconds) {
    for (int i = 0; i < count; ++i) {
        engine->RunFrame(frameSeconds);
    }
}

void EngineTest::RunSeconds(double seconds) {
    // Rounds to whole frames: 0.5 seconds runs 30, and 0.01 runs 1.
    RunFrames(RoundToInt(seconds / FRAME_SECONDS));
}

void EngineTest::RestartEngine() {
    // Without this reset, the new engine would be built while the old one still lived.
    engine.reset();
    engine = std::make_unique<Engine>(EngineOptions{.assetsFolder = GetProjectAssets()});
    log.Watch();
}

} // namespace tide
