#pragma once

#include "game/core/processes/BallisticMotionProcess.h"
#include "game/core/processes/CallbackProcess.h"
#include "game/core/processes/MoveProcesses.h"
#include "game/sea/ICanStart.h"
#include "game/sea/ProjectileArcSolver.h"
#include "game/sea/Throwing.h"

namespace tide {

class ProcessManager;

/// The motion of the hook: out on an arc that leads its target, and straight back to the hand.
class Hook final : public Object, public ICanStart {
public:
    struct Settings : ThrowSettings {
        Ref<SceneNode> rightHand;
        Ref<SceneNode> rootTransform; ///< What flies.
    };

    Hook(Settings settings, Ref<SceneNode> playerTransform, ProcessManager& processes,
         BallisticMotionProcess::Factory& flights, MoveToTargetProcess::Factory& pulls,
         CallbackProcess::Factory& callbacks);

    /// Without a target it lands ahead of the hero. A target that cannot be met ends the throw at once.
    void Throw(const SceneNode* target, float maxDistance, Callback<> impact, Callback<> done);
    /// Replaces whatever is under way.
    void Pull(Callback<> done);
    void Clear();

    [[nodiscard]] bool CanStart() const override { return IsFinished(); }
    [[nodiscard]] bool IsFinished() const override { return !_pullProc || _pullProc->IsFinished(); }

private:
    using Arc = ProjectileArcSolver::Arc;

    [[nodiscard]] std::optional<Arc> Aim(Vec3 origin, const SceneNode* target, float maxDistance) const;
    [[nodiscard]] std::optional<Arc> Solve(Vec3 origin, Vec3 point, Vec3 velocity) const;
    [[nodiscard]] std::shared_ptr<Process> MakePull(Callback<> done) const;

    Settings _settings;
    Ref<SceneNode> _playerTransform;
    ProcessManager& _processManager;
    BallisticMotionProcess::Factory& _ballisticMotionProcess;
    MoveToTargetProcess::Factory& _moveToTargetProcFactory;
    CallbackProcess::Factory& _callbackProcessFactory;
    std::shared_ptr<Process> _throwProc;
    std::shared_ptr<Process> _pullProc;
};

} // namespace tide
