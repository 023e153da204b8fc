#include "game/player/interaction/PlayerInteractionDetector.h"

#include "engine/inject/Container.h"
#include "engine/physics/Collider.h"
#include "game/core/InjectTag.h"
#include "game/core/events/CollisionEvents.h"
#include "game/core/processes/UpdateProcessHelper.h"

#include <algorithm>
#include <array>

namespace tide {

namespace {

constexpr std::size_t MAX_HITS_PER_RAY = 3;

} // namespace

std::optional<RaycastHit> PlayerInteractionDetector::GetHit() const {
    const auto distanceSq = [this](const RaycastHit& hit) {
        return SqrLength(Flattened(hit.collider->GetNode().GetPosition() - _rootTransform->GetPosition()));
    };
    std::array<RaycastHit, MAX_HITS_PER_RAY> hits;
    for (const RayInfo& info : raysInfo) {
        const Ray ray{info.transform->GetPosition(), info.transform->GetForward()};
        if (const int count = Physics::RaycastAll(ray, hits, info.length, layerMask); count > 0) {
            return *std::ranges::min_element(hits.begin(), hits.begin() + count, {}, distanceSq);
        }
    }
    return std::nullopt;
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
    if (target == _currentCollision && hit.has_value() == _hasTarget) {
        return;
    }
    _hasTarget = hit.has_value();
    const Ref<SceneNode> previous = std::exchange(_currentCollision, target);
    GlobalEvents::Collisions().InvokeIntersectionDetected(GetNode(), previous, false);
    if (target) {
        GlobalEvents::Collisions().InvokeIntersectionDetected(GetNode(), target, true);
    }
}

} // namespace tide
