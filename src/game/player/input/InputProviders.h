#pragma once

#include "engine/input/KeyAction.h"
#include "engine/scene/Component.h"

#include <vector>

namespace tide {

class DefaultHandler;
class Joystick;

/// One source of the direction in which the player wants to walk.
class InputProvider : public Component {
public:
    [[nodiscard]] virtual Vec2 GetInput() const = 0;
    /// Whether anything of it is held down, though what is held may cancel out, as two opposite keys.
    [[nodiscard]] virtual bool IsPressed() const { return GetInput() != Vec2(); }
};

/// Reads the on-screen joystick.
class JoyInputProvider final : public InputProvider {
public:
    [[nodiscard]] Vec2 GetInput() const override;
    /// While a finger holds the stick, even one not yet dragged off its middle.
    [[nodiscard]] bool IsPressed() const override;

private:
    void Construct(Container& container) override;

    Ref<Joystick> _joystick;
};

/// The game's key actions. Each starts switched off.
struct Controls {
    static constexpr FourKeys WASD{Key::W, Key::S, Key::A, Key::D};
    static constexpr FourKeys ARROWS{Key::UpArrow, Key::DownArrow, Key::LeftArrow, Key::RightArrow};

    KeyAction look{{.composites = {WASD}}};
    KeyAction movement{{.composites = {WASD, ARROWS}}};
    KeyAction keyPress{{.keys = {Key::O, Key::I, Key::C, Key::H}, .performsOnRelease = true}};
};

/// What a shortcut key does.
struct KeyPressActionBinding {
    Key key{};
    Ref<DefaultHandler> handler{};
};

/// Reads the walking keys, and runs the handlers of the shortcut keys.
class KeyboardInputProvider final : public InputProvider {
public:
    std::vector<KeyPressActionBinding> keyHandlers;

    [[nodiscard]] Vec2 GetInput() const override { return _controls.movement.GetVector(); }
    [[nodiscard]] bool IsPressed() const override;

private:
    void OnCreate() override;
    void OnKeyPress(ActionPhase phase);

    Controls _controls;
};

} // namespace tide
