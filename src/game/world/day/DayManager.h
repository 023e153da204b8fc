#pragma once

#include "engine/base/Event.h"
#include "engine/inject/Binding.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/core/utilities/DistributionCurve.h"
#include "game/data/models/ModelsFwd.h"
#include "game/data/models/hero/HeroEnums.h"
#include "game/data/models/world/WorldEnums.h"
#include "game/data/records/RecordsFwd.h"

namespace tide {

class GameProfile;
class IslandsController;

enum class PartOfTheDay : int { None, Day, Night };

/// A stretch of the day, and what it does to the hero.
struct PartOfTheDayData {
    HeroStatType statType = HeroStatType::Health; ///< `Cold`, `Heat`, or `Health` for neither.
    PartOfTheDay partOfTheDay = PartOfTheDay::None;

    bool operator==(const PartOfTheDayData&) const = default;
};

/// The game's own clock: it counts the days, divides each into parts, and brings the rain of the current sea.
/// It stands still while the main gameplay is paused.
class DayManager final : public Object, public IInitializable, public IDisposable {
public:
    static constexpr int HOUR = 3600; ///< Game seconds.
    static constexpr int DAY = 24 * HOUR;
    /// The time of day is saved again once it has moved by this many game seconds.
    static constexpr int PROFILE_UPDATE_TIME = 5;

    DayManager(UpdateProcessHelper::Factory& updateFactory, records::Environment& environment,
               const models::GameConfig& config, GameProfile& gameProfile,
               IslandsController& islandsController);

    /// For code that no container builds; null before the profile is loaded.
    [[nodiscard]] static DayManager* GetInstance();

    using DayListener = Callback<int /*dayCounter*/>;
    using PartListener = Callback<PartOfTheDayData>;
    /// Also called, with false, when the rain ends.
    using RainListener = Callback<bool /*isRaining*/>;

    // A listener is held once, however often it subscribes.
    void SubscribeOnDayChanged(const DayListener& listener) { DayChanged.AddUnique(listener); }
    void UnSubscribeOnDayChanged(const DayListener& listener) { DayChanged.Remove(listener); }
    void SubscribeOnPartOfTheDayChanged(const PartListener& listener) {
        PartOfTheDayChanged.AddUnique(listener);
    }
    void UnSubscribeOnPartOfTheDayChanged(const PartListener& listener) {
        PartOfTheDayChanged.Remove(listener);
    }
    void SubscribeOnRain(const RainListener& listener) { RainStarted.AddUnique(listener); }
    void UnSubscribeOnRain(const RainListener& listener) { RainStarted.Remove(listener); }

    void Initialize() override;
    void Dispose() override;

    /// Game seconds since midnight.
    [[nodiscard]] float GetTimeOfDay() const { return _currTime; }
    [[nodiscard]] float GetProgress() const { return _currTime / DAY; }
    [[nodiscard]] int GetDayCounter() const { return _dayCounter; }
    [[nodiscard]] PartOfTheDayData GetPartOfTheDayData() const { return _currPartOfTheDayData; }

    [[nodiscard]] float GetTimeMultiplier() const { return _timeMultiplier; }
    void SetTimeMultiplier(float multiplier) { _timeMultiplier = multiplier; }

    /// False on an island that is spared the rain, whatever the schedule says.
    [[nodiscard]] bool IsRaining() const;
    /// Whether the hero is on an island that has one of the settings.
    [[nodiscard]] bool HasSetting(IslandSettings settings) const;
    /// Of the current sea; null when it has none.
    [[nodiscard]] const models::WeatherModel* GetWeather() const;

    /// `duration` is in real seconds. Neither of these tells the global events.
    void StartRain(int duration);
    void StopRain();

    /// Raises `PartOfTheDayChanged` for the current part, without its heat where the hero is sheltered.
    void AnnouncePartOfTheDay();

private:
    void Tick(float dt);
    [[nodiscard]] bool IsHeroDead() const;
    void CountPlayedTime(float seconds);
    void UpdateTimeOfTheDay();
    void UpdatePartOfTheDay();
    [[nodiscard]] PartOfTheDayData FindCurrentPart();
    void SetDayCounter(int day);
    void OnPlayerResurrected();

    void UpdateRain();
    void FollowSchedule(const models::RainConfig& rain);
    void ResetWeather();
    void AnnounceRain();
    [[nodiscard]] float GetRealSecondsToday() const { return _currTime / _timeScale; }
    /// Takes real seconds from the start of today, notes the day on which they fall, and returns the seconds
    /// from the start of that day.
    int Schedule(float moment);

    Event<int> DayChanged;
    Event<PartOfTheDayData> PartOfTheDayChanged;
    Event<bool> RainStarted;

    records::Environment& _environment;
    GameProfile& _gameProfile;
    IslandsController& _islandsController;
    std::vector<std::shared_ptr<UpdateProcessHelper>> _updates;
    UpdateProcessHelper::Factory& _updateFactory;

    DistributionCurve<PartOfTheDayData> _distribution;
    int _dayDuration; ///< Real seconds.
    float _timeScale; ///< Game seconds for each real one.
    float _timeMultiplier = 1;
    float _currTime = 0;
    float _globalTimer = 0; ///< The part of a played second that is not yet saved.
    int _dayCounter = 0;
    PartOfTheDayData _currPartOfTheDayData;
    const models::WeatherModel* _weather = nullptr; ///< The one that the schedule was made for.
};

} // namespace tide
