#include "game/ui/billboards/ClearOfHero.h"

#include "engine/base/Geometry.h"
#include "engine/base/Time.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/InjectHelper.h"
#include "game/world/containers/DeathBagBeh.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace tide {

namespace {

/// The screen box around a box of the world, as the camera sees it.
Rect ScreenBoxAround(const Camera& camera, const Bounds& bounds) {
    const Vec3 low = bounds.GetMin();
    const Vec3 high = bounds.GetMax();
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};
    for (const float x : {low.x, high.x}) {
        for (const float y : {low.y, high.y}) {
            for (const float z : {low.z, high.z}) {
                const Vec2 point{camera.WorldToScreenPoint({x, y, z})};
                min = glm::min(min, point);
                max = glm::max(max, point);
            }
        }
    }
    return Rect::FromCorners(min, max);
}

/// The box around the bag that the hero lost at his death, if it lies in the world.
std::optional<Bounds> FindDeathBag() {
    const DeathBagBeh* bag = DeathBagBeh::FindCurrent();
    if (!bag) {
        return std::nullopt;
    }
    std::optional<Bounds> around;
    for (const MeshRenderer* mesh : bag->GetNode().GetComponentsInChildren<MeshRenderer>()) {
        around ? around->Encapsulate(mesh->GetBounds()) : void(around = mesh->GetBounds());
    }
    return around;
}

} // namespace

void ClearOfHero::OnCreate() {
    _group = GetComponent<CanvasGroup>();
}

void ClearOfHero::OnUpdate() {
    const float target = IsHidingAny() ? GHOST_ALPHA : 1.0f;
    const float step = Time::GetDelta() / FADE_SECONDS;
    _group->alpha = std::clamp(target, _group->alpha - step, _group->alpha + step);
}

bool ClearOfHero::IsHidingAny() const {
    const Ref<Camera> camera = Camera::GetMain();
    const Rect shown = GetShownRect();
    if (!camera || shown.IsEmpty()) {
        return false;
    }
    const SceneNode* hero = InjectHelper::GetPlayerTrm();
    const auto* body = hero ? hero->GetComponent<CharacterController>() : nullptr;
    const std::optional<Bounds> bag = FindDeathBag();
    return (body && IsHiding(*camera, body->GetBounds(), shown)) || (bag && IsHiding(*camera, *bag, shown));
}

bool ClearOfHero::IsHiding(const Camera& camera, const Bounds& bounds, const Rect& shown) const {
    const Vec3 eye = camera.GetNode().GetPosition();
    const bool isBehind = glm::distance(eye, bounds.center) > glm::distance(eye, GetNode().GetPosition());
    return isBehind && shown.Overlaps(ScreenBoxAround(camera, bounds));
}

Rect ClearOfHero::GetShownRect() const {
    std::optional<Rect> around;
    for (int index = 0; index < GetNode().GetChildCount(); ++index) {
        SceneNode& child = GetNode().GetChild(index);
        const Rect rect = child.IsActiveInHierarchy() ? RectTransform::Of(child).GetScreenRect() : Rect{};
        if (!rect.IsEmpty()) {
            around = around ? Rect::FromCorners(glm::min(around->GetMin(), rect.GetMin()),
                                                glm::max(around->GetMax(), rect.GetMax()))
                            : rect;
        }
    }
    return around.value_or(Rect{});
}

} // namespace tide
