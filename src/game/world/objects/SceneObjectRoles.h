#pragma once

#include "game/data/models/world/WorldEnums.h"
#include "game/player/interaction/Interactable.h"

#include <string>

namespace tide {

class BreakInConfig;
namespace assets {
class ResourcesLootConfig;
}

/// An object whose loot table can be replaced before it loads.
class IResourcesLootSceneObject {
public:
    virtual ~IResourcesLootSceneObject() = default;
    virtual void OverrideLoot(assets::ResourcesLootConfig* newLoot) = 0;
};

/// An object that can name its loot table.
class IHaveLootConfig {
public:
    virtual ~IHaveLootConfig() = default;
    /// Empty when it has none.
    [[nodiscard]] virtual std::string GetLootConfigId() const = 0;
};

/// An object that takes a while to search or break into.
class ISearchableSceneObject : public virtual IInteractableObject {
public:
    [[nodiscard]] virtual const BreakInConfig& GetBreakInConfig() const = 0;
    /// The search is complete.
    virtual void HandleSearch() = 0;

    [[nodiscard]] bool IsSearched() const {
        using enum SceneObjectState;
        return GetState() == Collected || GetState() == Opened || GetState() == Activated;
    }
};

/// Something that holds items, under the name by which quests know it.
class IStorageObject {
public:
    virtual ~IStorageObject() = default;
    [[nodiscard]] virtual std::string GetSystemName() const = 0;
};

} // namespace tide
