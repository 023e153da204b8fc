#pragma once

#include "engine/scene/Component.h"

namespace tide {

/// Hangs the figure of the enemy's kind under its node, unless one has been put there already. The figure
/// takes the node's layer, which tells the camera how to draw it; its solids keep their own, which tells what
/// they stop.
class EnemyModelSpawner final : public Component {
private:
    void Construct(Container& container) override;
    void Place(SceneNode* model);

    Ref<SceneNode> _instantiated;
};

} // namespace tide
