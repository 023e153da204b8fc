/*
 * Fills the map's side panel for the picked island or location and runs the island's reset
 * countdown. Zooming in on an island marker selects its island, and zooming in on anything else
 * hides the panel. A set _islandModel means that the countdown runs: OnUpdate works from it each
 * frame, and StopTimer clears it.
 */
#include "game/ui/windows/map/GlobalMapControlView.h"

#include "engine/canvas/Text.h"
#include "game/core/utilities/TimeFormatter.h"
#include "game/data/models/world/IslandModel.h"
#include "game/ui/windows/map/PossibleResourcesView.h"
#include "game/world/map/ScenarioIslandUiView.h"
#include "game/world/travel/IslandsController.h"
#include "platform/backend/Backend.h"
#include "platform/backend/BackendLocalization.h"

namespace tide {

void GlobalMapControlView::IslandWasSelected(const models::IslandModel& island) {
    _islandModel = &island;
    // No countdown shown is negative, so -1 makes the next update write the text even if the new
    // island has the same time left.
    _lastSetResetTime = -1;
    header->SetText(BackendLocalization::Get("COULD_BE_FOUND_ON_ISLE"));
    possibleResourcesView->SetResourceIcons(&island);
    resetTimer->GetNode().SetActive(true);
    deathBagOff->SetActive(!island.safeDeath);
    deathBagOn->SetActive(island.safeDeath);
}

void GlobalMapControlView::LocationWasSelected(const models::LocationConfig& location) {
    header->SetText(BackendLocalization::Get("COULD_BE_FOUND_ON_LOCATION"));
    possibleResourcesView->SetResourceIcons(&location);
    StopTimer();
}

void GlobalMapControlView::Construct(Container& container) {
    _islandsController = container.Resolve<IslandsController>();
}

void GlobalMapControlView::OnUpdate() {
    if (!_islandModel) {
        return;
    }
    const auto stamp =
        static_cast<std::int64_t>(_islandsController->GetOrCreateIslandInfo(_islandModel)->GetUpdate());
    const std::int64_t left =
        stamp + _islandModel->resetTime - static_cast<std::int64_t>(Backend::GetServerTime());
    // With a stamp of 1000 and a reset time of 600, server time 1200 leaves 400, and 1601 gives -1
    // and stops the timer. A stamp of 0, or one later than the server time, stops it too.
    if (stamp == 0 || left < 0 || left > _islandModel->resetTime) {
        StopTimer();
    } else if (left != _lastSetResetTime) {
        _lastSetResetTime = static_cast<int>(left);
        resetTimer->SetText(BackendLocalization::Get("HINT_ISLAND_RESET_TIMER") + " " +
                            TimeFormatter::GetTimeString(_lastSetResetTime));
    }
}

void GlobalMapControlView::ZoomedIn(RectTransform& focused) {
    const auto* marker = focused.GetComponent<ScenarioIslandUiView>();
    GetNode().SetActive(marker != nullptr);
    if (marker) {
        IslandWasSelected(*marker->GetIslandModel());
    }
}

void GlobalMapControlView::StopTimer() {
    // Later updates return early, so the timer stays hidden until an island is selected again.
    _islandModel = nullptr;
    resetTimer->GetNode().SetActive(false);
}

} // namespace tide
