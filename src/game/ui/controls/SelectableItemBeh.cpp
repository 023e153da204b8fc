/*
 * Makes items of one group exclusive without their knowing each other. A click is published on the
 * hub with the item's tag, and each enabled item with an equal tag hears it: the sender selects
 * itself and the rest deselect. Subscriptions last from enable to disable, so a disabled item
 * keeps its old state through clicks made meanwhile.
 */
#include "game/ui/controls/SelectableItemBeh.h"

#include "game/core/messages/UiMessages.h"
#include "game/ui/controls/LongTapHandler.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

void SelectableItemBeh::SetSelected(bool isSelected) {
    auto* item = GetComponent<BaseItem>();
    // Without a BaseItem the state stays as it was and no event is raised.
    if (!item) {
        return;
    }
    _isSelected = isSelected;
    if (isSelected) {
        item->SetBg(selectedBg);
    } else {
        item->SetDefaultBg();
    }
    // Raised even if the state did not change: a tap in a group of three raises it three times.
    ItemSelected.Invoke(*this, isSelected);
}

void SelectableItemBeh::SetInteractable(bool isInteractable) {
    // The qualified call bypasses MyButton's override, and with it the tint.
    GetButton().Button::SetInteractable(isInteractable);
    if (!isInteractable) {
        SetSelected(false);
    }
}

void SelectableItemBeh::OnPointerDown(const PointerEvent& /*event*/) {
    PointerDown.Invoke(*this);
}

void SelectableItemBeh::OnPointerUp(const PointerEvent& /*event*/) {
    PointerUp.Invoke(*this);
}

void SelectableItemBeh::OnEnable() {
    _token = MessageHub::Subscribe<ItemWasClicked>({this, &SelectableItemBeh::OnItemWasClicked},
                                                   {this, &SelectableItemBeh::IsOwnGroup});
    GetButton().onClick.Add({this, &SelectableItemBeh::OnClick});
    if (LongTapHandler* longTap = GetButton().GetLongTap()) {
        longTap->AddListener({this, &SelectableItemBeh::OnLongTap});
    }
}

// Must undo each subscription of OnEnable, or enabling again would add them twice.
void SelectableItemBeh::OnDisable() {
    MessageHub::Unsubscribe(_token);
    GetButton().onClick.Remove({this, &SelectableItemBeh::OnClick});
    if (LongTapHandler* longTap = GetButton().GetLongTap()) {
        longTap->RemoveListener({this, &SelectableItemBeh::OnLongTap});
    }
}

MyButton& SelectableItemBeh::GetButton() const {
    return button ? *button : *Ref(GetComponent<MyButton>());
}

void SelectableItemBeh::OnClick() {
    MessageHub::Publish<ItemWasClicked>(this, itemTag);
}

void SelectableItemBeh::OnLongTap(bool isComplete) {
    // False marks a mere release, which is no long tap.
    if (isComplete) {
        LongTap.Invoke(*this);
    }
}

bool SelectableItemBeh::IsOwnGroup(const ItemWasClicked& click) const {
    return click.content == itemTag;
}

void SelectableItemBeh::OnItemWasClicked(const ItemWasClicked& click) {
    // With A, B and C in a group, a tap on B gives true in B and false in A and C.
    SetSelected(click.sender.As<SelectableItemBeh>() == this);
}

} // namespace tide
