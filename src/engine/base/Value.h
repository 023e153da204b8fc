#pragma once

#include "engine/base/Ref.h"

#include <memory>
#include <optional>
#include <string>

namespace tide {

class Value;

namespace detail {

template <class T> std::true_type TestRef(const Ref<T>*);
std::false_type TestRef(...);
template <class T> std::true_type TestShared(const std::shared_ptr<T>*);
std::false_type TestShared(...);

/// Scalars, enumerators, strings, callbacks and plain structures, of which a `Value` keeps a copy.
template <class T>
concept CopiedIntoValue = !std::is_same_v<T, Value> && !std::is_pointer_v<T> && !std::is_null_pointer_v<T> &&
                          !std::is_array_v<T> && !decltype(TestRef(std::declval<T*>()))::value &&
                          !decltype(TestShared(std::declval<T*>()))::value && !std::is_base_of_v<Castable, T>;

} // namespace detail

/// Anything at all: a message's sender, a window's set-up, a picked thing. It holds one of
/// - nothing;
/// - a copy of a scalar, enumerator, string, callback or plain structure;
/// - a weak reference to an `Object` (given by pointer or `Ref`), and is empty once that is destroyed;
/// - a pointer to another `Castable` that lives for the run, such as a design model;
/// - a share of a `std::shared_ptr`.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(const char* text) : Value(std::string(text)) {}

    template <class T>
    requires std::is_polymorphic_v<T> Value(T* object) { PointAt(dynamic_cast<const Castable*>(object)); }

    template <class T> Value(const Ref<T>& object) : Value(object.Get()) {}

    template <class T> Value(const std::shared_ptr<T>& object) {
        if (object) {
            Share(object, typeid(T));
            if constexpr (std::is_polymorphic_v<T>) {
                _castable = dynamic_cast<const Castable*>(object.get());
            }
        }
    }

    template <detail::CopiedIntoValue T> Value(const T& copy) {
        Share(std::make_shared<T>(copy), typeid(T));
        if constexpr (std::is_scalar_v<T> || std::is_same_v<T, std::string>) {
            _equals = [](const void* a, const void* b) {
                return *static_cast<const T*>(a) == *static_cast<const T*>(b);
            };
        }
    }

    [[nodiscard]] bool IsEmpty() const;
    explicit operator bool() const { return !IsEmpty(); }
    /// True when it was given nothing, as against an object that has since been destroyed.
    [[nodiscard]] bool IsNull() const { return !_castable && !_shared; }

    /// The content as a `T`, or null. A `Castable` is also found as any of its bases and interfaces; anything
    /// else only as its own type. Ask for models as `As<const ItemModel>()`.
    template <class T> [[nodiscard]] T* As() const {
        if (IsEmpty()) {
            return nullptr;
        }
        if constexpr (std::is_class_v<T>) {
            if (_castable) {
                return dynamic_cast<T*>(const_cast<Castable*>(_castable));
            }
        }
        return _type && *_type == typeid(T) ? static_cast<T*>(const_cast<void*>(_shared.get())) : nullptr;
    }

    template <class T> [[nodiscard]] bool Is() const { return As<const T>() != nullptr; }

    /// A share of the content; null unless the value was made from a shared pointer or a copy.
    template <class T> [[nodiscard]] std::shared_ptr<T> AsShared() const {
        T* content = _shared ? As<T>() : nullptr;
        return content ? std::shared_ptr<T>(_shared, content) : nullptr;
    }

    /// A copy of the content, if it is a `T`.
    template <class T> [[nodiscard]] std::optional<T> AsCopy() const {
        const T* content = As<const T>();
        return content ? std::optional<T>(*content) : std::nullopt;
    }

    /// The short name of the content's run-time class; empty for an empty value.
    [[nodiscard]] std::string GetClassName() const;

    /// Scalars, enumerators and strings compare by value, everything else by identity.
    bool operator==(const Value& other) const;

private:
    void PointAt(const Castable* object);
    void Share(std::shared_ptr<const void> content, const std::type_info& type);

    const Castable* _castable = nullptr;
    ObjectHandle _handle; ///< Set when the reference is weak.
    std::shared_ptr<const void> _shared;
    const std::type_info* _type = nullptr; ///< The static type of `_shared`.
    bool (*_equals)(const void*, const void*) = nullptr;
};

} // namespace tide
