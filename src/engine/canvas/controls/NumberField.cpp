/*
 * Edits a string of digits, with an optional leading minus, while the field has the focus. A click
 * takes the focus, which subscribes to the global input events; what is typed then goes through
 * `SetText`, which redraws and notifies. Enter, Escape, a press elsewhere or disabling gives the
 * focus up and removes the same handlers.
 */
#include "engine/canvas/controls/NumberField.h"

#include "engine/canvas/Text.h"
#include "engine/input/Input.h"

#include <charconv>
#include <utility>

namespace tide {

void NumberField::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        ShowText();
        onValueChanged.Invoke(_text);
    }
}

std::optional<int> NumberField::GetNumber() const {
    int number = 0;
    const char* end = _text.data() + _text.size();
    const auto [stop, error] = std::from_chars(_text.data(), end, number);
    // The parse must use up the whole text: "12a" stops early and gives none, as do "" and "-",
    // which hold no digits.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

void NumberField::OnPointerClick(const PointerEvent&) {
    SetFocused(AcceptsInput());
}

void NumberField::OnEnable() {
    Selectable::OnEnable();
    ShowText();
}

void NumberField::OnDisable() {
    Selectable::OnDisable();
    SetFocused(false);
}

void NumberField::SetFocused(bool isFocused) {
    // Only a real change goes on, so repeated requests for the focus never add the handlers twice.
    if (std::exchange(_isFocused, isFocused) == isFocused) {
        return;
    }
    if (isFocused) {
        Input::OnText().Add({this, &NumberField::OnTyped});
        Input::OnKey().Add({this, &NumberField::OnKey});
        Input::OnPointerDown().Add({this, &NumberField::OnAnyPress});
    } else {
        Input::OnText().Remove({this, &NumberField::OnTyped});
        Input::OnKey().Remove({this, &NumberField::OnKey});
        Input::OnPointerDown().Remove({this, &NumberField::OnAnyPress});
    }
    ShowText();
}

void NumberField::OnTyped(const std::string& characters) {
    for (const char character : characters) {
        // `_text` grows within the loop, so each character is judged against those before it:
        // "-5-" typed into an empty field leaves "-5".
        const bool isAllowed = (character >= '0' && character <= '9') || (character == '-' && _text.empty());
        if (isAllowed && _text.size() < MAX_LENGTH) {
            SetText(_text + character);
        }
    }
}

void NumberField::OnKey(Key key, bool isDown) {
    if (isDown && key == Key::Backspace && !_text.empty()) {
        SetText(_text.substr(0, _text.size() - 1));
    } else if (isDown && (key == Key::Enter || key == Key::Escape)) {
        SetFocused(false);
    }
}

void NumberField::OnAnyPress(const Touch& touch) {
    SetFocused(GetRectTransform().ContainsScreenPoint(touch.position));
}

void NumberField::ShowText() {
    // The bar is a cursor that exists only in the label; in `_text` it would spoil `GetNumber`.
    label->SetText(_isFocused ? _text + "|" : _text);
}

} // namespace tide
