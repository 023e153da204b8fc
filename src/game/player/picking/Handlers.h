#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Event.h"
#include "engine/base/Geometry.h"
#include "engine/base/Value.h"
#include "engine/scene/Layers.h"

#include <vector>

namespace tide {

class SceneNode;

/// An authored reaction to an object that a pointer has picked.
class PointerHandler : public Asset {
public:
    LayerMask layer = 0; ///< What can be picked for it.

    /// Whether a hit on that node is meant for it. A tap passes through the others, on its layers, to what
    /// lies behind them.
    [[nodiscard]] virtual bool Accepts(const SceneNode& /*hit*/) const { return true; }
    /// The same, for a hit by that ray; for a handler that looks past the collider at what is drawn.
    [[nodiscard]] virtual bool AcceptsAlong(const SceneNode& hit, const Ray& /*ray*/) const {
        return Accepts(hit);
    }
    /// Whether a hit on that node, if it accepts it, goes before the nearer ones.
    [[nodiscard]] virtual bool Prefers(const SceneNode& /*hit*/) const { return false; }
    virtual void Handle(SceneNode& picked) = 0;
};

/// An authored reaction to anything. It ignores an argument of the wrong kind.
class DefaultHandler : public Asset {
public:
    virtual void Handle(const Value& argument) = 0;
};

/// An authored yes or no.
class Validator : public Asset {
public:
    [[nodiscard]] virtual bool Validate(const Value& subject) const = 0;
};

/// What a `CollisionListener` does about the objects on some layers.
struct HandlerHelper {
    LayerMask mask = 0;
    std::vector<Ref<DefaultHandler>> handlers{};
    Event<> editorHandler{};
};

} // namespace tide
