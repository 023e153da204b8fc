#pragma once

#include "engine/base/Event.h"
#include "game/data/models/ModelsFwd.h"
#include "game/data/records/RecordsFwd.h"

#include <string>

namespace tide {

class IStorageObject;
class SceneObjectBeh;

/// News of travel, and of the things on islands.
struct IslandEvents {
    Event<std::shared_ptr<records::LocationInfo>> NewLocationAdded;
    Event<const models::LocationConfig*> CurrentLocationWasChanged;

    // Each comes after the matching message.
    Event<const models::IslandModel*> VisitIsland;
    Event<> GoingToRaft;

    Event<std::shared_ptr<records::RandomIslandInfo>> NewRandomIslandAppeared;
    Event<std::shared_ptr<records::RandomIslandInfo>> RandomIslandDisappeared;

    /// An object has changed its state; not raised while a scene restores the saved ones.
    Event<SceneObjectBeh&, const std::string& /*systemName*/, SceneObjectState> ObjectInteraction;
    /// The player has begun or ended looking into a storage.
    Event<Ref<IStorageObject>, bool /*inProgress*/> StorageInteractionProcess;
};

namespace GlobalEvents {
IslandEvents& Islands();
}

} // namespace tide
