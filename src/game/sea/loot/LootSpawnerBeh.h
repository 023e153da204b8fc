#pragma once

#include "engine/inject/Context.h"
#include "game/sea/loot/FloatingLootBeh.h"

namespace tide {

class LootSpawner;
class Template;
class UpdateProcessHelper;

/// Stands upstream of the hero, and puts the location's loot into the sea.
class LootSpawnerBeh final : public Component {
public:
    static constexpr float Z_OFFSET = 20; ///< Ahead of the hero, and never nearer to the raft's middle.

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void Follow(SceneNode& hero);
    void StopFollowing();
    void Tick();
    void Spawn(float x);
    void ForceSpawn(FloatingLootBeh::Stack item, Vec3 position, const std::string& objectId);

    Ref<LootSpawner> _lootSpawner;
    Ref<FloatingLootBeh::Factory> _factory;
    Ref<LocationLootSelector> _locationLootSelector;
    Ref<SceneNode> _playerTransform;
    std::shared_ptr<UpdateProcessHelper> _updater;
};

/// Binds the schedule and the pool of floating loot.
class LootSpawnerInstaller final : public Installer {
public:
    Link<Template> debrisTemplate{this, "debrisTemplate"};
    Link<SceneNode> spawnFolder{this, "spawnFolder"};
    int initialPoolSize = 10;

    void Install(Container& container) override;
};

} // namespace tide
