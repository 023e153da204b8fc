#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace tide {

/// Spawns pooled particle effects by type or by name. There is one for the run, and the effects return to the
/// pool by themselves.
class EffectsManager final : public Component {
public:
    static constexpr std::string_view TEMPLATE_NAME = "EffectsManager";

    enum class EffectType { Blood, RaftBreak, RaftWaves, LevelUp, Count };

    struct EffectInfo {
        EffectType type = EffectType::Blood;
        std::string assetName;
    };

    /// Several may share a type; each spawn draws one of them.
    std::vector<EffectInfo> allEffects;

    static void Init();

    // A type without names, like an empty name, spawns nothing.

    static void InstantiateEffect(EffectType type, Vec3 position, Quat rotation = {});
    static void InstantiateEffect(const std::string& assetName, Vec3 position, Quat rotation = {});
    /// Attached, the effect follows the node; otherwise it only starts at its pose.
    static void InstantiateEffect(EffectType type, SceneNode& node, bool attach);
    static void InstantiateEffect(const std::string& assetName, SceneNode& parent);

    static void GetEffectObject(EffectType type, const Callback<SceneNode*>& callback);
    static void GetEffectObject(const std::string& assetName, const Callback<SceneNode*>& callback);

    /// Empty when the type has no names.
    static std::string GetAssetNameForEffect(EffectType type);

private:
    void OnCreate() override;

    std::array<std::vector<std::string>, static_cast<std::size_t>(EffectType::Count)> _optimizedEffects;
};

} // namespace tide
