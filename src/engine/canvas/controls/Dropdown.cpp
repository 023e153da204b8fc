/*
 * Keeps a chosen index into the options, mirrors it in the caption and builds the rows of the open
 * list afresh on every `Show`. A tap leads to `Show`, which fills the list, activates it and then
 * places it. A row's click hides the list and passes its index to `SetValue`, which notifies only
 * when the limited index differs from the old one.
 */
#include "engine/canvas/controls/Dropdown.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/Text.h"

#include <algorithm>

namespace tide {

void Dropdown::AddOption(Option option) {
    _options.push_back(std::move(option));
    ShowCaption();
}

void Dropdown::ClearOptions() {
    _options.clear();
    SetValueWithoutNotify(0);
}

void Dropdown::SetValue(int index) {
    const int previous = _value;
    SetValueWithoutNotify(index);
    if (_value != previous) {
        onValueChanged.Invoke(_value);
    }
}

void Dropdown::SetValueWithoutNotify(int index) {
    // With three options, index 7 becomes 2. With none the upper bound is -1, which the outer
    // `max` lifts to 0, so `ShowCaption` has to test for an empty list before it reads an option.
    _value = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
    ShowCaption();
}

void Dropdown::Show() {
    if (_options.empty() || !buildRow) {
        return;
    }
    FillList();
    list->GetNode().SetActive(true);
    PlaceList();
}

void Dropdown::Hide() {
    list->GetNode().SetActive(false);
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    // The list is a child of this node, so a tap on it must not count as one on the control: that
    // would rebuild the rows and open the list again.
    const bool isOnList = event.hit && event.hit->IsWithin(list->GetNode());
    if (AcceptsInput() && !isOnList) {
        Show();
    }
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::ShowCaption() {
    const Option chosen = _options.empty() ? Option{} : _options[static_cast<std::size_t>(_value)];
    captionText->SetText(chosen.text);
    if (captionImage) {
        captionImage->SetSprite(chosen.image);
        captionImage->GetNode().SetActive(chosen.image != nullptr);
    }
}

void Dropdown::FillList() {
    for (SceneNode* row : rows->GetChildren()) {
        row->Destroy();
    }
    for (int index = 0; const Option& option : _options) {
        // The index is copied, so each row keeps its own while the loop counts on. Hiding comes
        // first, so listeners of `onValueChanged` find the list closed.
        const auto choose = [this, index] {
            Hide();
            SetValue(index);
        };
        buildRow(*rows, option, index == _value).onClick.Add({this, choose});
        ++index;
    }
}

void Dropdown::PlaceList() {
    list->SetAnchors(anchor::BOTTOM_LEFT, anchor::BOTTOM_RIGHT).SetPivot(anchor::TOP).SetAnchoredPosition({});
    // The height must be up to date before the test. A list 200 pixels tall that hangs from y =
    // 150 would end at -50, below the screen, so it is stood on the top edge instead.
    Layout::RebuildNow(list->GetNode());
    if (list->GetScreenRect().GetMin().y < 0) {
        list->SetAnchors(anchor::TOP_LEFT, anchor::TOP_RIGHT).SetPivot(anchor::BOTTOM);
    }
}

} // namespace tide
