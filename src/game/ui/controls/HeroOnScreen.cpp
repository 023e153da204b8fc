#include "game/ui/controls/HeroOnScreen.h"

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneNode.h"
#include "game/core/InjectHelper.h"

namespace tide {

namespace {

/// His idle turns, stretches and looks about keep his figure within a box so high over his feet and reaching
/// so far out on every side of them, in the world.
constexpr float HERO_ROOM_HEIGHT = 1.95f;
constexpr float HERO_ROOM_REACH = 0.72f;

/// Where the box is drawn, in pixels from the bottom left of the screen: from the top to the bottom of it on
/// its axis and between its sides at its middle, its corners standing out beyond it. None when it is not in
/// sight.
std::optional<Rect> FindBoxOnScreen(const Camera& camera, const Bounds& box) {
    const Vec3 half = box.size * 0.5f;
    std::optional<Rect> drawn;
    for (const Vec3& offset : {Vec3(0, half.y, 0), Vec3(0, -half.y, 0), Vec3(half.x, 0, 0),
                               Vec3(-half.x, 0, 0), Vec3(0, 0, half.z), Vec3(0, 0, -half.z)}) {
        const Vec3 point = camera.WorldToScreenPoint(box.center + offset);
        if (point.z <= 0) {
            return std::nullopt;
        }
        const Vec2 place(point);
        drawn = drawn ? Rect::FromCorners(glm::min(drawn->GetMin(), place), glm::max(drawn->GetMax(), place))
                      : Rect{place, {}};
    }
    return drawn;
}

} // namespace

std::optional<Rect> FindDrawnOnScreen(const Camera& camera, const SceneNode& node) {
    std::optional<Bounds> figure;
    for (const MeshRenderer* mesh : node.GetComponentsInChildren<MeshRenderer>()) {
        figure ? figure->Encapsulate(mesh->GetBounds()) : void(figure = mesh->GetBounds());
    }
    return figure ? FindBoxOnScreen(camera, *figure) : std::nullopt;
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

std::optional<Rect> FindHeroRoomOnScreen(const Camera& camera) {
    const SceneNode* hero = InjectHelper::GetPlayerTrm();
    const std::optional<Rect> figure = FindHeroOnScreen(camera);
    if (!figure) {
        return std::nullopt;
    }
    const Vec3 feet = hero->GetPosition();
    const Bounds box{feet + axis::UP * (HERO_ROOM_HEIGHT / 2),
                     Vec3(2 * HERO_ROOM_REACH, HERO_ROOM_HEIGHT, 2 * HERO_ROOM_REACH)};
    const std::optional<Rect> room = FindBoxOnScreen(camera, box);
    return room ? Rect::FromCorners(glm::min(room->GetMin(), figure->GetMin()),
                                    glm::max(room->GetMax(), figure->GetMax()))
                : figure;
}

} // namespace tide
