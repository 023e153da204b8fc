/*
 * Chooses an enemy's config and binds it, with its route and body parts, into the enemy's own
 * container. The config comes from SetEnemyConfig, from an override for the current location, or
 * from the enemy asset as a last resort. It has to be known before Launch runs the context,
 * because Install binds nothing without it. RaftSharkInstaller adds the shark's own damage value
 * and loot.
 */
#include "game/sea/enemies/EnemyInstaller.h"

#include "engine/inject/Container.h"
#include "engine/physics/CharacterController.h"
#include "game/core/GameLog.h"
#include "game/core/InjectTag.h"
#include "game/core/toolkit/movement/Gravity.h"
#include "game/core/toolkit/movement/MovementBehaviour.h"
#include "game/data/models/world/EnemyConfig.h"
#include "game/data/models/world/ItemsLoot.h"
#include "game/data/models/world/LocationConfig.h"
#include "game/sea/enemies/EnemyWayPoints.h"
#include "game/sea/enemies/sensing/PlayerRadar.h"
#include "game/sea/enemies/sensing/SharkSenses.h"
#include "game/world/containers/ChestSceneObject.h"

namespace tide {

void EnemyInstaller::SetEnemyConfig(const models::EnemyWithCondition& enemyConfig) {
    _enemyConfig = enemyConfig.enemy.Get();
}

// The config chosen so far is not copied, so the copy still has to get its own.
void EnemyInstaller::CopyFrom(const EnemyInstaller& installer) {
    enemy = installer.enemy;
    wayPoints = installer.wayPoints;
    startWayPoint = installer.startWayPoint;
    randomWayPoints = installer.randomWayPoints;
    enemyNavigationType = installer.enemyNavigationType;
    locationOverrides = installer.locationOverrides;
    lootConfig = installer.lootConfig;
}

bool EnemyInstaller::Launch() {
    // A config that was set earlier wins over that of the enemy asset.
    if (!_enemyConfig && enemy) {
        _enemyConfig = enemy->GetEnemyConfig();
    }
    if (!_enemyConfig) {
        GameLog::Error(this, "You forgot to specify Enemy Config");
        return false;
    }
    if (auto* context = GetComponent<Context>()) {
        context->Run();
    }
    return true;
}

void EnemyInstaller::Construct(Container& container) {
    const auto* location = container.TryResolve<const models::LocationConfig>();
    for (const LocationOverride& entry : locationOverrides) {
        // The first complete entry for this location wins, and replaces even a config that was set
        // before.
        if (location && entry.location && entry.newEnemy && entry.location->GetLocation() == location) {
            enemy = entry.newEnemy;
            _enemyConfig = enemy->GetEnemyConfig();
            return;
        }
    }
}

void EnemyInstaller::OnCreate() {
    // A context that ran by itself could install before a config has been chosen.
    if (const auto* context = GetComponent<Context>(); context && !context->runsOnDemand) {
        GameLog::Error(this, "Something went wrong. Context shouldn't be in autorun mode");
    }
}

void EnemyInstaller::Install(Container& container) {
    if (!_enemyConfig) {
        return;
    }
    container.BindInstance(*_enemyConfig);
    BindRoute(container);
    BindBody(container);
    AdjustColliderForEnemyType();
    InstallAdditionalParameters(container);
}

void EnemyInstaller::BindRoute(Container& container) const {
    // The way points are optional and are bound only when set, while the two plain values below
    // are always bound.
    if (wayPoints) {
        container.BindInstance(*wayPoints).WithId(InjectTag::WayPointsTag);
    }
    if (startWayPoint) {
        container.BindInstance(*startWayPoint).WithId(InjectTag::StartWayPoint);
    }
    container.BindValue(randomWayPoints).WithId(InjectTag::RandomWayPoints);
    container.BindValue(enemyNavigationType).WithId(InjectTag::NavMeshLayer);
}

void EnemyInstaller::BindBody(Container& container) const {
    // The movement behaviour, the controller and the radar are dereferenced with no fallback, so
    // the enemy has to be built with them.
    container.BindInstance(*Ref(GetComponentInChildren<MovementBehaviour>()));
    container.BindInstance(*Ref(GetComponent<CharacterController>()));
    container.Bind<Movement>();
    container.BindInstance(*Ref(GetComponentInChildren<PlayerRadar>()));
    container.BindInstance(GetNode()).WithId(InjectTag::EnemySceneObject);
}

void EnemyInstaller::AdjustColliderForEnemyType() const {
    // The radius shrinker is left as it is for sharks and switched off for the other enemies.
    if (enemyNavigationType != EnemyNavigationType::Shark) {
        if (auto* shrinker = GetComponent<RadiusShrinker>()) {
            shrinker->SetEnabled(false);
        }
        return;
    }
    auto& controller = *GetComponent<CharacterController>();
    // A shark does not walk: its collider is centred on the node, steps and slopes are set to 0,
    // and gravity is switched off.
    controller.SetCenter({});
    controller.stepOffset = 0;
    controller.slopeLimit = 0;
    if (auto* gravity = GetComponentInChildren<GravityBehaviour>()) {
        gravity->SetEnabled(false);
    }
    GetNode().AddComponent<SharkBehaviour>();
}

void EnemyInstaller::InstallAdditionalParameters(Container& container) {
    container.BindValue(DAMAGE_TO_LOSE_LURE).WithId(InjectTag::ReceiveDamageValue);
}

void RaftSharkInstaller::SetEnemyConfig(const models::EnemyWithCondition& enemyConfig) {
    EnemyInstaller::SetEnemyConfig(enemyConfig);
    // Null when the config is of another kind. The base has stored its enemy by then, but the
    // shark's own values are left out.
    _sharkWithCondition = dynamic_cast<const models::SharkWithCondition*>(&enemyConfig);
    if (!_sharkWithCondition) {
        GameLog::Error(this, "WRONG or none type of shark config " + enemyConfig.bexelId);
    }
}

void RaftSharkInstaller::InstallAdditionalParameters(Container& container) {
    if (!_sharkWithCondition) {
        return;
    }
    // Bound under the same tag as the base's default, which is why the base method is not called
    // here. It comes before the loot test, so a shark without loot still gets its damage value.
    container.BindValue(_sharkWithCondition->damageToShark).WithId(InjectTag::ReceiveDamageValue);
    container.BindInstance(*_sharkWithCondition);
    if (!_sharkWithCondition->loot) {
        GameLog::Error(this, "No shark loot was set up");
        return;
    }
    // The body is found even while inactive. A loot config that it already has is kept.
    if (auto* body = GetComponentInChildren<ChestSceneObject>(Search::IncludeInactive);
        body && !body->lootConfig) {
        body->lootConfig = Assets::Make<assets::ResourcesLootConfig>();
        body->lootConfig->SetBexelId(_sharkWithCondition->loot->bexelId);
    }
}

} // namespace tide
