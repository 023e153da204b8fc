#pragma once

#include "engine/base/Object.h"

#include <concepts>
#include <type_traits>

namespace tide {

namespace detail {

[[noreturn]] void ThrowEmptyRef();

/// The handle of `object`, which may be seen through one of its interfaces.
template <class T> ObjectHandle HandleOf(const T& object) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return static_cast<const Object&>(object).GetHandle();
    } else {
        return dynamic_cast<const Object&>(object).GetHandle();
    }
}

} // namespace detail

/// A weak reference to an `Object`, or to an interface of one, that is empty once the object is destroyed.
/// `T` may be incomplete wherever the reference is only stored, copied or tested.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _handle(object ? detail::HandleOf(*object) : ObjectHandle{}) {}
    Ref(T& object) : Ref(&object) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : _object(other.Get()), _handle(other.GetHandle()) {}

    /// The object, or null when there is none or it has been destroyed.
    [[nodiscard]] T* Get() const { return _handle.IsAlive() ? _object : nullptr; }
    [[nodiscard]] ObjectHandle GetHandle() const { return _handle; }
    explicit operator bool() const { return _handle.IsAlive(); }

    /// Both throw when the reference is empty.
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_handle.IsAlive()) {
            detail::ThrowEmptyRef();
        }
        return *_object;
    }

    /// All empty references are equal.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* object) const { return Get() == object; }
    bool operator==(std::nullptr_t) const { return !_handle.IsAlive(); }

private:
    T* _object = nullptr;
    ObjectHandle _handle;
};

} // namespace tide
