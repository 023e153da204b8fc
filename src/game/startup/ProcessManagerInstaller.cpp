/*
 * Makes timed and moving processes available by injection. ProcessManager is bound NonLazy, and
 * the process types are bound as factories, so a caller creates a process when it needs one
 * instead of sharing an instance.
 */
#include "game/startup/ProcessManagerInstaller.h"

#include "game/core/processes/BallisticMotionProcess.h"
#include "game/core/processes/CallbackProcess.h"
#include "game/core/processes/Delay.h"
#include "game/core/processes/DelayProcess.h"
#include "game/core/processes/MoveProcesses.h"
#include "game/core/processes/ProcessManager.h"
#include "game/core/processes/RotateProcess.h"
#include "game/core/processes/UpdateProcess.h"
#include "game/core/processes/UpdateProcessHelper.h"

namespace tide {

void ProcessManagerInstaller::Install(Container& container) {
    container.Bind<ProcessManager>().NonLazy();
    container.Bind<MoveByProcess::Factory>();
    container.Bind<MoveToTargetProcess::Factory>();
    container.Bind<CallbackProcess::Factory>();
    container.Bind<UpdateProcess::Factory>();
    container.Bind<DelayProcess::Factory>();
    container.Bind<RotateProcess::Factory>();
    container.Bind<Delay::Factory>();
    container.Bind<BallisticMotionProcess::Factory>();
    container.Bind<UpdateProcessHelper::Factory>();
    container.Bind<MoveToProcess::Factory>();
    // Besides its factory above, the helper can be injected directly, and Transient gives each
    // requester a separate one.
    container.Bind<UpdateProcessHelper>().Transient();
}

} // namespace tide
