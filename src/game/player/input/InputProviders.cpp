/*
 * Gives the hero's walking direction from two sources, the on-screen stick and the keyboard.
 * Shortcut keys take another path: their action calls back, and the key is looked up in
 * `keyHandlers`.
 */
#include "game/player/input/InputProviders.h"

#include "engine/canvas/controls/Joystick.h"
#include "engine/inject/Container.h"
#include "engine/input/Input.h"
#include "game/player/picking/Handlers.h"

#include <algorithm>
#include <array>

namespace tide {

Vec2 JoyInputProvider::GetInput() const {
    return _joystick->GetDirection();
}

bool JoyInputProvider::IsPressed() const {
    return _joystick->IsHeld();
}

void JoyInputProvider::Construct(Container& container) {
    _joystick = container.Resolve<Joystick>();
}

bool KeyboardInputProvider::IsPressed() const {
    // Tests the keys themselves, as the base class's test of the vector would miss W held together
    // with S.
    return std::ranges::any_of(std::array{Controls::WASD, Controls::ARROWS}, [](const FourKeys& keys) {
        return std::ranges::any_of(std::array{keys.up, keys.down, keys.left, keys.right}, Input::IsKeyHeld);
    });
}

void KeyboardInputProvider::OnCreate() {
    _controls.movement.Enable();
    _controls.keyPress.onPhase.Add({this, &KeyboardInputProvider::OnKeyPress});
    _controls.keyPress.Enable();
}

void KeyboardInputProvider::OnKeyPress(ActionPhase phase) {
    const std::optional<Key> key = _controls.keyPress.GetActiveKey();
    // Nothing here unsubscribes the callback, so this check is what keeps a disabled component's
    // shortcuts silent.
    if (phase != ActionPhase::Performed || !key || !IsActiveAndEnabled()) {
        return;
    }
    // With two bindings for one key, the first alone runs.
    const auto binding = std::ranges::find(keyHandlers, *key, &KeyPressActionBinding::key);
    if (binding != keyHandlers.end() && binding->handler) {
        binding->handler->Handle({});
    }
}

} // namespace tide
