#pragma once

#include "engine/inject/Container.h"
#include "engine/scene/Component.h"

namespace tide {

/// Fills the container of the `Context` on its node. Its own `Construct` is served by the parent container.
class Installer : public Component {
public:
    virtual void Install(Container& container) = 0;
};

/// How far a context's bindings reach. Each scope is a child of the one before it.
enum class ContextScope {
    Project, ///< The whole run: the root of the template "ProjectContext", made when first needed.
    Kept,    ///< On a root node, which it keeps across loads: serves its own scene and every later one.
    Scene,   ///< On a root node, the first of its scene: serves the whole scene.
    Subtree, ///< Serves its own node and everything below: a template or a window.
};

/// Owns a container, fills it from the installers on its node in their order, and drives its services: they
/// are initialised when the context starts, ticked when it updates and disposed when it is destroyed.
class Context final : public Component {
public:
    static constexpr const char* PROJECT_TEMPLATE = "ProjectContext";

    explicit Context(ContextScope scope = ContextScope::Subtree) : _scope(scope) {}

    /// For a subtree whose installer must be told something first: the node stays dormant until `Run`.
    bool runsOnDemand = false;

    /// Installs, injects the subtree and builds the services. A second call does nothing.
    void Run();
    [[nodiscard]] bool HasRun() const { return _container != nullptr; }

    /// Throws before the context has run.
    [[nodiscard]] Container& GetContainer() const;

    /// The project's container, which this starts if nothing has yet. It is empty without the template.
    static Container& GetProjectContainer();

    /// The container that serves a node, or the current scene when that is null. Null when there is none.
    [[nodiscard]] static Container* FindContainerFor(const SceneNode* node);

    /// For the scene loader: runs the contexts of a freshly built scene. One without a context is not
    /// injected.
    static void InjectScene(Scene& scene);

private:
    friend class Container;

    static Context* FindRootContext(const Scene& scene, ContextScope scope);

    void MeetDuringInjection(Container& parent);
    void Install(std::shared_ptr<Container> parent);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    ContextScope _scope;
    std::shared_ptr<Container> _parent;
    std::shared_ptr<Container> _container;
};

} // namespace tide
