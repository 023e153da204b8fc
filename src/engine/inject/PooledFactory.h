#pragma once

#include "engine/inject/Binding.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <string>
#include <vector>

namespace tide {

class NodePool;

/// Mixed into a component that a `PooledFactory` hands out. The component also has a public `OnSpawned`,
/// which takes the factory's arguments.
class Poolable : public IDisposable {
public:
    /// Gives the node back: it is deactivated and leaves its parent at once. A second call does nothing, and
    /// so does a call on an object that no pool handed out.
    void Dispose() override;

    [[nodiscard]] bool IsSpawned() const { return _isSpawned; }

protected:
    /// Before the node is deactivated.
    virtual void OnDespawned() {}

private:
    friend class NodePool;

    Ref<NodePool> _pool;
    Ref<SceneNode> _pooledNode;
    bool _isSpawned = false;
};

/// What a pool makes, how many in advance, and where it keeps them.
struct PoolSettings {
    Ref<Template> source;
    int initialSize = 0;
    std::string instanceName{}; ///< Empty keeps the template's name.
    Ref<SceneNode> folder{};    ///< Where instances are made and wait. Empty: below the pool's context.
};

/// Copies of one template that are used again and again. It grows by one whenever it runs out.
class NodePool : public Object, public IInitializable {
public:
    NodePool(PoolSettings settings, Container& container);

    /// Makes the advance copies. They are injected now, and created when first handed out.
    void Initialize() override;

    [[nodiscard]] int GetFreeCount() const { return static_cast<int>(_free.size()); }

protected:
    /// A free node, still inactive.
    SceneNode& Take();
    void Activate(SceneNode& node, Poolable* product);

private:
    friend class Poolable;

    SceneNode& Grow();
    void Return(SceneNode& node);
    SceneNode* GetFolder();

    PoolSettings _settings;
    Container& _container;
    std::vector<Ref<SceneNode>> _free;
    int _madeCount = 0;
};

/// Hands out the `Product` component on the root of pooled copies of a template.
///
///     using Factory = PooledFactory<SlotView, const ItemSlot&>;      // in class SlotView
///     container.Bind<SlotView::Factory>(PoolSettings{.source = slotTemplate, .initialSize = 10});
template <class Product, class... Args> class PooledFactory : public NodePool {
public:
    using NodePool::NodePool;

    /// Activates a copy, then calls its `OnSpawned`.
    Product& Create(Args... args) {
        SceneNode& node = Take();
        Product* product = node.GetComponent<Product>();
        Activate(node, product);
        product->OnSpawned(static_cast<Args&&>(args)...);
        return *product;
    }
};

} // namespace tide
