/*
 * Tells the player which item a trip lacks and offers two ways on: making the item or, for an
 * island, watching an advertisement. ShowWindow takes the missing item from the set-up and binds
 * it to the craft button, while the advertisement button keeps the set-up itself to repeat the
 * trip free. The handlers last until the popup is disabled.
 */
#include "game/ui/popups/travel/RandomIslandNoRequiredItemPopup.h"

#include "engine/canvas/Text.h"
#include "engine/inject/Container.h"
#include "game/core/CurrentGameMode.h"
#include "game/core/events/UiEvents.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/raft/GameRaft.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/raft/rendering/RaftRenderer.h"
#include "game/services/ads/RewardedAdsManager.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/windows/items/BaseItem.h"
#include "platform/backend/BackendLocalization.h"

namespace tide {

bool RandomIslandNoRequiredItemPopup::ShowWindow(const Value& setup) {
    if (!WinBase::ShowWindow(setup)) {
        return false;
    }
    const auto* trip = setup.As<IRequiredItemPopup>();
    const models::Ingredient* required = trip ? trip->GetRequiredItem() : nullptr;
    // Either the trip or its item may be absent; then no text is filled in and no handler is
    // added.
    if (!required || !required->item) {
        return false;
    }
    Describe(*trip, *required->item);
    craftButton->onClick.Add({this, [this, item = required->item.Get()] { GoAndMake(item); }});
    adButton->onClick.Add({this, [this, setup] { WatchAd(setup); }});
    return true;
}

void RandomIslandNoRequiredItemPopup::Construct(Container& container) {
    _currentGameMode = container.Resolve<CurrentGameMode>();
    _gameRaft = container.Resolve<GameRaft>();
}

void RandomIslandNoRequiredItemPopup::OnCreate() {
    _baseItem = GetComponentInChildren<BaseItem>();
}

void RandomIslandNoRequiredItemPopup::OnDisable() {
    // The handlers hold the item and set-up of one showing, so they go before another trip's are
    // added.
    craftButton->onClick.Clear();
    adButton->onClick.Clear();
}

void RandomIslandNoRequiredItemPopup::Describe(const IRequiredItemPopup& trip,
                                               const models::ItemModel& item) {
    _baseItem->SetImage(item.iconName);
    _baseItem->SetText(item.name.GetValue());
    const models::Ingredient* energy = trip.GetEnergyCost();
    energyCostButtonText->SetText(std::to_string(energy ? energy->count : 0));

    const bool isIsland = trip.GetType() == Type::Island;
    textDescription->SetText(
        BackendLocalization::Get(isIsland ? "RANDOM_ISLAND_NO_REQUIRED_ITEM" : "LOCATION_NO_REQUIRED_ITEM"));
    adButton->GetNode().SetActive(isIsland);
}

void RandomIslandNoRequiredItemPopup::GoAndMake(const models::ItemModel* item) {
    // A construction already standing is used before a recipe is sought. Otherwise the first
    // recipe's type decides: Raft leads to the construction store, Special or no recipe at all
    // leads nowhere, and another type opens the craft window with that recipe.
    GameConstructionBeh* standing = FindStandingOnRaft(item);
    const models::RecipeModel* recipe = standing ? nullptr : DataEditor::FindFirstRecipeForItem(item);
    // With nowhere to lead, only the popup goes: the window beneath it, as the chart, stays.
    if (!standing && (!recipe || recipe->type == RecipeType::Special)) {
        GlobalEvents::Ui().CloseWindow.Invoke(windowType);
        return;
    }
    // This comes before the next step, since a window opened earlier would be closed with the
    // rest.
    GlobalEvents::Ui().CloseAllWindows.Invoke();
    if (standing) {
        standing->Interact();
    } else if (recipe->type == RecipeType::Raft) {
        _currentGameMode->SetGameMode(GameMode::ConstructionsStore);
    } else {
        GlobalEvents::Ui().OpenWindow.Invoke(WindowType::Craft, recipe);
    }
}

GameConstructionBeh*
RandomIslandNoRequiredItemPopup::FindStandingOnRaft(const models::ItemModel* item) const {
    // An item that is no construction fails the cast and gives null, as does a construction that
    // is not on the raft.
    const auto* model = dynamic_cast<const models::ConstructionModel*>(item);
    const auto construction = model ? _gameRaft->GetGameConstruction(model) : nullptr;
    return construction ? RaftRenderer::GetConstructionBeh(construction.get()) : nullptr;
}

void RandomIslandNoRequiredItemPopup::WatchAd(const Value& setup) {
    GlobalEvents::Ui().CloseWindow.Invoke(windowType);
    // The set-up is copied into the callback, which can run after this method has returned.
    const auto travel = [setup] {
        if (auto* trip = setup.As<IRequiredItemPopup>()) {
            trip->OnClick(true);
        }
    };
    RewardedAdsManager::ShowRewardedAd({this, travel}, RewardedAdPlacement::RandomIsland);
}

} // namespace tide
