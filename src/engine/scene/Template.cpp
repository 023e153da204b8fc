/*
 * Registers build functions as assets and makes node trees from them. Instantiate, BuildUnder and
 * Inspect all fill a new root through Fill, and differ in whether the copy is injected and woken,
 * left to its surroundings, or thrown away.
 */
#include "engine/scene/Template.h"

#include "engine/base/Guard.h"
#include "engine/inject/Context.h"
#include "engine/scene/SceneGraph.h"

namespace tide {

namespace {

// An explicit container wins over the one found for the parent. The project's container steps in
// only when both are missing and the copy holds a Context, even an inactive one. Null means that
// nothing is injected.
Container* ChooseContainer(const Placement& placement, const SceneNode& root) {
    Container* container =
        placement.container ? placement.container : Context::FindContainerFor(placement.parent);
    if (!container && root.GetComponentInChildren<Context>(Search::IncludeInactive)) {
        return &Context::GetProjectContainer();
    }
    return container;
}

} // namespace

void Template::Register(std::string name, Builder build) {
    // The builder is copied into the template, not moved, so the factory can run again.
    Assets::Register(std::move(name),
                     [build = std::move(build)] { return std::make_unique<Template>(build); });
}

SceneNode& Template::Instantiate(const Placement& placement) const {
    SceneNode& root =
        (placement.parent ? *placement.parent : Scenes::GetCurrent().GetHolder()).AddChild(GetName());
    // The root stays dormant until it is built, prepared and injected, so nothing in it wakes half
    // finished.
    root.SetDormant(true);
    Fill(root);
    if (placement.prepare) {
        Guard([&] { placement.prepare(root); }, [&] { return "Placing " + root.GetPath(); });
    }
    if (Container* container = ChooseContainer(placement, root)) {
        container->Inject(root);
    }
    root.SetDormant(false);
    return root;
}

SceneNode& Template::BuildUnder(SceneNode& parent) const {
    SceneNode& root = parent.AddChild(GetName());
    Fill(root);
    return root;
}

void Template::Inspect(const std::function<void(SceneNode&)>& look) const {
    auto scene = SceneGraph::Get().MakeScene(GetName());
    look(BuildUnder(scene->GetHolder()));
    // The scene goes away here, so `look` must not keep the node.
    SceneGraph::Get().Destroy(std::move(scene));
}

void Template::Fill(SceneNode& root) const {
    // A copy is the same wherever it is made: it does not take its parent's layer.
    root._layer = 0;
    root._templateName = GetName();
    Guard([&] { _build(root); }, [&] { return "Template \"" + GetName() + "\""; });
}

} // namespace tide
