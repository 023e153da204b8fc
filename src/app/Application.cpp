/*
 * Runs the game in a window, from start-up to the exit code. The constructor sets up the platform,
 * window, renderer and audio, then registers the content and loads the first scene. Run loops
 * until the engine or a signal asks it to quit, and each turn either plays a frame or rests in the
 * background. Both take the elapsed time from the same clock, so a rest never reaches the next
 * frame as one huge step.
 */
#include "app/Application.h"

#include "app/QuitSignals.h"
#include "content/Content.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "platform/Environment.h"
#include "platform/Links.h"
#include "platform/Platform.h"
#include "platform/backend/BackendStorage.h"

#include <cstdlib>
#include <random>

namespace tide {

namespace {

// Bounds the wait for events, so that a quit signal is noticed even when no event comes.
constexpr int BACKGROUND_WAKE_MILLISECONDS = 100;

EngineOptions MakeEngineOptions(PixelSize size) {
    return {.assetsFolder = FindAssetsFolder(),
            .seed = std::random_device{}(),
            .deviceTime = FrameClock::ReadCalendar(),
            .screenWidth = size.width,
            .screenHeight = size.height};
}

} // namespace

Application::Application(const ApplicationOptions& options) : _engine(MakeEngineOptions(options.size)) {
    QuitSignals::Catch();
    Platform::SetUp({.dataFolder = options.dataFolder.empty() ? FindDataFolder() : options.dataFolder,
                     .locale = FindLocale(),
                     .isEditor = false});
    _window.emplace(options.size, options.isFullscreen);
    _renderer.emplace();
    _audio.emplace();
    Links::OnOpen().Add({this, [](const std::string& address) {
                             if (!Window::OpenInBrowser(address)) {
                                 Links::ReportUnopened();
                             }
                         }});
    // Added before the first scene loads. A failure is only noted here, and Run turns it into the
    // exit code.
    BackendStorage::OnLoadFailed().Add({this, [this] { _hasLoadFailed = true; }});
    RegisterContent();
    Scenes::Load("Start");
}

int Application::Run() {
    while (!Engine::IsQuitRequested() && !QuitSignals::WasRaised()) {
        _window->PumpEvents();
        _engine.SetPaused(_window->IsInBackground());
        Engine::IsPaused() ? RestInBackground() : PlayFrame();
    }
    _engine.Quit();
    return _hasLoadFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}

void Application::PlayFrame() {
    // The calendar is read afresh, since it also moves while the machine sleeps. The frame adds `elapsed`.
    const double elapsed = _clock.TakeElapsed();
    // Setting the full reading would count the frame twice: with the calendar at 100.016 and 0.016
    // elapsed, 100 is set and the frame brings it back to 100.016.
    Time::SetDeviceTime(FrameClock::ReadCalendar() - elapsed);
    _engine.RunFrame(elapsed);
    _renderer->DrawFrame();
    _window->Present();
    _clock.WaitForNextFrame(Screen::GetTargetFrameRate(), _window->GetSyncedRate());
}

void Application::RestInBackground() {
    _window->WaitForEvents(BACKGROUND_WAKE_MILLISECONDS);
    Time::Skip(_clock.TakeElapsed());
    // No frame follows to add the elapsed time, so the reading is set whole.
    Time::SetDeviceTime(FrameClock::ReadCalendar());
}

} // namespace tide
