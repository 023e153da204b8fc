#pragma once

#include "engine/base/Event.h"
#include "game/data/models/ModelsFwd.h"

namespace tide {

class ISearchableSceneObject;
class SceneNode;

/// News of the hero's body and doings.
struct HeroEvents {
    Event<HeroStatType, int /*oldValue*/, int /*newValue*/> StatusWasChanged;
    /// Using an item has raised the status.
    Event<HeroStatType, int /*value*/> PlayerChangedStatus;
    Event<HeroStatType> PlayerFailedToChangeStatus;

    /// After the first spawn of a living hero, and after a resurrection on the raft.
    Event<SceneNode&> PlayerWasSpawned;
    /// True at the moment of death; false again when the hero has lain dead for a while.
    Event<bool /*justNow*/> PlayerDied;
    Event<> PlayerResurrected;

    Event<> PlayerFellInWater;
    Event<> PlayerWalkedOutOfTheWater;

    Event<Ref<ISearchableSceneObject>, bool /*isReady*/> ReadyToBreakIn;
    Event<Ref<ISearchableSceneObject>> StartBreakIn;
};

namespace GlobalEvents {
HeroEvents& Hero();
}

} // namespace tide
