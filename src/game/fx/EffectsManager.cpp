/*
 * Turns an effect type into an asset name and asks the objects pool for an instance, which a
 * callback then puts in place. Init creates the one manager from its template, and OnCreate sorts
 * the configured effects into a list of names for each type. The static calls reach those lists
 * through the shared instance. Until it exists, spawning by type does nothing, while spawning by
 * name still works.
 */
#include "game/fx/EffectsManager.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/scene/Template.h"
#include "game/core/scene/ObjectsPool.h"
#include "game/core/utilities/Randomizer.h"

namespace tide {

namespace {

RunLocal<Ref<EffectsManager>> instance;

void Place(SceneNode* effect, SceneNode* parent, Vec3 position, Quat rotation) {
    if (effect) {
        // The parent comes first, because the local pose is measured against it. With a null
        // parent the local pose is the pose in the world.
        effect->SetParent(parent);
        effect->SetLocalPosition(position).SetLocalRotation(rotation);
    }
}

} // namespace

void EffectsManager::Init() {
    if (*instance) {
        return;
    }
    if (const Template* source = Template::Get(TEMPLATE_NAME)) {
        source->Instantiate();
    }
}

void EffectsManager::InstantiateEffect(EffectType type, Vec3 position, Quat rotation) {
    InstantiateEffect(GetAssetNameForEffect(type), position, rotation);
}

void EffectsManager::InstantiateEffect(const std::string& assetName, Vec3 position, Quat rotation) {
    // Captures by value, since the callback may outlast this call.
    const auto place = [=](SceneNode* effect) { Place(effect, nullptr, position, rotation); };
    GetEffectObject(assetName, Callback<SceneNode*>::ForRun(place));
}

void EffectsManager::InstantiateEffect(EffectType type, SceneNode& node, bool attach) {
    if (attach) {
        InstantiateEffect(GetAssetNameForEffect(type), node);
    } else {
        InstantiateEffect(type, node.GetPosition(), node.GetRotation());
    }
}

void EffectsManager::InstantiateEffect(const std::string& assetName, SceneNode& parent) {
    // The callback refers to the parent node, so it is bound to that node and not to the whole
    // run. The empty position and rotation put the effect at the parent's own pose.
    GetEffectObject(assetName, {&parent, [&parent](SceneNode* effect) { Place(effect, &parent, {}, {}); }});
}

void EffectsManager::GetEffectObject(EffectType type, const Callback<SceneNode*>& callback) {
    GetEffectObject(GetAssetNameForEffect(type), callback);
}

void EffectsManager::GetEffectObject(const std::string& assetName, const Callback<SceneNode*>& callback) {
    // An empty name is how GetAssetNameForEffect reports that there is nothing to spawn, so it
    // ends here without an error.
    if (!assetName.empty()) {
        ObjectsPool::GetInstantiatedObject(assetName, callback);
    }
}

std::string EffectsManager::GetAssetNameForEffect(EffectType type) {
    if (!*instance) {
        return {};
    }
    // The type's number is the index of its list, and at() throws for Count, which has none.
    const std::vector<std::string>& names = (*instance)->_optimizedEffects.at(static_cast<std::size_t>(type));
    return names.empty() ? std::string() : names[Randomizer::Range(0, static_cast<int>(names.size()))];
}

void EffectsManager::OnCreate() {
    GetNode().KeepAcrossLoads();
    *instance = this;
    for (const EffectInfo& effect : allEffects) {
        if (effect.assetName.empty()) {
            Log::Error("Empty asset name for effect {}", EnumName(effect.type));
        } else {
            _optimizedEffects.at(static_cast<std::size_t>(effect.type)).push_back(effect.assetName);
        }
    }
}

} // namespace tide
