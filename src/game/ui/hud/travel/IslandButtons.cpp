/*
 * Decides which island button the HUD shows and whether its badge is lit. The manager picks the
 * button from whether the player is on an island, has landed before, has finished a tutorial step
 * or closed a window, and whether the raft carries a travel station. It decides again on being
 * enabled, on a scene load and when the first window closes. The buttons handle their own badges:
 * a tap puts the badge out, and the random islands' button also follows the events of islands
 * appearing and disappearing.
 */
#include "game/ui/hud/travel/IslandButtons.h"

#include "engine/inject/Container.h"
#include "engine/scene/Scenes.h"
#include "game/core/ErrorsHandler.h"
#include "game/core/events/IslandEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/data/GameProfile.h"
#include "game/raft/GameRaft.h"
#include "game/ui/controls/MyButton.h"
#include "game/world/travel/IslandsController.h"

#include <algorithm>

namespace tide {

void IslandButtonBase::OnCreate() {
    GetComponent<MyButton>()->onClick.Add({this, &IslandButtonBase::OnClick});
}

void IslandButtonBase::OnClick() {
    notificator->SetActive(false);
    GlobalEvents::Ui().OpenWindow.Invoke(windowType, {});
}

void IslandAnnounceButton::OnCreate() {
    IslandButtonBase::OnCreate();
    notificator->SetActive(true);
}

void RandomIslandButton::Construct(Container& container) {
    // A raw pointer into the profile, which keeps the record, so the profile has to outlive this
    // button.
    _visitedIslands = &container.Resolve<GameProfile>().GetVisitedIslands();
    _controller = container.Resolve<IslandsController>();
}

void RandomIslandButton::OnCreate() {
    IslandButtonBase::OnCreate();
    GlobalEvents::Islands().NewRandomIslandAppeared.Add({this, &RandomIslandButton::NewRandomIslandAppeared});
    GlobalEvents::Islands().RandomIslandDisappeared.Add({this, &RandomIslandButton::RandomIslandDisappeared});
    // Islands sighted before this button subscribed raise no event here, so the list is asked
    // once.
    UpdateNotificatorStatus(IsAnyOnOffer());
}

/// The badge goes out with the last island in sight. The list still holds the island that is going.
void RandomIslandButton::RandomIslandDisappeared(const std::shared_ptr<records::RandomIslandInfo>& info) {
    const auto& offers = _visitedIslands->GetAvailableRandomIslands();
    // Pointers are compared: with A and B on offer, A going leaves the badge as it was, for B;
    // with A alone nothing differs and the badge goes out.
    const bool isAnotherInSight =
        std::ranges::any_of(offers, [&info](const auto& offer) { return offer != info; });
    if (!isAnotherInSight) {
        notificator->SetActive(false);
    }
}

void RandomIslandButton::NewRandomIslandAppeared(const std::shared_ptr<records::RandomIslandInfo>& info) {
    // On an island this passes false, which lights nothing and leaves a lit badge alone as long as
    // the list has offers.
    UpdateNotificatorStatus(info && !_controller->IsOnIsland());
}

void RandomIslandButton::UpdateNotificatorStatus(bool isNew) {
    if (isNew) {
        notificator->SetActive(true);
        ErrorsHandler::LogError(this, "MSG_NEW_RANDOM_ISLE");
    } else if (!IsAnyOnOffer()) {
        notificator->SetActive(false);
    }
}

bool RandomIslandButton::IsAnyOnOffer() const {
    return !_visitedIslands->GetAvailableRandomIslands().IsEmpty();
}

void IslandButtonManager::Construct(Container& container) {
    // ShowButton switches these nodes off, so the search has to take in inactive ones.
    _islandAnnounce = GetComponentInChildren<IslandAnnounceButton>(Search::IncludeInactive);
    _islandRandom = GetComponentInChildren<RandomIslandButton>(Search::IncludeInactive);
    _controller = container.Resolve<IslandsController>();
    _gameProfile = &container.Resolve<GameProfile>();
    _gameRaft = container.Resolve<GameRaft>();
}

/// It listens for good, since the HUD is still switched off at the moment when a window closes.
void IslandButtonManager::OnCreate() {
    Scenes::OnLoaded().Add({this, &IslandButtonManager::ShowButton});
    GlobalEvents::Ui().WindowWasClosed.Add({this, &IslandButtonManager::OnFirstWindowClosed});
}

void IslandButtonManager::ShowButton() {
    const bool isAtSea = !_controller->IsOnIsland();
    const bool hasLanded = _controller->IsAnyIslandWasVisited();
    _islandRandom->GetNode().SetActive(isAtSea && hasLanded);
    _islandAnnounce->GetNode().SetActive(false);
    // At sea before the first landing, with no step done and no window closed yet, neither button
    // shows.
    if (isAtSea && !hasLanded && (IsFirstTutorStepComplete() || _hasWindowClosed)) {
        ShowAnnounceIslandButton();
    }
}

void IslandButtonManager::ShowAnnounceIslandButton() {
    _islandAnnounce->GetNode().SetActive(!HasNavigationTable());
}

void IslandButtonManager::OnFirstWindowClosed() {
    // Only the first closing counts. The flag is set before ShowButton, which reads it.
    GlobalEvents::Ui().WindowWasClosed.Remove({this, &IslandButtonManager::OnFirstWindowClosed});
    _hasWindowClosed = true;
    ShowButton();
}

bool IslandButtonManager::IsFirstTutorStepComplete() const {
    return !_gameProfile->GetTutorial().GetCompletedSteps().IsEmpty();
}

bool IslandButtonManager::HasNavigationTable() const {
    return _gameRaft->GetConstructionsCountBySpecialType(ItemSpecialType::TravelStation) > 0;
}

} // namespace tide
