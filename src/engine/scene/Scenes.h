#pragma once

#include "engine/base/Event.h"
#include "engine/scene/SceneNode.h"

#include <functional>
#include <string>
#include <vector>

namespace tide {

/// One loaded scene: a name and its root nodes.
class Scene final : public Object {
public:
    Scene(std::string name, SceneNode& holder) : _name(std::move(name)), _holder(&holder) {}

    [[nodiscard]] const std::string& GetName() const { return _name; }

    SceneNode& AddRoot(std::string name, Vec3 position = {}) {
        return _holder->AddChild(std::move(name), position);
    }
    [[nodiscard]] std::vector<SceneNode*> GetRoots() const { return _holder->GetChildren(); }

    /// The hidden node above the roots. It is nobody's parent as far as `GetParent` and paths are concerned.
    [[nodiscard]] SceneNode& GetHolder() const { return *_holder; }

private:
    std::string _name;
    SceneNode* _holder;
};

enum class LoadMode { Single, Additive };

/// The scenes that can be loaded, by name, and those that are.
class Scenes {
public:
    using Builder = std::function<void(Scene& scene)>;

    static void Register(std::string name, Builder build);
    [[nodiscard]] static bool IsRegistered(std::string_view name);
    [[nodiscard]] static std::vector<std::string> GetRegisteredNames();

    /// Loads at the end of the frame, in the order of the requests. A single load first unloads every scene
    /// but the kept nodes. An unknown name is a logged error and changes nothing.
    static void Load(std::string name, LoadMode mode = LoadMode::Single);
    /// A single load is asked for and not yet done: the current scene is about to go.
    [[nodiscard]] static bool IsSingleLoadRequested();

    /// Builds a scene that is never injected or brought to life, for the content check to look at.
    static void Inspect(std::string_view name, const std::function<void(Scene&)>& look);

    /// The scene last loaded singly, where new root nodes go. Before the first load it is an empty one.
    [[nodiscard]] static Scene& GetCurrent();
    [[nodiscard]] static bool IsLoaded(std::string_view name);

    /// Raised after a scene's components are created and enabled, and before they start.
    static Event<Scene&, LoadMode>& OnLoaded();
    /// Raised for every unloaded scene, after its nodes are destroyed.
    static Event<Scene&>& OnUnloaded();

    // Look-ups across all scenes, kept nodes first. One for a component of a final class is answered from the
    // list of those made; any other walks every node, and is not for use in every frame.

    [[nodiscard]] static std::vector<SceneNode*> GetAllRoots();
    /// The first node at a path from a root, such as "World/Dynamic"; active or not.
    [[nodiscard]] static SceneNode* FindNode(std::string_view path);
    /// The first active node with the tag.
    [[nodiscard]] static SceneNode* FindWithTag(std::string_view tag);

    template <class T> [[nodiscard]] static T* FindComponent(Search search = Search::ActiveOnly) {
        return GetWorld().GetComponentInChildren<T>(search);
    }
    template <class T>
    [[nodiscard]] static std::vector<T*> FindComponents(Search search = Search::ActiveOnly) {
        return GetWorld().GetComponentsInChildren<T>(search);
    }

private:
    static SceneNode& GetWorld();
};

} // namespace tide
