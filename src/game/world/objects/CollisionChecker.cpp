#include "game/world/objects/CollisionChecker.h"

#include "engine/inject/Container.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/InjectTag.h"
#include "game/core/scene/ColliderDisabler.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/player/detection/CollisionListener.h"
#include "game/player/interaction/InteractionListeners.h"
#include "platform/backend/BackendLocalization.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace tide {

namespace {

constexpr float DEFAULT_RADIUS = 1;
/// Between the top of a figure and the foot of the mark over it, with room for the mark's bob.
constexpr float MARK_CLEARANCE = 0.3f;
/// Round the mark, across the ground, within which what the figure draws stands under it.
constexpr float COLUMN_MARGIN = 0.3f;

/// The points that the node draws, in the world, and with `isWhole` those of all that hangs under it, the
/// importance mark left out: a box round each part would stand far over a limb that the fall has turned.
std::vector<Vec3> ListDrawnPoints(const SceneNode& node, bool isWhole) {
    std::vector<MeshRenderer*> parts;
    if (isWhole) {
        parts = node.GetComponentsInChildren<MeshRenderer>();
    } else if (auto* own = node.GetComponent<MeshRenderer>()) {
        parts.push_back(own);
    }
    std::vector<Vec3> points;
    for (const MeshRenderer* part : parts) {
        if (!part->GetMesh() || part->GetNode().GetComponentInParent<ImportantInteractionObjectBeh>()) {
            continue;
        }
        const Mat4& toWorld = part->GetNode().GetWorldMatrix();
        for (const Vec3 vertex : part->GetMesh()->GetPositions()) {
            points.emplace_back(toWorld * Vec4(vertex, 1));
        }
    }
    return points;
}

/// The middle of the points' box, on the ground.
Vec3 FindMiddleAcross(const std::vector<Vec3>& points) {
    Vec3 low = points.front();
    Vec3 high = points.front();
    for (const Vec3 point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Flattened((low + high) * 0.5f);
}

/// The highest of the points that stand within `reach` across the ground of the spot; none if none does.
std::optional<float> FindTopWithin(const std::vector<Vec3>& points, Vec3 spot, float reach) {
    std::optional<float> top;
    for (const Vec3 point : points) {
        if (Length(Flattened(point - spot)) <= reach) {
            top = std::max(top.value_or(point.y), point.y);
        }
    }
    return top;
}

/// What the importance mark draws, where it stands now.
std::optional<Bounds> MeasureMark(const SceneNode& marker) {
    std::optional<Bounds> drawn;
    for (const MeshRenderer* part : marker.GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive)) {
        if (part->GetMesh()) {
            drawn ? drawn->Encapsulate(part->GetBounds()) : void(drawn = part->GetBounds());
        }
    }
    return drawn;
}

} // namespace

void CollisionChecker::Construct(Container& container) {
    SceneObjectBeh::Construct(container);
    _notificatorFactory = container.Resolve<TemplateSpawner::Factory>(InjectTag::ExclamationTemplate);
}

void CollisionChecker::OnCreate() {
    GetNode().SetLayer(LayerMaskStruct::Info);
    _collider = GetComponent<Collider>();
    if (!_collider) {
        _collider = GetNode().AddComponent<SphereCollider>(DEFAULT_RADIUS, axis::UP * DEFAULT_RADIUS);
    }
    _collider->SetTrigger(true);
    // One that was loaded while its node was inactive, such as an enemy's body, catches up.
    if (GetState() != SceneObjectState::None) {
        SetColliderStatus();
    }
}

void CollisionChecker::SetState(SceneObjectState newState, bool animated, bool isStartSceneSetting) {
    SceneObjectBeh::SetState(newState, animated, isStartSceneSetting);
    UpdateStatus();
}

void CollisionChecker::Load() {
    SceneObjectBeh::Load();
    UpdateStatus();
}

std::string CollisionChecker::GetObjectName() const {
    return HasName() ? BackendLocalization::Get(objectName) : "";
}

bool CollisionChecker::IsActive() const {
    if (GetState() == SceneObjectState::None && _collider && _collider->IsTrigger()) {
        return false;
    }
    const InventoryError answer = CanInteract();
    if (answer == InventoryError::AlreadyUsed) {
        return multiUse;
    }
    return answer != InventoryError::Locked && answer != InventoryError::NotAvailable;
}

void CollisionChecker::UpdateStatus() {
    SetColliderStatus();
    SetImportanceNotificator();
}

void CollisionChecker::OnTriggerEnter(Collider& other) {
    if (ColliderExtensions::IsPlayer(other)) {
        SetCanInteract(true);
    }
}

void CollisionChecker::OnTriggerExit(Collider& other) {
    if (ColliderExtensions::IsPlayer(other)) {
        SetCanInteract(false);
    }
}

void CollisionChecker::SetColliderStatus() {
    const bool isActive = IsActive();
    if (isActive) {
        ColliderDisabler::Enable(_collider);
    } else if (_collider) {
        ColliderDisabler::Disable(*_collider);
    }
    if (auto* listener = GetComponent<InteractionListener>()) {
        listener->SetListening(isActive);
    }
}

SceneNode* CollisionChecker::FindMarker() const {
    const auto* marker = GetComponentInChildren<ImportantInteractionObjectBeh>(Search::IncludeInactive);
    return marker ? &marker->GetNode() : nullptr;
}

void CollisionChecker::SetImportanceNotificator() {
    const bool isImportant = IsInImportantState();
    if (SceneNode* marker = FindMarker()) {
        marker->SetActive(isImportant);
    } else if (isImportant) {
        SceneNode& marker = _notificatorFactory->Create({}, {}).GetNode();
        marker.SetParent(&GetNode(), KeepPose::Local);
        marker.SetLocalPosition(markPlace);
    }
}

void CollisionChecker::SettleMarker() {
    SceneNode* marker = FindMarker();
    const std::optional<Bounds> mark = marker ? MeasureMark(*marker) : std::nullopt;
    if (!mark || !markFigure) {
        return;
    }
    const std::vector<Vec3> figure = ListDrawnPoints(*markFigure, true);
    const SceneNode* marked = markOver.empty() ? nullptr : markFigure->FindDescendant(markOver);
    const std::vector<Vec3> part = marked ? ListDrawnPoints(*marked, false) : figure;
    if (part.empty()) {
        return;
    }
    // Clear of whatever of the figure stands in the mark's own column, as a claw lying over the hull, but not
    // of what rises beside it.
    const Vec3 over = FindMiddleAcross(part);
    const float column = 0.5f * std::max(mark->size.x, mark->size.z) + COLUMN_MARGIN;
    const std::optional<float> topWithin = FindTopWithin(figure, over, column);
    const float top = topWithin ? *topWithin : *FindTopWithin(part, over, std::numeric_limits<float>::max());
    const Vec3 middle = GetNode().GetPosition();
    const float markFoot = mark->GetMin().y - marker->GetPosition().y;
    const Vec3 place = over + axis::UP * std::max(middle.y, top + MARK_CLEARANCE - markFoot);
    marker->SetPosition(place);
    markPlace = GetNode().InverseTransformPoint(place);
}

void CollisionChecker::FitReachToFigure() {
    if (!figureReach || !markFigure) {
        return;
    }
    const std::vector<Vec3> points = ListDrawnPoints(*markFigure, true);
    if (points.empty()) {
        return;
    }
    const SceneNode& node = figureReach->GetNode();
    Vec3 low = node.InverseTransformPoint(points.front());
    Vec3 high = low;
    for (const Vec3 point : points) {
        const Vec3 local = node.InverseTransformPoint(point);
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    figureReach->SetCenter((low + high) * 0.5f);
    figureReach->SetSize(high - low);
}

void CollisionChecker::SettleMarkerAsItFalls(Ref<Animator> figure, AnimatorKey fall) {
    if (figure) {
        StartRoutine(FollowFall(figure, fall));
    }
}

Routine CollisionChecker::FollowFall(Ref<Animator> figure, AnimatorKey fall) {
    constexpr float STEP_SECONDS = 0.1f;
    constexpr int MOST_STEPS = 60; // Beyond the longest fall.
    for (int step = 0; step < MOST_STEPS && figure; ++step) {
        SettleMarker();
        FitReachToFigure();
        const AnimatorStateInfo now = figure->GetCurrentState();
        if (now.state == fall && now.normalizedTime >= 1) {
            co_return;
        }
        co_await WaitSeconds{STEP_SECONDS};
    }
}

void CollisionChecker::PlaceMarkAs(const CollisionChecker& other) {
    markPlace = other.markPlace;
    markFigure = other.markFigure;
    markOver = other.markOver;
    figureReach = other.figureReach;
}

} // namespace tide
