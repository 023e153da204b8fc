#pragma once

#include "game/core/scene/TemplateSpawner.h"
#include "game/world/objects/SceneObjectBeh.h"

#include <vector>

namespace tide {

class EnemyInstaller;
class EnemyLogic;
class UpdateProcessHelper;

/// Brings out one enemy when it is activated, and remembers its death. The `EnemyInstaller` on its node says
/// which kind.
class EnemySpawnerSceneObject : public SceneObjectBeh {
public:
    /// A complete enemy, or only a figure for the shared controller. Without one, the kind's own figure.
    Ref<Template> enemyTemplate;
    bool followEnemy = false;
    /// The body holds the spawner's own chest, which is saved, in place of fresh loot.
    bool removeDefaultLoot = false;
    float autoActivationRadius = 0; ///< Within which the hero activates it; 0 for never.

    /// With the enemy's root.
    Event<SceneNode&> onSpawned;

    void Load() override;
    void SetState(SceneObjectState newState, bool animated, bool isStartSceneSetting = false) override;
    /// Acts on the state that it was loaded in.
    void TryToSpawn();
    void RemoveDefaultLoot(SceneNode& enemyController) const;

protected:
    void Construct(Container& container) override;
    void OnCreate() override;

    virtual void OnStateWasChanged(SceneObjectState newState);
    virtual void SpawnAll() { Spawn(); }
    virtual void SpawnDead();
    /// The enemy's root; null when none came.
    virtual SceneNode* Spawn();
    [[nodiscard]] virtual bool CanMultiSpawn() const { return false; }
    [[nodiscard]] virtual const SceneNode* GetSpawnTransform() const { return &GetNode(); }
    virtual void OnEnemyWasKilledEvent(const models::EnemyConfig* config, Ref<SceneNode> root);

private:
    void AddProximityTrigger();
    [[nodiscard]] EnemyInstaller& MakeEnemy(const SceneNode& place) const;
    void RememberWhereItFell(const SceneNode& root);
    void LayWhereItFell(SceneNode& root) const;

    Ref<Container> _container;
    Ref<TemplateSpawner::Factory> _factory;
    Ref<SceneNode> _enemyControllerNode;
    bool _spawned = false;
};

/// Brings out wave after wave, each stronger than the last, at the spawn point nearest to the hero.
class EnemyGroupSpawnerSceneObject final : public EnemySpawnerSceneObject {
public:
    static constexpr float TIMER_UPDATE_PERIOD = 1; ///< Seconds.

    /// They must be listed with the scene's objects: one whose state is `None` is not used.
    std::vector<Ref<SceneObjectBeh>> spawnPoints;
    int spawnCount = 1;
    int firstSpawnTime = 60; ///< Seconds.
    Vec2 spawnDelay;         ///< The least and the most seconds between waves.
    int hpIncreasePerSpawn = 0;
    int damageIncreasePerSpawn = 0;

    void Load() override;
    void Save() override;
    /// Whether it is counting down to a wave.
    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] float GetNextSpawnTime() const;
    void UpdateTimer(float dt);
    void ApplyEffectsAfterSpawn(const SceneNode& spawnedEnemy);

private:
    void Construct(Container& container) override;
    void OnCreate() override;

    void SpawnAll() override;
    void SpawnDead() override {}
    [[nodiscard]] bool CanMultiSpawn() const override { return true; }
    [[nodiscard]] const SceneNode* GetSpawnTransform() const override;
    void OnEnemyWasKilledEvent(const models::EnemyConfig* config, Ref<SceneNode> root) override;

    std::shared_ptr<UpdateProcessHelper> _update;
    float _timeTillNextSpawn = 0;
    std::vector<Ref<EnemyLogic>> _spawnedEnemies;
    int _spawns = 0; ///< Waves so far.
};

} // namespace tide
