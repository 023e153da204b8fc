#pragma once

#include "engine/inject/Binding.h"
#include "engine/scene/SceneNode.h"

#include <memory>
#include <vector>

namespace tide {

namespace detail {
template <class T, class... Given>
std::shared_ptr<T> MakeInjected(Container& container, const Given&... given);
}

/// Builds services and hands them to those who need them. A container asks its parent for what it lacks, so
/// a child's bindings shadow its parent's. A missing binding or a cycle throws an error that names the chain.
///
/// A service lists its needs in its one public constructor:
///
///     Pauser(ProcessManager& processes,                     // needed
///            TutorManager* tutor,                           // optional: null when not bound
///            std::shared_ptr<UpdateProcessHelper> update,   // a share; the way to a transient
///            Container& container);                         // for needs with an identifier
///
/// A component takes its needs in `Construct`: `_pauser = container.Resolve<Pauser>();`.
///
/// Containers are shared: a child keeps its parent, which still answers after it has been disposed.
class Container final : public Object, public std::enable_shared_from_this<Container> {
public:
    explicit Container(std::shared_ptr<Container> parent = nullptr, SceneNode* home = nullptr);
    ~Container() override;

    // Binding. A later binding of the same type and identifier replaces an earlier one.

    /// One `T`, built on first need. `given` are the first arguments of its constructor; the rest are
    /// resolved. If `T` is `IInitializable`, `ITickable` or `IDisposable` the container builds it at start
    /// and calls those.
    template <class T, class... Given> Binder<T> Bind(Given... given) {
        return BindMethod<T>([given...](Container& from) { return detail::MakeInjected<T>(from, given...); });
    }

    /// As `Bind`, but `make(Container&)` returns the `std::shared_ptr<T>`.
    template <class T, class Make> Binder<T> BindMethod(Make make) {
        Binding& binding = AddBinding(typeid(T));
        binding.make = std::move(make);
        binding.asInitializable = CasterIfDerived<T, IInitializable>();
        binding.asTickable = CasterIfDerived<T, ITickable>();
        binding.asDisposable = CasterIfDerived<T, IDisposable>();
        return Binder<T>(binding);
    }

    /// An object that someone else owns. Once an `Object` is destroyed its binding counts as missing.
    /// A constant, such as a model, is asked for as `Resolve<const T>()`.
    template <class T> Binder<std::remove_const_t<T>> BindInstance(T& object) {
        Binding& binding = AddBinding(typeid(T));
        binding.instance = {std::shared_ptr<void>(), const_cast<std::remove_const_t<T>*>(&object)};
        if constexpr (std::is_base_of_v<Object, T>) {
            binding.instanceHandle = object.GetHandle();
        }
        return Binder<std::remove_const_t<T>>(binding);
    }

    /// An existing object of which the container takes a share.
    template <class T> Binder<T> BindShared(std::shared_ptr<T> object) {
        Binding& binding = AddBinding(typeid(T));
        binding.instance = std::move(object);
        return Binder<T>(binding);
    }

    /// A copy of a number, an enumerator, a list.
    template <class T> Binder<T> BindValue(T value) {
        return BindShared(std::make_shared<T>(std::move(value)));
    }

    // Resolving

    template <class T> T& Resolve(const BindingId& id = {}) {
        return *static_cast<T*>(Find(typeid(T), id, Need::Borrowed).get());
    }

    /// Null when nothing is bound.
    template <class T> T* TryResolve(const BindingId& id = {}) {
        return Has<T>(id) ? &Resolve<T>(id) : nullptr;
    }

    /// A share, which outlives the container. The only way to a transient.
    template <class T> std::shared_ptr<T> ResolveShared(const BindingId& id = {}) {
        return std::static_pointer_cast<T>(Find(typeid(T), id, Need::Shared));
    }

    template <class T> [[nodiscard]] bool Has(const BindingId& id = {}) const {
        return IsBound(typeid(T), id);
    }

    /// Builds a `T` that is not bound, as `Bind` would.
    template <class T, class... Given> std::shared_ptr<T> Make(const Given&... given) {
        return detail::MakeInjected<T>(*this, given...);
    }

    // Injecting

    /// Calls `Construct` on every component of the subtree that has not had it, inactive ones included, and
    /// runs the contexts that it meets.
    void Inject(SceneNode& root);
    void Inject(Component& component);

    /// Adds a component to a node and injects it before it is created.
    template <class T, class... Args> T& AddComponent(SceneNode& node, Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        node.Adopt(component, this);
        return *component;
    }

    /// The node of the context that owns this container, while there is one.
    [[nodiscard]] SceneNode* GetHome() const { return _home.Get(); }

    // The life cycle, which a `Context` drives.

    /// Builds, in binding order, the non-lazy services and all that initialise, tick or dispose.
    void BuildServices();
    void Initialize();
    void Tick();
    /// Disposes the services, last bound first.
    void Dispose();

private:
    enum class Need { Borrowed, Shared };

    template <class T, class Hook> static auto CasterIfDerived() -> Hook* (*)(void*) {
        if constexpr (std::is_base_of_v<Hook, T>) {
            return [](void* concrete) -> Hook* { return static_cast<T*>(concrete); };
        } else {
            return nullptr;
        }
    }

    struct Match;

    Binding& AddBinding(const std::type_info& type);
    [[nodiscard]] Match Look(const std::type_info& type, const BindingId& id) const;
    [[nodiscard]] bool IsBound(const std::type_info& type, const BindingId& id) const;
    std::shared_ptr<void> Find(const std::type_info& type, const BindingId& id, Need need);
    std::shared_ptr<void> Provide(Binding& binding);

    std::shared_ptr<Container> _parent;
    Ref<SceneNode> _home;
    std::vector<std::unique_ptr<Binding>> _bindings;
    std::vector<Binding*> _built; ///< In the order of building, so that they can go in reverse.
    std::vector<Binding*> _tickables;
    bool _isInitialized = false;
    bool _isDisposed = false;
};

namespace detail {

template <class T> inline constexpr bool IS_SHARED_POINTER = false;
template <class T> inline constexpr bool IS_SHARED_POINTER<std::shared_ptr<T>> = true;

/// Stands in for one constructor argument of a `Service`, and resolves whatever type is asked of it.
template <class Service> struct AnyNeed {
    template <class T>
    requires(std::is_class_v<T> && !std::is_same_v<std::remove_const_t<T>, Service> &&
             !IS_SHARED_POINTER<std::remove_const_t<T>>)
    operator T&() const {
        if constexpr (std::is_same_v<T, Container>) {
            return container;
        } else {
            return container.template Resolve<T>();
        }
    }
    template <class T>
    requires std::is_class_v<T>
    operator T*() const { return container.template TryResolve<T>(); }
    template <class T> operator std::shared_ptr<T>() const { return container.template ResolveShared<T>(); }

    Container& container;
};

template <class T, class... Args>
concept BraceConstructible = requires(const Args&... args) {
    new T{args...};
};

/// Adds one resolved argument after another until the constructor accepts them. Braces resolve them in order.
template <class T, class... Given>
std::shared_ptr<T> MakeInjected(Container& container, const Given&... given) {
    static_assert(sizeof...(Given) < 16,
                  "No constructor takes only references, pointers and shared pointers");
    if constexpr (BraceConstructible<T, Given...>) {
        return std::shared_ptr<T>(new T{given...});
    } else {
        return MakeInjected<T>(container, given..., AnyNeed<T>{container});
    }
}

} // namespace detail

} // namespace tide
