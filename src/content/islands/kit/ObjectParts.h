#pragma once

#include "content/islands/kit/Island.h"
#include "game/data/models/ConfigAssets.h"
#include "game/world/objects/BreakInConfig.h"
#include "game/world/objects/CollisionChecker.h"
#include "game/world/objects/SceneObjectAnimations.h"

namespace tide {

// What the placers of island objects are made of, for whoever needs a new kind.

using ObjectPose = SceneObjectAnimationScript::ObjectAnimationState;

/// The asset of that name, which `author` fills when it is first asked for.
template <class T> T* ProvideAsset(const std::string& name, std::function<void(T&)> author) {
    if (!Assets::Exists(name)) {
        Assets::Author<T>(name, std::move(author));
    }
    return Assets::Get<T>(name);
}

/// The asset that names the design model with that id.
template <class Config> Config* ConfigOf(const std::string& id) {
    return ProvideAsset<Config>("Model" + id, [id](Config& config) { config.bexelId = id; });
}

/// A loot table as a resource yields it.
assets::ResourcesLootConfig* YieldOf(const std::string& lootId, int collectionCount, int hitsPerLoot);
/// A search with that animation; with an item's id, a break-in that uses it up.
BreakInConfig* SearchOf(BreakInConfig::Animations animation, const std::string& requiredItemId = {});

/// Lets the hero face the object, which is then outlined. It reaches a little beyond `radius`: he sees no
/// trigger that he stands in.
void MakeTargetable(CollisionChecker& object, std::string nameKey, float radius);
/// In that state, the object's nodes take these poses.
void ShowIn(SceneObjectBeh& object, SceneObjectState state, std::vector<ObjectPose> poses);

ObjectPose Shown(SceneNode& node);
ObjectPose Hidden(SceneNode& node, float afterSeconds = 0);
ObjectPose Turned(SceneNode& node, Vec3 degrees, float seconds);
ObjectPose Moved(SceneNode& node, Vec3 offset, float seconds);

} // namespace tide
