#pragma once

#include "drive/driver/Survey.h"
#include "engine/input/Key.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "platform/window/OffscreenContext.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tide {

/// Starts the real game in the engine that is running: its content, then the scene "Start".
void StartGame();

struct DriverOptions {
    std::filesystem::path dataFolder{};   ///< Empty for a fresh one that goes with the driver.
    std::filesystem::path assetsFolder{}; ///< Empty for the program's own.
    std::uint64_t seed = 1;
    PixelSize size{};
    double now = EngineOptions().deviceTime; ///< Unix seconds.
    bool draws = false;                      ///< Every frame, off screen.
    bool skipsTutorial = false;              ///< See `SkipTutorial`.
    /// Of simulated time, that each frame moves the clocks on by: longer on a slow device.
    double frameSeconds = 1.0 / 60;
    std::function<void()> start = StartGame; ///< Called at the beginning of each run.
};

/// In milliseconds.
struct TimeSpread {
    double median = 0;
    double p99 = 0;
    double max = 0;
};

struct DriverStats {
    std::size_t frames = 0;
    TimeSpread update;
    TimeSpread frame; ///< Update and drawing.
    RenderStats lastFrame;
    int mostDrawCalls = 0;
    std::size_t objects = 0;
    double residentMegabytes = 0;
};

/// Plays the game on simulated time through real input events, for the scenario tests, the benchmarks and
/// tidewrack-drive. Points are pixels from the top left. What cannot be done throws `std::runtime_error`.
/// To look at the game, see Survey.h.
class Driver {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;
    static constexpr double DEFAULT_PATIENCE_SECONDS = 30;
    /// In place of a finger's number, 0 to 9.
    static constexpr int MOUSE = -1;

    explicit Driver(DriverOptions options = {});
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Time

    void RunFrames(int count = 1);
    /// How long a frame of `RunFrames` and `Wait` lasts.
    [[nodiscard]] double GetFrameSeconds() const { return _options.frameSeconds; }
    /// The frames of so many seconds.
    [[nodiscard]] int CountFrames(double seconds) const;
    /// One frame that moves the game's clocks on by `seconds`, as a real screen does after a slow frame.
    void RunFrameLasting(double seconds) { RunFrame(seconds); }
    void Wait(double seconds);
    /// Runs frames until the condition holds; false if it still does not after `patienceSeconds`.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition,
                                 double patienceSeconds = DEFAULT_PATIENCE_SECONDS);
    /// Sends the application to the background for so long.
    void Away(double seconds);

    // Input. Each event is followed by one frame.

    void Down(int finger, Vec2 point);
    void Move(int finger, Vec2 point);
    void Up(int finger);
    void SetKey(Key key, bool isDown);
    void Type(std::string text);

    /// Finger down, two frames, up, one frame.
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, double seconds = 0.3);
    void HoldKey(Key key, double seconds);

    /// Waits until a button shows the text, and taps it.
    void TapText(std::string_view text);
    /// Waits until a node at the path's end is on the screen, and taps it.
    void TapNode(std::string_view pathSuffix);

    // The run

    /// Quits as closing the window does. The run can still be asked for its profile and errors.
    void Quit();
    [[nodiscard]] bool HasQuit() const { return _hasQuit; }
    /// Quits, and after so long starts the game again on the same data folder.
    void Restart(double secondsClosed = 0);

    [[nodiscard]] const DriverOptions& GetOptions() const { return _options; }
    [[nodiscard]] std::string GetScene() const;
    /// In all runs so far.
    [[nodiscard]] int GetErrorCount() const;
    /// The live profile's JSON as it would be saved, once it is loaded.
    [[nodiscard]] std::optional<std::string> GetProfile() const;

    /// Whether every frame is drawn from now on.
    void SetDrawing(bool draws) { _options.draws = draws; }
    /// Draws one frame.
    Screenshot Capture();
    /// The frame drawn last, as it stands; none while frames are not drawn.
    [[nodiscard]] std::optional<Screenshot> ReadDrawnFrame() const;
    void Shot(const std::filesystem::path& file);

    /// Figures since the last call.
    DriverStats TakeStats();

    /// Called after each frame, of this run and the runs after it; an empty one stops the calls.
    void SetFrameWatcher(std::function<void()> watcher) { _frameWatcher = std::move(watcher); }

private:
    /// A fresh folder, removed with the driver.
    struct ScratchFolder {
        ScratchFolder();
        ~ScratchFolder();
        std::filesystem::path path;
    };

    void BeginRun();
    void RunFrame() { RunFrame(_options.frameSeconds); }
    void RunFrame(double seconds);
    void Draw();
    [[nodiscard]] int FindFreeFinger() const;
    [[nodiscard]] Vec2& GetHeldPoint(int finger);

    DriverOptions _options;
    std::optional<ScratchFolder> _scratch;
    std::optional<OffscreenContext> _context; ///< Made for the first frame that is drawn.
    std::optional<Engine> _engine;
    std::optional<Renderer> _renderer;

    std::map<int, Vec2> _heldFingers;
    std::vector<double> _updateMilliseconds;
    std::vector<double> _frameMilliseconds;
    int _mostDrawCalls = 0;
    std::function<void()> _frameWatcher;
    int _errorsOfEarlierRuns = 0;
    bool _hasQuit = false;
};

} // namespace tide
