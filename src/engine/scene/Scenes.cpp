/*
 * Gives static access to the one scene graph: it registers builders by name, queues loads and
 * searches the loaded scenes. Searches start at the world node, whose children are the hidden
 * holders of the scenes, with the root nodes one level further down. Loading only adds a request
 * to the graph's queue.
 */
#include "engine/scene/Scenes.h"

#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneGraph.h"

#include <algorithm>

namespace tide {

namespace {

SceneNode* FindTagged(SceneNode& node, std::string_view tag) {
    // Nothing below an inactive node can be active, so the whole branch is skipped.
    if (!node.IsActiveInHierarchy()) {
        return nullptr;
    }
    if (node.GetTag() == tag) {
        return &node;
    }
    for (int i = 0; i < node.GetChildCount(); ++i) {
        if (SceneNode* found = FindTagged(node.GetChild(i), tag)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

void Scenes::Register(std::string name, Builder build) {
    // try_emplace keeps the builder registered first and drops the newcomer. The name is copied,
    // not moved, because the message still needs it.
    if (!SceneGraph::Get().builders.try_emplace(name, std::move(build)).second) {
        Log::Error("Two scenes are named \"{}\"", name);
    }
}

bool Scenes::IsRegistered(std::string_view name) {
    return SceneGraph::Get().builders.contains(name);
}

std::vector<std::string> Scenes::GetRegisteredNames() {
    std::vector<std::string> names;
    for (const auto& builder : SceneGraph::Get().builders) {
        names.push_back(builder.first);
    }
    return names;
}

void Scenes::Load(std::string name, LoadMode mode) {
    // The name is not checked here, and the caller's own scene is still whole on return.
    SceneGraph::Get().requests.push_back({std::move(name), mode});
}

bool Scenes::IsSingleLoadRequested() {
    return std::ranges::any_of(SceneGraph::Get().requests,
                               [](const auto& request) { return request.mode == LoadMode::Single; });
}

void Scenes::Inspect(std::string_view name, const std::function<void(Scene&)>& look) {
    SceneGraph& graph = SceneGraph::Get();
    auto scene = graph.MakeScene(std::string(name));
    const auto buildAndLook = [&] {
        // The builder is looked up inside the guarded step, so an unknown name fails in the same
        // way as a builder that throws.
        graph.builders.at(scene->GetName())(*scene);
        look(*scene);
    };
    Guard(buildAndLook, [&] { return "Scene \"" + scene->GetName() + "\""; });
    // The scene goes away again, so `look` must not keep pointers into it.
    graph.Destroy(std::move(scene));
}

Scene& Scenes::GetCurrent() {
    return SceneGraph::Get().GetCurrent();
}

bool Scenes::IsLoaded(std::string_view name) {
    return SceneGraph::Get().IsLoaded(name);
}

Event<Scene&, LoadMode>& Scenes::OnLoaded() {
    return SceneGraph::Get().onLoaded;
}

Event<Scene&>& Scenes::OnUnloaded() {
    return SceneGraph::Get().onUnloaded;
}

std::vector<SceneNode*> Scenes::GetAllRoots() {
    std::vector<SceneNode*> roots;
    // Goes through the scenes in the order of their holders and lists the roots of each in sibling
    // order.
    for (const SceneNode* holder : GetWorld().GetChildren()) {
        const std::vector<SceneNode*> children = holder->GetChildren();
        roots.insert(roots.end(), children.begin(), children.end());
    }
    return roots;
}

SceneNode* Scenes::FindNode(std::string_view path) {
    for (const SceneNode* holder : GetWorld().GetChildren()) {
        // The holder's own name is not part of the path: "World/Dynamic" looks for a root World.
        // If that one has no Dynamic, the search goes on to later roots and scenes.
        if (SceneNode* found = holder->Find(path)) {
            return found;
        }
    }
    return nullptr;
}

SceneNode* Scenes::FindWithTag(std::string_view tag) {
    // Nodes start with an empty tag, so an empty search would match the first untagged node.
    return tag.empty() ? nullptr : FindTagged(GetWorld(), tag);
}

SceneNode& Scenes::GetWorld() {
    return SceneGraph::Get().GetWorld();
}

} // namespace tide
