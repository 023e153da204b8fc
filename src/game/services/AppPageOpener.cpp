/*
 * Opens the configured store page with the device info's identifier as its `id` parameter.
 */
#include "game/services/AppPageOpener.h"

#include "platform/DeviceInfo.h"
#include "platform/Links.h"
#include "platform/Settings.h"

namespace tide {

void AppPageOpener::Open() {
    Links::Open(Settings::GetString("links/storePage") + "?id=" + DeviceInfo::GetIdentifier());
}

} // namespace tide
