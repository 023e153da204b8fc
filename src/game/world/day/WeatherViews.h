#pragma once

#include "engine/scene/Component.h"
#include "game/world/day/DayManager.h"

#include <vector>

namespace tide {

class AudioSource;
class ParticleSystem;

/// Switches authored content by day or by night. It goes on listening while it is disabled.
class PartOfTheDayChangedListener final : public Component {
public:
    PartOfTheDay shouldBe = PartOfTheDay::Night;
    Event<> onEnter;
    Event<> onExit;

private:
    void OnEnable() override;
    void OnStart() override;
    void Check(PartOfTheDayData part);
};

/// Plays the particles below its node, and the sound on it, while it rains.
class RainView final : public Component {
private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnStart() override;
    void ShowRain(bool isRaining);

    Ref<DayManager> _dayManager;
    std::vector<ParticleSystem*> _particleSystem;
    Ref<AudioSource> _audioSource;
};

} // namespace tide
