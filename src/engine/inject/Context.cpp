/*
 * Decides which container serves which part of the scene graph and when each is filled. Install
 * creates a container and lets the node's installers bind into it; then components are injected
 * and the remaining services built. Scene loading does this through InjectScene, while a subtree
 * context is started by MeetDuringInjection or a later call to Run. The outer contexts form the
 * fallback chain of scene, kept and project.
 */
#include "engine/inject/Context.h"

#include "engine/base/Guard.h"
#include "engine/base/RunLocal.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Template.h"

#include <stdexcept>

namespace tide {

namespace {

/// The contexts that serve whatever has none of its own.
struct OuterContexts {
    Ref<Context> project;
    Ref<Context> kept;
    Ref<Context> scene;
};

RunLocal<OuterContexts> outer;

void StartProject(const Template& source, const std::function<void(Context&)>& install) {
    const auto prepare = [&](SceneNode& root) {
        // Recorded before install runs, so an installer that asks for the project container gets
        // this one instead of starting a second.
        outer->project = root.GetComponent<Context>();
        install(*outer->project);
    };
    source.Instantiate({.parent = &SceneGraph::Get().GetKept().GetHolder(), .prepare = prepare});
}

} // namespace

void Context::Run() {
    if (HasRun()) {
        return;
    }
    // A parent without a container means that injection met this context earlier and left its node
    // dormant.
    const bool wasWaiting = runsOnDemand && _parent;
    Install(_parent);
    // Injection comes first; services that a Construct asks for are built on the way, and
    // BuildServices adds the rest.
    _container->Inject(GetNode());
    _container->BuildServices();
    if (wasWaiting) {
        GetNode().SetDormant(false);
    }
}

Container& Context::GetContainer() const {
    if (!_container) {
        throw std::logic_error("The context of " + GetNode().GetPath() + " has not run");
    }
    return *_container;
}

Container& Context::GetProjectContainer() {
    if (!outer->project) {
        const Template empty([](SceneNode& root) { root.AddComponent<Context>(ContextScope::Project); });
        const Template* authored = Assets::Find<Template>(PROJECT_TEMPLATE);
        StartProject(authored ? *authored : empty, [](Context& context) { context.Run(); });
    }
    return outer->project->GetContainer();
}

// The nearest ancestor whose context has run wins. One still waiting is skipped, so its nodes are
// served from further out.
Container* Context::FindContainerFor(const SceneNode* node) {
    for (; node; node = node->GetParent()) {
        if (const Context* context = node->GetComponent<Context>(); context && context->HasRun()) {
            return context->_container.get();
        }
    }
    for (const Ref<Context>& context : {outer->scene, outer->kept, outer->project}) {
        if (context && context->HasRun()) {
            return context->_container.get();
        }
    }
    return nullptr;
}

void Context::InjectScene(Scene& scene) {
    Context* kept = FindRootContext(scene, ContextScope::Kept);
    Context* own = FindRootContext(scene, ContextScope::Scene);
    if (!kept && !own) {
        return;
    }

    const std::shared_ptr<Container> project = GetProjectContainer().shared_from_this();
    if (kept) {
        outer->kept = kept;
        kept->Install(project);
    }
    if (own) {
        outer->scene = own;
        // The kept context may come from an earlier scene. The parent is then its container, and
        // the project's when there is none.
        own->Install(outer->kept ? outer->kept->_container : project);
    }

    (own ? own : kept)->_container->Inject(scene.GetHolder());
    for (const Context* context : {kept, own}) {
        if (context) {
            context->_container->BuildServices();
        }
    }
}

Context* Context::FindRootContext(const Scene& scene, ContextScope scope) {
    for (const SceneNode* root : scene.GetRoots()) {
        if (Context* context = root->GetComponent<Context>(); context && context->_scope == scope) {
            return context;
        }
    }
    return nullptr;
}

// Remembers the parent for a later Run. A context that has already run or been met is left alone.
void Context::MeetDuringInjection(Container& parent) {
    if (_parent || HasRun()) {
        return;
    }
    _parent = parent.shared_from_this();
    if (runsOnDemand) {
        GetNode().SetDormant(true);
    } else {
        Run();
    }
}

// Installers are injected by the parent, so their Construct cannot see this container's bindings;
// without a parent, the new container serves them, including what earlier installers bound. The
// later injection of the subtree skips them as already constructed.
void Context::Install(std::shared_ptr<Container> parent) {
    _container = std::make_shared<Container>(parent, &GetNode());
    for (Installer* installer : GetNode().GetComponents<Installer>()) {
        (parent ? parent : _container)->Inject(*installer);
        Guard([&] { installer->Install(*_container); },
              [&] { return GetNode().GetPath() + " (" + installer->GetClassName() + ")"; });
    }
}

void Context::OnCreate() {
    if (_scope == ContextScope::Kept) {
        GetNode().KeepAcrossLoads();
    }
}

// Throws if the context has not run, whereas updating and destroying tolerate a missing container.
void Context::OnStart() {
    GetContainer().Initialize();
}

void Context::OnUpdate() {
    if (_container) {
        _container->Tick();
    }
}

void Context::OnDestroy() {
    if (_container) {
        _container->Dispose();
    }
}

} // namespace tide
