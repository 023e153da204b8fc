/*
 * Mutes a node's audio sources by a switch that the subclass names, both on enabling and whenever
 * the switch event is raised.
 */
#include "game/fx/audio/AudioControllers.h"

#include "engine/audio/AudioSource.h"
#include "game/core/events/SettingsEvents.h"
#include "game/fx/audio/AudioSettings.h"

namespace tide {

void MutingController::OnCreate() {
    // Collected once, so a source added later is not muted from here.
    const std::vector<AudioSource*> sources = GetNode().GetComponents<AudioSource>();
    _audioSources.assign(sources.begin(), sources.end());
    GetSwitchEvent().Add({this, &MutingController::ApplySwitch});
}

void MutingController::ApplySwitch() {
    for (const Ref<AudioSource>& source : _audioSources) {
        if (source) {
            // Reads the stored switch and not the event's value, which works because the setting
            // is saved before the event is raised.
            source->mute = !IsSwitchedOn();
        }
    }
}

bool SoundController::IsSwitchedOn() const {
    return SoundManager::IsEnabled();
}

Event<bool>& SoundController::GetSwitchEvent() const {
    return GlobalEvents::Settings().SoundChanged;
}

bool MusicController::IsSwitchedOn() const {
    return MusicManager::IsEnabled();
}

Event<bool>& MusicController::GetSwitchEvent() const {
    return GlobalEvents::Settings().MusicChanged;
}

} // namespace tide
