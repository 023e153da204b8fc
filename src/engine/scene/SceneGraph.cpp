/*
 * Owns the node tree and the scenes in it, and carries out loads and unloads. Each scene hangs
 * from a holder node that begins dormant, so it can be built and injected whole before it is
 * woken. Destroyed objects pass through Bury and stay in memory until FreeBuried, which lets
 * callers finish with them.
 */
#include "engine/scene/SceneGraph.h"

#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/inject/Context.h"

#include <algorithm>

namespace tide {

namespace {
RunLocal<SceneGraph> graph;
}

SceneGraph& SceneGraph::Get() {
    return *graph;
}

SceneGraph::SceneGraph() : _world(new SceneNode("")) {
    // Set by hand, as the world has no parent to make it active.
    _world->_isActiveInHierarchy = true;
    _kept = MakeScene("Kept");
    _kept->GetHolder().SetDormant(false);
    // An unnamed scene, so there is a current one before the first load. Having no name, it is
    // unloaded without a notice.
    _current = _loaded.emplace_back(MakeScene("")).get();
    _current->GetHolder().SetDormant(false);
}

bool SceneGraph::IsLoaded(std::string_view name) const {
    return std::ranges::any_of(_loaded, [name](const auto& scene) { return scene->GetName() == name; });
}

std::unique_ptr<Scene> SceneGraph::MakeScene(std::string name) {
    SceneNode& holder = _world->AddChild("");
    holder.SetDormant(true);
    auto scene = std::make_unique<Scene>(std::move(name), holder);
    holder._heldScene = scene.get();
    return scene;
}

void SceneGraph::Destroy(std::unique_ptr<Scene> scene) {
    scene->GetHolder().Destroy();
    Bury(std::move(scene));
}

void SceneGraph::RunLoads() {
    // The list is taken out first, so requests made during a load wait for the next RunLoads.
    for (const LoadRequest& request : std::exchange(requests, {})) {
        Load(request);
    }
}

void SceneGraph::Load(const LoadRequest& request) {
    const auto builder = builders.find(request.name);
    if (builder == builders.end()) {
        Log::Error("There is no scene named \"{}\"", request.name);
        return;
    }

    auto oldScenes = request.mode == LoadMode::Single ? std::exchange(_loaded, {}) : decltype(_loaded){};
    Scene& scene = *_loaded.emplace_back(MakeScene(request.name));
    if (request.mode == LoadMode::Single) {
        // Replaced before the old scenes go, so their last callbacks never find a current scene
        // that is being destroyed.
        _current = &scene;
    }
    Unload(std::move(oldScenes));

    const auto describe = [&] { return "Scene \"" + request.name + "\""; };
    Guard([&] { builder->second(scene); }, describe);
    Guard([&] { Context::InjectScene(scene); }, describe);
    // Woken only after injection. If building or injecting throws, the scene is still woken with
    // what it has.
    scene.GetHolder().SetDormant(false);
    Guard([&] { onLoaded.Invoke(scene, request.mode); }, describe);
}

void SceneGraph::Unload(std::vector<std::unique_ptr<Scene>> scenes) {
    // Every scene is put to sleep before the first is destroyed, so while they are being switched
    // off all their nodes still exist.
    for (const auto& scene : scenes) {
        scene->GetHolder().SetDormant(true);
    }
    for (auto& owned : scenes) {
        // Stays valid after the move, because Destroy buries the scene rather than freeing it.
        Scene& scene = *owned;
        Destroy(std::move(owned));
        if (!scene.GetName().empty()) {
            Guard([&] { onUnloaded.Invoke(scene); }, [&] { return "Unloading \"" + scene.GetName() + "\""; });
        }
    }
}

void SceneGraph::DestroyAll() {
    // The loaded scenes are about to go, and the kept one outlasts them.
    _current = _kept.get();
    requests.clear();
    onUnloaded.Clear();
    for (const auto& scene : _loaded) {
        scene->GetHolder().SetDormant(true);
    }
    SceneNode& kept = _kept->GetHolder();
    kept.SetDormant(true);

    Unload(std::exchange(_loaded, {}));
    // The count is read anew each time, as a callback may change it. The loop ends only because
    // Destroy takes the child off its parent.
    while (kept.GetChildCount() > 0) {
        kept.GetChild(kept.GetChildCount() - 1).Destroy();
    }
}

void SceneGraph::FreeBuried() {
    // A destructor may bury more.
    while (!_buried.empty()) {
        // Walks a list taken out of the member, so burying more cannot disturb the loop; the outer
        // one picks those up.
        for (auto& object : std::exchange(_buried, {})) {
            object.reset();
        }
    }
}

} // namespace tide
