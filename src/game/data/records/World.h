#pragma once

#include "game/data/records/RecordList.h"

namespace tide::records {

/// The day clock and the weather.
class Environment final : public Record<Environment> {
public:
    /// Game seconds into the day.
    [[nodiscard]] int GetCurrentTime() const { return _currentTime; }
    void SetCurrentTime(int currentTime) { Change(_currentTime, currentTime); }

    /// Whole seconds that the day clock has counted in all.
    [[nodiscard]] int GetGlobalTimer() const { return _globalTimer; }
    void SetGlobalTimer(int globalTimer) { Change(_globalTimer, globalTimer); }

    [[nodiscard]] int GetCurrentDay() const { return _currentDay; }
    void SetCurrentDay(int currentDay) { Change(_currentDay, currentDay); }

    [[nodiscard]] bool IsRain() const { return _isRain; }
    void SetIsRain(bool isRain) { Change(_isRain, isRain); }

    /// Real seconds into the rain check day.
    [[nodiscard]] int GetRainEnd() const { return _rainEnd; }
    void SetRainEnd(int rainEnd) { Change(_rainEnd, rainEnd); }

    /// Real seconds into the rain check day; 0 when none is due.
    [[nodiscard]] int GetNextRain() const { return _nextRain; }
    void SetNextRain(int nextRain) { Change(_nextRain, nextRain); }

    /// The weather is not checked before this day.
    [[nodiscard]] int GetRainCheckDay() const { return _rainCheckDay; }
    void SetRainCheckDay(int rainCheckDay) { Change(_rainCheckDay, rainCheckDay); }

    void ListFields(FieldVisitor& field) override;

private:
    int _currentTime = 0;
    int _globalTimer = 0;
    int _currentDay = 0;
    bool _isRain = false;
    int _rainEnd = 0;
    int _nextRain = 0;
    int _rainCheckDay = 0;
};

/// A stretch of sea that the raft may travel to.
class LocationInfo final : public Record<LocationInfo> {
public:
    [[nodiscard]] const models::LocationConfig* GetLocation() const { return _location.Get(); }
    void SetLocation(const models::LocationConfig* location) { ChangeModel(_location, location); }

    /// 0 until the world map has shown it as new.
    [[nodiscard]] ServerSeconds GetUpdate() const { return _update; }
    void SetUpdate(ServerSeconds update) { Change(_update, update); }

    void ListFields(FieldVisitor& field) override;

private:
    ModelReference<models::LocationConfig> _location;
    ServerSeconds _update = 0;
};

/// Where the raft is, and where it may go.
class Location final : public Record<Location> {
public:
    [[nodiscard]] const models::LocationConfig* GetCurrentLocation() const { return _currentLocation.Get(); }
    void SetCurrentLocation(const models::LocationConfig* currentLocation) {
        ChangeModel(_currentLocation, currentLocation);
    }

    [[nodiscard]] ServerSeconds GetUpdateTime() const { return _updateTime; }
    void SetUpdateTime(ServerSeconds updateTime) { Change(_updateTime, updateTime); }

    [[nodiscard]] RecordList<LocationInfo>& GetAvailableLocations() const { return *_availableLocations; }

    void ListFields(FieldVisitor& field) override;

private:
    ModelReference<models::LocationConfig> _currentLocation;
    ServerSeconds _updateTime = 0;
    Child<RecordList<LocationInfo>> _availableLocations;
};

} // namespace tide::records
