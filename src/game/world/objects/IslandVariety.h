#pragma once

#include "engine/scene/Component.h"
#include "game/data/models/ModelsFwd.h"

#include <vector>

namespace tide {

namespace assets {
class LocationConfig;
class ResourcesLootConfig;
} // namespace assets

/// Shows one of several decorations, drawn from its node's name and the seed of the visit.
class IslandEnvironmentRandomizer final : public Component {
public:
    struct SceneObject {
        Ref<SceneNode> object;
        int probability = 1; ///< A weight.
    };

    /// The sea that it serves. Without one it serves those that have no randomizer of their own on the node.
    Ref<assets::LocationConfig> locationConfig;
    std::vector<SceneObject> allObjects;
    int chanceToTurnEverythingOff = 0; ///< Percent.

    [[nodiscard]] bool IsCorrectLocation(const models::LocationConfig* location) const;
    [[nodiscard]] bool CanUseThisGenerator(const models::LocationConfig* location) const;
    /// The part of the seed that comes from the node's name.
    [[nodiscard]] std::uint32_t GetFirstObjectsId() const;
    /// Shows that object and hides the others; null hides them all.
    void Activate(const SceneNode* shown) const;
    void ActivateRandomObject() const;

private:
    void Construct(Container& container) override;
};

/// Gives the object on its node another loot table in certain seas.
class LocationLootOverride final : public Component {
public:
    struct Override {
        Ref<assets::LocationConfig> location;
        Ref<assets::ResourcesLootConfig> newLoot;
    };

    std::vector<Override> locationOverrides;

    /// Null when that sea has none.
    [[nodiscard]] assets::ResourcesLootConfig* FindNewLoot(const models::LocationConfig* location) const;
    void OverrideLoot(const models::LocationConfig* location) const;

private:
    void Construct(Container& container) override;
};

} // namespace tide
