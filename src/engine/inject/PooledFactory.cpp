/*
 * Recycles copies of a template: Take reuses a waiting node or grows the pool, Activate ties the
 * product to its pool, and Dispose on the product sends the node back through Return. A node waits
 * inactive in the folder between uses.
 */
#include "engine/inject/PooledFactory.h"

#include "engine/inject/Container.h"

#include <stdexcept>

namespace tide {

void Poolable::Dispose() {
    // Cleared first, so a Dispose from within OnDespawned does nothing.
    if (!std::exchange(_isSpawned, false)) {
        return;
    }
    OnDespawned();
    if (_pooledNode && _pool) {
        _pool->Return(*_pooledNode);
    } else if (_pooledNode) {
        // With no pool left to take it, the node is destroyed.
        _pooledNode->Destroy();
    }
}

NodePool::NodePool(PoolSettings settings, Container& container)
    : _settings(std::move(settings)), _container(container) {}

void NodePool::Initialize() {
    // Counts copies already made on demand: with an initial size of 10 and 3 made, 7 follow.
    while (_madeCount < _settings.initialSize) {
        _free.emplace_back(Grow());
    }
}

SceneNode& NodePool::Take() {
    // A waiting copy may have been destroyed along with its folder.
    while (!_free.empty()) {
        SceneNode* node = _free.back().Get();
        _free.pop_back();
        if (node) {
            return *node;
        }
    }
    return Grow();
}

void NodePool::Activate(SceneNode& node, Poolable* product) {
    if (!product) {
        throw std::logic_error("The root of template \"" + node.GetTemplateName() +
                               "\" lacks its pool's product");
    }
    // Set before activation, so code that it triggers already sees a spawned product and can
    // dispose it.
    product->_pool = this;
    product->_pooledNode = node;
    product->_isSpawned = true;
    node.SetActive(true);
}

SceneNode& NodePool::Grow() {
    const auto prepare = [this](SceneNode& root) {
        root.SetActive(false);
        if (!_settings.instanceName.empty()) {
            root.SetName(_settings.instanceName);
        }
    };
    ++_madeCount;
    return _settings.source->Instantiate(
        {.parent = GetFolder(), .container = &_container, .prepare = prepare});
}

void NodePool::Return(SceneNode& node) {
    node.SetActive(false);
    node.SetParent(GetFolder(), KeepPose::Local);
    _free.emplace_back(node);
}

// Null if no folder was given and the container has no home node.
SceneNode* NodePool::GetFolder() {
    // A folder of its own keeps waiting copies out of the layout of the window that the context sits on.
    if (!_settings.folder && _container.GetHome()) {
        _settings.folder = _container.GetHome()->AddChild(_settings.source->GetName() + " pool");
    }
    return _settings.folder.Get();
}

} // namespace tide
