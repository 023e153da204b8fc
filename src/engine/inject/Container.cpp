/*
 * Looks up bindings by type and identifier, builds what they describe on demand, and drives the
 * resulting services through their life. Find goes through Look, which climbs to the parent, and
 * then through Provide or MakeOnce, whose make function resolves further needs and so comes back
 * to Find. Expected order is BuildServices, Initialize, Tick and Dispose: Initialize uses the
 * instances that exist by then and fills the list that Tick walks. Instances outlive Dispose and
 * are released in the destructor.
 */
#include "engine/inject/Container.h"

#include "engine/base/Guard.h"
#include "engine/inject/Context.h"

#include <ranges>
#include <stdexcept>

namespace tide {

/// Where a look-up ended.
struct Container::Match {
    Container* owner = nullptr;
    Binding* binding = nullptr;
    void* (*cast)(void*) = nullptr;
};

namespace {

/// A failure to resolve. Each service that it passes on its way up adds its name to the chain.
class ResolveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string Describe(const std::type_info& type, const BindingId& id) {
    return id.GetText().empty() ? NameOf(type) : NameOf(type) + " (" + id.GetText() + ")";
}

std::string Describe(const Binding& binding) {
    return Describe(*binding.contracts.front().type, binding.id);
}

// The hooks are set by BindMethod alone, so objects from BindInstance, BindShared and BindValue
// are not initialised, ticked or disposed here.
bool HasLifeCycle(const Binding& binding) {
    return !binding.isTransient && (binding.asInitializable || binding.asTickable || binding.asDisposable);
}

// The mark is set while make runs, so a service that needs itself through others meets it again
// and throws. If A needs B and B needs an unbound C, the message grows to "Nothing is bound as C,
// needed by B, needed by A". Unmark also runs when make throws, so a later attempt is not mistaken
// for a cycle.
std::shared_ptr<void> MakeOnce(Binding& binding, Container& container) {
    if (binding.isBeingMade) {
        throw ResolveError("A cycle of needs: " + Describe(binding));
    }
    binding.isBeingMade = true;
    struct Unmark {
        Binding& binding;
        ~Unmark() { binding.isBeingMade = false; }
    } const unmark{binding};
    try {
        return binding.make(container);
    } catch (const ResolveError& error) {
        throw ResolveError(std::string(error.what()) + ", needed by " + Describe(binding));
    }
}

} // namespace

Container::Container(std::shared_ptr<Container> parent, SceneNode* home)
    : _parent(std::move(parent)), _home(home) {}

Container::~Container() {
    // A service goes before those it was given.
    for (Binding* binding : _built | std::views::reverse) {
        binding->instance.reset();
    }
}

// Bindings are held by pointer so that their addresses survive growth of the vector: Binder,
// _built and _tickables refer to them.
Binding& Container::AddBinding(const std::type_info& type) {
    Binding& binding = *_bindings.emplace_back(std::make_unique<Binding>());
    binding.contracts.push_back({&type, [](void* concrete) { return concrete; }});
    return binding;
}

// The newest binding wins. One whose object has been destroyed is passed over, so an older binding
// or the parent's can answer instead.
Container::Match Container::Look(const std::type_info& type, const BindingId& id) const {
    for (const auto& binding : _bindings | std::views::reverse) {
        const bool isGone = !binding->instanceHandle.IsNull() && !binding->instanceHandle.IsAlive();
        if (binding->id != id || isGone) {
            continue;
        }
        for (const Binding::Contract& contract : binding->contracts) {
            if (*contract.type == type) {
                return {const_cast<Container*>(this), binding.get(), contract.cast};
            }
        }
    }
    return _parent ? _parent->Look(type, id) : Match{};
}

bool Container::IsBound(const std::type_info& type, const BindingId& id) const {
    return Look(type, id).binding != nullptr;
}

std::shared_ptr<void> Container::Find(const std::type_info& type, const BindingId& id, Need need) {
    const Match match = Look(type, id);
    if (!match.binding) {
        throw ResolveError("Nothing is bound as " + Describe(type, id));
    }
    // A borrowed reference would dangle, since nothing but the returned pointer would own the new
    // instance.
    if (match.binding->isTransient && need == Need::Borrowed) {
        throw ResolveError("Only a shared pointer can hold the transient " + Describe(type, id));
    }

    // A transient is made for whoever asks, so it may use the bindings of the asker's container.
    const std::shared_ptr<void> concrete =
        match.binding->isTransient ? MakeOnce(*match.binding, *this) : match.owner->Provide(*match.binding);
    // Shares ownership with the concrete object but points to the requested type, whose address
    // may differ under multiple inheritance.
    return {concrete, match.cast(concrete.get())};
}

std::shared_ptr<void> Container::Provide(Binding& binding) {
    if (!binding.instance && binding.make) {
        // Built with the owner as its container, so a shared service cannot depend on a child's
        // bindings. It joins _built after its own needs have, which makes the reverse order right
        // for release.
        binding.instance = MakeOnce(binding, *this);
        _built.push_back(&binding);
    }
    return binding.instance;
}

void Container::Inject(SceneNode& root) {
    Context* context = root.GetComponent<Context>();
    // A subtree with its own context is handed over to it. When that context runs, it injects the
    // same node with its own container, and the last test then lets the walk go on.
    if (context && context->_scope == ContextScope::Subtree && context->_container.get() != this) {
        context->MeetDuringInjection(*this);
        return;
    }
    for (Component* component : root.GetComponents<Component>()) {
        Inject(*component);
    }
    for (SceneNode* child : root.GetChildren()) {
        Inject(*child);
    }
}

void Container::Inject(Component& component) {
    // Marked before Construct runs, so a component is injected at most once, even if that fails.
    if (std::exchange(component._isConstructed, true) || component.IsDestroyed()) {
        return;
    }
    try {
        component.Construct(*this);
    } catch (const std::exception& failure) {
        detail::LogFailure(component.GetNode().GetPath() + " (" + component.GetClassName() + ")", failure);
        // It lacks what it needs, so its creation never ends, and no switch can make it run.
        component._isCreating = true;
        component.SyncLifeCycle();
    }
}

void Container::BuildServices() {
    // Goes by index because a service under construction may add bindings, which would invalidate
    // iterators.
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        Binding& binding = *_bindings[i];
        if (binding.isNonLazy || HasLifeCycle(binding)) {
            Guard([&] { Provide(binding); }, [&] { return "Building " + Describe(binding); });
        }
    }
}

void Container::Initialize() {
    if (std::exchange(_isInitialized, true)) {
        return;
    }
    for (std::size_t i = 0; i < _bindings.size() && !_isDisposed; ++i) {
        Binding& binding = *_bindings[i];
        if (binding.instance && binding.asInitializable) {
            Guard([&] { binding.asInitializable(binding.instance.get())->Initialize(); },
                  [&] { return "Initialising " + Describe(binding); });
        }
        // Collected once, here: a service built after this loop has passed its binding is not
        // ticked.
        if (binding.instance && binding.asTickable) {
            _tickables.push_back(&binding);
        }
    }
}

void Container::Tick() {
    // Rechecks the flag at each step, as a service may dispose the container in mid-frame.
    for (std::size_t i = 0; i < _tickables.size() && !_isDisposed; ++i) {
        Binding& binding = *_tickables[i];
        Guard([&] { binding.asTickable(binding.instance.get())->Tick(); }, [&] { return Describe(binding); });
    }
}

void Container::Dispose() {
    if (std::exchange(_isDisposed, true)) {
        return;
    }
    for (const auto& binding : _bindings | std::views::reverse) {
        if (binding->instance && binding->asDisposable) {
            Guard([&] { binding->asDisposable(binding->instance.get())->Dispose(); },
                  [&] { return "Disposing " + Describe(*binding); });
        }
    }
}

} // namespace tide
