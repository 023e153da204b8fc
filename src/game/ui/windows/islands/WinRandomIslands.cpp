/*
 * Offers the random islands tab only while the hero is not on an island, deciding anew whenever
 * the window is enabled. The installer supplies the entry factory that the tab's list resolves.
 */
#include "game/ui/windows/islands/WinRandomIslands.h"

#include "engine/scene/Template.h"
#include "game/core/InjectTag.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/controls/TabSwitcher.h"
#include "game/ui/windows/islands/RandomIslandEntryView.h"
#include "game/world/travel/IslandsController.h"

namespace tide {

void WinRandomIslands::Construct(Container& container) {
    _islandsController = container.Resolve<IslandsController>();
}

void WinRandomIslands::OnEnable() {
    randomIslandsTab->GetNode().SetActive(!_islandsController->IsOnIsland());
    // The switcher is validated after the tab's visibility is settled, so it sees the new state.
    tabSwitcher->Validate();
}

void RandomIslandsWndInstaller::Install(Container& container) {
    container.Bind<RandomIslandEntryView::Factory>(PoolSettings{entryTemplate.Get(), 1});
    container.BindInstance(*bagPivot).WithId(InjectTag::BagPivot);
}

} // namespace tide
