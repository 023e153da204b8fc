/*
 * Draws pooled item pictures and answers taps on them. The base's `OnSpawned` stores the data and
 * then calls `Refresh`, which writes to the `BaseItem` found in `Construct`, so `Construct` has to
 * come first. The button is listened to only while the view is enabled. A tap can open the info
 * popup, and the view with a count also reports it through `onClicked` and `ItemSelected`.
 */
#include "game/ui/windows/items/ItemIcon.h"

#include "engine/canvas/Image.h"
#include "game/core/events/UiEvents.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/popups/PopupsManager.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

void ItemIcon::Refresh() {
    if (_data) {
        _baseItem->SetImage(GetIconName());
        _baseItem->SetText("");
    }
}

int ItemIcon::GetAmount() const {
    return _data ? _data->maxStack : 0;
}

void ItemIcon::Construct(Container&) {
    _baseItem = GetComponent<BaseItem>();
    _button = GetComponent<MyButton>();
}

void ItemIcon::OnEnable() {
    _button->onClick.Add({this, &ItemIcon::OnClick});
}

void ItemIcon::OnDisable() {
    // Empties the whole event, so a handler that other code adds to this button goes too.
    _button->onClick.Clear();
}

void ItemIcon::OnClick() {
    if (_data && showInfoPopUp) {
        PopupsManager::ShowItemInfoPopup(this);
    }
}

void ItemIconWithAmount::Refresh() {
    if (!_data) {
        return;
    }
    _baseItem->SetImage(GetIconName());
    // An item that wears down gets no number; for others a count of 5 reads "5".
    _baseItem->SetText(ItemModelExtension::HasDurabilityAction(GetModel()) ? ""
                                                                           : std::to_string(_data->count));
}

void ItemIconWithAmount::SetBg(Sprite* sprite) {
    _baseItem->SetBg(sprite);
}

void ItemIconWithAmount::ResetBg() {
    _baseItem->SetDefaultBg();
}

const models::ItemModel* ItemIconWithAmount::GetModel() const {
    return _data ? _data->item.Get() : nullptr;
}

int ItemIconWithAmount::GetAmount() const {
    return GetModel() ? GetModel()->maxStack : 0;
}

void ItemIconWithAmount::Construct(Container&) {
    _baseItem = GetComponent<BaseItem>();
    _button = GetComponent<MyButton>();
}

void ItemIconWithAmount::OnEnable() {
    _button->onClick.Add({this, &ItemIconWithAmount::OnClick});
}

void ItemIconWithAmount::OnDisable() {
    _button->onClick.Clear();
}

void ItemIconWithAmount::OnClick() {
    if (!_data) {
        return;
    }
    // Copied before `onClicked` runs, so the event below still carries the ingredient if that
    // callback empties `_data`.
    const auto ingredient = std::make_shared<models::Ingredient>(*_data);
    onClicked();
    if (showInfoPopUp) {
        PopupsManager::ShowItemInfoPopup(this);
    }
    GlobalEvents::Ui().ItemSelected.Invoke(this, {_baseItem->GetImage(), this, ingredient});
}

} // namespace tide
