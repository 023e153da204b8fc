/*
 * Keeps the hero's statuses in the profile's record and runs one behaviour for each configured
 * status. A requested change is scaled by the behaviours' multipliers, rounded, clamped and
 * written; a write that alters the value then informs the status's own behaviour and the global
 * event. Behaviours receive this controller when they are built and are updated from Tick while
 * the updater runs. A flag marks a death that awaits resurrection: while it is set, requested
 * gains of health count as 0.
 */
#include "game/player/statuses/StatusController.h"

#include "engine/base/EnumNames.h"
#include "game/core/GameLog.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/messages/CombatMessages.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/data/GameProfile.h"
#include "game/data/models/hero/HeroConfig.h"
#include "game/data/rules/Arithmetic.h"
#include "game/player/statuses/StatusBehaviour.h"

#include <cmath>

namespace tide {

namespace {

// A saved status without a behaviour is clamped to 0..100 by this, not forced to 0.
constexpr int UNCONFIGURED_MAX_VALUE = 100;

/// A negative type comes out past the end of any list.
std::size_t IndexOf(HeroStatType type) {
    return static_cast<std::size_t>(type);
}

} // namespace

StatusController::StatusController(GameProfile& profile, const models::HeroStatsConfig& config,
                                   std::shared_ptr<UpdateProcessHelper> updater)
    : _heroStatus(profile.GetStatus()), _updater(std::move(updater)) {
    for (const models::StatusModel& status : config.allStats) {
        if (IndexOf(status.type) < STATUS_COUNT) {
            // If the design data lists a type twice, the later entry replaces the earlier one.
            _statusBehaviours[IndexOf(status.type)] = std::make_unique<StatusBehaviour>(status, *this);
        } else {
            GameLog::Error(this, "Wrong status type");
        }
    }
    // A profile loaded with health at 0 starts out awaiting resurrection, so its death is not
    // announced again.
    _awaitsResurrection = IsDead();
    GlobalEvents::Hero().PlayerResurrected.Add({this, &StatusController::OnPlayerResurrected});
}

// Defined here because destroying the unique_ptr members needs the complete StatusBehaviour, which
// the header only declares.
StatusController::~StatusController() = default;

void StatusController::PauseStatuses(bool pause) {
    if (pause) {
        _updater->Stop();
    } else {
        _updater->Start({this, &StatusController::Tick}, ProcessFlag::MainGameplay);
    }
}

int StatusController::GetStatusValue(HeroStatType type) const {
    return IsSaved(type) ? _heroStatus.GetStatuses()[static_cast<int>(type)] : 0;
}

int StatusController::GetStatusMaxValue(HeroStatType type) const {
    const StatusBehaviour* behaviour = GetStatusBehaviour(type);
    if (!behaviour) {
        GameLog::Error(this, "Status Behaviour wasn't implemented " + EnumName(type));
        return UNCONFIGURED_MAX_VALUE;
    }
    const float limit = GetStatusLimit(type);
    const int maxValue = behaviour->GetMaxValue();
    // A limit of 0.5 on a maximum of 80 gives 40. A limit of 0 is a real one and gives 0; a
    // negative limit leaves the full maximum.
    return limit >= 0 ? RoundToInt(limit * static_cast<float>(maxValue)) : maxValue;
}

float StatusController::GetStatusLimit(HeroStatType type) const {
    float limit = StatusBehaviour::NO_LIMIT;
    // One status may limit another, so every behaviour is asked about the type, not just the
    // type's own. Slots left out of the design data are null.
    for (const auto& behaviour : _statusBehaviours) {
        if (behaviour) {
            limit = StatusBehaviour::Stricter(limit, behaviour->GetLimit(type));
        }
    }
    return limit;
}

float StatusController::ApplyMultipliers(HeroStatType type, float value) const {
    float extra = 0;
    for (const auto& behaviour : _statusBehaviours) {
        if (behaviour) {
            // Each behaviour sees the original value and the extras add up, not compound: +0.5 and
            // +0.25 turn 10 into 17.5, not 18.75.
            extra += behaviour->GetMultiplier(type, value);
        }
    }
    return value * (1 + extra);
}

const StatusBehaviour* StatusController::GetStatusBehaviour(HeroStatType type) const {
    return IndexOf(type) < STATUS_COUNT ? _statusBehaviours[IndexOf(type)].get() : nullptr;
}

bool StatusController::ChangeStatus(HeroStatType type, int value, HeroStatType statTypeCausedTheChange) {
    // Here alone a half is rounded away from zero.
    const float change = std::round(ApplyMultipliers(type, static_cast<float>(value)));
    return ChangeStatusAlreadyMultiplied(type, TruncateToInt(change), statTypeCausedTheChange);
}

bool StatusController::ChangeStatusAlreadyMultiplied(HeroStatType type, int valueAfterMultipliers,
                                                     HeroStatType statTypeCausedTheChange) {
    if (!IsSaved(type)) {
        return false;
    }
    const bool wouldRevive = _awaitsResurrection && type == HeroStatType::Health && valueAfterMultipliers > 0;
    // A refused gain goes on as a change of 0, so the clamp still runs and listeners are still
    // told.
    const int change = wouldRevive ? 0 : valueAfterMultipliers;
    const int newValue = Clamp(type, SaturatedSum(GetStatusValue(type), change));
    UpdateStatusValue(type, newValue, statTypeCausedTheChange);
    // With health at 90 of 100, a gain of 30 stores 100 and reports a change of 30. newValue was
    // worked out before the handlers in UpdateStatusValue ran, so it may already be out of date if
    // one of them changed the same status.
    StatValueModified.Invoke(type, change, newValue, statTypeCausedTheChange);
    return true;
}

void StatusController::SetStatusValue(HeroStatType type, int value) {
    if (IsSaved(type)) {
        // Callers give no cause here, so the behaviour is told Health.
        UpdateStatusValue(type, Clamp(type, value), HeroStatType::Health);
    }
}

void StatusController::LimitStatus(HeroStatType type) {
    // A change of 0 reruns the clamp: a status at 80 whose maximum has sunk to 60 becomes 60.
    // Multipliers are bypassed.
    ChangeStatusAlreadyMultiplied(type, 0, HeroStatType::Health);
}

void StatusController::AnnounceDeath(HeroStatType reason) {
    // The flag is set before anything is announced, so a handler that reports the death again
    // returns here.
    if (std::exchange(_awaitsResurrection, true)) {
        return;
    }
    GlobalEvents::Hero().PlayerDied.Invoke(true);
    const bool hadParasites = GetStatusValue(HeroStatType::Parasites) > 0;
    MessageHub::Publish<PlayerHadDied>(
        this, {.diedJustNow = true, .statusDeathReason = reason, .hadParasites = hadParasites});
}

bool StatusController::IsSaved(HeroStatType type) const {
    // The count comes from the saved record, which need not match STATUS_COUNT, so storage and
    // behaviours are checked separately.
    return IndexOf(type) < static_cast<std::size_t>(_heroStatus.GetStatuses().GetCount());
}

int StatusController::Clamp(HeroStatType type, int value) const {
    // The lower bound is applied last, so the result is at least 0 whatever the maximum.
    return std::max(std::min(value, GetStatusMaxValue(type)), 0);
}

void StatusController::Tick(float dt) {
    for (const auto& behaviour : _statusBehaviours) {
        if (behaviour) {
            behaviour->Update(dt);
        }
    }
}

void StatusController::UpdateStatusValue(HeroStatType type, int newValue, HeroStatType cause) {
    const int oldValue = GetStatusValue(type);
    // An unchanged value informs nobody, which also ends a chain of handlers that keep setting the
    // same value.
    if (newValue == oldValue) {
        return;
    }
    // Written before anyone is told, so handlers that ask for the status read the new value.
    _heroStatus.GetStatuses().Set(static_cast<int>(type), newValue);
    if (const StatusBehaviour* behaviour = GetStatusBehaviour(type)) {
        behaviour->ValueWasUpdated(cause);
    }
    GlobalEvents::Hero().StatusWasChanged.Invoke(type, oldValue, newValue);
}

} // namespace tide
