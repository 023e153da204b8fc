/*
 * Lays one or two rectangles over the legs between map points by moving, scaling and turning them,
 * and hides them all to clear the route.
 */
#include "game/world/map/GlobalMapLineRenderer.h"

#include <cmath>

namespace tide {

namespace {

void StretchBetween(SceneNode& line, const SceneNode& from, const SceneNode& to) {
    const Vec3 leg = to.GetPosition() - from.GetPosition();
    line.SetActive(true);
    line.SetPosition(from.GetPosition() + leg / 2.0f);
    // The distance is in world units, so the start's world scale is divided out: 300 at a scale of
    // 0.5 gives 600.
    line.SetLocalScale({Length(leg) / from.GetWorldScale().x, 1, 1});
    line.SetLocalEuler({0, 0, std::atan2(leg.y, leg.x) * RAD_TO_DEG});
}

} // namespace

void GlobalMapLineRenderer::ShowLine(const SceneNode& point1, const SceneNode& point2) {
    CleanUp();
    StretchBetween(*lines.at(0), point1, point2);
}

void GlobalMapLineRenderer::ShowLine(const SceneNode& point1, const SceneNode& point2,
                                     const SceneNode& point3) {
    // This hides every line first, so the second leg must be laid after it.
    ShowLine(point1, point2);
    StretchBetween(*lines.at(1), point2, point3);
}

void GlobalMapLineRenderer::CleanUp() {
    for (const Ref<SceneNode>& line : lines) {
        line->SetActive(false);
    }
}

} // namespace tide
