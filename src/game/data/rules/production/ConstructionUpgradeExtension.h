#pragma once

#include "game/data/models/items/Ingredient.h"

namespace tide {

class GameConstruction;

/// A construction's chain of grades, and the timer of its upgrade.
class ConstructionUpgradeExtension {
public:
    static bool IsUpgradeAvailable(const models::ConstructionUpgrade& upgrade);
    static bool IsFullUpgrade(const GameConstruction& construction);

    /// Seconds; negative once the time is over, and -1 for the last grade.
    static int UpgradeTimeLeft(const GameConstruction& construction);
    static float GetUpgradeProgress(const GameConstruction& construction);
    /// The gold that skips the time left.
    static models::Ingredient GetUpgradePrice(const GameConstruction& construction);
    static bool IsUpgradeInProgress(const GameConstruction& construction);
    static bool HasFinishedUpgrade(const GameConstruction& construction);

    static int CurrentLevel(const GameConstruction& construction);
    static int NextLevel(const GameConstruction& construction);
    static int MaxLevel(const GameConstruction& construction);
    static std::string NextLevelIcon(const GameConstruction& construction);
};

} // namespace tide
