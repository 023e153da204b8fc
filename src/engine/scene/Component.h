#pragma once

#include "engine/base/Event.h"
#include "engine/base/Link.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneNode.h"

#include <cstdint>

namespace tide {

class Container;

/// A piece of behaviour or data that a scene node carries and owns.
///
/// Its life runs: `Construct`, `OnCreate`, `OnEnable`, `OnStart`, then `OnUpdate`, `OnLateUpdate` and
/// `OnPhysicsStep` every frame, then `OnDisable` and `OnDestroy`. Components are called in hierarchy order.
/// What a callback throws is logged with the node's path, and the frame goes on.
class Component : public Authored {
public:
    /// Valid from the moment `AddComponent` returns until the memory is freed; not in the constructor.
    [[nodiscard]] SceneNode& GetNode() const { return *_node; }

    /// The component's own switch. Turning it runs `OnEnable` or `OnDisable` at once.
    [[nodiscard]] bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);

    /// True between `OnEnable` and `OnDisable`.
    [[nodiscard]] bool IsActiveAndEnabled() const { return _isRunning; }

    /// Disables, destroys and removes this component alone. Its memory lasts until the end of the frame.
    void Destroy();

    /// Runs the routine up to its first wait at once. It stops when the node is deactivated or the component
    /// is destroyed. On an inactive node nothing is started.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    template <class T> [[nodiscard]] T* GetComponent() const { return _node->GetComponent<T>(); }
    template <class T> [[nodiscard]] T* GetComponentInParent() const {
        return _node->GetComponentInParent<T>();
    }
    template <class T> [[nodiscard]] T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return _node->GetComponentInChildren<T>(search);
    }

protected:
    /// Takes what the component needs from the container. A whole scene or template is constructed, inactive
    /// nodes too, before any of it is created. Not called where there is no container.
    virtual void Construct(Container& /*container*/) {}

    /// Once, when the node first becomes active, even if the component itself is switched off.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if the component was created. The nodes and components destroyed with it can still be reached.
    virtual void OnDestroy() {}

    /// The application went to the background (true) or came back; quitting pauses first. For created
    /// components on active nodes.
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

    // Structural notices, for the engine's own components. They reach every component of a live node, enabled
    // or not, and should do no more than mark something as stale.

    /// Asks for `OnPoseChanged`.
    void WatchPose() { _node->_hasPoseWatchers = true; }
    /// The world pose has changed for the first time since anyone last read it.
    virtual void OnPoseChanged() {}
    virtual void OnLayerChanged() {}
    /// This node or one of its ancestors was given another parent.
    virtual void OnParentChanged() {}
    /// A direct child was added, removed, reordered, activated or deactivated.
    virtual void OnChildrenChanged() {}

private:
    friend class Context;
    friend class Container;
    friend class SceneNode;
    friend class Scheduler;
    friend class Engine;

    // A component that leaves one of these alone is dropped from that list after the first call, so idle
    // components cost nothing.
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    virtual void OnPhysicsStep();

    /// Runs whichever of create, enable and disable the node's and the component's switches call for.
    void SyncLifeCycle();
    void RunCreateCallback();
    void RunDestroyCallback();
    void RunGuarded(void (Component::*callback)());

    SceneNode* _node = nullptr;
    std::uint32_t _order = 0; ///< Rises along the node's components.
    bool _isEnabled = true;
    bool _isConstructed = false;
    bool _isCreated = false;
    bool _isCreating = false;
    bool _isRunning = false;
    bool _isBeingDestroyed = false;
    bool _hasRoutines = false;
    std::uint8_t _skippedSteps = 0;   ///< One bit for each `Scheduler::Step` that it has no more use for.
    std::uint8_t _scheduledSteps = 0; ///< One bit for each list of the scheduler that holds it.
};

} // namespace tide
