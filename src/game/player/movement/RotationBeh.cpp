/*
 * Turns the hero toward where he walks by means of one rotating process, which is aimed afresh at
 * each update while he moves. `Rotate` is the way in for any direction, and gets the process from
 * `GetProcess`, which makes it when first needed and again once it has ended.
 */
#include "game/player/movement/RotationBeh.h"

#include "engine/inject/Container.h"
#include "game/core/InjectTag.h"
#include "game/core/processes/ProcessManager.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/core/toolkit/FloatVariable.h"
#include "game/player/movement/MovementInput.h"

namespace tide {

namespace {

// Compared with a squared length, so it stands for a length of about 0.032.
constexpr float STANDING_DIRECTION_SQ = 0.001f;

} // namespace

void RotationBeh::Rotate(Vec3 direction) {
    GetProcess().SetDirection(direction);
}

Vec3 RotationBeh::GetDirection() const {
    return _movementInput->GetDirection();
}

void RotationBeh::Construct(Container& container) {
    _processManager = container.Resolve<ProcessManager>();
    _rotateProcFactory = container.Resolve<RotateProcess::Factory>();
    _rotationSpeed = container.Resolve<FloatVariable>(InjectTag::RotationSpeed);
    _movementInput = container.Resolve<MovementInput>();
    _update = container.ResolveShared<UpdateProcessHelper>();
}

void RotationBeh::OnEnable() {
    _update->Start({this, &RotationBeh::FaceWalkingDirection}, ProcessFlag::Independent);
}

void RotationBeh::OnDisable() {
    // A process left alive could go on turning him after the component is disabled.
    DisposeAndForget(_rotProc);
    _update->Stop();
}

void RotationBeh::FaceWalkingDirection() {
    // At rest the direction is zero and points nowhere, so the last aim is kept.
    if (SqrLength(GetDirection()) >= STANDING_DIRECTION_SQ) {
        Rotate(GetDirection());
    }
}

RotateProcess& RotationBeh::GetProcess() {
    if (!_rotProc || _rotProc->IsDead() || _rotProc->IsRemoved()) {
        // The walking direction only fills the place: `Rotate` sets its own as soon as it has the
        // process. The speed is read here, once for each process made.
        _rotProc =
            _rotateProcFactory->Create(GetDirection(), *rootTransform, _rotationSpeed->GetValue(), true);
        _processManager->AttachProcess(_rotProc, ProcessFlag::Independent);
        _rotProc->SetState(ProcessState::Running);
    }
    return *_rotProc;
}

} // namespace tide
