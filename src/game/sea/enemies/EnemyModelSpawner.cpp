#include "game/sea/enemies/EnemyModelSpawner.h"

#include "engine/inject/Container.h"
#include "game/core/scene/ObjectsPool.h"
#include "game/data/models/world/EnemyConfig.h"

namespace tide {

void EnemyModelSpawner::Construct(Container& container) {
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
        model->SetLayerRecursively(GetNode().GetLayer());
    }
}

} // namespace tide
