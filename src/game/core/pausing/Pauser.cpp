/*
 * Keeps a count for each flag and tells the process manager what to stop or resume. Pausing
 * forwards the requested flags as they are, while lifting works out afresh which counts are zero
 * and resumes those.
 */
#include "game/core/pausing/Pauser.h"

#include "engine/inject/Container.h"
#include "game/core/InjectTag.h"
#include "game/core/processes/ProcessManager.h"
#include "game/core/toolkit/FloatVariable.h"

#include <algorithm>

namespace tide {

Pauser::Pauser(ProcessManager& processes, Container& container)
    : _processManager(processes),
      _horizontalInput(container.Resolve<FloatVariable>(InjectTag::HorizontalInput)),
      _verticalInput(container.Resolve<FloatVariable>(InjectTag::VerticalInput)) {}

void Pauser::Pause(ProcessFlag flag) {
    for (PauseCount& entry : _registry) {
        if (SharesBit(entry.flag, flag)) {
            ++entry.count;
        }
    }
    _processManager.PauseProcesses(flag);
    _horizontalInput->SetValue(0);
    _verticalInput->SetValue(0);
}

void Pauser::UnPause(ProcessFlag flag) {
    ProcessFlag unheld = ProcessFlag::None;
    for (PauseCount& entry : _registry) {
        // Counts stop at zero, so a surplus lift cannot cancel a pause that comes later.
        if (SharesBit(entry.flag, flag) && entry.count > 0) {
            --entry.count;
        }
        // With `MainGameplay` at 2 and `UI` at 1, lifting both leaves 1 and 0, so `UI` resumes and
        // `MainGameplay` does not.
        if (entry.count == 0) {
            unheld = unheld | entry.flag;
        }
    }
    _processManager.UnPauseProcesses(unheld);
}

bool Pauser::IsPaused(ProcessFlag flag) const {
    const auto first = std::ranges::find_if(
        _registry, [flag](const PauseCount& entry) { return SharesBit(entry.flag, flag); });
    return first != _registry.end() && first->count > 0;
}

void Pauser::Reset() {
    for (PauseCount& entry : _registry) {
        entry.count = 0;
    }
}

} // namespace tide
