#pragma once

#include "game/data/models/LocalizedText.h"
#include "game/data/models/ModelRef.h"
#include "game/data/models/items/Ingredient.h"
#include "game/data/models/items/ItemEnums.h"
#include "game/data/models/world/WorldEnums.h"

#include <string>
#include <vector>

namespace tide::models {

/// Something to do a number of times.
struct QuestTask : DesignModel {
    LocalizedText description;
    int count = 0;

    void ReadFields(FieldReader& fields) override;
};

/// Get items.
struct QuestTaskItem : QuestTask {
    ModelRef<ItemModel> item;
    ModelRef<IslandModel> island; ///< Null for anywhere.
    bool shouldBeNew = false;     ///< Items already held do not count.
    ItemSourceType source{};
    std::string systemName; ///< The object it must come from, if any.

    void ReadFields(FieldReader& fields) override;
};

/// Kill enemies.
struct QuestTaskKill : QuestTask {
    ModelRef<EnemyConfig> enemy;
    ModelRef<IslandModel> island; ///< Null for anywhere.

    void ReadFields(FieldReader& fields) override;
};

/// Build constructions.
struct QuestTaskConstruction : QuestTask {
    ModelRef<ConstructionModel> construction;
    bool shouldBeNew = false; ///< Those already built do not count.

    void ReadFields(FieldReader& fields) override;
};

/// Land on an island.
struct QuestTaskVisitIsland : QuestTask {
    ModelRef<IslandModel> island;
    bool shouldBeNew = false; ///< Earlier visits do not count.

    void ReadFields(FieldReader& fields) override;
};

/// Bring an island's object into a state.
struct QuestTaskSceneObject : QuestTask {
    std::string systemName;
    SceneObjectState state{};

    void ReadFields(FieldReader& fields) override;
};

/// A quest: when it starts, what it asks and what it gives.
struct QuestModel : DesignModel {
    ModelRefs<QuestTask> tasks;
    ModelRefs<BaseCondition> conditions;
    ModelRefs<QuestModel> conditionalQuests;
    std::vector<Ingredient> reward;
    float expScale = 0;
    bool autoClaim = false;
    std::string iconName;
    LocalizedText hintHeader;
    std::string hintIcon;
    LocalizedText description;
    LocalizedText hintText;
    std::string name; ///< For designers.

    void ReadFields(FieldReader& fields) override;
};

} // namespace tide::models
