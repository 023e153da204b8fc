#pragma once

#include "engine/base/Disposable.h"
#include "engine/base/Event.h"
#include "engine/inject/Binding.h"
#include "game/data/models/hero/HeroEnums.h"
#include "game/data/records/RecordsFwd.h"

#include <array>
#include <memory>

namespace tide {

class GameProfile;
class StatusBehaviour;
class UpdateProcessHelper;

namespace models {
struct HeroStatsConfig;
}

/// Keeps each of the hero's statuses between 0 and its maximum, and runs the effects that the design data
/// gives it. Handlers of its events may change further statuses.
class StatusController final : public Object, public IInitializable, public IDisposable {
public:
    StatusController(GameProfile& profile, const models::HeroStatsConfig& config,
                     std::shared_ptr<UpdateProcessHelper> updater);
    ~StatusController() override;

    /// Raised for every requested change, even one that a bound has swallowed; never by `SetStatusValue`.
    Event<HeroStatType, int /*change*/, int /*newValue*/, HeroStatType /*cause*/> StatValueModified;

    void Initialize() override { PauseStatuses(false); }
    void Dispose() override { PauseStatuses(true); }
    void PauseStatuses(bool pause);

    /// 0 for a status that the profile does not have.
    [[nodiscard]] int GetStatusValue(HeroStatType type) const;
    [[nodiscard]] int GetStatusMaxValue(HeroStatType type) const;
    /// The share of its maximum that the status is held to, or -1 when nothing limits it.
    [[nodiscard]] float GetStatusLimit(HeroStatType type) const;
    [[nodiscard]] float ApplyMultipliers(HeroStatType type, float value) const;
    [[nodiscard]] bool IsDead() const { return GetStatusValue(HeroStatType::Health) <= 0; }
    /// Null for a status that the design data leaves out.
    [[nodiscard]] const StatusBehaviour* GetStatusBehaviour(HeroStatType type) const;

    // Both are false for a status that the profile does not have. Neither heals a dead hero.
    bool ChangeStatus(HeroStatType type, int value, HeroStatType statTypeCausedTheChange);
    bool ChangeStatusAlreadyMultiplied(HeroStatType type, int valueAfterMultipliers,
                                       HeroStatType statTypeCausedTheChange);
    void SetStatusValue(HeroStatType type, int value);
    /// Pulls the status down to its present maximum.
    void LimitStatus(HeroStatType type);

    /// Tells the game of the hero's death, unless the last one still awaits its resurrection.
    void AnnounceDeath(HeroStatType reason);

private:
    static constexpr std::size_t STATUS_COUNT = static_cast<std::size_t>(HeroStatType::ResistHot) + 1;

    [[nodiscard]] bool IsSaved(HeroStatType type) const;
    [[nodiscard]] int Clamp(HeroStatType type, int value) const;
    void Tick(float dt);
    void UpdateStatusValue(HeroStatType type, int newValue, HeroStatType cause);
    void OnPlayerResurrected() { _awaitsResurrection = false; }

    records::HeroStatus& _heroStatus;
    std::array<std::unique_ptr<StatusBehaviour>, STATUS_COUNT> _statusBehaviours;
    std::shared_ptr<UpdateProcessHelper> _updater;
    bool _awaitsResurrection = false;
};

} // namespace tide
