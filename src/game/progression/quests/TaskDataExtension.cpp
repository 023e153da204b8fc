/*
 * Counts quest progress by hearing game events. Initialize gives a task a listener, which
 * subscribes to the events that suit the kind of the task's model. Its handlers compare what
 * happened with what the model wants and pass matches through CountIf to IncreaseProgress, which
 * stores the new count and announces it. The GetProgress overloads that take a controller or the
 * raft read the present state instead and leave the stored count alone. Dispose has to be given
 * the same TaskData object as Initialize, since listeners are found by its address.
 */
#include "game/progression/quests/TaskDataExtension.h"

#include "engine/base/RunLocal.h"
#include "game/core/InjectHelper.h"
#include "game/core/events/BattleEvents.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/events/IslandEvents.h"
#include "game/core/events/ProductionEvents.h"
#include "game/core/events/QuestEvents.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/models/story/QuestModel.h"
#include "game/data/models/world/EnemyConfig.h"
#include "game/data/models/world/IslandModel.h"
#include "game/data/records/Quests.h"
#include "game/data/rules/Arithmetic.h"
#include "game/raft/GameRaft.h"
#include "game/raft/production/ProductionController.h"
#include "game/world/objects/SceneObjectRoles.h"
#include "game/world/travel/IslandsController.h"

#include <map>

namespace tide {

using records::TaskData;

namespace {

constexpr std::string_view RAFT_STORAGE_NAME = "raft_storage";

// Gives null when the task's model is of another kind. The handlers below dereference the result
// unchecked, which holds because the constructor subscribes each of them only after the same cast
// has succeeded.
template <class Kind> const Kind* ModelAs(const TaskData& task) {
    return dynamic_cast<const Kind*>(task.GetTask());
}

/// A null island stands for anywhere.
bool IsHeroOn(const models::IslandModel* island) {
    const IslandsController* islands = InjectHelper::GetIslandController();
    return !island || (islands && islands->GetCurrentIsland() == island);
}

// Empty when no object is in progress. Such an item can still count, but not for a task that names
// a storage.
std::string GetOpenStorageName() {
    const IStorageObject* storage = InjectHelper::GetCurrentSceneObjectInProgress();
    return storage ? storage->GetSystemName() : "";
}

/// Hears the events that one task counts, for as long as it lives.
class TaskListener final : public Object {
public:
    explicit TaskListener(TaskData& task) : _task(task.Share()) {
        // The first kind that matches decides the subscription. A task of none of these kinds
        // still gets a listener, but one that hears nothing.
        if (const auto* items = ModelAs<models::QuestTaskItem>(task)) {
            ListenForItems(items->source);
        } else if (ModelAs<models::QuestTaskConstruction>(task)) {
            GlobalEvents::Production().NewConstructionWasCreatedFromRecipe.Add(
                {this, &TaskListener::OnBuilt});
        } else if (ModelAs<models::QuestTaskKill>(task)) {
            GlobalEvents::Battle().EnemyWasKilled.Add({this, &TaskListener::OnKilled});
        } else if (ModelAs<models::QuestTaskVisitIsland>(task)) {
            GlobalEvents::Islands().VisitIsland.Add({this, &TaskListener::OnVisited});
        } else if (ModelAs<models::QuestTaskSceneObject>(task)) {
            GlobalEvents::Islands().ObjectInteraction.Add({this, &TaskListener::OnObjectChanged});
        }
    }

private:
    void ListenForItems(ItemSourceType sources) {
        // The flags are tested one by one, not as alternatives: a task with both Craft and PickUp
        // hears both events, and either adds to the same count.
        if (HasAnyFlag(sources, ItemSourceType::Craft)) {
            GlobalEvents::Production().NewItemCrafted.Add({this, &TaskListener::OnCrafted});
        }
        if (HasAnyFlag(sources, ItemSourceType::FloatingLoot)) {
            GlobalEvents::General().NewFloatingItemWasReceived.Add({this, &TaskListener::OnItemReceived});
        }
        if (HasAnyFlag(sources, ItemSourceType::PickUp)) {
            GlobalEvents::Inventory().ItemPickedUp.Add({this, &TaskListener::OnItemReceived});
        }
    }

    void OnCrafted(const models::RecipeModel* recipe, int count) { OnItemReceived(recipe->item, count); }

    void OnItemReceived(const models::ItemModel* item, int count) {
        const auto& wanted = *ModelAs<models::QuestTaskItem>(*_task);
        const std::string storage = GetOpenStorageName();
        // What comes out of the raft's own storage does not count, even for a task that names that
        // storage. An empty systemName accepts every other source, and a null island every place.
        const bool isFromTheRightPlace = storage != RAFT_STORAGE_NAME && IsHeroOn(wanted.island) &&
                                         (wanted.systemName.empty() || wanted.systemName == storage);
        CountIf(item == wanted.item && isFromTheRightPlace, count);
    }

    void OnBuilt(const models::RecipeModel* recipe, const std::shared_ptr<GameConstruction>&) {
        CountIf(recipe->item.Get() == ModelAs<models::QuestTaskConstruction>(*_task)->construction.Get());
    }

    void OnKilled(const models::EnemyConfig* enemy, const Ref<SceneNode>&) {
        const auto& wanted = *ModelAs<models::QuestTaskKill>(*_task);
        CountIf(enemy == wanted.enemy && IsHeroOn(wanted.island));
    }

    void OnVisited(const models::IslandModel* island) {
        // Adds one for each visit reported, with no upper limit here.
        CountIf(island == ModelAs<models::QuestTaskVisitIsland>(*_task)->island);
    }

    void OnObjectChanged(SceneObjectBeh&, const std::string& systemName, SceneObjectState state) {
        const auto& wanted = *ModelAs<models::QuestTaskSceneObject>(*_task);
        CountIf(systemName == wanted.systemName && state == wanted.state);
    }

    /// May claim the quest and so destroy this listener: it is the last thing that a handler does.
    void CountIf(bool matches, int amount = 1) {
        if (matches) {
            TaskDataExtension::IncreaseProgress(*_task, amount);
        }
    }

    // Shared, so the record lives as long as its listener and the raw address that keys
    // `listeners` stays valid.
    std::shared_ptr<TaskData> _task;
};

// The subscriptions hold the listener's own address. A map never moves its elements when others
// come or go, so that address stays good.
RunLocal<std::map<const TaskData*, TaskListener>> listeners;

} // namespace

void TaskDataExtension::Initialize(TaskData& task) {
    // A second call for the same task builds no second listener, so nothing is counted twice.
    listeners->try_emplace(&task, task);
}

void TaskDataExtension::Dispose(const TaskData& task) {
    // Does nothing for a task that was not initialized. The listener's share of the record goes
    // with it, so `task` must have another owner if it is used afterwards.
    listeners->erase(&task);
}

int TaskDataExtension::GetProgress(const TaskData& task) {
    return task.GetProgress();
}

int TaskDataExtension::GetProgress(const TaskData& task, const ProductionController& production) {
    const auto* wanted = ModelAs<models::QuestTaskItem>(task);
    return wanted ? production.GetTotalItemsCountInInventoriesAndStorage(wanted->item) : 0;
}

int TaskDataExtension::GetProgress(const TaskData& task, const GameRaft& raft) {
    const auto* wanted = ModelAs<models::QuestTaskConstruction>(task);
    return wanted ? raft.GetConstructionsCount(wanted->construction) : 0;
}

int TaskDataExtension::GetProgress(const TaskData& task, const IslandsController& islands) {
    const auto* wanted = ModelAs<models::QuestTaskVisitIsland>(task);
    // Either 0 or 1: it tells whether the controller has info on the island, not how often the
    // hero went there.
    return wanted && islands.GetIslandInfo(wanted->island) ? 1 : 0;
}

void TaskDataExtension::IncreaseProgress(TaskData& task, int progress) {
    task.SetProgress(SaturatedSum(task.GetProgress(), progress));
    // Comes after the new count is stored, so those who hear it read the new value.
    GlobalEvents::Quests().TaskUpdated.Invoke(task.Share());
}

} // namespace tide
