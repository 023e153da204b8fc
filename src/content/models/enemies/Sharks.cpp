#include "content/models/Particles.h"
#include "content/models/enemies/Anatomy.h"
#include "content/models/enemies/EnemyFigures.h"
#include "content/scenes/SeaAndSky.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Sea.h"
#include "engine/scene/Template.h"
#include "game/fx/SurfaceWake.h"

namespace tide {

using namespace palette;

namespace {

constexpr const char* ANIMATOR = "SharkAnimator";
constexpr Color BELLY = Color::Hex(0xF1EFE6);
constexpr Color GUMS = Color::Hex(0xB5404A);

struct Breed {
    const char* name;
    Color hide;
    Color finTips;
    float scale;
    bool isScarred;
};

constexpr Breed REEF_SHARK{"ReefShark", Color::Hex(0x7C93A8), Color::Hex(0x27303C), 1, false};
constexpr Breed GREAT_SHARK{"GreatShark", Color::Hex(0x4E5566), BELLY, 1.35f, true};

/// A horseshoe of teeth that point up, or down for a negative height.
void Teeth(MeshKit& kit, Vec3 middle, float height) {
    for (const float yaw : {12.0f, 38.0f, 64.0f, 90.0f}) {
        kit.Cone(0.04f, std::abs(height), FOAM, 4)
            .Aim({0, height, 0})
            .At(0, 0, 0.22f)
            .Turn(0, yaw, 0)
            .Scale(1, 1, 1.5f)
            .At(middle)
            .MirrorX();
    }
}

void DorsalFin(MeshKit& kit, const Breed& breed) {
    Crest(kit, {{0.3f, 0.25f}, {0.02f, 0.68f}, {-0.27f, 0.68f}, {-0.27f, 0.45f}, {-0.42f, 0.25f}}, 0.09f,
          breed.hide.Shaded(0.85f));
    Crest(kit, {{0.02f, 0.68f}, {-0.14f, 0.84f}, {-0.36f, 0.93f}, {-0.27f, 0.68f}}, 0.08f, breed.finTips);
}

void Forebody(MeshKit& kit, const Breed& breed) {
    Trunk(kit,
          {{-0.62f, 0.01f, 0.01f},
           {-0.5f, 0.31f, 0.3f},
           {0, 0.4f, 0.36f},
           {0.5f, 0.37f, 0.32f, 0.01f},
           {0.85f, 0.31f, 0.21f, 0.08f},
           {1.2f, 0.19f, 0.12f, 0.1f},
           {1.42f, 0.01f, 0.01f, 0.13f}},
          breed.hide, BELLY);
    DorsalFin(kit, breed);
    Eyes(kit, {0.22f, 0.17f, 0.98f}, {1, 0.6f, 0.5f}, 0.06f, FOAM);
    kit.Rod({0.33f, 0.2f, 0.36f}, {0.385f, -0.02f, 0.33f}, 0.016f, breed.hide.Shaded(0.5f), 3)
        .Repeat(3, {-0.006f, 0, 0.1f})
        .MirrorX();
    Teeth(kit, {0, -0.03f, 0.85f}, -0.12f);
    if (breed.isScarred) {
        kit.Rod({0.02f, 0.33f, 0.62f}, {0.25f, 0.25f, 0.5f}, 0.016f, SKIN, 3).Repeat(3, {0, -0.022f, 0.09f});
        kit.Rod({-0.2f, 0.2f, -0.1f}, {-0.48f, 0.72f, -0.45f}, 0.02f, WOOD, 4);
    }
}

void Jaw(MeshKit& kit) {
    Trunk(kit,
          {{-0.1f, 0.01f, 0.01f},
           {0, 0.3f, 0.14f},
           {0.4f, 0.26f, 0.09f},
           {0.62f, 0.13f, 0.05f},
           {0.68f, 0.01f, 0.01f}},
          GUMS, BELLY);
    Teeth(kit, {0, 0.02f, 0.28f}, 0.11f);
}

void Flipper(MeshKit& kit, const Breed& breed) {
    kit.Add([&breed](MeshKit& fin) {
           fin.Extrude({{0, 0.22f}, {0.48f, -0.08f}, {0.42f, -0.3f}, {0, -0.2f}}, 0.05f, breed.hide);
           fin.Extrude({{0.48f, -0.08f}, {0.72f, -0.46f}, {0.42f, -0.3f}}, 0.05f, breed.finTips);
       })
        .Turn(90, 0, 0)
        .Turn(0, 0, -14);
}

void Waist(MeshKit& kit, const Breed& breed) {
    Trunk(kit, {{-0.72f, 0.01f, 0.01f}, {-0.62f, 0.16f, 0.17f}, {0, 0.32f, 0.3f}, {0.2f, 0.01f, 0.01f}},
          breed.hide, BELLY);
    Crest(kit, {{-0.25f, 0.2f}, {-0.56f, 0.42f}, {-0.54f, 0.14f}}, 0.05f, breed.hide.Shaded(0.85f));
    kit.Extrude({{0.15f, -0.1f}, {0.46f, -0.45f}, {0.12f, -0.36f}}, 0.04f, breed.hide)
        .Turn(90, 0, 0)
        .At(0, -0.12f, 0)
        .MirrorX();
}

void Tail(MeshKit& kit, const Breed& breed) {
    Trunk(kit, {{-0.6f, 0.01f, 0.01f}, {-0.42f, 0.07f, 0.09f}, {0, 0.17f, 0.17f}, {0.12f, 0.01f, 0.01f}},
          breed.hide, BELLY);
    Crest(kit,
          {{-0.3f, 0.05f}, {-0.6f, 0.48f}, {-0.78f, 0.42f}, {-0.64f, 0}, {-0.8f, -0.42f}, {-0.32f, -0.06f}},
          0.07f, breed.hide.Shaded(0.85f));
    Crest(kit, {{-0.6f, 0.48f}, {-0.95f, 0.74f}, {-0.78f, 0.42f}}, 0.06f, breed.finTips);
}

void AddWake(SceneNode& body) {
    ParticleSettings ripples = particles::SplashRing();
    ripples.burst = 0;
    ripples.rate = 6;
    ripples.duration = 0;
    ripples.startSize = 0.35f;
    ripples.endSize = 1.3f;
    ripples.startColor = FOAM.WithAlpha(0.55f);

    SceneNode& foam = body.AddChild("Wake", {0, 0.3f, 0});
    foam.AddComponent<FoamMark>(FoamMark::Shape{.size = {0, 0.7f}, .radius = 0.1f, .shallows = 1});
    foam.AddComponent<ParticleSystem>(ripples);
    auto& wake = body.AddComponent<SurfaceWake>();
    wake.foam = foam;
    wake.lowestHeight = WATER_LINE - 0.6f;
}

void BuildShark(SceneNode& root, const Breed& breed) {
    const Skeleton shark{breed.name};
    const auto of = [&breed](void (*part)(MeshKit&, const Breed&)) {
        return [&breed, part](MeshKit& kit) { part(kit, breed); };
    };
    SceneNode& body =
        shark.AddJoint(AddFigure(root, ANIMATOR, breed.scale), "Body", {0, -0.08f, -0.95f}, of(Forebody));
    shark.AddJoint(body, "Jaw", {0, -0.14f, 0.5f}, Jaw);
    shark.AddPair(body, "Flipper", {0.3f, -0.06f, 0.15f}, of(Flipper));
    SceneNode& waist = shark.AddJoint(body, "Waist", {0, 0, -0.45f}, of(Waist));
    shark.AddJoint(waist, "Tail", {0, 0, -0.58f}, of(Tail));
    AddWake(body);
}

/// A wave that runs from the head to the tail.
AnimationClip& Beat(AnimationClip& clip, float vigour, int cycles) {
    return clip.Swing("Body", {0, 5 * vigour, 0}, 0, cycles)
        .Swing("Waist", {0, -15 * vigour, 0}, 0.1f, cycles)
        .Swing("Tail", {0, -26 * vigour, 0}, 0.25f, cycles)
        .Swing("FlipperRight", {0, 0, 7}, 0, cycles)
        .Swing("FlipperLeft", {0, 0, 7}, 0, cycles);
}

AnimationClip Swim(float seconds, float vigour, float gape) {
    AnimationClip clip = AnimationClip::Looping(seconds).Hold({{"Jaw", {gape, 0, 0}}});
    return Beat(clip, vigour, 1);
}

AnimationClip Lunge() {
    AnimationClip clip =
        AnimationClip::Once(0.9f)
            .Pose(0.4f, {{"Body", {-24, 0, 0}}, {"Jaw", {52, 0, 0}}})
            .Pose(0.55f, {{"Body", {-6, 0, 0}}, {"Jaw", {0, 0, 0}}}, Ease::InCubic)
            .Move("Body", {{0.35f, {0, 0.2f, -0.2f}}, {0.55f, {0, 0.22f, 0.4f}, Ease::InCubic}})
            .Rest(1);
    return Beat(clip, 1.2f, 2);
}

/// Its head lies on the deck, and it thrashes.
AnimationClip Gnaw() {
    AnimationClip clip =
        AnimationClip::Looping(1)
            .Hold({{"Body", {-30, 0, 0}}, {"Waist", {18, 0, 0}}, {"Tail", {20, 0, 0}}, {"Jaw", {30, 0, 0}}})
            .Move("Body", {{0, {0, 0.3f, 0.05f}}})
            .Swing("Jaw", {20, 0, 0}, 0, 2)
            .Swing("Body", {3, 0, 12});
    return Beat(clip, 1.4f, 2);
}

AnimationClip TurnBellyUp() {
    return AnimationClip::Once(1.6f)
        .Pose(1, {{"Body", {0, 0, 160}}, {"Jaw", {24, 0, 0}}, {"Waist", {0, 14, 0}}, {"Tail", {0, 22, 0}}})
        .Move("Body", {{1, {0, 0.14f, -0.35f}}});
}

void AuthorAnimator(AnimatorController& controller) {
    const EnemyClips clips{.idle = Swim(1.2f, 0.9f, 0),
                           .stroll = Swim(1.2f, 0.9f, 0),
                           .charge = Swim(0.55f, 1.3f, 22),
                           .attack = Lunge(),
                           .death = TurnBellyUp()};
    AnimatorLayer& body = AuthorEnemyAnimator(controller, clips, 3);
    controller.AddBool(enemy_animation::BITING);
    body.AddState("Gnaw", Gnaw());
    body.AddTransition("Move", "Gnaw").When(enemy_animation::BITING).Over(0.25f);
    body.AddTransition("Gnaw", "Move").Unless(enemy_animation::BITING).Over(0.3f);
}

} // namespace

void RegisterSharkFigures() {
    Assets::Author<AnimatorController>(ANIMATOR, AuthorAnimator);
    for (const Breed& breed : {REEF_SHARK, GREAT_SHARK}) {
        Template::Register(breed.name, [breed](SceneNode& root) { BuildShark(root, breed); });
    }
}

} // namespace tide
