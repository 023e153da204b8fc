/*
 * Registers BexelNetLocalization under ILocalizationManager, so that users ask for the interface
 * only.
 */
#include "game/startup/GlobalInstaller.h"

#include "game/ui/localization/BexelNetLocalization.h"

namespace tide {

void GlobalInstaller::Install(Container& container) {
    container.Bind<BexelNetLocalization>().As<ILocalizationManager>();
}

} // namespace tide
