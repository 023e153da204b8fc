/*
 * Picks the last enabled atmosphere, or null when none is enabled.
 */
#include "engine/render/Lighting.h"

namespace tide {

Atmosphere* Atmosphere::GetCurrent() {
    return GetEnabled().empty() ? nullptr : GetEnabled().back();
}

} // namespace tide
