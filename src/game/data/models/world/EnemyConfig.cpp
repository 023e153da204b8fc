/*
 * Fills enemies, what their hits do and the conditions under which a sea has them. An
 * EnemyWithCondition refers to an EnemyConfig, which refers to a DamageInfo, so entries can share
 * one config. SharkWithCondition adds the loot and the timing of attacks on the raft.
 */
#include "game/data/models/world/EnemyConfig.h"

#include "game/data/models/FieldReader.h"
#include "game/data/models/hero/StatusChange.h"
#include "game/data/models/story/Conditions.h"
#include "game/data/models/world/ItemsLoot.h"

namespace tide::models {

void DamageInfo::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("bexelIdStatuses", statuses);
    fields.Read("damage", damage);
}

void EnemyConfig::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("bexelIdDamageInfo", damageInfo);
    fields.Read("displayName", displayName);
    fields.Read("assetName", assetName, NameKind::Asset);
    fields.Read("normalSpeed", normalSpeed);
    fields.Read("attackSpeed", attackSpeed);
    fields.Read("attackPeriod", attackPeriod);
    fields.Read("hpRestorePerSecond", hpRestorePerSecond);
    fields.Read("deathResetPeriod", deathResetPeriod);
    fields.Read("attackRadius", attackRadius);
    fields.Read("attackDamage", attackDamage);
    fields.Read("hitPoints", hitPoints);
    fields.Read("controller", controller, NameKind::Asset);
    fields.Read("turnSpeed", turnSpeed);
    fields.Read("dealDamageDelay", dealDamageDelay);
    // Kept apart from attackRadius, so noticing the hero and reaching him with a hit can be tuned
    // separately.
    fields.Read("dealDamageDistance", dealDamageDistance);
    fields.Read("alwaysMove", alwaysMove);
    fields.Read("expScale", expScale);
    fields.Read("comment", comment);
    fields.Read("enemyType", enemyType);
    // Replaces attackRadius during a fight. With 8 for attackRadius and 12 here, a hero 10 metres
    // away goes unnoticed by a calm enemy but stays within range of a fighting one.
    fields.Read("attackRadiusBattle", attackRadiusBattle);
    fields.Read("battleExit", battleExit);
}

void EnemyWithCondition::ReadFields(FieldReader& fields) {
    DesignModel::ReadFields(fields);
    fields.Read("bexelIdEnemy", enemy);
    fields.Read("bexelIdConditions", conditions);
}

void SharkWithCondition::ReadFields(FieldReader& fields) {
    // Has to go through EnemyWithCondition; calling DesignModel directly would leave enemy and
    // conditions unread.
    EnemyWithCondition::ReadFields(fields);
    fields.Read("bexelIdLoot", loot);
    fields.Read("raftFirstAttackDelay", raftFirstAttackDelay);
    // Paces attacks on the raft alone and belongs to the entry, so two entries with the same
    // EnemyConfig can differ in it.
    fields.Read("raftAttackPeriod", raftAttackPeriod);
    fields.Read("damageToShark", damageToShark);
}

} // namespace tide::models
