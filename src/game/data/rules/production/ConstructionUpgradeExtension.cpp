/*
 * Derives the state of a construction's upgrade from its current grade, its start time and the
 * server clock. Grades form a chain in which each model can lead to the next, and an inactive
 * upgrade or a missing next model ends it. Nothing is stored here, so time left, progress and
 * price are worked out again on each call.
 */
#include "game/data/rules/production/ConstructionUpgradeExtension.h"

#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/rules/Arithmetic.h"
#include "game/data/rules/production/ProductionConfigExtension.h"
#include "game/raft/GameConstruction.h"
#include "platform/backend/Backend.h"

#include <set>

namespace tide {

namespace {

/// Null for the last grade.
const models::ConstructionModel* GetNextGrade(const models::ConstructionModel* grade) {
    // A null grade also gives null, so callers can follow the chain without checking first.
    return grade && ConstructionUpgradeExtension::IsUpgradeAvailable(grade->upgrade)
               ? grade->upgrade.next.Get()
               : nullptr;
}

/// The construction's own model when it is the last grade.
const models::ConstructionModel* GetUpgradedModel(const GameConstruction& construction) {
    const models::ConstructionModel* next = GetNextGrade(construction.GetModel());
    return next ? next : construction.GetModel();
}

int GetLevel(const models::ConstructionModel* grade) {
    return grade ? grade->level : 0;
}

int GetUpgradeDuration(const GameConstruction& construction) {
    return construction.GetModel() ? construction.GetModel()->upgrade.duration : 0;
}

int GetSecondsUntilUpgraded(const GameConstruction& construction) {
    // Summed in 64 bits so that start time plus duration cannot overflow, then clamped to int. A
    // start of 1000 with a duration of 60 leaves 15 at time 1045 and -10 at 1070.
    const std::int64_t end =
        std::int64_t{construction.GetUpgradeStartTime()} + GetUpgradeDuration(construction);
    return Saturated(end - static_cast<std::int64_t>(Backend::GetServerTime()));
}

} // namespace

bool ConstructionUpgradeExtension::IsUpgradeAvailable(const models::ConstructionUpgrade& upgrade) {
    return upgrade.active && upgrade.next;
}

bool ConstructionUpgradeExtension::IsFullUpgrade(const GameConstruction& construction) {
    return !GetNextGrade(construction.GetModel());
}

int ConstructionUpgradeExtension::UpgradeTimeLeft(const GameConstruction& construction) {
    // An overdue upgrade gives negative values too, so -1 alone does not prove the last grade;
    // IsFullUpgrade does.
    return IsFullUpgrade(construction) ? -1 : GetSecondsUntilUpgraded(construction);
}

float ConstructionUpgradeExtension::GetUpgradeProgress(const GameConstruction& construction) {
    // At least 1, to avoid dividing by 0 when there is no model or the duration is 0. With 15 of
    // 60 seconds left the progress is 0.75.
    const int duration = std::max(GetUpgradeDuration(construction), 1);
    return 1 - static_cast<float>(UpgradeTimeLeft(construction)) / static_cast<float>(duration);
}

models::Ingredient ConstructionUpgradeExtension::GetUpgradePrice(const GameConstruction& construction) {
    // Based on the time left at this moment, so a price fetched earlier may no longer match.
    return ProductionConfigExtension::GetGoldPriceForTimeAcceleration(
        ProductionConfigExtension::GetSelected(), UpgradeTimeLeft(construction));
}

bool ConstructionUpgradeExtension::IsUpgradeInProgress(const GameConstruction& construction) {
    // A start time of 0 means that no upgrade was begun. With exactly 0 seconds left the upgrade
    // already counts as finished.
    return construction.GetUpgradeStartTime() > 0 && GetSecondsUntilUpgraded(construction) > 0;
}

bool ConstructionUpgradeExtension::HasFinishedUpgrade(const GameConstruction& construction) {
    return construction.GetUpgradeStartTime() > 0 && !IsUpgradeInProgress(construction);
}

int ConstructionUpgradeExtension::CurrentLevel(const GameConstruction& construction) {
    return GetLevel(construction.GetModel());
}

int ConstructionUpgradeExtension::NextLevel(const GameConstruction& construction) {
    // For the last grade this equals the current level.
    return GetLevel(GetUpgradedModel(construction));
}

int ConstructionUpgradeExtension::MaxLevel(const GameConstruction& construction) {
    const models::ConstructionModel* grade = construction.GetModel();
    std::set<const models::ConstructionModel*> seen{grade}; // A mis-authored chain may loop.
    // Insertion fails for a grade that was already visited, which ends the walk. A chain of A, B
    // and back to A stops at B and returns the level of B.
    while (GetNextGrade(grade) && seen.insert(GetNextGrade(grade)).second) {
        grade = GetNextGrade(grade);
    }
    // The level is read from the last grade reached, not counted from the steps taken.
    return GetLevel(grade);
}

std::string ConstructionUpgradeExtension::NextLevelIcon(const GameConstruction& construction) {
    const models::ConstructionModel* upgraded = GetUpgradedModel(construction);
    return upgraded ? upgraded->iconName : "";
}

} // namespace tide
