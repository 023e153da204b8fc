#pragma once

#include "engine/base/Color.h"
#include "engine/base/Random.h"
#include "engine/render/Roster.h"

#include <vector>

namespace tide {

enum class ParticleShape {
    Puff,   ///< A soft disc: smoke, gas, flame.
    Drop,   ///< A crisp disc: spray, bubbles.
    Chip,   ///< A tumbling sliver: splinters, leaves.
    Star,   ///< A four-pointed sparkle.
    Streak, ///< A thin line along its flight: rain, sparks.
    Ripple, ///< A ring that lies flat.
};

/// How particles are born, move and fade. Directions are the node's; once born, a particle is free of it.
struct ParticleSettings {
    ParticleShape shape = ParticleShape::Drop;
    int burst = 0;      ///< Born at once on `Play`.
    float rate = 0;     ///< Born each second while it plays.
    float duration = 0; ///< Seconds that `rate` lasts; 0 is until `Stop`.
    float lifetime = 1; ///< Seconds.
    Vec3 area;          ///< The size of the box about the node in which they are born.
    Vec3 velocity;      ///< Units a second,
    float scatter = 0;  ///< and up to this much more in any direction.
    float gravity = 0;  ///< Units a second squared, downward.
    float drag = 0;     ///< The share of its speed that a particle loses in a second.
    float startSize = 0.2f;
    float endSize = 0.2f;
    Color startColor;
    Color endColor = startColor.WithAlpha(0);
    float variety = 0.3f; ///< The share by which size and lifetime differ between particles.
    bool glows = false;   ///< Keeps its colour in the dark.
    bool playsOnEnable = true;
};

/// Emits and moves small sprites that face the camera. It draws nothing from the game's random numbers.
class ParticleSystem : public Rostered<ParticleSystem> {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0; ///< From 0 at birth to 1.
        float lifetime = 1;
        float scale = 1;
        float spin = 0; ///< Radians.
    };

    explicit ParticleSystem(const ParticleSettings& authored = {}) : settings(authored) {}

    /// Does nothing while it is already emitting.
    void Play();
    /// Ends the emission; the particles in the air live on.
    void Stop() { _isPlaying = false; }
    void Emit(int count);
    void Clear() { _particles.clear(); }

    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }
    /// Emitting, or with particles still in the air.
    [[nodiscard]] bool IsAlive() const { return _isPlaying || !_particles.empty(); }
    [[nodiscard]] const std::vector<Particle>& GetParticles() const { return _particles; }

    ParticleSettings settings;
    /// Raised when the emission is over and the last particle has gone.
    Event<> onFinished;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Move(float seconds);
    void EmitOver(float seconds);
    Particle MakeParticle();

    std::vector<Particle> _particles;
    RandomGenerator _random{GetHandle().slot};
    bool _isPlaying = false;
    bool _isBurstDue = false;
    float _playedSeconds = 0;
    float _owedParticles = 0;
};

} // namespace tide
