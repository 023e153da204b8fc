#include "game/ui/controls/WorldObjectToCanvasPositionSetter.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/inject/Container.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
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

} // namespace tide
