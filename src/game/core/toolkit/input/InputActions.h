#pragma once

#include "engine/assets/Assets.h"
#include "engine/input/KeyAction.h"

#include <map>
#include <memory>
#include <vector>

namespace tide::toolkit {

/// A set of key actions that are switched on and off together.
class InputActionAsset : public Asset {
public:
    KeyAction& AddAction(KeyAction::Bindings bindings);
    void Enable();
    void Disable();

private:
    std::vector<std::unique_ptr<KeyAction>> _actions;
};

/// An authored name for one key action.
class InputAsset : public Asset {
public:
    Link<KeyAction> inputAction{this, "inputAction"};
};

/// True in the frame in which its action is triggered.
class InputAction : public InputAsset {
public:
    [[nodiscard]] bool GetValue() const { return inputAction->WasTriggered(); }
};

/// Its action, read as one number.
class InputAxisFloat : public InputAsset {
public:
    [[nodiscard]] float GetValue() const { return inputAction->GetFloat(); }
};

/// Its action, read as a direction.
class InputAxisVector : public InputAsset {
public:
    [[nodiscard]] Vec2 GetValue() const { return inputAction->GetVector(); }
};

/// A value that only its first reader gets.
template <class T> struct InputValue {
    T value{};
    bool handled = false;

    T GetValue() { return std::exchange(handled, true) ? T{} : value; }
};

/// One frame's input. Reading a value consumes it; asking for one that is not listed throws.
struct InputData {
    std::map<const InputAsset*, InputValue<float>> axisFloatValues;
    std::map<const InputAsset*, InputValue<Vec2>> axisVectorValues;
    std::map<const InputAsset*, InputValue<bool>> actionValues;

    float GetAxisFloat(const InputAxisFloat& axis);
    Vec2 GetAxisVector(const InputAxisVector& axis);
    bool GetAction(const InputAction& action);
};

} // namespace tide::toolkit
