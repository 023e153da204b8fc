/*
 * Builds the particle effects as pooled templates. Each builder hangs child nodes on an effect's
 * root, one particle system to a child, and the layers together make the look. A shared wrapper
 * registers a builder under a name, runs it, then reads the settings of the systems it left behind
 * to work out how long the effect must live. The manager's own template carries a table that leads
 * from an effect type to the name of one of these templates.
 */
#include "content/templates/Effects.h"

#include "content/models/Palette.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "game/core/scene/SelfRemoval.h"
#include "game/fx/EffectsManager.h"

#include <algorithm>

namespace tide {

namespace {

using namespace palette;
using enum ParticleShape;

constexpr Color CRIMSON = Color::Hex(0xD62F3A);
constexpr Color SUNBEAM = Color::Hex(0xFFF3B0);
constexpr Vec3 CHEST{0, 0.9f, 0};
/// Ripples lie just above the waves and the deck.
constexpr Vec3 SURFACE{0, 0.12f, 0};
constexpr Vec3 WATER_BELOW_DECK{0, -0.5f, 0};

// Each system gets a node of its own, so the layers of one effect can start at different heights.
// Names may repeat: a splash has two children called "Ring".
void AddParticles(SceneNode& effect, std::string name, Vec3 position, const ParticleSettings& settings) {
    effect.AddChild(std::move(name), position).AddComponent<ParticleSystem>(settings);
}

// One ripple that widens fivefold: a diameter of 3 starts at 0.6. With no variety, its lifetime is
// exactly `seconds` when the effect's time is worked out.
void AddRing(SceneNode& effect, Vec3 position, Color color, float diameter, float seconds) {
    AddParticles(effect, "Ring", position,
                 {.shape = Ripple,
                  .burst = 1,
                  .lifetime = seconds,
                  .startSize = diameter / 5,
                  .endSize = diameter,
                  .startColor = color,
                  .variety = 0});
}

void BuildBlood(SceneNode& effect) {
    AddParticles(effect, "Flash", CHEST,
                 {.shape = Star,
                  .burst = 1,
                  .lifetime = 0.16f,
                  .startSize = 0.9f,
                  .endSize = 1.9f,
                  .startColor = FOAM,
                  .glows = true});
    AddParticles(effect, "Mist", CHEST,
                 {.shape = Puff,
                  .burst = 4,
                  .lifetime = 0.4f,
                  .scatter = 1.5f,
                  .drag = 4,
                  .startSize = 0.5f,
                  .endSize = 1.1f,
                  .startColor = CRIMSON.WithAlpha(0.55f)});
    AddParticles(effect, "Drops", CHEST,
                 {.shape = Drop,
                  .burst = 18,
                  .lifetime = 0.55f,
                  .velocity = {0, 2.4f, 0},
                  .scatter = 3.4f,
                  .gravity = 13,
                  .startSize = 0.22f,
                  .endSize = 0.04f,
                  .startColor = CRIMSON,
                  .endColor = CRIMSON.Shaded(0.7f),
                  .variety = 0.45f});
}

// The wide ring reaches 3 in 0.9 s, while the narrow one takes 1.2 s to reach 1.8 and so outlasts
// it. Everything is placed relative to the given node, which lets the raft break reuse the whole
// splash lower down.
void BuildWaterSplash(SceneNode& effect) {
    AddRing(effect, SURFACE, FOAM, 3, 0.9f);
    AddRing(effect, SURFACE, FOAM, 1.8f, 1.2f);
    AddParticles(effect, "Foam", SURFACE,
                 {.shape = Puff,
                  .burst = 7,
                  .lifetime = 0.7f,
                  .area = {0.6f, 0, 0.6f},
                  .velocity = {0, 1.2f, 0},
                  .scatter = 1,
                  .drag = 4,
                  .startSize = 0.5f,
                  .endSize = 1.2f,
                  .startColor = FOAM.WithAlpha(0.8f)});
    AddParticles(effect, "Spray", SURFACE,
                 {.shape = Drop,
                  .burst = 26,
                  .lifetime = 0.7f,
                  .area = {0.3f, 0, 0.3f},
                  .velocity = {0, 4.4f, 0},
                  .scatter = 2.2f,
                  .gravity = 13,
                  .startSize = 0.22f,
                  .endSize = 0.05f,
                  .startColor = FOAM,
                  .endColor = GLASS,
                  .variety = 0.4f});
}

void BuildRaftBreak(SceneNode& effect) {
    // The splash gets a child of its own, so that all its parts sink by 0.5 together. The ring
    // below hangs on the root instead and needs the sum: -0.5 + 0.12 = -0.38.
    BuildWaterSplash(effect.AddChild("Splash", WATER_BELOW_DECK));
    AddRing(effect, WATER_BELOW_DECK + SURFACE, FOAM, 5.5f, 1);
    AddParticles(effect, "Dust", SURFACE,
                 {.shape = Puff,
                  .burst = 6,
                  .lifetime = 0.8f,
                  .area = {1.2f, 0, 1.2f},
                  .velocity = {0, 1.4f, 0},
                  .scatter = 1.2f,
                  .drag = 3,
                  .startSize = 0.6f,
                  .endSize = 1.6f,
                  .startColor = SAND.WithAlpha(0.6f)});
    // A system has one start and one end colour, so each shade needs its own: 3 systems of 8 make
    // 24 splinters. Both colours are the same, so that a chip keeps its shade as it flies.
    for (const Color wood : {WOOD_LIGHT, WOOD, WOOD_DARK}) {
        AddParticles(effect, "Splinters", SURFACE,
                     {.shape = Chip,
                      .burst = 8,
                      .lifetime = 0.9f,
                      .area = {1.2f, 0, 1.2f},
                      .velocity = {0, 5.2f, 0},
                      .scatter = 2.8f,
                      .gravity = 14,
                      .startSize = 0.5f,
                      .endSize = 0.3f,
                      .startColor = wood,
                      .endColor = wood,
                      .variety = 0.4f});
    }
}

void BuildLevelUp(SceneNode& effect) {
    AddRing(effect, SURFACE, GOLD, 5, 0.7f);
    AddRing(effect, SURFACE, SUNBEAM, 3.2f, 1.1f);
    AddParticles(effect, "Glow", CHEST,
                 {.shape = Puff,
                  .burst = 1,
                  .lifetime = 0.8f,
                  .startSize = 2.2f,
                  .endSize = 4,
                  .startColor = SUNBEAM.WithAlpha(0.45f),
                  .glows = true});
    AddParticles(effect, "Rays", SURFACE,
                 {.shape = Streak,
                  .burst = 6,
                  .rate = 36,
                  .duration = 0.9f,
                  .lifetime = 0.45f,
                  .area = {1.8f, 0, 1.8f},
                  .velocity = {0, 7, 0},
                  .startSize = 0.1f,
                  .endSize = 0.05f,
                  .startColor = SUNBEAM,
                  .glows = true});
    // After the burst of 16, it goes on emitting 14 a second for 0.9 s, about 12 more. The last
    // star thus starts late and still has its whole lifetime to go.
    AddParticles(effect, "Stars", CHEST,
                 {.shape = Star,
                  .burst = 16,
                  .rate = 14,
                  .duration = 0.9f,
                  .lifetime = 1.1f,
                  .area = Vec3(0.6f),
                  .velocity = {0, 2.6f, 0},
                  .scatter = 6,
                  .gravity = 1.5f,
                  .drag = 2.2f,
                  .startSize = 0.5f,
                  .endSize = 0.05f,
                  .startColor = SUNBEAM,
                  .endColor = GOLD,
                  .glows = true});
}

/// The effect goes back to the pool once its last particle must have gone.
void RegisterEffect(std::string name, void (*build)(SceneNode&)) {
    Template::Register(std::move(name), [build](SceneNode& effect) {
        // Must come first: the loop below can only count the systems that the builder has added.
        build(effect);
        float& timeOut = effect.AddComponent<ObjectAutoDestruction>().timeOut;
        for (const ParticleSystem* particles : effect.GetComponentsInChildren<ParticleSystem>()) {
            const ParticleSettings& settings = particles->settings;
            // A particle may be born as late as `duration` and outlive `lifetime` by the share in
            // `variety`. With 0.9, 1.1 and 0.4 that gives 0.9 + 1.1 * 1.4 = 2.44 s. The longest
            // system decides, since a shorter time would remove the effect with particles still in
            // view.
            timeOut = std::max(timeOut, settings.duration + settings.lifetime * (1 + settings.variety));
        }
    });
}

} // namespace

void RegisterEffects() {
    RegisterEffect(effects::BLOOD, BuildBlood);
    RegisterEffect(effects::RAFT_BREAK, BuildRaftBreak);
    RegisterEffect(effects::LEVEL_UP, BuildLevelUp);
    RegisterEffect(effects::WATER_SPLASH, BuildWaterSplash);

    Template::Register(std::string(EffectsManager::TEMPLATE_NAME), [](SceneNode& root) {
        using enum EffectsManager::EffectType;
        // Each name here must be one registered above. The water splash has a template but no
        // entry, so this table doesn't lead to it.
        root.AddComponent<EffectsManager>().allEffects = {
            {Blood, effects::BLOOD}, {RaftBreak, effects::RAFT_BREAK}, {LevelUp, effects::LEVEL_UP}};
    });
}

} // namespace tide
