#include "content/models/Particles.h"
#include "content/models/enemies/Anatomy.h"
#include "content/models/enemies/EnemyFigures.h"
#include "content/scenes/SeaAndSky.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sea.h"
#include "engine/scene/Template.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/fx/SurfaceWake.h"

#include <algorithm>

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
    float
        ride; ///< How much lower it swims, in metres: a big one's fin must clear the raft that it dips under.
    bool isScarred;
};

/// Where the body hangs from the shark's middle, in the figure's units, but for its ride.
constexpr Vec3 BODY_PLACE{0, -0.08f, -0.95f};

/// How far the shark's solids reach below its middle and above it, in metres whatever its size: from under a
/// swimmer's feet to short of the deck, lest they shove a hero who stands at its edge while it bites there.
constexpr float SOLIDS_FOOT = 0.6f;
constexpr float SOLIDS_TOP = 0.5f;
/// The tip of the dorsal fin above the body's joint, in the figure's units. The fin's solid rises to it and
/// no higher, so that it stops a swimmer as the shark dives by him, and not once it is under him; it is never
/// within reach of the deck.
constexpr float FIN_TOP = 0.93f;

constexpr Breed REEF_SHARK{"ReefShark", Color::Hex(0x7C93A8), Color::Hex(0x27303C), 1, 0, false};
constexpr Breed GREAT_SHARK{"GreatShark", Color::Hex(0x4E5566), BELLY, 1.35f, 0.25f, true};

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
        kit.Rod({-0.16f, 0.2f, -0.1f}, {-0.24f, 0.72f, -0.4f}, 0.02f, WOOD, 4);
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

/// One upright round solid of a shark: across and along the joint that carries it, and its radius, in the
/// figure's units.
struct Solid {
    float x = 0;
    float z = 0;
    float radius = 0;
};

/// Solids on a joint of the body, which hangs `height` below the shark's middle in the figure's units, so
/// that they swing with what is drawn there. They reach from `SOLIDS_FOOT` below its middle to `top` above
/// it, in metres, and go when it dies. Each reaches lower still where it must to stand straight, at its full
/// width, beside the joint, where the body is widest: a rounded end there would leave the flanks of a big one
/// bare as it rises to lunge.
void AddSolids(SceneNode& joint, float height, float scale, float top, std::initializer_list<Solid> solids) {
    SceneNode& bulk = joint.AddChild(BULK, {0, height, 0}).SetLayer(LayerMaskStruct::Enemy);
    bulk.SetLocalScale(1 / scale);
    for (const Solid solid : solids) {
        const float radius = solid.radius * scale;
        const float foot = std::max(SOLIDS_FOOT, (height + solid.radius) * scale);
        const Vec3 middle{solid.x * scale, (top - foot) / 2, solid.z * scale};
        bulk.AddComponent<CapsuleCollider>(radius, foot + top, middle);
    }
}

void BuildShark(SceneNode& root, const Breed& breed) {
    const Skeleton shark{breed.name};
    const auto of = [&breed](void (*part)(MeshKit&, const Breed&)) {
        return [&breed, part](MeshKit& kit) { part(kit, breed); };
    };
    const float scale = breed.scale;
    const Vec3 place = BODY_PLACE - axis::UP * (breed.ride / scale);
    SceneNode& body = shark.AddJoint(AddFigure(root, ANIMATOR, scale), "Body", place, of(Forebody));
    AddSolids(body, -place.y, scale, SOLIDS_TOP,
              {{0, 1.05f, 0.3f}, {0, 0.65f, 0.36f}, {0, 0.2f, 0.42f}, {0, -0.35f, 0.38f}});
    constexpr Solid FIN{0, -0.12f, 0.32f};
    AddSolids(body, -place.y, scale, (BODY_PLACE.y + FIN_TOP) * scale - breed.ride, {FIN});
    shark.AddJoint(body, "Jaw", {0, -0.14f, 0.5f}, Jaw);
    shark.AddPair(body, "Flipper", {0.3f, -0.06f, 0.15f}, of(Flipper));
    SceneNode& waist = shark.AddJoint(body, "Waist", {0, 0, -0.45f}, of(Waist));
    AddSolids(waist, -place.y, scale, SOLIDS_TOP, {{0, -0.05f, 0.33f}, {0, -0.45f, 0.3f}});
    SceneNode& tail = shark.AddJoint(waist, "Tail", {0, 0, -0.58f}, of(Tail));
    AddSolids(tail, -place.y, scale, SOLIDS_TOP, {{0, -0.2f, 0.24f}, {0, -0.6f, 0.3f}, {0, -0.9f, 0.24f}});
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

/// It rears up at its prey with its flippers swept down, so that they do not rise out of the water beside it
/// where no solid of it stops a swimmer.
AnimationClip Lunge() {
    constexpr float SWEEP = 25;
    const Vec3 right{0, 0, -SWEEP};
    const Vec3 left{0, 0, SWEEP};
    AnimationClip clip =
        AnimationClip::Once(0.9f)
            .Pose(0.4f,
                  {{"Body", {-8, 0, 0}}, {"Jaw", {52, 0, 0}}, {"FlipperRight", right}, {"FlipperLeft", left}})
            .Pose(0.55f,
                  {{"Body", {-6, 0, 0}}, {"Jaw", {0, 0, 0}}, {"FlipperRight", right}, {"FlipperLeft", left}},
                  Ease::InCubic)
            .Move("Body", {{0.35f, {0, 0.2f, -0.2f}}, {0.55f, {0, 0.22f, 0.4f}, Ease::InCubic}})
            .Rest(1);
    return Beat(clip, 1.2f, 2);
}

/// Its jaws close on the side of the deck, under its edge, and it thrashes. It keeps to the water, out of the
/// way of a hero who stands at the edge.
AnimationClip Gnaw() {
    AnimationClip clip = AnimationClip::Looping(1)
                             .Hold({{"Jaw", {30, 0, 0}}})
                             .Move("Body", {{0, {0, 0, -0.5f}}})
                             .Swing("Jaw", {20, 0, 0}, 0, 2)
                             .Swing("Body", {0, 0, 6});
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
