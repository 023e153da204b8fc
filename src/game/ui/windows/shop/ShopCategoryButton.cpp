/*
 * Binds a pooled tab to a store category and shows the category's lots when the tab is selected.
 * OnClick goes through the selectable control, whose event returns to OnItemSelected, so a call
 * from code and a selection made elsewhere end alike.
 */
#include "game/ui/windows/shop/ShopCategoryButton.h"

#include "engine/inject/Container.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/store/StoreItem.h"
#include "game/ui/controls/SelectableItemBeh.h"
#include "game/ui/windows/items/BaseItem.h"
#include "game/ui/windows/shop/WinShop.h"
#include "platform/backend/BackendLocalization.h"

namespace tide {

// The subscriptions are made at every spawn, and OnDespawned must remove them, or a reused tab
// would answer twice. The category is set before Refresh, which draws nothing without one.
void ShopCategoryButton::OnSpawned(WinShop& wnd, const models::StoreCategory* category) {
    _wnd = wnd;
    _category = category;
    _selectable->ItemSelected.Add({this, &ShopCategoryButton::OnItemSelected});
    BackendLocalization::OnLocalizationChanged().Add({this, &ShopCategoryButton::Refresh});
    Refresh();
}

std::string ShopCategoryButton::GetCategoryName() const {
    return _category ? _category->name.GetValue() : "";
}

std::string ShopCategoryButton::GetCategoryId() const {
    return _category ? _category->bexelId : "";
}

void ShopCategoryButton::OnClick() {
    _selectable->OnClick();
}

void ShopCategoryButton::Construct(Container&) {
    _selectable = GetComponent<SelectableItemBeh>();
    _baseItem = GetComponent<BaseItem>();
}

void ShopCategoryButton::OnDespawned() {
    _category = nullptr;
    _wnd = nullptr;
    _selectable->ItemSelected.Remove({this, &ShopCategoryButton::OnItemSelected});
    BackendLocalization::OnLocalizationChanged().Remove({this, &ShopCategoryButton::Refresh});
}

void ShopCategoryButton::Refresh() {
    if (_category) {
        _baseItem->SetImage(_category->icon);
        _baseItem->SetText(GetCategoryName());
    }
}

void ShopCategoryButton::OnItemSelected(const Component&, bool isSelected) {
    if (isSelected) {
        // A category without a list of items passes an empty one, so the lots of the previous tab
        // do not remain.
        const auto* lots = DataEditor::GetStoreItemsPerCategory(_category);
        _wnd->ShowLots(lots ? *lots : ModelList<models::StoreItem>());
    }
}

} // namespace tide
