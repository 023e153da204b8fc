/*
 * Runs the clock of the world and all that hangs on it: the day counter, the parts of the day, the
 * rain and the played time. `Tick` moves the time and the rain on, while two slower updates look
 * for a new part and for the end of the day. The progress is kept in `_environment`, so that it
 * outlasts a launch. Island settings change only what is announced or reported, not the stored
 * state beneath. Subscribers hear nothing until `Initialize`.
 */
#include "game/world/day/DayManager.h"

#include "engine/base/RunLocal.h"
#include "game/core/GameLog.h"
#include "game/core/events/EnvironmentEvents.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/messages/WorldMessages.h"
#include "game/data/GameProfile.h"
#include "game/data/models/GameConfig.h"
#include "game/data/models/world/IslandModel.h"
#include "game/data/models/world/LocationConfig.h"
#include "game/data/models/world/WeatherModel.h"
#include "game/data/records/Hero.h"
#include "game/world/travel/IslandsController.h"

#include <cmath>

namespace tide {

namespace {

constexpr float PART_CHECK_SECONDS = 3;
constexpr float SAVE_CHECK_SECONDS = 1;
constexpr int FALLBACK_DAY_SECONDS = 600;

RunLocal<Ref<DayManager>> instance;

int ReadDayDuration(const models::GameConfig& config) {
    // The duration is a divisor in `_timeScale` and in `Schedule`, so zero must not get through.
    if (config.generalSettings.dayDuration > 0) {
        return config.generalSettings.dayDuration;
    }
    GameLog::Error("DayManager", "GameConfig: dayDuration must be above 0");
    return FALLBACK_DAY_SECONDS;
}

/// A saved counter may hold any number, and must not overflow.
int Sum(int counter, double amount) {
    // The addition is done in `double`, where an `int` counter at its limit cannot overflow.
    return TruncateToInt(counter + amount);
}

} // namespace

// `_timeScale` turns played seconds into clock time: with a day of 600 seconds, each second moves
// the clock by `DAY` / 600. It reads `_dayDuration`, which therefore has to be declared before it.
DayManager::DayManager(UpdateProcessHelper::Factory& updateFactory, records::Environment& environment,
                       const models::GameConfig& config, GameProfile& gameProfile,
                       IslandsController& islandsController)
    : _environment(environment), _gameProfile(gameProfile), _islandsController(islandsController),
      _updateFactory(updateFactory), _dayDuration(ReadDayDuration(config)),
      _timeScale(static_cast<float>(DAY) / static_cast<float>(_dayDuration)),
      _currTime(static_cast<float>(std::clamp(environment.GetCurrentTime(), 0, DAY))),
      _dayCounter(environment.GetCurrentDay()) {
    *instance = this;
    // The widths add up to 24 hours, with borders at hours 6, 10, 14 and 18. Hour 12 thus falls
    // into the hot part and hour 15 into the mild one after it.
    _distribution.AddBucket(6 * HOUR, {HeroStatType::Cold, PartOfTheDay::Night});
    _distribution.AddBucket(4 * HOUR, {HeroStatType::Health, PartOfTheDay::Day});
    _distribution.AddBucket(4 * HOUR, {HeroStatType::Heat, PartOfTheDay::Day});
    _distribution.AddBucket(4 * HOUR, {HeroStatType::Health, PartOfTheDay::Day});
    _distribution.AddBucket(6 * HOUR, {HeroStatType::Cold, PartOfTheDay::Night});
    _currPartOfTheDayData = FindCurrentPart();
}

DayManager* DayManager::GetInstance() {
    return instance->Get();
}

void DayManager::Initialize() {
    const auto start = [this](Callback<float> update, float intervalSeconds) {
        _updates.emplace_back(_updateFactory.Create())
            ->Start(std::move(update), ProcessFlag::MainGameplay, {}, intervalSeconds);
    };
    start({this, &DayManager::Tick}, 0);
    start({this, &DayManager::UpdatePartOfTheDay}, PART_CHECK_SECONDS);
    start({this, &DayManager::UpdateTimeOfTheDay}, SAVE_CHECK_SECONDS);
    GlobalEvents::Hero().PlayerResurrected.Add({this, &DayManager::OnPlayerResurrected});

    // Tells those who subscribed before this point where the day stands, as nothing has changed
    // yet that would do so.
    DayChanged.Invoke(_dayCounter);
    AnnouncePartOfTheDay();
    MessageHub::Publish<DayCountChanged>(this, _dayCounter);
}

void DayManager::Dispose() {
    _updates.clear();
    GlobalEvents::Hero().PlayerResurrected.Remove({this, &DayManager::OnPlayerResurrected});
}

// The clock

void DayManager::Tick(float dt) {
    // Rain and played time stand still along with the clock.
    if (IsHeroDead()) {
        return;
    }
    _currTime += _timeMultiplier * dt * _timeScale;
    UpdateRain();
    CountPlayedTime(_timeMultiplier * dt);
}

/// The dead hero holds the day from his death on, also in the moments after a launch before his death pauses
/// the game: else each relaunch at the death window lets the day move on, and the days he survived with it.
bool DayManager::IsHeroDead() const {
    const auto health = static_cast<int>(HeroStatType::Health);
    const auto& statuses = _gameProfile.GetStatus().GetStatuses();
    return health < statuses.GetCount() && statuses[health] <= 0;
}

void DayManager::CountPlayedTime(float seconds) {
    _globalTimer += seconds;
    // Only whole seconds are stored and the fraction is carried over: 0.7 and then 0.6 make 1.3,
    // of which 1 is written and 0.3 kept.
    if (const float whole = std::floor(_globalTimer); whole >= 1) {
        _environment.SetGlobalTimer(Sum(_environment.GetGlobalTimer(), whole));
        _globalTimer -= whole;
    }
}

void DayManager::UpdateTimeOfTheDay() {
    if (_currTime >= DAY) {
        // Subtracting, in place of setting to zero, keeps the time that ran past midnight.
        _currTime -= DAY;
        _environment.SetCurrentTime(TruncateToInt(_currTime));
        SetDayCounter(Sum(_dayCounter, 1));
        GlobalEvents::Environment().DayChanged.Invoke(_dayCounter);
    }
    const float ahead = _currTime - static_cast<float>(_environment.GetCurrentTime());
    // The time is written in steps of `PROFILE_UPDATE_TIME`, not at every check. A negative
    // difference means the clock is behind the stored time, which is then corrected at once.
    if (ahead >= PROFILE_UPDATE_TIME || ahead < 0) {
        _environment.SetCurrentTime(TruncateToInt(_currTime));
    }
}

void DayManager::SetDayCounter(int day) {
    _dayCounter = day;
    _environment.SetCurrentDay(day);
    DayChanged.Invoke(day);
    MessageHub::Publish<DayCountChanged>(this, day);
}

void DayManager::OnPlayerResurrected() {
    // The counter starts again at 0, so a check day left at 7, say, would hold the rain schedule
    // back for seven days.
    _environment.SetRainCheckDay(0);
    SetDayCounter(0);
}

// The parts of the day

PartOfTheDayData DayManager::FindCurrentPart() {
    // The clock may run past `DAY` until the next `UpdateTimeOfTheDay` wraps it, hence the clamp.
    return _distribution.GetResult(std::clamp<float>(_currTime, 0, DAY));
}

void DayManager::UpdatePartOfTheDay() {
    const PartOfTheDayData part = FindCurrentPart();
    // The new part is stored before the announcement, which reads it from the field.
    if (std::exchange(_currPartOfTheDayData, part) != part) {
        AnnouncePartOfTheDay();
    }
}

void DayManager::AnnouncePartOfTheDay() {
    // A copy is softened, not the field: otherwise the next check would see a difference and
    // announce the part again.
    PartOfTheDayData felt = _currPartOfTheDayData;
    if (felt.statType == HeroStatType::Heat && HasSetting(IslandSettings::NoHot)) {
        felt.statType = HeroStatType::Health;
    }
    PartOfTheDayChanged.Invoke(felt);
}

bool DayManager::HasSetting(IslandSettings settings) const {
    // Away from an island no setting applies, and the current island is not asked for.
    return _islandsController.IsOnIsland() &&
           HasAnyFlag(_islandsController.GetCurrentIsland()->settings, settings);
}

// The rain

bool DayManager::IsRaining() const {
    // The stored rain goes on beneath an island without rain; it is only not reported there.
    return _environment.IsRain() && !HasSetting(IslandSettings::NoRain);
}

const models::WeatherModel* DayManager::GetWeather() const {
    const models::LocationConfig* location = _gameProfile.GetCurrentLocation();
    return location ? location->weather.Get() : nullptr;
}

void DayManager::StartRain(int duration) {
    _environment.SetIsRain(true);
    // The end goes into the record that `FollowSchedule` reads, so in a location with weather this
    // rain stops by itself.
    _environment.SetRainEnd(Schedule(std::trunc(GetRealSecondsToday()) + static_cast<float>(duration)));
    RainStarted.Invoke(true);
}

void DayManager::StopRain() {
    const models::WeatherModel* weather = GetWeather();
    _environment.SetIsRain(false);
    // Zero means that no rain is planned; `FollowSchedule` then plans one when there is weather.
    _environment.SetNextRain(weather ? Schedule(GetRealSecondsToday() + weather->rain.period) : 0);
    RainStarted.Invoke(false);
}

void DayManager::UpdateRain() {
    const models::WeatherModel* weather = GetWeather();
    if (!weather) {
        return;
    }
    if (const models::WeatherModel* previous = std::exchange(_weather, weather);
        previous && previous != weather) {
        ResetWeather();
    }
    // The stored moments are seconds within a day, so they mean nothing before the day they were
    // planned for.
    if (_dayCounter >= _environment.GetRainCheckDay()) {
        FollowSchedule(weather->rain);
    }
}

void DayManager::FollowSchedule(const models::RainConfig& rain) {
    const float now = GetRealSecondsToday();
    if (_environment.IsRain()) {
        if (now >= static_cast<float>(_environment.GetRainEnd())) {
            _environment.SetIsRain(false);
            _environment.SetNextRain(Schedule(now + rain.period));
            AnnounceRain();
        }
    } else if (_environment.GetNextRain() == 0) {
        // Nothing is planned yet, so the first rain is one full period away.
        _environment.SetNextRain(Schedule(now + rain.period));
    } else if (now >= static_cast<float>(_environment.GetNextRain())) {
        _environment.SetIsRain(true);
        _environment.SetRainEnd(Schedule(now + rain.duration.GetRandom()));
        AnnounceRain();
    }
}

int DayManager::Schedule(float moment) {
    // Splits a moment, counted from the start of today, into a day and a second. With days of 600
    // seconds, 1500 sets the check day two days ahead and returns 300.
    const int seconds = TruncateToInt(moment);
    _environment.SetRainCheckDay(Sum(_dayCounter, seconds / _dayDuration));
    return seconds % _dayDuration;
}

void DayManager::ResetWeather() {
    // Read before the record is cleared, or the end of the rain would go unannounced.
    const bool wasRaining = IsRaining();
    _environment.SetIsRain(false);
    _environment.SetNextRain(0);
    // Lifts the wait of the old schedule, so that `UpdateRain` can plan anew in the same tick.
    _environment.SetRainCheckDay(_dayCounter);
    AnnouncePartOfTheDay();
    if (wasRaining) {
        AnnounceRain();
    }
}

void DayManager::AnnounceRain() {
    // Sends what the hero should see, not the stored flag: rain that starts over an island without
    // rain is announced as false.
    RainStarted.Invoke(IsRaining());
    GlobalEvents::Environment().RainStarted.Invoke(IsRaining());
}

} // namespace tide
