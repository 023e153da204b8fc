/*
 * Resolves what it needs in `Construct`, then on each enable builds a move from the present values
 * and attaches it as main gameplay. A variable changed later does not reach a move under way.
 */
#include "game/core/processes/MoveByBeh.h"

#include "engine/inject/Container.h"
#include "game/core/processes/ProcessManager.h"
#include "game/core/toolkit/FloatVariable.h"

namespace tide {

void MoveByBeh::Construct(Container& container) {
    _processManager = container.Resolve<ProcessManager>();
    _moveByFactory = container.Resolve<MoveByProcess::Factory>();
}

void MoveByBeh::OnEnable() {
    _moveBy = _moveByFactory->Create(distance->GetValue(), speed->GetValue(), *target);
    _processManager->AttachProcess(_moveBy, ProcessFlag::MainGameplay);
}

} // namespace tide
