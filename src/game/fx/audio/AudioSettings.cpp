/*
 * Stores the sound and music switches as numbers in the preferences, through one shared pair of
 * helpers.
 */
#include "game/fx/audio/AudioSettings.h"

#include "game/core/events/SettingsEvents.h"
#include "platform/Preferences.h"

namespace tide {

namespace {

constexpr int OFF = 0;
constexpr int ON = 1;

bool ReadSwitch(std::string_view key) {
    // A missing key counts as on, and a stored number other than 1 as off.
    return Preferences::GetInt(key, ON) == ON;
}

void WriteSwitch(std::string_view key, bool isEnabled, const Event<bool>& changed) {
    if (isEnabled != ReadSwitch(key)) {
        // Saved before the event, since listeners such as MutingController read the switch back
        // from the preferences.
        Preferences::SetInt(key, isEnabled ? ON : OFF);
        changed.Invoke(isEnabled);
    }
}

} // namespace

bool SoundManager::IsEnabled() {
    return ReadSwitch(IS_ENABLED_KEY);
}

void SoundManager::SetEnabled(bool isEnabled) {
    WriteSwitch(IS_ENABLED_KEY, isEnabled, GlobalEvents::Settings().SoundChanged);
}

bool MusicManager::IsEnabled() {
    return ReadSwitch(IS_ENABLED_KEY);
}

void MusicManager::SetEnabled(bool isEnabled) {
    WriteSwitch(IS_ENABLED_KEY, isEnabled, GlobalEvents::Settings().MusicChanged);
}

} // namespace tide
