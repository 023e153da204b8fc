#pragma once

#include "engine/base/Disposable.h"
#include "engine/base/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace tide {

class Container;

/// A service that its container initialises once every service that needs building is built.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// A service that its container ticks every frame.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

/// Tells apart several bindings of one type: nothing, an enumerator or a string.
class BindingId {
public:
    BindingId() = default;
    BindingId(std::string name) : _text(std::move(name)) {}
    BindingId(const char* name) : _text(name) {}

    template <class Tag>
    requires std::is_enum_v<Tag> BindingId(Tag tag) : _text("#" + std::to_string(static_cast<int>(tag))) {}

    [[nodiscard]] const std::string& GetText() const { return _text; }
    bool operator==(const BindingId&) const = default;

private:
    std::string _text;
};

/// One entry of a container: how a thing is made, how long it lives, and the types that it answers to.
struct Binding {
    /// A type that the binding answers to, and the way to it from the concrete class.
    struct Contract {
        const std::type_info* type;
        void* (*cast)(void* concrete);
    };

    std::vector<Contract> contracts; ///< The concrete class comes first.
    BindingId id;
    std::function<std::shared_ptr<void>(Container&)> make;
    bool isTransient = false;
    bool isNonLazy = false;
    bool isBeingMade = false;

    std::shared_ptr<void> instance; ///< Does not own an existing object that was bound.
    ObjectHandle instanceHandle;    ///< Set when such an object can be destroyed.

    IInitializable* (*asInitializable)(void*) = nullptr;
    ITickable* (*asTickable)(void*) = nullptr;
    IDisposable* (*asDisposable)(void*) = nullptr;
};

/// Refines the binding of a `T` that a container has just added.
template <class T> class Binder {
public:
    explicit Binder(Binding& binding) : _binding(binding) {}

    /// Also answers to a base class or interface.
    template <class Contract> Binder& As() {
        _binding.contracts.push_back({&typeid(Contract), [](void* concrete) -> void* {
                                          return static_cast<Contract*>(static_cast<T*>(concrete));
                                      }});
        return *this;
    }

    Binder& WithId(BindingId id) {
        _binding.id = std::move(id);
        return *this;
    }

    /// Built when the container starts, even if nobody asks for it.
    Binder& NonLazy() {
        _binding.isNonLazy = true;
        return *this;
    }

    /// A new instance for everyone who asks, through `ResolveShared`. The container does not keep,
    /// initialise, tick or dispose it.
    Binder& Transient() {
        _binding.isTransient = true;
        return *this;
    }

private:
    Binding& _binding;
};

} // namespace tide
