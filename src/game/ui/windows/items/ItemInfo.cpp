/*
 * Answers questions about an item from its model, giving empty texts when `GetModel` is null.
 */
#include "game/ui/windows/items/ItemInfo.h"

#include "game/data/models/items/Ingredient.h"
#include "game/data/models/items/ItemModel.h"
#include "game/data/rules/inventory/ItemModelExtension.h"

namespace tide {

std::string IItemInfo::GetName() const {
    return GetModel() ? GetModel()->name.GetValue() : "";
}

std::string IItemInfo::GetIconName() const {
    return GetModel() ? ItemModelExtension::GetIconName(GetModel(), GetAmount()) : "";
}

std::string IItemInfo::GetDescription() const {
    return GetModel() ? GetModel()->description.GetValue() : "";
}

std::vector<models::StatusChange> IItemInfo::GetChangeStatuses() const {
    return ItemModelExtension::GetAllStatuses(GetModel());
}

std::string IItemInfo::GetPlainIconName() const {
    return GetModel() ? GetModel()->iconName : "";
}

// The base getters are named outright because the overrides would read `_name` and `_description`
// before they are built. They call `GetModel`, which returns `_model`, so `_model` must stay
// declared before both texts.
ItemInfoDefault::ItemInfoDefault(const models::Ingredient& ingredient)
    : _model(ingredient.item), _amount(ingredient.count), _name(IItemInfo::GetName()),
      _description(IItemInfo::GetDescription()) {}

} // namespace tide
