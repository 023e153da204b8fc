/*
 * Drives the weight of a grading volume for the looks of night, rain, dying and sunset. The first
 * three set the weight outright when enabled and later call BlendTo, which starts an update
 * process that moves the weight toward its target. Night and rain are told of changes by the day
 * manager, while dying is polled. The sunset look does not blend: it computes its weight from the
 * time of day at each update.
 */
#include "game/world/day/PostProcessControllers.h"

#include "engine/inject/Container.h"
#include "engine/render/Lighting.h"
#include "game/ui/GUIManager.h"
#include "game/world/day/DayManager.h"

#include <cmath>

namespace tide {

namespace {

constexpr float ARRIVAL_TOLERANCE = 0.0001f;

// Game seconds of the day.
constexpr float HOUR = DayManager::HOUR;
constexpr float SUNRISE_PEAK = 7 * HOUR;
constexpr float SUNSET_PEAK = 18 * HOUR;
constexpr float RAMP_LENGTH = 2 * HOUR;

// Half-open, so a time at the peak belongs to the fall alone and not to the rise as well.
bool IsWithin(float time, float from, float until) {
    return from <= time && time < until;
}

} // namespace

void PostProcessController::Construct(Container& container) {
    _dayManager = container.Resolve<DayManager>();
    _update = container.ResolveShared<UpdateProcessHelper>();
}

void PostProcessController::OnCreate() {
    _volume = GetComponent<GradingVolume>();
}

void PostProcessController::SetWeight(float n) {
    _volume->weight = Clamp01(n);
}

void PostProcessController::BlendTo(bool isOn) {
    _targetVal = isOn ? 1 : 0;
    StartUpdate();
}

void PostProcessController::StartUpdate() {
    _update->Start({this, &PostProcessController::Blend}, ProcessFlag::MainGameplay,
                   {this, &PostProcessController::HasArrived});
}

void PostProcessController::Blend(float dt) {
    // With speed 1 and dt 0.1, a weight of 0 bound for 1 goes to 0.1, then to 0.19. The steps
    // shrink with the remaining way, so HasArrived tests for a tolerance and not for equality.
    SetWeight(Lerp(_volume->weight, _targetVal, speed * dt));
}

bool PostProcessController::HasArrived() const {
    return std::abs(_volume->weight - _targetVal) < ARRIVAL_TOLERANCE;
}

void NightPostProcessController::OnEnable() {
    // Set without a blend: changes that came while it was disabled were not heard, so the weight
    // may be out of date.
    SetWeight(_dayManager->GetPartOfTheDayData().partOfTheDay == PartOfTheDay::Night ? 1 : 0);
    _dayManager->SubscribeOnPartOfTheDayChanged({this, &NightPostProcessController::OnPartOfTheDayChanged});
}

void NightPostProcessController::OnDisable() {
    _dayManager->UnSubscribeOnPartOfTheDayChanged({this, &NightPostProcessController::OnPartOfTheDayChanged});
}

void NightPostProcessController::OnPartOfTheDayChanged(PartOfTheDayData part) {
    BlendTo(part.partOfTheDay == PartOfTheDay::Night);
}

void RainPostProcessController::OnEnable() {
    _dayManager->SubscribeOnRain({this, &RainPostProcessController::OnRain});
    SetWeight(_dayManager->IsRaining() ? 1 : 0);
}

void RainPostProcessController::OnDisable() {
    _dayManager->UnSubscribeOnRain({this, &RainPostProcessController::OnRain});
}

void DyingPostProcessController::OnEnable() {
    _isDying = GUIManager::IsPlayerDying();
    SetWeight(_isDying ? 1 : 0);
}

void DyingPostProcessController::OnUpdate() {
    // Compared with the stored flag, so that a blend starts once for each change and not on every
    // frame.
    if (GUIManager::IsPlayerDying() != _isDying) {
        _isDying = !_isDying;
        BlendTo(_isDying);
    }
}

void SunsetPostProcessController::OnEnable() {
    _update->Start({this, &SunsetPostProcessController::TrackTime}, ProcessFlag::MainGameplay);
    const float time = _dayManager->GetTimeOfDay();
    SetWeight(IsWithin(time, 16 * HOUR, 18 * HOUR) || IsWithin(time, 6 * HOUR, 8 * HOUR) ? 1 : 0);
}

void SunsetPostProcessController::OnDisable() {
    _update->Stop();
}

void SunsetPostProcessController::TrackTime() {
    const float time = _dayManager->GetTimeOfDay();
    const float peak = time < 12 * HOUR ? SUNRISE_PEAK : SUNSET_PEAK;
    if (IsWithin(time, peak - RAMP_LENGTH, peak)) {
        // With a duration of 7200, six in the morning gives (21600 - 18000) / 7200 = 0.5, and half
        // past eight, on the fall, gives 1 - 5400 / 7200 = 0.25. The window stays RAMP_LENGTH long
        // whatever the duration, which sets only the slope; SetWeight clamps the result.
        SetWeight((time - (peak - RAMP_LENGTH)) / duration);
    } else {
        SetWeight(IsWithin(time, peak, peak + RAMP_LENGTH) ? 1 - (time - peak) / duration : 0);
    }
}

} // namespace tide
