/*
 * Switches key actions on and off as a set, and reads input values that are used up by their first
 * read.
 */
#include "game/core/toolkit/input/InputActions.h"

#include <stdexcept>

namespace tide::toolkit {

namespace {

// A later read from the same `InputData` gives the type's default: an axis at 0.5 reads 0.5, then
// 0.
template <class T>
T Consume(std::map<const InputAsset*, InputValue<T>>& values, const InputAsset& asset, const char* kind) {
    const auto found = values.find(&asset);
    if (found == values.end()) {
        throw std::out_of_range(kind + asset.GetName() + " has not been registered");
    }
    return found->second.GetValue();
}

} // namespace

KeyAction& InputActionAsset::AddAction(KeyAction::Bindings bindings) {
    // Each action is allocated on its own, so the returned reference stays good when the vector
    // grows.
    return *_actions.emplace_back(std::make_unique<KeyAction>(std::move(bindings)));
}

void InputActionAsset::Enable() {
    for (const auto& action : _actions) {
        action->Enable();
    }
}

void InputActionAsset::Disable() {
    for (const auto& action : _actions) {
        action->Disable();
    }
}

float InputData::GetAxisFloat(const InputAxisFloat& axis) {
    return Consume(axisFloatValues, axis, "Input axis ");
}

Vec2 InputData::GetAxisVector(const InputAxisVector& axis) {
    return Consume(axisVectorValues, axis, "Input axis ");
}

bool InputData::GetAction(const InputAction& action) {
    return Consume(actionValues, action, "Input action ");
}

} // namespace tide::toolkit
