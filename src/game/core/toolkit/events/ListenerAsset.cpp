/*
 * Feeds collisions and debris messages into authored channels, letting through those whose two
 * layers pass the asset's filters. Each asset listens from its enabling to its disabling.
 * Collisions are filtered in the handler, debris messages by a predicate handed over with the
 * subscription.
 */
#include "game/core/toolkit/events/ListenerAsset.h"

#include "engine/scene/SceneNode.h"
#include "game/core/events/CollisionEvents.h"
#include "game/core/messages/MessageHub.h"
#include "game/core/messages/PlayerActionMessages.h"

namespace tide {

namespace {

constexpr LayerMask FILTERABLE_LAYERS = ALL_LAYERS >> 1;

/// A missing node may have been on any layer.
LayerMask MaskOf(const Ref<SceneNode>& node) {
    return node ? MaskOfLayer(node->GetLayer()) : FILTERABLE_LAYERS;
}

} // namespace

bool CollisionListenerAsset::Filter(const CollisionEventArgs* args) const {
    return args && Compare(detectorFilter, MaskOf(args->detector)) &&
           Compare(otherFilter, MaskOf(args->other));
}

bool CollisionListenerAsset::Compare(LayerMask filterVal, LayerMask testVal) {
    // One shared layer is enough: filter 6 against layer bit 4 gives 4 and passes, against bit 1
    // gives 0 and fails. Read as signed, a result with bit 31 set is negative and fails too.
    return filterVal == 0 || static_cast<std::int32_t>(filterVal & testVal) > 0;
}

void IntersectionListenerAsset::OnEnable() {
    GlobalEvents::Collisions().IntersectionDetected.Add({this, &IntersectionListenerAsset::OnIntersection});
}

void IntersectionListenerAsset::OnDisable() {
    GlobalEvents::Collisions().IntersectionDetected.Remove(
        {this, &IntersectionListenerAsset::OnIntersection});
}

void IntersectionListenerAsset::OnIntersection(const std::shared_ptr<CollisionEventArgs>& args) {
    if (Filter(args.get())) {
        Invoke(nullptr, args);
    }
}

void DebrisStatusChangedListenerAsset::OnEnable() {
    const auto passOn = [this](const DebrisStatusChanged& message) {
        Invoke(message.sender, message.content);
    };
    const auto passes = [this](const DebrisStatusChanged& message) { return Filter(message.content.get()); };
    _token = MessageHub::Subscribe<DebrisStatusChanged>({this, passOn}, {this, passes});
}

void DebrisStatusChangedListenerAsset::OnDisable() {
    MessageHub::Unsubscribe(_token);
}

} // namespace tide
