/*
 * Sets how scenes are lit: it authors four moods as named assets, then puts controllers on the
 * camera, the sun and the sky's volumes to apply them. RegisterMoods has to run before
 * AddDayAndWeather or AddCaveLight, since both look the moods up by name and dereference the
 * result. A scene takes one of the two: the first adds the sun's path, rain and night glow, the
 * second a fixed light with the sea switched off. Both let death change the light through the same
 * mood and controller.
 */
#include "content/scenes/DayAndWeather.h"

#include "content/models/Particles.h"
#include "content/scenes/GameplayScene.h"
#include "content/sounds/Sounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sea.h"
#include "game/fx/MaterialComponents.h"
#include "game/fx/lighting/PostProcessingController.h"
#include "game/world/day/PostProcessControllers.h"
#include "game/world/day/SunMoon.h"
#include "game/world/day/WeatherViews.h"

namespace tide {

namespace {

constexpr const char* DAYLIGHT = "DaylightMood";
constexpr const char* RAINLIGHT = "RainMood";
constexpr const char* DEATHLIGHT = "DeathMood";
constexpr const char* CAVELIGHT = "CaveMood";
/// What lies beyond the cave's walls and floor, where the camera sees past them.
constexpr Color CAVE_DARK = Color::Hex(0x15131C);

// The time of day as a share of the whole day: 18 becomes 0.75.
constexpr float Hour(float hour) {
    return hour / 24;
}

/// The same by night, at dawn and dusk, and by day, on either side of noon. Night falls by six in the evening
/// and lasts until six in the morning, as long as the moon shows and the clock counts it night.
template <class T> Keyframes<T> OverTheDay(T night, T twilight, T day) {
    // Day holds from 0.333 to 0.667 of the clock, with an hour's blend through twilight on each of
    // its outer steps. The first and last keys carry the same value, so night looks alike on both
    // sides of midnight.
    return {{{Hour(6), night},
             {Hour(7), twilight},
             {Hour(8), day},
             {Hour(16), day},
             {Hour(17), twilight},
             {Hour(18), night}}};
}

// The grading volumes give most of each mood, so these curves stay mild.

void AuthorDaylight(PostProcessingState& mood) {
    // Type and transition time are left at their defaults here, unlike in the moods of rain and
    // death.
    mood.directionLightColor = OverTheDay(Color::Hex(0xCFDFFF), Color::Hex(0xFFD2A0), Color::Hex(0xFFF1D6));
    mood.directionLightIntensity = OverTheDay(0.55f, 0.66f, Light::DAYLIGHT_INTENSITY);
    mood.skyLightColor = OverTheDay(Color::Hex(0x8E9CBE), Color::Hex(0xA29CB4), Atmosphere::DAYLIGHT_AMBIENT);
}

void AuthorRainlight(PostProcessingState& mood) {
    mood.type = PostEffectType::Rain;
    mood.transitionTime = 3;
    // A curve with a single key has one value at any hour, so rain looks the same by day and by
    // night. The moods of the cave and of death use the same form.
    mood.directionLightColor = {{{0, Color::Hex(0xE2EAF2)}}};
    mood.directionLightIntensity = {{{0, 0.34f}}};
    mood.skyLightColor = {{{0, Color::Hex(0xC0C8D2)}}};
}

/// A cool, even light from the glowing stones and crystals, a little dimmer than the day outside.
void AuthorCavelight(PostProcessingState& mood) {
    mood.directionLightColor = {{{0, Color::Hex(0xE4DEFF)}}};
    mood.directionLightIntensity = {{{0, 0.62f}}};
    mood.skyLightColor = {{{0, Color::Hex(0x9890B4)}}};
}

void AuthorDeathlight(PostProcessingState& mood) {
    mood.type = PostEffectType::Death;
    mood.transitionTime = 1.5f;
    mood.directionLightColor = {{{0, Color::Hex(0xFF9C8A)}}};
    mood.directionLightIntensity = {{{0, 0.3f}}};
    mood.skyLightColor = {{{0, Color::Hex(0x6C5F74)}}};
}

PostProcessingController& AddLighting(const GameplayScene& gameplay) {
    // The controller sits on the camera's node, while the helper for the water's materials has to
    // sit on the sea's own. The states are not filled in here: the caller sets them on the
    // returned controller.
    auto& lighting = gameplay.camera.GetNode().AddComponent<PostProcessingController>();
    lighting.directLight = gameplay.seaAndSky.sun;
    lighting.waterMaterials = gameplay.seaAndSky.sea.GetNode().AddComponent<RuntimeMaterialHelper>();
    return lighting;
}

void AddSunPath(const GameplayScene& gameplay) {
    // The body is a child of the ecliptic and the sunlight is told to follow that body, so the
    // light itself stays on its own node in the sky.
    SceneNode& ecliptic = gameplay.scene.AddRoot("Ecliptic");
    ecliptic.AddComponent<SunMoonEclipticBeh>().mainCamera = gameplay.camera;
    SceneNode& body = ecliptic.AddChild("SunMoon");
    body.AddComponent<SunMoonPathBeh>().tiltStrength = -0.5f;
    gameplay.seaAndSky.sun.GetNode().AddComponent<SunlightBeh>().body = body;
}

/// Upright over the spot that the camera looks at, wherever it goes.
SceneNode& AddOverView(const GameplayScene& gameplay, std::string name) {
    // The child hangs on the camera's forward axis at the camera's working distance and so moves
    // along with it. Resetting the rotation undoes the camera's tilt, which would otherwise slant
    // the rain.
    return gameplay.camera.GetNode()
        .AddChild(std::move(name), axis::FORWARD * WORLD_CAMERA_DISTANCE)
        .SetRotation({});
}

void AddRain(const GameplayScene& gameplay) {
    SceneNode& rain = AddOverView(gameplay, "Rain");
    rain.AddChild("Drops", {1, 8, 0}).AddComponent<ParticleSystem>(particles::Rain());
    // The rings lie 0.1 above the water line so that the sea's surface does not hide them.
    rain.AddChild("Rings", {0, WATER_LINE + 0.1f, 0}).AddComponent<ParticleSystem>(particles::RainRings());
    AddRainSound(rain);
    rain.AddComponent<RainView>();
}

/// Specks of sea glow that drift through the night.
void AddNightGlow(const GameplayScene& gameplay) {
    SceneNode& node = AddOverView(gameplay, "NightGlow");
    auto& glow = node.AddComponent<ParticleSystem>(ParticleSettings{.shape = ParticleShape::Star,
                                                                    .rate = 7,
                                                                    .lifetime = 3,
                                                                    .area = {22, 0.6f, 15},
                                                                    .velocity = {0, 0.15f, 0},
                                                                    .scatter = 0.15f,
                                                                    .startSize = 0.02f,
                                                                    .endSize = 0.3f,
                                                                    .startColor = Color::Hex(0xA8FFF0),
                                                                    .glows = true,
                                                                    .playsOnEnable = false});
    // The listener starts and stops the particles, which is why they are set not to play on
    // enable. Both components are on one node, so the pointers it holds go no further than its
    // neighbour.
    auto& night = node.AddComponent<PartOfTheDayChangedListener>();
    night.onEnter.Add({&glow, &ParticleSystem::Play});
    night.onExit.Add({&glow, &ParticleSystem::Stop});
}

} // namespace

void RegisterMoods() {
    Assets::Author<PostProcessingState>(DAYLIGHT, AuthorDaylight);
    Assets::Author<PostProcessingState>(RAINLIGHT, AuthorRainlight);
    Assets::Author<PostProcessingState>(DEATHLIGHT, AuthorDeathlight);
    Assets::Author<PostProcessingState>(CAVELIGHT, AuthorCavelight);
}

void AddDayAndWeather(const GameplayScene& gameplay) {
    // Each controller goes on the node of the volume it drives. The speeds differ widely, from
    // 0.06 for night to 8 for death, and sunset keeps its default.
    gameplay.seaAndSky.night.GetNode().AddComponent<NightPostProcessController>().speed = 0.06f;
    gameplay.seaAndSky.rain.GetNode().AddComponent<RainPostProcessController>().speed = 0.7f;
    gameplay.seaAndSky.sunset.GetNode().AddComponent<SunsetPostProcessController>();
    gameplay.seaAndSky.dying.GetNode().AddComponent<DyingPostProcessController>().speed = 8;
    // Daylight is the one state entered as switched on, with a weight of 1; rain and death begin
    // switched off.
    AddLighting(gameplay).postProcessingStates = {{*Assets::Get<PostProcessingState>(DAYLIGHT), true, 1},
                                                  {*Assets::Get<PostProcessingState>(RAINLIGHT), false},
                                                  {*Assets::Get<PostProcessingState>(DEATHLIGHT), false}};
    AddSunPath(gameplay);
    AddRain(gameplay);
    AddNightGlow(gameplay);
}

void AddCaveLight(const GameplayScene& gameplay) {
    // Of the four volumes, only death gets a controller here, so neither the hour nor the weather
    // has a hand in the cave's grading.
    gameplay.seaAndSky.dying.GetNode().AddComponent<DyingPostProcessController>().speed = 8;
    AddLighting(gameplay).postProcessingStates = {{*Assets::Get<PostProcessingState>(CAVELIGHT), true, 1},
                                                  {*Assets::Get<PostProcessingState>(DEATHLIGHT), false}};
    // This switches off the sea's parent, and with it whatever else hangs below that node. The
    // parent is dereferenced unchecked, so the sea must not be a root.
    gameplay.seaAndSky.sea.GetNode().GetParent()->SetActive(false);
    Atmosphere& air = gameplay.seaAndSky.atmosphere;
    // Fog and sky share one colour, so distant things fade into the background without an edge.
    air.skyColor = CAVE_DARK;
    air.fogColor = CAVE_DARK;
}

} // namespace tide
