#pragma once

#include "game/data/records/Production.h"

namespace tide {

/// One extra craft point, which counts until its time runs out.
class CraftPointExtension {
public:
    static ServerSeconds GetTimeLeft(const records::CraftPoint& point);
    static bool IsActive(const records::CraftPoint& point) { return GetTimeLeft(point) != 0; }
    static void AddCraftPoint(records::CraftPoint& point, const models::CraftSlotToAdd* model);
};

/// The player's craft points: those that everyone has, and the extra ones.
class CraftPointsExtension {
public:
    /// Keeps as many places for extra points as the production settings give.
    static void ValidateCraftPoints(records::CraftPoints& points);
    static int GetTotalCraftPoints(records::CraftPoints& points);

    /// The first extra point that is not active, or null.
    static std::shared_ptr<records::CraftPoint>
    GetFirstAvailableCraftPoint(const records::CraftPoints& points);
    static bool CanActivateNewCraftPoint(const records::CraftPoints& points);
    /// The point that was activated; null when all already are.
    static std::shared_ptr<records::CraftPoint> AddCraftPoint(records::CraftPoints& points,
                                                              const models::CraftSlotToAdd* model);
};

} // namespace tide
