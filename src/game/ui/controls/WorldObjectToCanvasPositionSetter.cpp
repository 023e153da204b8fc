#include "game/ui/controls/WorldObjectToCanvasPositionSetter.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/inject/Container.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Screen.h"
#include "game/core/InjectHelper.h"
#include "game/core/processes/UpdateProcessHelper.h"

#include <algorithm>

namespace tide {

namespace {

/// The rectangle in the space of another node, which is neither turned nor mirrored.
Rect RectIn(const RectTransform& rect, const SceneNode& space) {
    const Rect own = rect.GetRect();
    const auto toSpace = [&](Vec2 corner) {
        return Vec2(space.InverseTransformPoint(rect.GetNode().TransformPoint({corner, 0})));
    };
    return Rect::FromCorners(toSpace(own.GetMin()), toSpace(own.GetMax()));
}

/// What the node's shown graphics cover in the space of another node; empty if nothing is shown.
Rect ShownRectIn(const RectTransform& holder, const SceneNode& space) {
    std::optional<Rect> shown;
    for (const Graphic* graphic : holder.GetNode().GetComponentsInChildren<Graphic>()) {
        const Rect rect = RectIn(*graphic->GetNode().GetComponent<RectTransform>(), space);
        shown = shown ? Rect::FromCorners(glm::min(shown->GetMin(), rect.GetMin()),
                                          glm::max(shown->GetMax(), rect.GetMax()))
                      : rect;
    }
    return shown.value_or(Rect{});
}

bool SharesColumns(const Rect& one, const Rect& other) {
    return one.GetMin().x < other.GetMax().x && other.GetMin().x < one.GetMax().x;
}

/// Active, on a canvas that is switched on.
bool IsShown(const RectTransform& rect) {
    const auto* canvas = rect.GetComponentInParent<Canvas>();
    return rect.GetNode().IsActiveInHierarchy() && canvas && canvas->IsEnabled();
}

/// Where the hero's figure is drawn, in pixels from the bottom left of the screen; empty when he is not in
/// sight.
Rect FindHeroOnScreen(const Camera& camera) {
    const SceneNode* hero = InjectHelper::GetPlayerTrm();
    if (!hero || !hero->IsActiveInHierarchy()) {
        return {};
    }
    std::optional<Bounds> figure;
    for (const MeshRenderer* mesh : hero->GetComponentsInChildren<MeshRenderer>()) {
        figure ? figure->Encapsulate(mesh->GetBounds()) : void(figure = mesh->GetBounds());
    }
    if (!figure) {
        return {};
    }
    // The crown and the feet on his axis and the sides at his waist: the box's corners stand out beyond him.
    const Vec3 half = figure->size * 0.5f;
    std::optional<Rect> drawn;
    for (const Vec3& offset : {Vec3(0, half.y, 0), Vec3(0, -half.y, 0), Vec3(half.x, 0, 0),
                               Vec3(-half.x, 0, 0), Vec3(0, 0, half.z), Vec3(0, 0, -half.z)}) {
        const Vec3 point = camera.WorldToScreenPoint(figure->center + offset);
        if (point.z <= 0) {
            return {};
        }
        const Rect dot{Vec2(point), {}};
        drawn = drawn ? Rect::FromCorners(glm::min(drawn->GetMin(), dot.position),
                                          glm::max(drawn->GetMax(), dot.position))
                      : dot;
    }
    return *drawn;
}

} // namespace

void WorldObjectToCanvasPositionSetter::Construct(Container& container) {
    _updater = container.ResolveShared<UpdateProcessHelper>();
}

void WorldObjectToCanvasPositionSetter::SetTarget(SceneNode* target, ProcessFlag flags, Vec3 offset) {
    _target = target;
    _offset = offset;
    _updater->Start({this, &WorldObjectToCanvasPositionSetter::Follow}, flags);
    Follow();
}

std::optional<Vec2> WorldObjectToCanvasPositionSetter::FindTargetOnScreen() const {
    const Camera* camera = Camera::GetMain();
    if (!camera || !_target || !IsActiveAndEnabled()) {
        return std::nullopt;
    }
    return Vec2(camera->WorldToScreenPoint(_target->GetPosition() + _offset));
}

void WorldObjectToCanvasPositionSetter::OnDisable() {
    _updater->Stop();
}

void WorldObjectToCanvasPositionSetter::Follow() {
    const Camera* camera = Camera::GetMain();
    const auto* canvas = GetComponentInParent<Canvas>();
    if (!camera || !canvas || !_target) {
        return;
    }
    const Vec2 share = Vec2(camera->WorldToScreenPoint(_target->GetPosition() + _offset)) / Screen::GetSize();
    const Vec2 canvasSize = canvas->GetRectTransform().GetSize();
    const Vec2 shift = screenShift * (canvasSize.y / Canvas::REFERENCE_SIZE.y);
    Vec2 place = (share - 0.5f) * canvasSize + shift;
    if (margin) {
        const Vec2 reach = glm::max(canvasSize / 2.0f - *margin, Vec2(0));
        place = glm::clamp(place, -reach, reach);
    }
    GetNode().SetLocalPosition({place, 0});
    KeepBelowCeilings();
    KeepAboveFloors();
    KeepAboveHero();
}

void WorldObjectToCanvasPositionSetter::KeepBelowCeilings() {
    const SceneNode* space = GetNode().GetParent();
    if (!body || !body->GetNode().IsActiveInHierarchy() || !space) {
        return;
    }
    // From the highest down, so that what gives way to one is still seen to clear the next.
    std::vector<Rect> shown;
    for (const Ref<RectTransform>& ceiling : ceilings) {
        if (ceiling && IsShown(*ceiling)) {
            shown.push_back(RectIn(*ceiling, *space));
        }
    }
    std::ranges::sort(shown, std::greater{}, [](const Rect& rect) { return rect.GetMax().y; });
    for (const Rect& above : shown) {
        const Rect own = RectIn(*body, *space);
        const float overlap = own.GetMax().y - above.GetMin().y;
        if (SharesColumns(own, above) && overlap > 0 && own.GetMin().y < above.GetMax().y) {
            GetNode().SetLocalPosition(GetNode().GetLocalPosition() - Vec3(0, overlap, 0));
        }
    }
}

void WorldObjectToCanvasPositionSetter::KeepAboveFloors() {
    const SceneNode* space = GetNode().GetParent();
    if (!foot || !space) {
        return;
    }
    for (const Ref<RectTransform>& floor : floors) {
        if (!floor || !floor->GetNode().IsActiveInHierarchy()) {
            continue;
        }
        const Rect below = ShownRectIn(*floor, *space);
        const Rect own = RectIn(*foot, *space);
        const float overlap = below.GetMax().y - own.GetMin().y;
        if (!below.IsEmpty() && SharesColumns(own, below) && overlap > 0 &&
            own.GetMax().y > below.GetMin().y) {
            GetNode().SetLocalPosition(GetNode().GetLocalPosition() + Vec3(0, overlap, 0));
        }
    }
}

void WorldObjectToCanvasPositionSetter::KeepAboveHero() {
    const SceneNode* space = GetNode().GetParent();
    const Camera* camera = Camera::GetMain();
    const auto* canvas = GetComponentInParent<Canvas>();
    if (!staysAboveHero || !foot || !space || !camera || !canvas) {
        return;
    }
    const Rect hero = FindHeroOnScreen(*camera);
    if (hero.size == Vec2()) {
        return;
    }
    // From the screen's pixels to the canvas's units, which the parent shares from the canvas's middle.
    const Vec2 canvasSize = canvas->GetRectTransform().GetSize();
    const auto toSpace = [&](Vec2 pixel) { return (pixel / Screen::GetSize() - 0.5f) * canvasSize; };
    const Rect below = Rect::FromCorners(toSpace(hero.GetMin()), toSpace(hero.GetMax()));
    const Rect own = ShownRectIn(*foot, *space);
    const float overlap = below.GetMax().y - own.GetMin().y;
    if (SharesColumns(own, below) && overlap > 0 && own.GetMax().y > below.GetMin().y) {
        GetNode().SetLocalPosition(GetNode().GetLocalPosition() + Vec3(0, overlap, 0));
    }
}

} // namespace tide
