#pragma once

#include "engine/base/Event.h"

#include <cstdint>
#include <filesystem>

namespace tide {

/// The parts of a frame, in order. The handlers of a phase run before the component callback named beside it.
enum class FramePhase {
    Input,   ///< Touches, keys and pointer events are delivered.
    Loading, ///< Asset requests are answered; then `OnStart`.
    Update,  ///< Then `OnUpdate`, and after that the routines.
    Tweens,
    Animation,  ///< Then `OnLateUpdate` and `OnPhysicsStep`.
    Physics,    ///< Contacts are found and reported, once a frame; then scenes are loaded.
    Placement,  ///< What the screen shows over things of the world follows them, every pose and view now set.
    Layout,     ///< The canvas settles. The frame is now ready to draw.
    EndOfFrame, ///< Then destroyed objects are freed.
};

/// What a run starts from.
struct EngineOptions {
    std::filesystem::path assetsFolder{};
    std::uint64_t seed = 1;
    double deviceTime = 1'767'268'800; ///< Unix seconds.
    int screenWidth = 1280;
    int screenHeight = 720;
};

/// One run of the game: it steps the frames, and takes every scene, asset and `RunLocal` with it when it
/// goes. There is one at a time. It needs no window, GL or sound device: drawing only reads what a frame
/// leaves.
class Engine {
public:
    explicit Engine(const EngineOptions& options = {});
    /// Quits first, unless that has been done.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void RunFrame(double realSeconds);

    /// Sends the application to the background or brings it back. Repeating the state does nothing.
    void SetPaused(bool isPaused);

    /// Pauses, announces the end, and destroys every node.
    void Quit();

    /// Where a system hooks itself into the frame. What a handler throws is logged, and the next one still
    /// runs.
    static void AddToPhase(FramePhase phase, const Callback<>& handler);
    static void RemoveFromPhase(FramePhase phase, const Callback<>& handler);

    /// Raised after the components have had `OnApplicationPause`, so a save made here holds what they wrote.
    static Event<bool>& OnPauseChanged();
    /// Raised after the components have had `OnApplicationQuit`, while every node still exists.
    static Event<>& OnQuitting();
    /// Raised once every node is destroyed: the last chance to save.
    static Event<>& OnQuitted();

    [[nodiscard]] static bool IsPaused();
    [[nodiscard]] static bool IsQuitting();

    /// Asks the host to end the run after this frame.
    static void RequestQuit();
    [[nodiscard]] static bool IsQuitRequested();
};

} // namespace tide
