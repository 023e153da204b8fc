#include "game/ui/controls/HeroOnScreen.h"

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneNode.h"
#include "game/core/InjectHelper.h"
#include "game/player/outfit/Outfit.h"

namespace tide {

namespace {

/// His idle turns, stretches and looks about keep his figure within a box so high over his feet and reaching
/// so far out on every side of them, in the world.
constexpr float HERO_ROOM_HEIGHT = 1.95f;
constexpr float HERO_ROOM_REACH = 0.72f;
/// How far beyond his figure a room grows where his figure reaches out of it, in the world: as far again as
/// the swing of a tool or a turn of his goes on after it first reaches out.
constexpr float HERO_STIR = 0.45f;
/// Less than this, in pixels from one look to the next, is the rounding of feet and a view that stand still,
/// or the slow drift that the sea gives a swimmer.
constexpr float STILL_PIXELS = 0.5f;
/// So much of his figure past the room, in pixels, is too little to see under what keeps off the room.
constexpr float SLIVER_PIXELS = 1.5f;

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

/// The room round his feet alone, which his idle turns and stretches fill, as it is drawn. None when it is
/// not in sight.
std::optional<Rect> FindStillRoomOnScreen(const Camera& camera) {
    const SceneNode* hero = InjectHelper::GetPlayerTrm();
    const Vec3 feet = hero->GetPosition();
    const Bounds box{feet + axis::UP * (HERO_ROOM_HEIGHT / 2),
                     Vec3(2 * HERO_ROOM_REACH, HERO_ROOM_HEIGHT, 2 * HERO_ROOM_REACH)};
    return FindBoxOnScreen(camera, box);
}

Rect Join(const Rect& one, const Rect& other) {
    return Rect::FromCorners(glm::min(one.GetMin(), other.GetMin()), glm::max(one.GetMax(), other.GetMax()));
}

/// Whether the two are drawn where the other is, but for the rounding of things that stand still.
bool IsSame(const Rect& one, const Rect& other) {
    return glm::distance(one.GetMin(), other.GetMin()) < STILL_PIXELS &&
           glm::distance(one.GetMax(), other.GetMax()) < STILL_PIXELS;
}

/// Whether the node hangs from the hero's hand, as the tool or the weapon he holds.
bool IsHeldInHand(const SceneNode& node, const SceneNode& hero) {
    for (const SceneNode* at = &node; at && at != &hero; at = at->GetParent()) {
        if (at->GetName() == Outfit::PIVOT_RIGHT_HAND) {
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<Rect> FindDrawnOnScreen(const Camera& camera, const SceneNode& node) {
    std::optional<Bounds> figure;
    for (const MeshRenderer* mesh : node.GetComponentsInChildren<MeshRenderer>()) {
        figure ? figure->Encapsulate(mesh->GetBounds()) : void(figure = mesh->GetBounds());
    }
    return figure ? FindBoxOnScreen(camera, *figure) : std::nullopt;
}

std::optional<Rect> FindTopOnScreen(const Camera& camera, const SceneNode& node) {
    std::optional<Bounds> figure;
    for (const MeshRenderer* mesh : node.GetComponentsInChildren<MeshRenderer>()) {
        figure ? figure->Encapsulate(mesh->GetBounds()) : void(figure = mesh->GetBounds());
    }
    std::optional<Rect> top;
    for (int corner = 0; figure && corner < 4; ++corner) {
        const Vec3 share(corner & 1, 1, (corner >> 1) & 1);
        const Vec3 point = camera.WorldToScreenPoint(figure->GetMin() + figure->size * share);
        if (point.z <= 0) {
            return std::nullopt;
        }
        const Vec2 seen(point);
        top = top ? Rect::FromCorners(glm::min(top->GetMin(), seen), glm::max(top->GetMax(), seen))
                  : Rect{seen, {}};
    }
    return top;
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
    const std::optional<Rect> figure = FindHeroOnScreen(camera);
    const std::optional<Rect> still = figure ? FindStillRoomOnScreen(camera) : std::nullopt;
    return still ? Join(*still, *figure) : figure;
}

std::optional<Rect> FindHeroBodyOnScreen(const Camera& camera) {
    const SceneNode* hero = InjectHelper::GetPlayerTrm();
    if (!hero || !hero->IsActiveInHierarchy()) {
        return std::nullopt;
    }
    std::optional<Bounds> body;
    for (const MeshRenderer* mesh : hero->GetComponentsInChildren<MeshRenderer>()) {
        if (!IsHeldInHand(mesh->GetNode(), *hero)) {
            body ? body->Encapsulate(mesh->GetBounds()) : void(body = mesh->GetBounds());
        }
    }
    return body ? FindBoxOnScreen(camera, *body) : std::nullopt;
}

std::optional<Rect> HeldHeroRoom::Find(const Camera& camera) {
    const std::optional<Rect> figure =
        _withHeldTool ? FindHeroOnScreen(camera) : FindHeroBodyOnScreen(camera);
    const std::optional<Rect> still = figure ? FindStillRoomOnScreen(camera) : std::nullopt;
    if (!still) {
        _held.reset();
        return figure;
    }
    if (!_held || !IsSame(_held->still, *still)) {
        _held = Held{*still, Join(*still, *figure)};
        return _held->room;
    }
    // Drifted by the sea, or by a view that glides after him, it goes along with the room round his feet
    // and keeps all that it grew by: found anew, it would shrink back to his figure of the moment, and what
    // keeps off it would slide back and forth over his next stir.
    _held->room = Rect::FromCorners(_held->room.GetMin() + still->GetMin() - _held->still.GetMin(),
                                    _held->room.GetMax() + still->GetMax() - _held->still.GetMax());
    _held->still = *still;
    // Each side that his figure reaches out past goes on beyond it by his stir; a sliver past it, less than
    // anything over him could be seen to hide, leaves it where it is.
    const float stir = still->size.y * HERO_STIR / HERO_ROOM_HEIGHT;
    Vec2 low = _held->room.GetMin();
    Vec2 high = _held->room.GetMax();
    for (int axis = 0; axis < 2; ++axis) {
        if (figure->GetMin()[axis] < low[axis] - SLIVER_PIXELS) {
            low[axis] = figure->GetMin()[axis] - stir;
        }
        if (figure->GetMax()[axis] > high[axis] + SLIVER_PIXELS) {
            high[axis] = figure->GetMax()[axis] + stir;
        }
    }
    _held->room = Rect::FromCorners(low, high);
    return _held->room;
}

} // namespace tide
