/*
 * Gives birth to particles, moves them and lets them die, once each late update. `Play` only marks
 * the burst as due; the update then moves the living, adds the newborn and reports the end. `Stop`
 * halts the births, while disabling also clears the air.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/base/Time.h"

#include <algorithm>

namespace tide {

namespace {
constexpr std::size_t MAX_PARTICLES = 1000;
}

// The burst waits for the late update, because a pooled effect is enabled before it is put in its place.
void ParticleSystem::Play() {
    if (_isPlaying) {
        return;
    }
    _isPlaying = true;
    _isBurstDue = true;
    _playedSeconds = 0;
    _owedParticles = 0;
}

void ParticleSystem::Emit(int count) {
    for (int born = 0; born < count && _particles.size() < MAX_PARTICLES; ++born) {
        _particles.push_back(MakeParticle());
    }
}

void ParticleSystem::OnEnable() {
    Rostered::OnEnable();
    if (settings.playsOnEnable) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Rostered::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::OnLateUpdate() {
    if (!IsAlive()) {
        return;
    }
    // Moving comes first, so the newborn are first shown where they were born, at age 0.
    Move(Time::GetDelta());
    if (_isPlaying) {
        EmitOver(Time::GetDelta());
    }
    // It was alive at the top of this update, so the end is raised once and not again while it
    // stays idle.
    if (!IsAlive()) {
        onFinished.Invoke();
    }
}

void ParticleSystem::Move(float seconds) {
    // With a drag of 2, a step of 0.1 s keeps 0.8 of the speed. The floor of 0 stops a long step
    // from turning particles back.
    const float speedKept = std::max(1 - settings.drag * seconds, 0.0f);
    for (Particle& particle : _particles) {
        particle.velocity.y -= settings.gravity * seconds;
        particle.velocity *= speedKept;
        particle.position += particle.velocity * seconds;
        particle.age += seconds / particle.lifetime;
    }
    // Written this way round, it also removes an age that is not a number, as 0 / 0 gives for no
    // lifetime in a step of no time.
    std::erase_if(_particles, [](const Particle& particle) { return !(particle.age < 1); });
}

void ParticleSystem::EmitOver(float seconds) {
    if (std::exchange(_isBurstDue, false)) {
        Emit(settings.burst);
    }
    _owedParticles += settings.rate * seconds;
    // The fraction is carried over: 1.5 owed gives one particle now and leaves 0.5 for the next
    // update.
    const int due = FloorToInt(_owedParticles);
    _owedParticles -= static_cast<float>(due);
    Emit(due);

    _playedSeconds += seconds;
    // Without a rate there is nothing to emit after the burst, so playing ends in the same update.
    _isPlaying = settings.rate > 0 && (settings.duration <= 0 || _playedSeconds < settings.duration);
}

ParticleSystem::Particle ParticleSystem::MakeParticle() {
    const auto spread = [this](float width) { return _random.Range(-width, width); };
    const Vec3 place{spread(0.5f), spread(0.5f), spread(0.5f)};
    return {.position = GetNode().TransformPoint(place * settings.area),
            .velocity =
                GetNode().GetRotation() * settings.velocity + _random.InsideUnitSphere() * settings.scatter,
            .lifetime = settings.lifetime * (1 + spread(settings.variety)),
            .scale = 1 + spread(settings.variety),
            .spin = spread(PI)};
}

} // namespace tide
