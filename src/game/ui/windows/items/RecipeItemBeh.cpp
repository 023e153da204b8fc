/*
 * Shows how much of an ingredient the player holds against what is needed. `SetData` stores a copy
 * and redraws, and inventory events redraw it again while the view is enabled. `GetModel` and
 * `GetAmount` read that copy, both for drawing and for the info popup.
 */
#include "game/ui/windows/items/RecipeItemBeh.h"

#include "engine/assets/Sprite.h"
#include "engine/inject/Container.h"
#include "engine/text/FormatText.h"
#include "game/core/events/InventoryEvents.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/popups/PopupsManager.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

void RecipeItemBase::SetData(const models::Ingredient& ingredient) {
    _data = ingredient;
    Refresh();
}

const models::ItemModel* RecipeItemBase::GetModel() const {
    return _data ? _data->item.Get() : nullptr;
}

void RecipeItemBase::Construct(Container&) {
    _baseItem = GetComponent<BaseItem>();
    _baseItem->BlockBgAutoUpdate(true);
}

void RecipeItemBeh::Refresh() {
    // True both without an ingredient and for one whose item is missing. `_isActive` keeps its
    // last value here.
    if (!GetModel()) {
        _baseItem->SetText("INVALID\nITEM");
        return;
    }
    const int held = _inventoryController->GetTotalItemsCountAvailableToTake(GetModel());
    // Holding 3 of 5 gives "3/5" on red and false; holding 5 gives "5/5" on green and true.
    _isActive = held >= GetAmount();
    _baseItem->SetImage(GetIconName());
    _baseItem->SetText(FormatText("{0}/{1}", held, GetAmount()));
    _baseItem->SetBg(_isActive ? bgGreen.Get() : bgRed.Get());
}

void RecipeItemBeh::Construct(Container& container) {
    // The base fills `_baseItem`, which `Refresh` uses.
    RecipeItemBase::Construct(container);
    _inventoryController = container.Resolve<InventoryController>();
}

void RecipeItemBeh::OnCreate() {
    GetComponent<MyButton>()->onClick.Add({this, &RecipeItemBeh::OnClick});
}

void RecipeItemBeh::OnEnable() {
    GlobalEvents::Inventory().ItemInSlotUpdated.Add({this, &RecipeItemBeh::Refresh});
}

void RecipeItemBeh::OnDisable() {
    GlobalEvents::Inventory().ItemInSlotUpdated.Remove({this, &RecipeItemBeh::Refresh});
}

void RecipeItemBeh::OnClick() {
    PopupsManager::ShowItemInfoPopup(this);
}

} // namespace tide
