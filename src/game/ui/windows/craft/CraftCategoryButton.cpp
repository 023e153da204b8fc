/*
 * Turns a store category into a tab that keeps its own list of recipes and reports when it is
 * selected. A tap or a call to Select goes through the selectable item, whose event leads to
 * ButtonClickedEvent.
 */
#include "game/ui/windows/craft/CraftCategoryButton.h"

#include "game/data/models/DataEditor.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/models/store/StoreItem.h"
#include "game/ui/controls/SelectableItemBeh.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

void CraftCategoryButton::Refresh() {
    if (!_data) {
        return;
    }
    _baseItem->SetImage(_data->icon);
    _models = DataEditor::GetRecipeModels();
    // Categories are compared by address, so a recipe must refer to the very object that the tab
    // holds.
    std::erase_if(_models, [this](const auto* recipe) { return recipe->category.Get() != _data; });
    CategoryDataUpdated.Invoke();
}

void CraftCategoryButton::Select() {
    _selectableItem->OnClick();
}

std::string CraftCategoryButton::GetName() const {
    return _data ? _data->name.GetValue() : "";
}

void CraftCategoryButton::Construct(Container&) {
    _baseItem = GetComponent<BaseItem>();
    _selectableItem = GetComponent<SelectableItemBeh>();
}

void CraftCategoryButton::OnCreate() {
    _selectableItem->ItemSelected.Add({this, &CraftCategoryButton::OnSelected});
}

void CraftCategoryButton::OnSelected(const Component&, bool isSelected) {
    // The event also tells of deselection, which must not pass for a click.
    if (isSelected) {
        ButtonClickedEvent.Invoke(*this);
    }
}

} // namespace tide
