#pragma once

#include "engine/base/Event.h"
#include "engine/base/Value.h"
#include "game/core/GameMode.h"
#include "game/core/processes/ProcessFlag.h"
#include "game/data/models/ModelsFwd.h"
#include "game/data/records/RecordsFwd.h"

#include <string>

namespace tide {

class Cutscene;
class SceneNode;

/// News of the application and of the game as a whole.
struct GeneralEvents {
    /// True for the whole run in which the saved profile was first made.
    bool isFirstSession = false;

    Event<bool /*paused*/> AppPaused;
    /// The first gameplay scene has loaded.
    Event<> AppStarted;
    Event<GameMode> GameModeChanged;
    /// A request to pause the flags, or to lift such a pause.
    Event<ProcessFlag, bool /*shouldPause*/> PauseGame;

    Event<const models::ItemModel*, int /*countPlaced*/> NewFloatingItemWasReceived;
    Event<> LootWasHooked;
    Event<const std::vector<Ref<SceneNode>>&> LootWasGrabbedByHook;
    Event<std::shared_ptr<records::ItemInSlot>> LootWasGrabbedByHand;

    /// An empty speaker is the hero.
    Event<Ref<SceneNode> /*speaker*/, const std::string& /*text*/> CharacterSaid;
    Event<Cutscene&> CutsceneFinished;
    /// A node, a construction's component, or the data of floating loot or of a craft in progress.
    Event<const Value&> SceneNodeWasPicked;

    Event<int /*stars*/, bool /*withBg*/> GameRated;
    Event<bool /*withBg*/> RateUsWndClosedViaCrossButton;
};

namespace GlobalEvents {
GeneralEvents& General();
}

} // namespace tide
