#pragma once

#include "engine/base/Ref.h"

#include <array>
#include <cstring>
#include <utility>

namespace tide {

namespace detail {

/// The bytes of a pointer to a member function; all zero for a closure.
using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;

/// The shared, counted part of a callback.
struct CallbackBody {
    virtual ~CallbackBody() = default;

    int uses = 1;
    ObjectHandle owner; ///< Null when the run owns the callback.
    MethodKey method{};
};

/// What all callbacks have in common, whatever their arguments: ownership and identity.
class AnyCallback {
public:
    AnyCallback() = default;
    AnyCallback(const AnyCallback& other);
    AnyCallback(AnyCallback&& other) noexcept;
    AnyCallback& operator=(AnyCallback other) noexcept;
    ~AnyCallback();

    /// True when there is something to call and its owner is alive.
    explicit operator bool() const;
    /// True when there was something to call, but its owner has been destroyed.
    [[nodiscard]] bool IsOrphaned() const { return _body && !*this; }
    bool operator==(const AnyCallback& other) const;

    [[nodiscard]] CallbackBody* GetBody() const { return _body; }

protected:
    void Adopt(CallbackBody* body, ObjectHandle owner, const MethodKey& method = {});

private:
    CallbackBody* _body = nullptr;
};

template <class... Args> struct TypedCallbackBody : CallbackBody { virtual void Call(Args... args) = 0; };

template <class Function, class... Args> struct FunctionBody final : TypedCallbackBody<Args...> {
    explicit FunctionBody(Function source) : function(std::move(source)) {}

    void Call([[maybe_unused]] Args... args) override {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            function(static_cast<Args&&>(args)...);
        } else {
            function();
        }
    }

    Function function;
};

template <class Owner, class Method, class... Args> struct MethodBody final : TypedCallbackBody<Args...> {
    MethodBody(Owner* object, Method member) : target(object), call(member) {}

    void Call([[maybe_unused]] Args... args) override {
        if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
            (target->*call)(static_cast<Args&&>(args)...);
        } else {
            (target->*call)();
        }
    }

    Owner* target;
    Method call;
};

} // namespace detail

/// A stored call that belongs to an `Object` and is skipped once that owner is destroyed.
///
///     Callback<int> onScore{this, &Hud::OnScore};               // equal to any other made this way
///     Callback<int> onScore{this, [this](int score) { ... }};   // equal only to its own copies
///
/// The method or closure takes either all of the arguments or none. Calling an empty callback does nothing.
template <class... Args> class Callback : public detail::AnyCallback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Function> Callback(Owner* owner, Function function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            detail::MethodKey key{};
            std::memcpy(key.data(), &function, sizeof(function));
            Adopt(new detail::MethodBody<Owner, Function, Args...>(owner, function), detail::HandleOf(*owner),
                  key);
        } else {
            Adopt(new detail::FunctionBody<Function, Args...>(std::move(function)), detail::HandleOf(*owner));
        }
    }

    /// A callback that the run owns, for work that must finish even though its starter is gone.
    template <class Function> static Callback ForRun(Function function) {
        Callback callback;
        callback.Adopt(new detail::FunctionBody<Function, Args...>(std::move(function)), {});
        return callback;
    }

    void operator()(Args... args) const { Call(*this, static_cast<Args&&>(args)...); }

    /// Takes its own copy, so that the closure survives being cleared or replaced while it runs.
    static void Call(detail::AnyCallback callback, Args... args) {
        if (callback) {
            static_cast<detail::TypedCallbackBody<Args...>*>(callback.GetBody())
                ->Call(static_cast<Args&&>(args)...);
        }
    }
};

} // namespace tide
