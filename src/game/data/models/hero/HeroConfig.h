#pragma once

#include "engine/base/Math.h"
#include "game/data/models/BexelRange.h"
#include "game/data/models/hero/HeroEnums.h"
#include "game/data/models/items/Ingredient.h"

#include <vector>

namespace tide::models {

/// How the hero moves, and how the camera follows.
struct HeroConfig : DesignModel {
    float cameraDistance = 0;
    float attackDistance = 0;
    Vec3 cameraOffset{};
    float cameraSmooth = 0;
    float runSpeed = 0;
    float rotateSpeed = 0;
    int inventoryMaxSize = 0;
    float swimSpeed = 0;
    int defaultDamage = 0; ///< Of bare hands.

    void ReadFields(FieldReader& fields) override;
};

/// What a status does to another while its own value lies in a range.
struct StatusEffect : DesignModel {
    StatusEffectType type{};
    HeroStatType statusApply{}; ///< The status acted on.
    float value = 0;
    BexelRange condition;

    void ReadFields(FieldReader& fields) override;
};

/// The limit and the effects of one status.
struct StatusModel : DesignModel {
    HeroStatType type{};
    int maxValue = 0;
    std::vector<StatusEffect> effects;

    void ReadFields(FieldReader& fields) override;
};

/// All the hero's statuses.
struct HeroStatsConfig : DesignModel {
    int maxValue = 0;
    std::vector<StatusModel> allStats;

    void ReadFields(FieldReader& fields) override;
};

/// One way back to life: its price, and the statuses it restores.
struct DeathOption : DesignModel {
    std::vector<Ingredient> price;
    bool watchVideo = false;
    int inventoryItems = 0;
    int storageItems = 0;
    int health = 0;
    int water = 0;
    int food = 0;

    void ReadFields(FieldReader& fields) override;
};

/// The choices of the death window.
struct DeathConfig : DesignModel {
    std::vector<DeathOption> options;

    void ReadFields(FieldReader& fields) override;
};

/// Levels, and the experience that deeds give.
struct PlayerConfig : DesignModel {
    int maxLevel = 0;
    int expPerLevel = 0;
    float baseExpEnemyKill = 0;
    float baseExpSceneObject = 0;
    float baseExpQuest = 0;
    int hookingExp = 0;
    int fishingExp = 0;

    void ReadFields(FieldReader& fields) override;
};

} // namespace tide::models
