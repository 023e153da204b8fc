#pragma once

#include "engine/inject/Context.h"
#include "game/data/models/ConfigAssets.h"
#include "game/world/NavMeshHelper.h"

#include <vector>

namespace tide {

class EnemyWayPoints;

/// Says what kind of enemy its node is, and binds what the enemy's components need. On a node without a
/// context, such as an island's spawner, it only holds settings for `CopyFrom`.
class EnemyInstaller : public Installer {
public:
    static constexpr int DAMAGE_TO_LOSE_LURE = 1;

    /// Another kind of enemy for one of the seas.
    struct LocationOverride {
        Ref<assets::LocationConfig> location;
        Ref<assets::EnemyConfig> newEnemy;
    };

    Ref<assets::EnemyConfig> enemy;
    Ref<EnemyWayPoints> wayPoints;
    Ref<SceneNode> startWayPoint;
    bool randomWayPoints = false;
    EnemyNavigationType enemyNavigationType = EnemyNavigationType::Humanoid;
    Ref<assets::ResourcesLootConfig> lootConfig; ///< What an island creature's body holds.
    std::vector<LocationOverride> locationOverrides;

    virtual void SetEnemyConfig(const models::EnemyWithCondition& enemyConfig);
    void CopyFrom(const EnemyInstaller& installer);

    /// Runs the context and so wakes the enemy, which lies dormant until its spawner has set it up. False,
    /// with a logged error, when it is of no known kind.
    bool Launch();

    void Install(Container& container) override;

protected:
    virtual void InstallAdditionalParameters(Container& container);

private:
    void Construct(Container& container) override;
    void OnCreate() override;

    void BindRoute(Container& container) const;
    void BindBody(Container& container) const;
    void AdjustColliderForEnemyType() const;

    const models::EnemyConfig* _enemyConfig = nullptr;
};

/// The installer of a shark, which also goes for the raft and carries its sea's loot.
class RaftSharkInstaller final : public EnemyInstaller {
public:
    void SetEnemyConfig(const models::EnemyWithCondition& enemyConfig) override;

private:
    void InstallAdditionalParameters(Container& container) override;

    const models::SharkWithCondition* _sharkWithCondition = nullptr;
};

} // namespace tide
