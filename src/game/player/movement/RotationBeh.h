/*
 * Declares the component that turns the hero by way of a RotateProcess. A caller hands Rotate a
 * direction, and pausing or resuming acts on that same process. PlayerNavigateTo looks the
 * component up under the hero's node and uses it to face him toward his target.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/core/processes/RotateProcess.h"

namespace tide {

class FloatVariable;
class MovementInput;
class ProcessManager;
class UpdateProcessHelper;

/// Turns the hero to face where he walks, or where he is told to while he stands.
class RotationBeh final : public Component {
public:
    Link<SceneNode> rootTransform{this, "rootTransform"};

    void Rotate(Vec3 direction);
    [[nodiscard]] Vec3 GetDirection() const;
    // Dereferences the link without a check, so rootTransform must be set first.
    [[nodiscard]] SceneNode& GetTransform() const { return *rootTransform; }

    void PauseProcess() { GetProcess().Pause(); }
    void UnPauseProcess() { GetProcess().UnPause(); }

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    void FaceWalkingDirection();
    RotateProcess& GetProcess();

    Ref<FloatVariable> _rotationSpeed;
    Ref<ProcessManager> _processManager;
    Ref<RotateProcess::Factory> _rotateProcFactory;
    Ref<MovementInput> _movementInput;
    std::shared_ptr<RotateProcess> _rotProc;
    std::shared_ptr<UpdateProcessHelper> _update;
};

} // namespace tide
