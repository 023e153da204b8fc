#pragma once

#include "engine/scene/Component.h"
#include "game/core/processes/MoveProcesses.h"

namespace tide {

class FloatVariable;
class ProcessManager;

/// Sends a node a distance forward each time it is enabled, and halts it when disabled.
class MoveByBeh final : public Component {
public:
    Link<SceneNode> target{this, "target"};
    Link<FloatVariable> speed{this, "speed"};
    Link<FloatVariable> distance{this, "distance"};

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override { DisposeAndForget(_moveBy); }

    Ref<ProcessManager> _processManager;
    Ref<MoveByProcess::Factory> _moveByFactory;
    std::shared_ptr<MoveByProcess> _moveBy;
};

} // namespace tide
