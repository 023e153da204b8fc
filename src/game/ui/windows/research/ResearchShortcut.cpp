/*
 * Switches the research button on or off by counting the research stations on the raft, anew after
 * each construction is built or removed.
 */
#include "game/ui/windows/research/ResearchShortcut.h"

#include "engine/inject/Container.h"
#include "game/core/events/RaftEvents.h"
#include "game/data/models/items/ItemEnums.h"
#include "game/raft/GameRaft.h"

namespace tide {

void ResearchShortcut::Construct(Container& container) {
    _gameRaft = container.Resolve<GameRaft>();
}

void ResearchShortcut::OnCreate() {
    GlobalEvents::Raft().ConstructionBuilt.Add({this, &ResearchShortcut::Refresh});
    GlobalEvents::Raft().ConstructionRemoved.Add({this, &ResearchShortcut::Refresh});
    // Stations may already stand before the first event comes, so the button is set once here.
    Refresh();
}

void ResearchShortcut::Refresh() {
    button->SetActive(_gameRaft->GetConstructionsCountBySpecialType(ItemSpecialType::ResearchStation) > 0);
}

} // namespace tide
