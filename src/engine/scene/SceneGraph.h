#pragma once

#include "engine/scene/Scenes.h"

#include <map>
#include <memory>
#include <vector>

namespace tide {

/// The one tree of a run: a hidden world node, a hidden holder for each scene, and the scenes' roots below
/// those. It carries out scene loads and keeps destroyed objects until the end of the frame. The game uses
/// `Scenes`.
class SceneGraph {
public:
    struct LoadRequest {
        std::string name;
        LoadMode mode;
    };

    static SceneGraph& Get();

    SceneGraph();

    [[nodiscard]] SceneNode& GetWorld() const { return *_world; }
    [[nodiscard]] Scene& GetKept() const { return *_kept; }
    [[nodiscard]] Scene& GetCurrent() const { return *_current; }
    [[nodiscard]] bool IsLoaded(std::string_view name) const;

    /// A scene that stays dormant until it is woken.
    std::unique_ptr<Scene> MakeScene(std::string name);
    void Destroy(std::unique_ptr<Scene> scene);

    void RunLoads();
    /// Destroys every node. The kept ones go last, newest first, as they may serve the others to the end.
    void DestroyAll();

    /// Takes over a destroyed object, whose memory its callers may still be using.
    void Bury(std::unique_ptr<Object> object) { _buried.push_back(std::move(object)); }
    void FreeBuried();

    std::map<std::string, Scenes::Builder, std::less<>> builders;
    std::vector<LoadRequest> requests;
    Event<Scene&, LoadMode> onLoaded;
    Event<Scene&> onUnloaded;

private:
    void Load(const LoadRequest& request);
    void Unload(std::vector<std::unique_ptr<Scene>> scenes);

    std::unique_ptr<SceneNode> _world;
    std::unique_ptr<Scene> _kept;
    std::vector<std::unique_ptr<Scene>> _loaded;
    Scene* _current = nullptr;
    std::vector<std::unique_ptr<Object>> _buried;
};

} // namespace tide
