/*
 * Tells whether a value still has content, names it and compares it. PointAt and Share fill the
 * fields that the rest read.
 */
#include "engine/base/Value.h"

namespace tide {

bool Value::IsEmpty() const {
    return _handle.IsNull() ? !_castable && !_shared : !_handle.IsAlive();
}

std::string Value::GetClassName() const {
    if (IsEmpty()) {
        return {};
    }
    return ShortNameOf(_castable ? typeid(*_castable) : *_type);
}

// Separately made copies of a plain structure differ, as they have no `_equals`; values copied
// from one another share content and are equal. Two empty values are equal, whatever emptied them.
bool Value::operator==(const Value& other) const {
    if (IsEmpty() || other.IsEmpty()) {
        return IsEmpty() == other.IsEmpty();
    }
    if (_castable || other._castable) {
        return _castable == other._castable;
    }
    if (_equals && *_type == *other._type) {
        return _equals(_shared.get(), other._shared.get());
    }
    return _shared == other._shared;
}

void Value::PointAt(const Castable* object) {
    _castable = object;
    if (const auto* mortal = dynamic_cast<const Object*>(object)) {
        _handle = mortal->GetHandle();
    }
}

void Value::Share(std::shared_ptr<const void> content, const std::type_info& type) {
    _shared = std::move(content);
    _type = &type;
}

} // namespace tide
