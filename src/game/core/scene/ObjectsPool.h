#pragma once

#include "engine/base/Callback.h"

#include <string>

namespace tide {

class SceneNode;
class Sprite;

/// Loads assets by name, hands out copies of templates and takes them back for reuse. It outlives scenes.
/// A request is answered at once when the asset is loaded, else when its load ends; with null on failure.
class ObjectsPool {
public:
    /// The caller gives the copy a parent and a pose: a reused one still hangs under the pool's inactive
    /// holder. A caller that no longer wants it when it arrives returns it.
    static void GetInstantiatedObject(const std::string& name, Callback<SceneNode*> callback);

    /// The one shared sprite of that name.
    static void GetSprite(const std::string& name, Callback<Sprite*> callback);

    /// Loads the asset and leaves one copy waiting. The callback comes even when the load fails.
    static void PreloadObject(const std::string& name, Callback<> callback = {});

    /// Takes back a copy that is out, and destroys a node that is not the pool's. An empty reference, or a
    /// copy that is already back, is ignored.
    static void ReturnObject(Ref<SceneNode> node);

    /// Forgets every copy that is out, so that returning one later destroys it.
    static void ReturnAllObjects();
};

} // namespace tide
