/*
 * Borrows the figure of the enemy's kind from the objects pool and hangs it under this node, with
 * no offset or turn of its own.
 */
#include "game/sea/enemies/EnemyModelSpawner.h"

#include "engine/inject/Container.h"
#include "engine/physics/Collider.h"
#include "game/core/scene/ObjectsPool.h"
#include "game/data/models/world/EnemyConfig.h"

namespace tide {

namespace {

void TakeLayer(SceneNode& node, int layer) {
    if (!node.GetComponent<Collider>()) {
        node.SetLayer(layer);
    }
    // Children are visited even below a node with a collider, which itself keeps its layer.
    for (SceneNode* child : node.GetChildren()) {
        TakeLayer(*child, layer);
    }
}

} // namespace

void EnemyModelSpawner::Construct(Container& container) {
    // A figure from an earlier run goes back to the pool before another is asked for; a child that
    // did not come from here stays, and nothing is fetched.
    if (_instantiated) {
        ObjectsPool::ReturnObject(std::exchange(_instantiated, nullptr));
    } else if (GetNode().GetChildCount() > 0) {
        return;
    }
    ObjectsPool::GetInstantiatedObject(container.Resolve<const models::EnemyConfig>().assetName,
                                       {this, &EnemyModelSpawner::Place});
}

void EnemyModelSpawner::Place(SceneNode* model) {
    _instantiated = model;
    if (model) {
        model->SetParent(&GetNode(), KeepPose::Local);
        model->SetLocalPosition({}).SetLocalRotation({});
        TakeLayer(*model, GetNode().GetLayer());
    }
}

} // namespace tide
