/*
 * Supplies the pieces that placers such as AddResource put together: shared config assets, a
 * trigger that lets an object be targeted, and the poses its nodes take in a state. YieldOf and
 * SearchOf go through ProvideAsset, so an asset is filled on the first request for its name and
 * handed back as it is after that. The pose makers just fill a struct; ShowIn files poses under a
 * state.
 */
#include "content/islands/kit/ObjectParts.h"

#include "game/fx/outline/OutlineBeh.h"
#include "game/player/interaction/InteractionListeners.h"

namespace tide {

namespace {

constexpr float TARGET_MARGIN = 0.2f;
constexpr float SEARCH_SECONDS = 2;
constexpr float BREAK_IN_SECONDS = 3;

} // namespace

assets::ResourcesLootConfig* YieldOf(const std::string& lootId, int collectionCount, int hitsPerLoot) {
    // All three arguments go into the name, since a name that exists is not authored again:
    // "2009", 2 and 2 give "Yield2009_2x2".
    const std::string name =
        "Yield" + lootId + "_" + std::to_string(collectionCount) + "x" + std::to_string(hitsPerLoot);
    return ProvideAsset<assets::ResourcesLootConfig>(name, [=](assets::ResourcesLootConfig& config) {
        config.bexelId = lootId;
        config.collectionCount = collectionCount;
        config.hitsPerLoot = hitsPerLoot;
    });
}

BreakInConfig* SearchOf(BreakInConfig::Animations animation, const std::string& requiredItemId) {
    const std::string name = "Search" + std::to_string(static_cast<int>(animation)) + "_" + requiredItemId;
    return ProvideAsset<BreakInConfig>(name, [=](BreakInConfig& config) {
        config.charAnimation = animation;
        config.actionDuration = SEARCH_SECONDS;
        if (!requiredItemId.empty()) {
            config.requiredItemId = requiredItemId;
            config.actionName = "UI/UNLOCK";
            config.inProgressName = "UI/UNLOCKING";
            config.actionDuration = BREAK_IN_SECONDS;
        }
    });
}

void MakeTargetable(CollisionChecker& object, std::string nameKey, float radius) {
    object.objectName = std::move(nameKey);
    SceneNode& node = object.GetNode();
    // A collider the node already has keeps its size, but becomes a trigger below. Otherwise a
    // radius of 0.8 gives a reach of 1.0 and a capsule 3.4 high.
    if (!node.GetComponent<Collider>()) {
        const float reach = radius + TARGET_MARGIN;
        node.AddComponent<CapsuleCollider>(reach, 2 * reach + 1.4f, Vec3(0, 0.4f, 0));
    }
    node.GetComponent<Collider>()->SetTrigger(true);
    node.AddComponent<PlayerInteractionListener>();
    node.AddComponent<OutlineBeh>();
}

void ShowIn(SceneObjectBeh& object, SceneObjectState state, std::vector<ObjectPose> poses) {
    object.GetNode().GetOrAddComponent<SceneObjectAnimationScript>().animatedStates.push_back(
        {state, std::move(poses)});
}

ObjectPose Shown(SceneNode& node) {
    return {.node = node, .isRelative = true};
}

// The delay is the pose's duration, so a caller can add a rotation or scale to the same pose, as
// AddResource does for a falling palm.
ObjectPose Hidden(SceneNode& node, float afterSeconds) {
    return {.node = node, .activeSelf = false, .duration = afterSeconds, .isRelative = true};
}

ObjectPose Turned(SceneNode& node, Vec3 degrees, float seconds) {
    return {.node = node, .localRotation = Euler(degrees), .duration = seconds, .isRelative = true};
}

ObjectPose Moved(SceneNode& node, Vec3 offset, float seconds) {
    return {.node = node, .localPosition = offset, .duration = seconds, .isRelative = true};
}

} // namespace tide
