/*
 * Fills a list with the available offers on enabling, then adds new ones as events announce them.
 * Both paths build entries through `ItemFactoryWrapper`, which also connects their buttons to this
 * tab. A click asks the islands controller to start the trip, and a refusal for want of energy or
 * items opens the matching popup.
 */
#include "game/ui/windows/islands/TabRandomIslands.h"

#include "game/core/events/IslandEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/core/utilities/TransformExtensions.h"
#include "game/data/GameProfile.h"
#include "game/world/travel/IslandsController.h"

namespace tide {

namespace {

void ShowWhatIsMissing(WindowType popup, RandomIslandEntryView& entry) {
    // Closing comes first, or it would take the new popup down as well.
    GlobalEvents::Ui().CloseAllWindows.Invoke();
    GlobalEvents::Ui().OpenWindow.Invoke(popup, &entry);
}

} // namespace

void TabRandomIslands::Construct(Container& services) {
    _visitedIslands = &services.Resolve<GameProfile>().GetVisitedIslands();
    _itemsFactory = services.Resolve<RandomIslandEntryView::Factory>();
    _islandsController = services.Resolve<IslandsController>();
}

void TabRandomIslands::OnEnable() {
    GlobalEvents::Islands().NewRandomIslandAppeared.Add({this, &TabRandomIslands::OnNewRandomIslandAppeared});
    // The full refill picks up offers that appeared while the tab was disabled and not listening.
    ShowItems();
}

void TabRandomIslands::OnDisable() {
    // Otherwise the explanation would still be open when the tab is next enabled.
    difficulitiPopup->SetActive(false);
    GlobalEvents::Islands().NewRandomIslandAppeared.Remove(
        {this, &TabRandomIslands::OnNewRandomIslandAppeared});
}

void TabRandomIslands::ShowItems() {
    const auto& offers = _visitedIslands->GetAvailableRandomIslands();
    TransformExtensions::Fill(*container, offers,
                              [this](const Offer& offer) { return ItemFactoryWrapper(offer); });
    UpdateNoIslandsGroup(offers.IsEmpty());
}

void TabRandomIslands::OnNewRandomIslandAppeared(const Offer& offer) {
    if (offer) {
        TransformExtensions::CreateAndAdd(*container, offer,
                                          [this](const Offer& it) { return ItemFactoryWrapper(it); });
        UpdateNoIslandsGroup(false);
    }
}

RandomIslandEntryView* TabRandomIslands::ItemFactoryWrapper(const Offer& offer) {
    RandomIslandEntryView& entry = _itemsFactory->Create(offer);
    // Entries come from a pool and may return with these listeners attached; adding them uniquely
    // keeps one click from being handled twice.
    entry.DifficultyButtonClicked.AddUnique({this, &TabRandomIslands::OnDifficultyButtonClicked});
    entry.ToIslandButtonClicked.AddUnique({this, &TabRandomIslands::OnToIslandButtonClicked});
    return entry.IsSpawned() ? &entry : nullptr;
}

void TabRandomIslands::OnToIslandButtonClicked(RandomIslandEntryView& entry, bool isFree) {
    const IslandStatus status = _islandsController->VisitIsland(entry.GetIslandModel(), isFree);
    if (status == IslandStatus::NotEnoughEnergy) {
        ShowWhatIsMissing(WindowType::NoEnergy, entry);
    } else if (status == IslandStatus::NotEnoughRequiredItems) {
        ShowWhatIsMissing(WindowType::NoRequiredItemsPopup, entry);
    }
}

} // namespace tide
