/*
 * Holds the player's statistics and the analytics filter's memory as two records of the saved
 * game. Their setters go through `Change`, so storing an equal value raises nothing, while a real
 * change is reported to the parent record. The getters return plain copies, except for the
 * milestones and the event counts, which are handed out by reference.
 */
#pragma once

#include "game/data/records/RecordList.h"

namespace tide::records {

/// Deaths, the rating given and the milestones reached.
class PlayerStatistics final : public Record<PlayerStatistics> {
public:
    [[nodiscard]] int GetDeathsCount() const { return _deathsCount; }
    void SetDeathsCount(int deathsCount) { Change(_deathsCount, deathsCount); }

    /// 0 until the game is rated.
    [[nodiscard]] int GetGameRatedStars() const { return _gameRatedStars; }
    void SetGameRatedStars(int gameRatedStars) { Change(_gameRatedStars, gameRatedStars); }

    // Dereferences the child, so the list must exist already: `Instantiate` sees to that through
    // `AfterRead`. Edits go to the list itself, which is a record that this one follows.
    [[nodiscard]] RecordList<std::string>& GetMilestones() const { return *_milestones; }

    void ListFields(FieldVisitor& field) override;

private:
    int _deathsCount = 0;
    int _gameRatedStars = 0;
    Child<RecordList<std::string>> _milestones;
};

/// What the analytics filter remembers between runs.
class AnalyticsData final : public Record<AnalyticsData> {
public:
    /// Edits raise nothing: call `MakeDirty` afterwards.
    [[nodiscard]] CountsByName& GetEventCounts() { return _eventCounts; }
    // Compares the whole map with the stored one, so passing equal counts marks nothing dirty.
    void SetEventCounts(CountsByName eventCounts) { Change(_eventCounts, std::move(eventCounts)); }
    void MakeDirty() { SetDirty(); }

    /// The percentage for which the selection was drawn.
    [[nodiscard]] int GetAllowedUsersPercent() const { return _allowedUsersPercent; }
    void SetAllowedUsersPercent(int allowedUsersPercent) {
        Change(_allowedUsersPercent, allowedUsersPercent);
    }

    [[nodiscard]] bool IsAllowedByCountry() const { return _allowedByCountry; }
    void SetAllowedByCountry(bool allowedByCountry) { Change(_allowedByCountry, allowedByCountry); }

    [[nodiscard]] bool IsAllowedBySelection() const { return _allowedBySelection; }
    void SetAllowedBySelection(bool allowedBySelection) { Change(_allowedBySelection, allowedBySelection); }

    // A session that was never set reads as empty text, so callers can't tell the two apart.
    [[nodiscard]] std::string GetFirstSession() const { return _firstSession.value_or(""); }
    // Null and empty text are different values here: going from one to the other marks the record
    // dirty, although the getter returns the same.
    void SetFirstSession(NullableText firstSession) { Change(_firstSession, std::move(firstSession)); }

    [[nodiscard]] std::string GetLastSession() const { return _lastSession.value_or(""); }
    void SetLastSession(NullableText lastSession) { Change(_lastSession, std::move(lastSession)); }

    void ListFields(FieldVisitor& field) override;

private:
    CountsByName _eventCounts;
    int _allowedUsersPercent = 0;
    bool _allowedByCountry = false;
    bool _allowedBySelection = false;
    NullableText _firstSession;
    NullableText _lastSession;
};

} // namespace tide::records
