/*
 * Turns the state of the bound keys into one `Vec2` and reports its changes as phases. Enabling,
 * disabling and key events all end in `SetValue`, which stays silent when the value is the same.
 * `ReadKeys` works the value out afresh from `Input`, which has already taken in the key when
 * `OnKey` is called.
 */
#include "engine/input/KeyAction.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace tide {

KeyAction::KeyAction(Bindings bindings) : _bindings(std::move(bindings)) {}

void KeyAction::Enable() {
    _isEnabled = true;
    Input::OnKey().AddUnique({this, &KeyAction::OnKey});
    SetValue(ReadKeys());
}

void KeyAction::Disable() {
    // Cleared before `SetValue`, so that switching off raises Canceled but not Performed, even for
    // an action that performs on release.
    _isEnabled = false;
    Input::OnKey().Remove({this, &KeyAction::OnKey});
    SetValue({});
}

bool KeyAction::WasTriggered() const {
    return _performedFrame == Time::GetFrameCount();
}

void KeyAction::OnKey(Key key, bool /*isDown*/) {
    const Vec2 value = ReadKeys();
    if (_isEnabled && value != _value) {
        _activeKey = key;
        SetValue(value);
    }
}

void KeyAction::SetValue(Vec2 value) {
    if (value == _value) {
        return;
    }
    const bool wasAtRest = std::exchange(_value, value) == Vec2{};
    const bool isAtRest = value == Vec2{};
    if (wasAtRest) {
        onPhase.Invoke(ActionPhase::Started);
    }
    // Without `performsOnRelease` each new value other than zero performs; with it, only the
    // return to zero does. Pressing W and then D as a direction gives Started, Performed,
    // Performed.
    if (_isEnabled && isAtRest == _bindings.performsOnRelease) {
        Perform();
    }
    if (isAtRest) {
        onPhase.Invoke(ActionPhase::Canceled);
    }
}

void KeyAction::Perform() {
    _performedFrame = Time::GetFrameCount();
    onPhase.Invoke(ActionPhase::Performed);
}

Vec2 KeyAction::ReadKeys() const {
    if (std::ranges::any_of(_bindings.keys, Input::IsKeyHeld)) {
        return {1, 0};
    }
    const auto read = [this](Key FourKeys::*side) {
        return std::ranges::any_of(_bindings.composites, Input::IsKeyHeld, side) ? 1.0f : 0.0f;
    };
    // Opposite sides cancel out. Up and right together give (1, 1), shortened to about (0.71,
    // 0.71).
    return Normalized(
        Vec2{read(&FourKeys::right) - read(&FourKeys::left), read(&FourKeys::up) - read(&FourKeys::down)});
}

} // namespace tide
