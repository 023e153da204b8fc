#include "game/player/interaction/PlayerInteractionDetector.h"

#include "engine/inject/Container.h"
#include "engine/physics/Collider.h"
#include "game/core/InjectTag.h"
#include "game/core/events/CollisionEvents.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/player/interaction/Interactable.h"
#include "game/player/interaction/InteractionTargets.h"

#include <algorithm>
#include <array>

namespace tide {

namespace {

constexpr std::size_t MAX_HITS_PER_RAY = 3;
constexpr float LEAST_SIGHT_DISTANCE = 0.05f;

} // namespace

std::optional<RaycastHit> PlayerInteractionDetector::GetHit() const {
    if (std::optional<RaycastHit> sought = GetSought()) {
        return sought;
    }
    if (std::optional<RaycastHit> faced = GetFaced()) {
        return faced;
    }
    return GetStoodIn();
}

std::optional<Vec3> PlayerInteractionDetector::FindSightOf(const IInteractableObject& object) const {
    const std::optional<RaycastHit> hit = GetHit();
    const bool isSeen = hit && FindInteractable(hit->collider->GetNode()) == &object &&
                        Length(Flattened(hit->point - _rootTransform->GetPosition())) > LEAST_SIGHT_DISTANCE;
    return isSeen ? std::optional(hit->point) : std::nullopt;
}

std::optional<Vec3> PlayerInteractionDetector::FindFrontOf(const IInteractableObject& object) const {
    const std::optional<Bounds> bulk = FindSolidBulk(object.GetSceneNode());
    if (!bulk) {
        return std::nullopt;
    }
    const Vec3 origin = GetNode().GetPosition();
    Vec3 front = bulk->ClosestPoint(origin);
    front.y = origin.y;
    const Vec3 toFront = front - origin;
    if (Length(Flattened(toFront)) <= LEAST_SIGHT_DISTANCE) {
        return std::nullopt;
    }
    std::array<RaycastHit, MAX_HITS_PER_RAY> hits;
    const int count = Physics::RaycastAll({origin, Normalized(toFront)}, hits, GetReach(), layerMask);
    const auto nearest = std::min_element(
        hits.begin(), hits.begin() + count,
        [](const RaycastHit& one, const RaycastHit& other) { return one.distance < other.distance; });
    const bool isMet =
        nearest != hits.begin() + count && FindInteractable(nearest->collider->GetNode()) == &object;
    return isMet ? std::optional(front) : std::nullopt;
}

bool PlayerInteractionDetector::IsNearest(const IInteractableObject& object) const {
    // What lies on the ground he takes however he stands, whatever stands by.
    if (LiesUnderfoot(object)) {
        return true;
    }
    const Vec3 feet = _rootTransform->GetPosition();
    std::optional<float> fromIt;
    std::optional<float> fromOthers;
    // A neighbour a little past the rays' reach is as near him as the object is.
    const float around = GetReach() + STANDING_AT_MARGIN;
    for (const Collider* collider : Physics::OverlapSphere(GetNode().GetPosition(), around, layerMask)) {
        const IInteractableObject* found = FindInteractable(collider->GetNode());
        if (!found || !found->IsActive()) {
            continue;
        }
        // What he stands beside is the thing's solid side, or, for a sack, where it can be used from.
        const Bounds side = FindSolidBulk(found->GetSceneNode()).value_or(collider->GetBounds());
        const float distance = Length(Flattened(side.ClosestPoint(feet) - feet));
        std::optional<float>& nearest = found == &object ? fromIt : fromOthers;
        nearest = std::min(nearest.value_or(distance), distance);
    }
    return !fromOthers || (fromIt && *fromIt + STANDING_AT_MARGIN <= *fromOthers);
}

void PlayerInteractionDetector::Seek(IInteractableObject* object) {
    _sought = object;
}

// What the player tapped may stand behind a nearer station, or lie under its leaves: wherever the walk there
// ends, it is used if any ray meets it, the rays of every side, or if it lies beside him.
std::optional<RaycastHit> PlayerInteractionDetector::GetSought() const {
    if (!_sought || !_sought->IsActive()) {
        return std::nullopt;
    }
    std::array<RaycastHit, MAX_HITS_PER_RAY> hits;
    for (const RayInfo& info : raysInfo) {
        const Ray ray{info.transform->GetPosition(), info.transform->GetForward()};
        const int count = Physics::RaycastAll(ray, hits, info.length, layerMask);
        const auto met =
            std::ranges::find(hits.begin(), hits.begin() + count, _sought.Get(), [](const RaycastHit& hit) {
                return FindInteractable(hit.collider->GetNode());
            });
        if (met != hits.begin() + count) {
            return *met;
        }
    }
    return GetUnderfoot(_sought.Get());
}

std::optional<RaycastHit> PlayerInteractionDetector::GetFaced() const {
    if (std::optional<RaycastHit> underfoot = GetUnderfoot()) {
        return underfoot;
    }
    std::array<RaycastHit, MAX_HITS_PER_RAY> hits;
    for (const RayInfo& info : raysInfo) {
        const Ray ray{info.transform->GetPosition(), info.transform->GetForward()};
        if (const int count = Physics::RaycastAll(ray, hits, info.length, layerMask); count > 0) {
            return *std::ranges::min_element(
                hits.begin(), hits.begin() + count, {},
                [this](const RaycastHit& hit) { return GetDistanceSq(*hit.collider); });
        }
    }
    return std::nullopt;
}

// What lies on the ground beside him, a sack or a body, he takes however he faces, as far as his rays would
// reach it, and before whatever stands there: the box of a station may lie nearer than the sack at its foot.
std::optional<RaycastHit> PlayerInteractionDetector::GetUnderfoot(const IInteractableObject* only) const {
    Collider* nearest = nullptr;
    for (Collider* collider : Physics::OverlapSphere(GetNode().GetPosition(), GetReach(), layerMask)) {
        const IInteractableObject* object = FindInteractable(collider->GetNode());
        if (object && object->IsActive() && LiesUnderfoot(*object) && (!only || object == only) &&
            (!nearest || GetDistanceSq(*collider) < GetDistanceSq(*nearest))) {
            nearest = collider;
        }
    }
    return nearest ? std::optional(AtFeet(*nearest)) : std::nullopt;
}

// A ray ignores a collider that holds its origin, so without this the hero could not use what he stands in,
// such as a pit. Areas that he only passes through are not targets.
std::optional<RaycastHit> PlayerInteractionDetector::GetStoodIn() const {
    Collider* nearest = nullptr;
    for (Collider* collider : Physics::OverlapSphere(GetNode().GetPosition(), 0, layerMask)) {
        const IInteractableObject* object = FindInteractable(collider->GetNode());
        if (object && object->IsActive() &&
            (!nearest || GetDistanceSq(*collider) < GetDistanceSq(*nearest))) {
            nearest = collider;
        }
    }
    return nearest ? std::optional(AtFeet(*nearest)) : std::nullopt;
}

RaycastHit PlayerInteractionDetector::AtFeet(Collider& collider) const {
    return {.collider = &collider, .point = GetNode().GetPosition()};
}

float PlayerInteractionDetector::GetReach() const {
    const auto longest = std::ranges::max_element(raysInfo, {}, &RayInfo::length);
    return longest == raysInfo.end() ? 0 : longest->length;
}

float PlayerInteractionDetector::GetDistanceSq(const Collider& collider) const {
    return SqrLength(Flattened(collider.GetNode().GetPosition() - _rootTransform->GetPosition()));
}

void PlayerInteractionDetector::Construct(Container& container) {
    _rootTransform = container.Resolve<SceneNode>(InjectTag::PlayerTransform);
    _updater = container.ResolveShared<UpdateProcessHelper>();
}

void PlayerInteractionDetector::OnEnable() {
    _updater->Start({this, &PlayerInteractionDetector::Tick}, ProcessFlag::MainGameplay);
}

void PlayerInteractionDetector::OnDisable() {
    _updater->Stop();
}

void PlayerInteractionDetector::Tick() {
    const std::optional<RaycastHit> hit = GetHit();
    const Ref<SceneNode> target = hit ? &hit->collider->GetNode() : nullptr;
    // An object put together after its collider came alive, such as a death bag, is news when it is whole.
    IInteractableObject* usable = target ? FindInteractable(*target) : nullptr;
    if (target == _currentCollision && hit.has_value() == _hasTarget && usable == _currentUsable.Get()) {
        return;
    }
    _hasTarget = hit.has_value();
    _currentUsable = usable;
    const Ref<SceneNode> previous = std::exchange(_currentCollision, target);
    GlobalEvents::Collisions().InvokeIntersectionDetected(GetNode(), previous, false);
    if (target) {
        GlobalEvents::Collisions().InvokeIntersectionDetected(GetNode(), target, true);
    }
}

} // namespace tide
