/*
 * Runs the game frame by frame on simulated time and plays it through queued input. The basic
 * events each queue one input and run one frame, and taps, drags and the calls that find a text or
 * node are built from them. Frames pass through `RunFrame`, which steps the engine, draws if
 * asked, waits for the disk, then notices a quit or calls the watcher. `BeginRun` sets up an
 * engine, the platform and the game in that order; `Restart` uses it again, while the options, the
 * scratch folder, the error total and the drawing context live on.
 */
#include "drive/driver/Driver.h"

#include "content/Content.h"
#include "drive/driver/TutorialSkipper.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "platform/Environment.h"
#include "platform/Platform.h"
#include "platform/backend/BackendStorage.h"

#include <algorithm>
#include <chrono>
#include <fstream>

#include <unistd.h>

namespace tide {

namespace {

using Clock = std::chrono::steady_clock;

constexpr double BYTES_PER_MEGABYTE = 1 << 20;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes its own copy to sort. Of 200 times the median is at index 100 and p99 at index 198; a
// single time serves as all three. No times at all give zeros, since there is no last one to read.
TimeSpread Summarize(std::vector<double> times) {
    if (times.empty()) {
        return {};
    }
    std::ranges::sort(times);
    return {.median = times[times.size() / 2], .p99 = times[times.size() * 99 / 100], .max = times.back()};
}

double MeasureResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    // Both figures are in pages, and the first is read only to reach the second. Where the file
    // cannot be opened, the result stays 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / BYTES_PER_MEGABYTE;
}

} // namespace

void StartGame() {
    RegisterContent();
    Scenes::Load("Start");
}

Driver::ScratchFolder::ScratchFolder() {
    std::string name = std::filesystem::temp_directory_path() / "tidewrack-drive-XXXXXX";
    // `mkdtemp` writes the final name over the X's in place, so `name` holds the real folder only
    // after this call.
    if (!mkdtemp(name.data())) {
        throw std::system_error(errno, std::generic_category(), name);
    }
    path = name;
}

Driver::ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The overload with an error code does not throw when a file cannot be removed, as a
    // destructor must not.
    std::filesystem::remove_all(path, ignored);
}

Driver::Driver(DriverOptions options) : _options(std::move(options)) {
    if (_options.assetsFolder.empty()) {
        _options.assetsFolder = FindAssetsFolder();
    }
    RequireAssetsFolder(_options.assetsFolder);
    if (_options.dataFolder.empty()) {
        // Made once and kept by the driver, not by the run, so a restarted game finds what it
        // saved.
        _options.dataFolder = _scratch.emplace().path;
    }
    BeginRun();
}

Driver::~Driver() = default;

void Driver::BeginRun() {
    _engine.emplace(EngineOptions{.assetsFolder = _options.assetsFolder,
                                  .seed = _options.seed,
                                  .deviceTime = _options.now,
                                  .screenWidth = _options.size.width,
                                  .screenHeight = _options.size.height});
    _hasQuit = false;
    // A finger held when the last run ended is not down in the new one. Left here, it would make
    // the next `Down` of that finger throw.
    _heldFingers.clear();
    Platform::SetUp({.dataFolder = _options.dataFolder, .locale = "en_US", .isEditor = false});
    // Done for each run, and before `start`, so that the subscription is there by the time the
    // game makes its profile.
    if (_options.skipsTutorial) {
        SkipTutorial();
    }
    _options.start();
}

void Driver::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        RunFrame();
    }
}

void Driver::RunFrame(double seconds) {
    if (_hasQuit) {
        throw std::runtime_error("the game has quit");
    }
    const Clock::time_point start = Clock::now();
    _engine->RunFrame(seconds);
    // Taken before drawing, so the second figure minus this one is the cost of drawing. The wait
    // for the disk is in neither.
    _updateMilliseconds.push_back(MillisecondsSince(start));
    if (_options.draws) {
        Draw();
    }
    _frameMilliseconds.push_back(MillisecondsSince(start));

    // Simulated time outruns the disk, and a run must not depend on how fast that is.
    BackendStorage::WaitForWrites();
    if (Engine::IsQuitRequested()) {
        // The game itself asked to quit. The watcher is not called for this frame, and the next
        // one throws.
        Quit();
    } else if (_frameWatcher) {
        _frameWatcher();
    }
}

void Driver::Draw() {
    // The context comes before the renderer, and it outlives `Restart`, which drops only the
    // renderer.
    if (!_context) {
        _context.emplace(_options.size);
    }
    if (!_renderer) {
        _renderer.emplace();
    }
    _renderer->DrawFrame();
    _renderer->Finish();
    _mostDrawCalls = std::max(_mostDrawCalls, _renderer->GetStats().drawCalls);
}

int Driver::CountFrames(double seconds) const {
    // With frames of 1/60 s, 0.3 s is 18 frames, while 0.005 s is a third of a frame and rounds to
    // none.
    return RoundToInt(seconds / _options.frameSeconds);
}

void Driver::Wait(double seconds) {
    RunFrames(CountFrames(seconds));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double patienceSeconds) {
    // The condition is tested before the first frame and again after the last: a patience of two
    // frames allows three tests, and a patience of zero still allows one.
    for (int framesLeft = CountFrames(patienceSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        RunFrame();
    }
    return true;
}

void Driver::Away(double seconds) {
    _engine->SetPaused(true);
    // The gap falls between pausing and resuming, and no frame runs here, so the game meets it all
    // at once.
    Time::Skip(seconds);
    _engine->SetPaused(false);
}

void Driver::Down(int finger, Vec2 point) {
    // `emplace` leaves an existing entry alone, so a second press throws before any input is
    // queued. Held points stay in pixels from the top left and are flipped only on their way to
    // `Input`.
    if (!_heldFingers.emplace(finger, point).second) {
        throw std::runtime_error("that finger is already down");
    }
    finger == MOUSE ? Input::QueueMouseButton(true, FlipY(point))
                    : Input::QueueFingerDown(finger, FlipY(point));
    RunFrame();
}

void Driver::Move(int finger, Vec2 point) {
    // The mouse may move with its button up, and is then not recorded. Any finger must be down, or
    // `GetHeldPoint` throws.
    const bool isHovering = finger == MOUSE && !_heldFingers.contains(MOUSE);
    if (!isHovering) {
        GetHeldPoint(finger) = point;
    }
    finger == MOUSE ? Input::QueueMouseMove(FlipY(point)) : Input::QueueFingerMove(finger, FlipY(point));
    RunFrame();
}

void Driver::Up(int finger) {
    // A finger is lifted where it last was. The point is copied, because the reference to the held
    // one dies with `erase`.
    const Vec2 point = FlipY(GetHeldPoint(finger));
    _heldFingers.erase(finger);
    finger == MOUSE ? Input::QueueMouseButton(false, point) : Input::QueueFingerUp(finger, point);
    RunFrame();
}

Vec2& Driver::GetHeldPoint(int finger) {
    const auto held = _heldFingers.find(finger);
    if (held == _heldFingers.end()) {
        throw std::runtime_error("that finger is not down");
    }
    return held->second;
}

int Driver::FindFreeFinger() const {
    int finger = 0;
    // With 0 and 1 held the answer is 2, so a tap or drag can go on beside fingers that are
    // already down. `MOUSE` is negative and is never picked.
    while (_heldFingers.contains(finger)) {
        ++finger;
    }
    return finger;
}

void Driver::SetKey(Key key, bool isDown) {
    Input::QueueKey(key, isDown);
    RunFrame();
}

void Driver::Type(std::string text) {
    Input::QueueText(std::move(text));
    RunFrame();
}

void Driver::Tap(Vec2 point) {
    const int finger = FindFreeFinger();
    Down(finger, point);
    RunFrame();
    Up(finger);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    const int finger = FindFreeFinger();
    // At least one step, which keeps the division below from being by zero and brings the finger
    // to `to` even in a drag of no time. In 18 steps each move covers 1/18 of the way, and the
    // last lands on the end.
    const int steps = std::max(CountFrames(seconds), 1);
    Down(finger, from);
    for (int step = 1; step <= steps; ++step) {
        Move(finger, Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    Up(finger);
}

void Driver::HoldKey(Key key, double seconds) {
    SetKey(key, true);
    Wait(seconds);
    SetKey(key, false);
}

void Driver::TapText(std::string_view text) {
    std::optional<UiItem> item;
    // The item is looked up anew after each frame, so the tap goes to where the button is now, not
    // where it was first seen.
    if (!WaitUntil([&] { return (item = FindText(text)) && item->isButton; })) {
        throw std::runtime_error(fmt::format("no button within reach shows \"{}\"", text));
    }
    Tap(item->rect.GetCenter());
}

void Driver::TapNode(std::string_view pathSuffix) {
    std::optional<Vec2> middle;
    if (!WaitUntil([&] { return (middle = FindMiddleAt(pathSuffix)).has_value(); })) {
        throw std::runtime_error(fmt::format("no node at {} is on the screen", pathSuffix));
    }
    Tap(*middle);
}

void Driver::Quit() {
    // Only the first call reaches the engine, so `Restart` may follow a quit that the game or the
    // caller has already made.
    if (!std::exchange(_hasQuit, true)) {
        _engine->Quit();
    }
}

void Driver::Restart(double secondsClosed) {
    Quit();
    // The error total and the device time are read before the engine goes. The total already
    // includes the runs before: 2 from them and 1 from this one make 3.
    _errorsOfEarlierRuns = GetErrorCount();
    _options.now = Time::GetDeviceTime() + secondsClosed;
    _renderer.reset();
    _engine.reset();
    BeginRun();
}

std::string Driver::GetScene() const {
    return Scenes::GetCurrent().GetName();
}

int Driver::GetErrorCount() const {
    return _errorsOfEarlierRuns + Log::GetErrorCount();
}

std::optional<std::string> Driver::GetProfile() const {
    return BackendStorage::GetLiveText("Profile");
}

Screenshot Driver::Capture() {
    // Draws even when frames are not being drawn, and counts towards the most draw calls. No frame
    // runs, so the game's clocks stand still.
    Draw();
    return _renderer->ReadPixels();
}

std::optional<Screenshot> Driver::ReadDrawnFrame() const {
    // Both tests are needed: a renderer may be left from `Capture` while drawing is off, and there
    // is none before the first drawn frame.
    return _options.draws && _renderer ? std::optional<Screenshot>(_renderer->ReadPixels()) : std::nullopt;
}

void Driver::Shot(const std::filesystem::path& file) {
    if (!Capture().SavePng(file)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

DriverStats Driver::TakeStats() {
    // Braced initializers run in the order written, so the frames are counted before the exchange
    // below empties the list. The object count and memory are those of this moment, not of the
    // time since the last call.
    return {.frames = _frameMilliseconds.size(),
            .update = Summarize(std::exchange(_updateMilliseconds, {})),
            .frame = Summarize(std::exchange(_frameMilliseconds, {})),
            .lastFrame = _renderer ? _renderer->GetStats() : RenderStats{},
            .mostDrawCalls = std::exchange(_mostDrawCalls, 0),
            .objects = Object::CountAlive(),
            .residentMegabytes = MeasureResidentMegabytes()};
}

} // namespace tide
