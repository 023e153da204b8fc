/*
 * Casts rays from screen points into the scene, and builds taps out of pointer messages on top of
 * that. A press picks an object and stores it with its screen place and the world point hit, by
 * pointer index, so several fingers do not mix. The release takes the press out again, drops it if
 * the pointer went too far, and hands the object on only if a second pick finds the same one,
 * either at the finger or at the place corrected for the view's movement.
 */
#include "game/player/picking/ObjectPicker.h"

#include "engine/canvas/Canvas.h"
#include "engine/inject/Container.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/player/picking/Handlers.h"
#include "game/player/picking/LateLootReach.h"

namespace tide {

ObjectPicker::ObjectPicker(Ref<Camera> camera) : _camera(camera) {}

SceneNode* ObjectPicker::PickObject(Vec2 screenPosition, LayerMask mask, float rayLength,
                                    const std::function<bool(const SceneNode&, const Ray&)>& accepts,
                                    const std::function<bool(const SceneNode&)>& prefers) const {
    if (IsInterfaceAt(screenPosition, rayLength)) {
        return nullptr;
    }
    const Ray ray = _camera->ScreenPointToRay(screenPosition);
    SceneNode* nearest = nullptr;
    // This counts on hits that come nearest first: the first accepted one is kept as a fallback
    // while the loop looks on for a preferred one. With A accepted, B refused and C preferred, C
    // wins; without C, it is A.
    for (const RaycastHit& hit : Physics::RaycastAll(ray, rayLength, mask)) {
        SceneNode& node = hit.collider->GetNode();
        if (accepts && !accepts(node, ray)) {
            continue;
        }
        if (prefers && prefers(node)) {
            return &node;
        }
        nearest = nearest ? nearest : &node;
    }
    return nearest;
}

std::optional<Vec3> ObjectPicker::GetProjectionHitPoint(Vec2 screenPosition, float rayLength) const {
    const Ray ray = _camera->ScreenPointToRay(screenPosition);
    const std::optional<RaycastHit> hit =
        Physics::Raycast(ray, rayLength, MaskOfLayer(LayerMaskStruct::Board));
    return hit ? std::optional(hit->point) : std::nullopt;
}

std::optional<Vec3> ObjectPicker::FindHitOn(Vec2 screenPosition, const SceneNode& node,
                                            float rayLength) const {
    for (const RaycastHit& hit : Physics::RaycastAll(_camera->ScreenPointToRay(screenPosition), rayLength)) {
        // Hits on other nodes are passed over, since the picked object may lie behind something
        // that its handler refused.
        if (hit.collider->GetNode().IsWithin(node)) {
            return hit.point;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> ObjectPicker::FindOnScreen(Vec3 point) const {
    const Vec3 drawn = _camera->WorldToScreenPoint(point);
    return drawn.z > 0 ? std::optional(Vec2(drawn)) : std::nullopt;
}

std::optional<Rect> ObjectPicker::FindScreenRect(const Bounds& box) const {
    std::optional<Rect> drawn;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the index choose the low or high side on x, y and z: corner 5, binary
        // 101, is high x, low y, high z.
        const Vec3 share(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
        const Vec3 point = _camera->WorldToScreenPoint(box.GetMin() + box.size * share);
        if (point.z <= 0) {
            return std::nullopt;
        }
        const Vec2 place(point);
        // The first corner starts a rectangle of no size at its own place, and the others stretch
        // it. Starting from an empty rectangle at the origin instead would always take in the
        // screen's corner.
        drawn = drawn ? Rect::FromCorners(glm::min(drawn->GetMin(), place), glm::max(drawn->GetMax(), place))
                      : Rect{place, {}};
    }
    return drawn;
}

bool ObjectPicker::IsInterfaceAt(Vec2 screenPosition, float rayLength) const {
    return Physics::Raycast(_camera->ScreenPointToRay(screenPosition), rayLength, GetUiLayer()).has_value();
}

LayerMask ObjectPicker::GetUiLayer() {
    return MaskOfLayer(LayerMaskStruct::UI);
}

void MouseObjectPicker::Construct(Container& container) {
    _objectPicker = container.Resolve<ObjectPicker>();
}

void MouseObjectPicker::OnEnable() {
    _tokens.push_back(MessageHub::Subscribe<PointerDown>({this, &MouseObjectPicker::OnPointerDown}));
    _tokens.push_back(MessageHub::Subscribe<PointerUp>({this, &MouseObjectPicker::OnPointerUp}));
}

void MouseObjectPicker::OnDisable() {
    MessageHub::Unsubscribe(_tokens);
}

void MouseObjectPicker::OnPointerDown(const PointerDown& message) {
    // With no handler for going down, the one for coming up does the pick, so that the release has
    // an object to compare with.
    SceneNode* picked =
        Pick(pointerDownHandler ? pointerDownHandler : pointerUpHandler, message.content.position);
    _downResult[message.content.index] = picked;
    _downPosition[message.content.index] = message.content.position;
    // An object chosen for a late tap may not lie under the pointer at all. Then there is no
    // point, and the release can only count by picking the same object again.
    _downPoint[message.content.index] =
        picked ? _objectPicker->FindHitOn(message.content.position, *picked, MAX_RAY_LENGTH) : std::nullopt;
    if (picked && pointerDownHandler) {
        pointerDownHandler->Handle(*picked);
    }
}

void MouseObjectPicker::OnPointerUp(const PointerUp& message) {
    // Taken out before the distance is checked, so a pan uses up its press too, and a release
    // without a new press finds null.
    const Ref<SceneNode> pressed = std::exchange(_downResult[message.content.index], nullptr);
    // Pixels become canvas units here, to match `tapReach`: 30 pixels at a scale factor of 2 are
    // 15 units.
    const float travel = glm::distance(message.content.position, _downPosition[message.content.index]) /
                         Canvas::GetScaleFactor();
    if (tapReach && travel > *tapReach) {
        return;
    }
    const std::optional<Vec3> pressedPoint = std::exchange(_downPoint[message.content.index], std::nullopt);
    if (pressed && IsUnderPointer(*pressed, pressedPoint, message.content.position,
                                  _downPosition[message.content.index])) {
        // `pointerUpHandler` is set whenever this is reached: without it `Pick` gives null, which
        // never equals the pressed object.
        pointerUpHandler->Handle(*pressed);
    }
}

bool MouseObjectPicker::IsUnderPointer(const SceneNode& pressed, const std::optional<Vec3>& pressedPoint,
                                       Vec2 up, Vec2 down) const {
    if (&pressed == Pick(pointerUpHandler, up)) {
        return true;
    }
    // Where the pointer stands on the picture it went down on, which has moved with the view since: the point
    // pressed is drawn where the pointer went down on the picture of then.
    const std::optional<Vec2> pressedNow =
        pressedPoint ? _objectPicker->FindOnScreen(*pressedPoint) : std::nullopt;
    // The finger's place is moved by as much as the pressed point has moved on the screen. Pressed
    // at (100, 100), with that point now drawn at (130, 100), a release at (100, 100) is tested at
    // (130, 100). The interface is checked at the real place as well, because `Pick` only looks at
    // the moved one.
    return pressedNow && !_objectPicker->IsInterfaceAt(up, MAX_RAY_LENGTH) &&
           &pressed == Pick(pointerUpHandler, up + (*pressedNow - down));
}

SceneNode* MouseObjectPicker::Pick(const Ref<PointerHandler>& handler, Vec2 screenPosition) const {
    if (!handler) {
        return nullptr;
    }
    SceneNode* hit = _objectPicker->PickObject(
        screenPosition, handler->layer, MAX_RAY_LENGTH,
        [&handler](const SceneNode& hit, const Ray& ray) { return handler->AcceptsAlong(hit, ray); },
        [&handler](const SceneNode& hit) { return handler->Prefers(hit); });
    // A null hit may mean empty space or an interface collider in the way, so the interface is
    // asked for again; otherwise a tap on it could still choose loot seen there before.
    if (!lateReach || _objectPicker->IsInterfaceAt(screenPosition, MAX_RAY_LENGTH)) {
        return hit;
    }
    return lateReach->Choose(screenPosition, hit);
}

} // namespace tide
