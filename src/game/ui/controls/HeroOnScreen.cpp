#include "game/ui/controls/HeroOnScreen.h"

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneNode.h"
#include "game/core/InjectHelper.h"

namespace tide {

std::optional<Rect> FindDrawnOnScreen(const Camera& camera, const SceneNode& node) {
    std::optional<Bounds> figure;
    for (const MeshRenderer* mesh : node.GetComponentsInChildren<MeshRenderer>()) {
        figure ? figure->Encapsulate(mesh->GetBounds()) : void(figure = mesh->GetBounds());
    }
    if (!figure) {
        return std::nullopt;
    }
    // The top and the bottom on the box's axis and its sides at its middle: its corners stand out beyond it.
    const Vec3 half = figure->size * 0.5f;
    std::optional<Rect> drawn;
    for (const Vec3& offset : {Vec3(0, half.y, 0), Vec3(0, -half.y, 0), Vec3(half.x, 0, 0),
                               Vec3(-half.x, 0, 0), Vec3(0, 0, half.z), Vec3(0, 0, -half.z)}) {
        const Vec3 point = camera.WorldToScreenPoint(figure->center + offset);
        if (point.z <= 0) {
            return std::nullopt;
        }
        const Vec2 place(point);
        drawn = drawn ? Rect::FromCorners(glm::min(drawn->GetMin(), place), glm::max(drawn->GetMax(), place))
                      : Rect{place, {}};
    }
    return drawn;
}

std::optional<Rect> FindShapeOnScreen(const Camera& camera, const SceneNode& node) {
    std::optional<Rect> drawn;
    for (const MeshRenderer* renderer : node.GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->GetMesh()) {
            continue;
        }
        const Mat4& place = renderer->GetNode().GetWorldMatrix();
        for (const MeshVertex& corner : renderer->GetMesh()->GetVertices()) {
            const Vec3 point = camera.WorldToScreenPoint(Vec3(place * Vec4(corner.position, 1)));
            if (point.z <= 0) {
                return std::nullopt;
            }
            const Vec2 seen(point);
            drawn = drawn
                        ? Rect::FromCorners(glm::min(drawn->GetMin(), seen), glm::max(drawn->GetMax(), seen))
                        : Rect{seen, {}};
        }
    }
    return drawn;
}

std::optional<Rect> FindHeroOnScreen(const Camera& camera) {
    const SceneNode* hero = InjectHelper::GetPlayerTrm();
    if (!hero || !hero->IsActiveInHierarchy()) {
        return std::nullopt;
    }
    return FindDrawnOnScreen(camera, *hero);
}

} // namespace tide
