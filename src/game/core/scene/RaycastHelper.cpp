/*
 * Turns a screen point into a ray of the main camera and tests it against the one linked collider,
 * giving the hit point or nothing.
 */
#include "game/core/scene/RaycastHelper.h"

#include "engine/inject/Container.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/core/InjectTag.h"

namespace tide {

namespace {
// A collider farther away than this counts as missed.
constexpr float MAX_DISTANCE = 999'999;
}

void RaycastHelper::Construct(Container& container) {
    _camera = container.Resolve<Camera>(InjectTag::Camera_Main);
}

std::optional<Vec3> RaycastHelper::RaycastPoint(Vec2 screenPoint) const {
    const auto hit = Physics::Raycast(_camera->ScreenPointToRay(screenPoint), *raycastCollider, MAX_DISTANCE);
    return hit ? std::optional(hit->point) : std::nullopt;
}

} // namespace tide
