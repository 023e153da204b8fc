#pragma once

#include "game/data/models/LocalizedText.h"
#include "game/data/models/ModelRef.h"
#include "game/data/models/world/WorldEnums.h"

#include <string>

namespace tide::models {

/// What an enemy's hit does.
struct DamageInfo : DesignModel {
    ModelRefs<StatusChangeRanged> statuses;
    int damage = 0;

    void ReadFields(FieldReader& fields) override;
};

/// How a shark or an island creature moves, fights and rewards. Times are seconds, distances metres.
struct EnemyConfig : DesignModel {
    ModelRef<DamageInfo> damageInfo;
    LocalizedText displayName;
    std::string assetName;
    float normalSpeed = 0;
    float attackSpeed = 0; ///< Of a charging shark.
    float attackPeriod = 0;
    float hpRestorePerSecond = 0;
    float deathResetPeriod = 0; ///< Until a killed shark is replaced.
    float attackRadius = 0;     ///< Within which it notices the hero.
    int attackDamage = 0;       ///< Unused: see `damageInfo`.
    int hitPoints = 0;
    std::string controller; ///< The template that drives it.
    float turnSpeed = 0;
    float dealDamageDelay = 0;
    float dealDamageDistance = 0;
    bool alwaysMove = false;
    float expScale = 0;
    std::string comment;
    EnemyType enemyType{};
    float attackRadiusBattle = 0; ///< Once it is fighting.
    float battleExit = 0;         ///< How long it stays alert after losing the hero.

    void ReadFields(FieldReader& fields) override;
};

/// An enemy that a sea has while the conditions hold.
struct EnemyWithCondition : DesignModel {
    ModelRef<EnemyConfig> enemy;
    ModelRefs<BaseCondition> conditions;

    void ReadFields(FieldReader& fields) override;
};

/// A shark, which also goes for the raft.
struct SharkWithCondition : EnemyWithCondition {
    ModelRef<ItemsLoot> loot;
    float raftFirstAttackDelay = 0; ///< Seconds.
    float raftAttackPeriod = 0;     ///< Seconds.
    int damageToShark = 0;

    void ReadFields(FieldReader& fields) override;
};

} // namespace tide::models
