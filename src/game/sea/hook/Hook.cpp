/*
 * Moves the hook by chaining processes: a ballistic flight, then the impact callback and a pull
 * back to the hand, then the done callback. Throw works out the arc through Aim and falls back to
 * Pull when there is none. Throw and Pull both begin with Clear, so one motion runs at a time.
 */
#include "game/sea/hook/Hook.h"

#include "engine/scene/SceneNode.h"
#include "game/core/processes/ProcessManager.h"
#include "game/sea/loot/FloatingLootBeh.h"

namespace tide {

namespace {

constexpr float BLIND_THROW_DISTANCE = 5;

Vec3 GetDrift(const SceneNode* target) {
    // A null target, or one that is not floating loot, counts as standing still.
    const auto* loot = target ? target->GetComponent<FloatingLootBeh>() : nullptr;
    return loot ? loot->GetVelocity() : Vec3();
}

} // namespace

Hook::Hook(Settings settings, Ref<SceneNode> playerTransform, ProcessManager& processes,
           BallisticMotionProcess::Factory& flights, MoveToTargetProcess::Factory& pulls,
           CallbackProcess::Factory& callbacks)
    : _settings(std::move(settings)), _playerTransform(playerTransform), _processManager(processes),
      _ballisticMotionProcess(flights), _moveToTargetProcFactory(pulls), _callbackProcessFactory(callbacks) {}

void Hook::Throw(const SceneNode* target, float maxDistance, Callback<> impact, Callback<> done) {
    Clear();
    const Vec3 origin = _settings.rightHand->GetPosition();
    _settings.rootTransform->SetPosition(origin);
    const std::optional<Arc> arc = Aim(origin, target, maxDistance);
    if (!arc) {
        // No flight takes place here, so impact is not called, but done still follows the pull.
        Pull(std::move(done));
        return;
    }
    _throwProc = _ballisticMotionProcess.Create(origin, arc->launchVelocity, arc->gravity,
                                                *_settings.rootTransform, {}, SPLASH_HEIGHT);
    // Created before the flight starts, so that IsFinished, which looks at _pullProc alone, stays
    // false while the hook is in the air.
    _pullProc = MakePull(std::move(done));
    _throwProc->AttachChild(_callbackProcessFactory.Create(std::move(impact)), ProcessFlag::Independent);
    _throwProc->AttachChild(_pullProc, ProcessFlag::Independent);
    _processManager.AttachProcess(_throwProc, ProcessFlag::Independent);
}

void Hook::Pull(Callback<> done) {
    Clear();
    _pullProc = MakePull(std::move(done));
    _processManager.AttachProcess(_pullProc, ProcessFlag::Independent);
}

void Hook::Clear() {
    DisposeAndForget(_throwProc);
    DisposeAndForget(_pullProc);
}

std::optional<Hook::Arc> Hook::Aim(Vec3 origin, const SceneNode* target, float maxDistance) const {
    const Vec3 ahead =
        Flattened(origin + _playerTransform->GetForward() * BLIND_THROW_DISTANCE) + axis::UP * SPLASH_HEIGHT;
    const Vec3 point = target ? target->GetPosition() : ahead;
    const std::optional<Arc> arc = Solve(origin, point, GetDrift(target));
    if (!arc) {
        return std::nullopt;
    }
    const Vec3 reach = Flattened(arc->landingPoint - origin);
    // Comparing squares spares a root. The landing point is measured, not the target's present
    // place, because drifting loot may leave or enter the range meanwhile.
    if (SqrLength(reach) <= maxDistance * maxDistance) {
        return arc;
    }
    // Too far, so the throw is shortened along the same direction. With maxDistance 10 and a reach
    // of (12, 0, 16), whose length is 20, the hook lands 6 and 8 units from the origin in x and z.
    // The velocity is zero because this spot does not drift.
    return Solve(origin, Vec3(origin.x, point.y, origin.z) + Normalized(reach) * maxDistance, {});
}

std::optional<Hook::Arc> Hook::Solve(Vec3 origin, Vec3 point, Vec3 velocity) const {
    return ProjectileArcSolver::SolveArc(origin, _settings.throwingSpeed->GetValue(), point, velocity,
                                         _settings.arcHeight->GetValue());
}

std::shared_ptr<Process> Hook::MakePull(Callback<> done) const {
    return _moveToTargetProcFactory
        .Create(*_settings.rightHand, _settings.trollingSpeed->GetValue(), *_settings.rootTransform)
        ->AttachChild(_callbackProcessFactory.Create(std::move(done)), ProcessFlag::Independent);
}

} // namespace tide
