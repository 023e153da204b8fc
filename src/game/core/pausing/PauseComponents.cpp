/*
 * Ties pauses to a component's enabled state, one class by calling the pauser and the other by
 * raising a global event. The flags should stay unchanged while enabled, since disabling reads
 * them again.
 */
#include "game/core/pausing/PauseComponents.h"

#include "engine/inject/Container.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/pausing/Pauser.h"

namespace tide {

void PauseBeh::Construct(Container& container) {
    _pauser = container.Resolve<Pauser>();
}

void PauseBeh::OnEnable() {
    _pauser->Pause(pauseFlag);
    _pauser->UnPause(unPauseFlag);
}

void PauseBeh::OnDisable() {
    _pauser->UnPause(pauseFlag);
    _pauser->Pause(unPauseFlag);
}

void PauseComponent::OnEnable() {
    GlobalEvents::General().PauseGame.Invoke(flag, true);
}

void PauseComponent::OnDisable() {
    GlobalEvents::General().PauseGame.Invoke(flag, false);
}

} // namespace tide
