#pragma once

#include "engine/scene/Component.h"
#include "game/core/processes/ProcessFlag.h"

#include <memory>

namespace tide {

class UpdateProcessHelper;

/// Keeps its node over a thing in the world, until it is disabled. Its parent must cover the canvas.
class WorldObjectToCanvasPositionSetter final : public Component {
public:
    /// `offset` is in the world.
    void SetTarget(SceneNode* target, ProcessFlag flags, Vec3 offset = {});

private:
    void Construct(Container& container) override;
    void OnDisable() override;
    void Follow();

    std::shared_ptr<UpdateProcessHelper> _updater;
    Ref<SceneNode> _target;
    Vec3 _offset{};
};

} // namespace tide
