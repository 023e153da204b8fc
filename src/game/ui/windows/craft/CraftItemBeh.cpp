/*
 * Shows one recipe as a card with an icon, an amount, a badge and a lock, and tells the rest of
 * the interface when it is selected. Refresh draws the card from the recipe in _data. A tap or a
 * call to OnClick goes through the selectable item to OnSelected, which sends the global event.
 */
#include "game/ui/windows/craft/CraftItemBeh.h"

#include "engine/canvas/Image.h"
#include "engine/inject/Container.h"
#include "game/core/events/UiEvents.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/raft/GameRaft.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/raft/production/ProductionController.h"
#include "game/ui/badges/CraftNotificators.h"
#include "game/ui/controls/SelectableItemBeh.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

void CraftItemBeh::Refresh() {
    // A card without a recipe, or whose recipe has no product, is left as it was last drawn.
    if (!GetModel()) {
        return;
    }
    _baseItem->SetImage(GetIconName());
    // What one craft makes, where it makes more than one, as the count of a stack.
    const int amount = GetAmount();
    _baseItem->SetText(amount > 1 ? std::to_string(amount) : "", GetName());
    if (_notificator) {
        _notificator->SetData(_data);
    }
    lockImage->SetActive(!_productionController->IsRecipeAvailable(_data));
}

void CraftItemBeh::OnClick() {
    _selectableItem->OnClick();
}

bool CraftItemBeh::Compare(const models::RecipeModel* recipe) const {
    // Compares the recipes themselves, not their addresses; a missing one on either side is no
    // match, even when both are missing.
    return _data && recipe && *_data == *recipe;
}

void CraftItemBeh::SetInteractable(bool isInteractable) {
    _selectableItem->SetInteractable(isInteractable);
}

void CraftItemBeh::Deselect() {
    _selectableItem->SetSelected(false);
}

std::string CraftItemBeh::GetLimit() const {
    // The cast tells constructions from other products. It also yields null for a null model, so a
    // card without a recipe has an empty limit.
    const auto* construction = dynamic_cast<const models::ConstructionModel*>(GetModel());
    return construction ? ConstructionModelExtension::GetLimitString(construction, *_gameRaft) : "";
}

const models::ItemModel* CraftItemBeh::GetModel() const {
    return _data ? _data->item.Get() : nullptr;
}

int CraftItemBeh::GetAmount() const {
    return _data ? _data->amount : 0;
}

void CraftItemBeh::Construct(Container& container) {
    _productionController = container.Resolve<ProductionController>();
    _gameRaft = container.Resolve<GameRaft>();
    _selectableItem = GetComponentInChildren<SelectableItemBeh>();
    _baseItem = GetComponentInChildren<BaseItem>();
    _notificator = GetComponent<CraftItemNotificator>();
}

void CraftItemBeh::OnEnable() {
    _selectableItem->ItemSelected.Add({this, &CraftItemBeh::OnSelected});
}

void CraftItemBeh::OnDisable() {
    _selectableItem->ItemSelected.Remove({this, &CraftItemBeh::OnSelected});
}

void CraftItemBeh::OnSelected(const Component&, bool isSelected) {
    if (isSelected) {
        // The recipe goes along as the data, which WinCraft reads back by its type.
        GlobalEvents::Ui().ItemSelected.Invoke(this, {_baseItem->GetImage(), this, _data});
    }
}

} // namespace tide
