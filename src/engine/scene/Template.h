#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/SceneNode.h"

#include <functional>

namespace tide {

class Container;

/// Where and how a template's copy comes to life.
struct Placement {
    /// Null makes the copy a root of the current scene. The template's own pose becomes the local pose.
    SceneNode* parent = nullptr;
    /// Null takes the container that serves the parent, or the current scene.
    Container* container = nullptr;
    /// Runs when the copy is built and placed, before it is injected or created.
    std::function<void(SceneNode&)> prepare{};
};

/// A recipe for a tree of nodes that is made many times: a plain function that fills an empty root.
///
///     Template::Register("Barrel", [](SceneNode& root) { root.AddComponent<Buoy>(); });
///     Template::Get("Barrel")->Instantiate({.parent = &debris});
class Template final : public Asset {
public:
    using Builder = std::function<void(SceneNode& root)>;

    explicit Template(Builder build) : _build(std::move(build)) {}

    static void Register(std::string name, Builder build);
    /// Null, with a logged error, when there is none.
    static Template* Get(std::string_view name) { return Assets::Get<Template>(name); }

    /// Builds a copy, injects it, and creates and enables whatever is active in it.
    SceneNode& Instantiate(const Placement& placement = {}) const;

    /// Builds a copy into a scene or template that is itself still being built.
    SceneNode& BuildUnder(SceneNode& parent) const;

    /// Builds a copy that is never injected or brought to life, for the content check to look at.
    void Inspect(const std::function<void(SceneNode&)>& look) const;

private:
    void Fill(SceneNode& root) const;

    Builder _build;
};

} // namespace tide
