/*
 * Runs the extra craft points that add to the fixed count in the production settings. A point
 * stores just its model and an end time, and being active follows from comparing that end with
 * server time, so an expired point is free for reuse without any cleanup. Counting resizes the
 * list to the settings first, while activation takes the first inactive place in the list as it
 * stands.
 */
#include "game/data/rules/production/CraftPointsExtension.h"

#include "game/data/models/raft/ProductionConfig.h"
#include "game/data/rules/Arithmetic.h"
#include "game/data/rules/production/ProductionConfigExtension.h"
#include "platform/backend/Backend.h"

namespace tide {

using records::CraftPoint;
using records::CraftPoints;

ServerSeconds CraftPointExtension::GetTimeLeft(const CraftPoint& point) {
    return SecondsBetween(Backend::GetServerTime(), point.GetEndTime());
}

void CraftPointExtension::AddCraftPoint(CraftPoint& point, const models::CraftSlotToAdd* model) {
    point.SetModel(model);
    // A null model gives an end time of now, so the point is inactive at once.
    point.SetEndTime(SecondsAfter(Backend::GetServerTime(), model ? model->duration : 0));
}

void CraftPointsExtension::ValidateCraftPoints(CraftPoints& points) {
    points.GetAdditionalPoints().Resize(std::max(0, ProductionConfigExtension::GetSelected().slotsToAdd));
}

int CraftPointsExtension::GetTotalCraftPoints(CraftPoints& points) {
    ValidateCraftPoints(points);
    // With a slotsCount of 3 and two extra points, one of them expired, the total is 4.
    const auto active = std::ranges::count_if(points.GetAdditionalPoints(), [](const auto& point) {
        return CraftPointExtension::IsActive(*point);
    });
    return Saturated(ProductionConfigExtension::GetSelected().slotsCount + active);
}

std::shared_ptr<CraftPoint> CraftPointsExtension::GetFirstAvailableCraftPoint(const CraftPoints& points) {
    return points.GetAdditionalPoints().Find(
        [](const CraftPoint& point) { return !CraftPointExtension::IsActive(point); });
}

bool CraftPointsExtension::CanActivateNewCraftPoint(const CraftPoints& points) {
    return GetFirstAvailableCraftPoint(points) != nullptr;
}

std::shared_ptr<CraftPoint> CraftPointsExtension::AddCraftPoint(CraftPoints& points,
                                                                const models::CraftSlotToAdd* model) {
    auto point = GetFirstAvailableCraftPoint(points);
    if (point) {
        CraftPointExtension::AddCraftPoint(*point, model);
    }
    return point;
}

} // namespace tide
