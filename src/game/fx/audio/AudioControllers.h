#pragma once

#include "engine/scene/Component.h"

namespace tide {

class AudioSource;

/// Mutes the audio sources of its own node while one of the player's switches is off.
class MutingController : public Component {
private:
    [[nodiscard]] virtual bool IsSwitchedOn() const = 0;
    [[nodiscard]] virtual Event<bool>& GetSwitchEvent() const = 0;

    void OnCreate() override;
    void OnEnable() override { ApplySwitch(); }
    void ApplySwitch();

    std::vector<Ref<AudioSource>> _audioSources;
};

/// Follows the switch for sound effects.
class SoundController final : public MutingController {
private:
    [[nodiscard]] bool IsSwitchedOn() const override;
    [[nodiscard]] Event<bool>& GetSwitchEvent() const override;
};

/// Follows the switch for music.
class MusicController final : public MutingController {
private:
    [[nodiscard]] bool IsSwitchedOn() const override;
    [[nodiscard]] Event<bool>& GetSwitchEvent() const override;
};

} // namespace tide
