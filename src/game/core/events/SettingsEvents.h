#pragma once

#include "engine/base/Event.h"
#include "engine/render/Quality.h"

namespace tide {

/// News of the player's settings.
struct SettingsEvents {
    Event<bool /*isEnabled*/> SoundChanged;
    Event<bool /*isEnabled*/> MusicChanged;
    Event<Quality::Level> GraphicsLevelChanged;
};

namespace GlobalEvents {
SettingsEvents& Settings();
}

} // namespace tide
