/*
 * Gives the listed scene objects their records, keyed by list index, and works out whether the
 * island's restock period has run out. On start the order matters: the reset is decided once, all
 * objects are bound, the stamp is cleared, and only then are the objects started. The static
 * queries go through the instance set in `OnCreate` and answer false or 0 without one.
 */
#include "game/world/objects/IslandSceneManager.h"

#include "engine/base/RunLocal.h"
#include "engine/inject/Container.h"
#include "game/data/models/world/IslandModel.h"
#include "game/data/rules/world/IslandInfoExtension.h"
#include "game/world/enemies/EnemySpawners.h"
#include "game/world/objects/SceneObjectBeh.h"
#include "game/world/travel/IslandsController.h"
#include "platform/backend/Backend.h"

#include <algorithm>
#include <stdexcept>

namespace tide {

namespace {

RunLocal<Ref<IslandSceneManager>> instance;

// An `AlwaysReset` object gets a fresh record that never comes from the island's save. The other
// two types share the saved lookup, but a due reset first removes the old record of a
// `ResetWithIsland` object, so that its former state is not found again. A `DontReset` record
// outlives each reset.
std::shared_ptr<records::SceneObject> ProvideRecord(records::IslandInfo& island, int id,
                                                    SceneObjectBeh::ResetType resetType, bool isResetDue) {
    using enum SceneObjectBeh::ResetType;
    if (resetType == AlwaysReset) {
        return records::SceneObject::Instantiate();
    }
    if (resetType != ResetWithIsland && resetType != DontReset) {
        throw std::out_of_range("Scene object " + std::to_string(id) + " has an unknown reset type");
    }
    if (resetType == ResetWithIsland && isResetDue) {
        IslandInfoExtension::RemoveSceneObjectById(island, id);
    }
    const auto record = IslandInfoExtension::GetSceneObjectById(island, id);
    record->SetReset(resetType == ResetWithIsland);
    return record;
}

/// Whether the player can come upon it, with its mark over it: not while a creature that lives carries it.
bool IsOutOnTheIsland(const SceneObjectBeh& object) {
    // An object with no spawner above it needs only to be active.
    const auto* carrier = object.GetNode().GetComponentInParent<EnemySpawnerSceneObject>();
    return object.GetNode().IsActiveInHierarchy() &&
           (!carrier || carrier->GetState() == SceneObjectState::Dead);
}

} // namespace

bool IslandSceneManager::IsAnyObjectInImportantState() {
    const auto isImportant = [](const Ref<SceneObjectBeh>& object) {
        return object && IsOutOnTheIsland(*object) && object->IsInImportantState();
    };
    return *instance && std::ranges::any_of((*instance)->listOfSceneObjects, isImportant);
}

int IslandSceneManager::GetTimeTillReset() {
    IslandsController* islands = *instance ? (*instance)->_islandsController.Get() : nullptr;
    const models::IslandModel* island = islands ? islands->GetCurrentIsland() : nullptr;
    if (!island) {
        return 0;
    }
    // An island with a parent runs on the parent's stamp and period, so that all scenes under one
    // parent come due together.
    const models::IslandModel* clock = island->parent ? island->parent.Get() : island;
    const ServerSeconds update = islands->GetOrCreateIslandInfo(clock)->GetUpdate();
    const ServerSeconds now = Backend::GetServerTime();
    // A negative reset time counts as 0, which leaves nothing to wait for.
    const auto period = static_cast<ServerSeconds>(std::max(clock->resetTime, 0));
    // A clock set back behind the stamp has let no time pass: turning it back never restocks an island.
    const ServerSeconds passed = now > update ? now - update : 0;
    // With a period of 600 and a stamp of 1000, a time of 1450 leaves 150, 1600 or later leaves 0,
    // and 900 leaves the full 600.
    return passed >= period ? 0 : static_cast<int>(period - passed);
}

void IslandSceneManager::Construct(Container& container) {
    _islandsController = container.Resolve<IslandsController>();
    _visitedIslands = container.Resolve<records::VisitedIslands>();
}

void IslandSceneManager::OnCreate() {
    *instance = this;
}

void IslandSceneManager::OnStart() {
    const auto island = _islandsController->GetCurrentIslandInfo();
    if (!island) {
        return;
    }
    // A zero stamp would also look long overdue, so it is ruled out here; otherwise each start
    // after a reset would reset again. The countdown may come from the parent's record, but this
    // test reads the island's own.
    const bool isResetDue = GetTimeTillReset() < 1 && island->GetUpdate() != 0;
    BindObjects(*island, isResetDue);
    if (isResetDue) {
        island->SetUpdate(0);
        IslandInfoExtension::PrepareForResetAllConnectedScenes(*island, *_visitedIslands);
    }
    for (const Ref<SceneObjectBeh>& object : listOfSceneObjects) {
        if (object) {
            object->StartObject();
        }
    }
}

void IslandSceneManager::BindObjects(records::IslandInfo& island, bool isResetDue) const {
    int id = 0;
    for (const Ref<SceneObjectBeh>& object : listOfSceneObjects) {
        if (object) {
            object->Init(ProvideRecord(island, id, object->resetType, isResetDue));
        }
        // Empty slots use up an id too: in a list of A, a gap and C, C keeps id 2 and so its own
        // record.
        ++id;
    }
}

} // namespace tide
