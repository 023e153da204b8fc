#pragma once

#include "engine/assets/Assets.h"

namespace tide {

/// One float that several components share: a speed, a delay, the movement input.
class FloatVariable : public Asset {
public:
    explicit FloatVariable(float value = 0) : _value(value) {}

    [[nodiscard]] float GetValue() const { return _value; }
    void SetValue(float value) { _value = value; }
    void SetValue(const FloatVariable& other) { _value = other._value; }
    void ApplyChange(float amount) { _value += amount; }
    void ApplyChange(const FloatVariable& amount) { _value += amount._value; }

private:
    float _value;
};

/// A field that an author sets to a constant or to a shared variable.
struct FloatReference {
    FloatReference(float value = 0) : constantValue(value) {}
    FloatReference(FloatVariable& shared) : useConstant(false), variable(shared) {}

    [[nodiscard]] float GetValue() const { return useConstant ? constantValue : variable->GetValue(); }
    operator float() const { return GetValue(); }

    bool useConstant = true;
    float constantValue = 0;
    Ref<FloatVariable> variable;
};

} // namespace tide
