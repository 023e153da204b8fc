/*
 * Passes the part of the day and the rain on to scene content, as enter and exit events or as
 * particles and sound. Both components also read the current state, since subscribing alone does
 * not deliver it.
 */
#include "game/world/day/WeatherViews.h"

#include "engine/audio/AudioSource.h"
#include "engine/inject/Container.h"
#include "engine/render/ParticleSystem.h"

namespace tide {

void PartOfTheDayChangedListener::OnEnable() {
    if (DayManager* day = DayManager::GetInstance()) {
        Check(day->GetPartOfTheDayData());
        day->SubscribeOnPartOfTheDayChanged({this, &PartOfTheDayChangedListener::Check});
    }
}

void PartOfTheDayChangedListener::OnStart() {
    if (const DayManager* day = DayManager::GetInstance()) {
        Check(day->GetPartOfTheDayData());
    }
}

// Any part but shouldBe counts as an exit, None included. Nothing filters repeats, so onEnter or
// onExit may fire several times in a row.
void PartOfTheDayChangedListener::Check(PartOfTheDayData part) {
    (part.partOfTheDay == shouldBe ? onEnter : onExit).Invoke();
}

void RainView::Construct(Container& container) {
    _dayManager = container.Resolve<DayManager>();
}

void RainView::OnCreate() {
    _particleSystem = GetNode().GetComponentsInChildren<ParticleSystem>();
    _audioSource = GetComponent<AudioSource>();
    // Subscribed after the particles and the sound are fetched, as ShowRain uses both.
    _dayManager->SubscribeOnRain({this, &RainView::ShowRain});
}

void RainView::OnStart() {
    ShowRain(_dayManager->IsRaining());
}

void RainView::ShowRain(bool isRaining) {
    for (ParticleSystem* particles : _particleSystem) {
        isRaining ? particles->Play() : particles->Stop();
    }
    isRaining ? _audioSource->Play() : _audioSource->Stop();
}

} // namespace tide
