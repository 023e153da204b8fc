/*
 * Shows one blueprint in the research list and passes its selection on to the rest of the UI.
 * Refresh draws the icon, faded while the blueprint is not available, and picks the notificator's
 * sprite from the research state. If this blueprint is being researched, it also listens for the
 * end of that research, and the subscription must be dropped on completion or on return to the
 * pool.
 */
#include "game/ui/windows/research/BlueprintItemBeh.h"

#include "engine/assets/Sprite.h"
#include "engine/canvas/Image.h"
#include "engine/inject/Container.h"
#include "game/core/events/UiEvents.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/raft/production/ResearchFacade.h"
#include "game/ui/controls/SelectableItemBeh.h"
#include "game/ui/localization/ILocalizationManager.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

namespace {

constexpr float NOT_FOUND_ALPHA = 0.5f;

} // namespace

// Availability is tested first, so an unavailable blueprint is NotActive whatever CanClaim would
// say.
BlueprintStatus IBlueprintItem::GetStatus() const {
    if (!IsAvailable()) {
        return BlueprintStatus::NotActive;
    }
    return CanClaim() ? BlueprintStatus::CanClaim : BlueprintStatus::Active;
}

void BlueprintItemBeh::Refresh() {
    // No data means no model, and the item keeps its look.
    if (!GetModel()) {
        return;
    }
    _baseItem->SetImage(GetIconName());
    _baseItem->SetImageAlpha(IsAvailable() ? 1 : NOT_FOUND_ALPHA);
    _baseItem->SetText("");
    if (IsAvailable() && _research->IsResearchingNow(_data)) {
        StartResearch();
    } else {
        SetViewState(ProductionStatus::NoResearchInProgress);
    }
}

void BlueprintItemBeh::StartResearch() {
    SetViewState(ProductionStatus::Started);
    // Refresh may run many times during one research, and a plain add would pile up subscriptions.
    _research->ResearchComplete.AddUnique({this, &BlueprintItemBeh::OnComplete});
}

void BlueprintItemBeh::SetViewState(ProductionStatus status) {
    if (status == ProductionStatus::Completed) {
        notificator->SetSprite(canClaimNotifSprite.Get());
    } else if (status == ProductionStatus::Started) {
        notificator->SetSprite(inProgressNotifSprite.Get());
    } else if (status == ProductionStatus::NoResearchInProgress) {
        // The null is given a type so that the call is plainly the one taking a sprite pointer; it
        // leaves the notificator without a picture.
        notificator->SetSprite(static_cast<Sprite*>(nullptr));
    }
}

bool BlueprintItemBeh::CanClaim() const {
    return _research->CanClaim(_data);
}

bool BlueprintItemBeh::IsAvailable() const {
    return _research->IsResearchAvailable(_data);
}

void BlueprintItemBeh::Select() {
    _selectableItem->OnClick();
}

const models::ItemModel* BlueprintItemBeh::GetModel() const {
    return _data ? _data->recipe->item.Get() : nullptr;
}

int BlueprintItemBeh::GetAmount() const {
    return _data ? _data->recipe->amount : 0;
}

std::string BlueprintItemBeh::GetDescription() const {
    // An item not yet available says that blueprints can be found, in place of its own
    // description.
    return IsAvailable() ? IItemInfo::GetDescription() : _localizer->GetText("BLUEPRINTS_CAN_BE_FOUND");
}

void BlueprintItemBeh::Construct(Container& container) {
    _research = container.Resolve<ResearchFacade>();
    _localizer = container.Resolve<ILocalizationManager>();
    // Children that are switched off at this time must be found too.
    _selectableItem = GetComponentInChildren<SelectableItemBeh>(Search::IncludeInactive);
    _baseItem = GetComponentInChildren<BaseItem>(Search::IncludeInactive);
}

void BlueprintItemBeh::OnCreate() {
    _selectableItem->ItemSelected.Add({this, &BlueprintItemBeh::OnItemSelected});
}

void BlueprintItemBeh::OnDespawned() {
    GenericFactory1::OnDespawned();
    // Otherwise an item back in the pool would still answer the end of a research it no longer
    // shows.
    _research->ResearchComplete.Remove({this, &BlueprintItemBeh::OnComplete});
}

void BlueprintItemBeh::OnItemSelected(const Component&, bool isSelected) {
    // Deselection raises the same event and is ignored, as is an item without data.
    if (isSelected && _data) {
        GlobalEvents::Ui().ItemSelected.Invoke(this, {_baseItem->GetImage(), this, this});
    }
}

// The event does not say which research ended. The item takes it as its own because it subscribes
// only while its blueprint is being researched, and it unsubscribes here so that a later one does
// not mark it.
void BlueprintItemBeh::OnComplete() {
    SetViewState(ProductionStatus::Completed);
    _research->ResearchComplete.Remove({this, &BlueprintItemBeh::OnComplete});
}

} // namespace tide
