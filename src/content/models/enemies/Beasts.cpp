/*
 * Models and animates two four-legged enemies. For each, small recipes shape the parts, a build
 * function hangs them as joints under one "Body", and clip functions move those joints by name.
 * The animator's name ties the halves together: the build function hands it to AddFigure, and
 * RegisterBeastFigures authors the controller under it. Key times are fractions of a clip's
 * length, and the offsets in Move count from the place where the joint was hung.
 */
#include "content/models/enemies/Anatomy.h"
#include "content/models/enemies/EnemyFigures.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Template.h"

namespace tide {

using namespace palette;

namespace {

constexpr const char* BOAR_ANIMATOR = "BoarAnimator";
constexpr const char* LIZARD_ANIMATOR = "LizardAnimator";
constexpr Color BRISTLE = Color::Hex(0x80553C);
constexpr Color MANE = Color::Hex(0x3E2A22);
constexpr Color SNOUT = Color::Hex(0xDE9582);
constexpr Color SCALES = Color::Hex(0x2F8F83);
constexpr Color THROAT = Color::Hex(0xE9DC8C);

// The boar

void BoarBody(MeshKit& kit) {
    // The ribs of 0.01 at both ends draw the skin almost to a point, which closes it.
    Trunk(kit,
          {{-0.68f, 0.01f, 0.01f},
           {-0.58f, 0.22f, 0.22f},
           {-0.3f, 0.33f, 0.3f},
           {0.15f, 0.38f, 0.39f, 0.05f},
           {0.42f, 0.3f, 0.32f, 0.04f},
           {0.52f, 0.01f, 0.01f}},
          BRISTLE, WOOD)
        .Mottle(0.06f);
    // The edge that closes the outline, from (-0.45, 0.2) back to (0.46, 0.28), runs mostly under
    // the hide, so the jagged top is what shows: the peak at z = 0.12 reaches 0.62 where the back
    // is about 0.43 high.
    Crest(kit,
          {{0.46f, 0.28f},
           {0.34f, 0.56f},
           {0.27f, 0.47f},
           {0.12f, 0.62f},
           {0.05f, 0.48f},
           {-0.12f, 0.55f},
           {-0.17f, 0.41f},
           {-0.35f, 0.44f},
           {-0.45f, 0.2f}},
          0.13f, MANE);
}

void BoarHead(MeshKit& kit) {
    Trunk(kit,
          {{-0.12f, 0.01f, 0.01f},
           {0, 0.28f, 0.29f},
           {0.24f, 0.23f, 0.22f, -0.04f},
           {0.52f, 0.11f, 0.1f, -0.13f}},
          BRISTLE.Shaded(0.88f), WOOD);
    kit.Cylinder(0.125f, 0.07f, SNOUT).Turn(90, 0, 0).At(0, -0.13f, 0.5f);
    kit.Ball(0.028f, MANE, 4).At(0.05f, -0.11f, 0.57f).MirrorX();
    kit.Tube({{0.1f, -0.18f, 0.38f}, {0.23f, -0.1f, 0.48f}, {0.24f, 0.12f, 0.52f}}, {0.048f, 0.04f, 0.008f},
             CLOTH, 5)
        .MirrorX();
    kit.Cone(0.1f, 0.25f, MANE, 4).Scale(1, 1, 0.5f).Aim({0.7f, 1, -0.1f}).At(0.17f, 0.17f, 0.06f).MirrorX();
    Eyes(kit, {0.15f, 0.09f, 0.27f}, {0.6f, 0.4f, 1}, 0.048f, FOAM);
}

void BoarLeg(MeshKit& kit) {
    kit.Tube({{0, 0.1f, 0}, {0, -0.12f, -0.03f}, {0, -0.34f, 0}}, {0.14f, 0.09f, 0.058f},
             BRISTLE.Shaded(0.8f), 5);
    // Once hung, the hoof's middle is 0.6 - 0.18 - 0.37 = 0.05 above the ground, half its own
    // height, so it stands on it.
    kit.Box({0.12f, 0.1f, 0.15f}, COAL, 0).At(0, -0.37f, 0.015f);
}

// The solids count from the figure, not from the body: the foremost end at 0.45 + 0.2 and 0.5 +
// 0.15, both 0.65 metres ahead of its place. The clips use the joint names given here, so a name
// has to change in both.
void BuildBoar(SceneNode& root) {
    const Skeleton boar{"Boar"};
    SceneNode& figure = AddFigure(root, BOAR_ANIMATOR, 1);
    SceneNode& body = boar.AddJoint(figure, "Body", {0, 0.6f, -0.39f}, BoarBody);
    // As tall as its mane when it rears to gore, and with its head and tusks as they swing.
    AddBulk(figure, 1.2f,
            {{0, 0.11f, 0.4f},
             {0, -0.74f, 0.4f},
             {0, -1.09f, 0.3f},
             {0, 0.45f, 0.2f},
             {0.2f, 0.45f, 0.2f},
             {-0.2f, 0.45f, 0.2f},
             {0.3f, 0.5f, 0.15f},
             {-0.3f, 0.5f, 0.15f}});
    boar.AddJoint(body, "Head", {0, 0.02f, 0.4f}, BoarHead);
    boar.AddPair(body, "Fore", {0.21f, -0.18f, 0.24f}, BoarLeg);
    boar.AddPair(body, "Hind", {0.19f, -0.18f, -0.4f}, BoarLeg);
    boar.AddJoint(body, "Tail", {0, 0.12f, -0.6f}, [](MeshKit& kit) {
        kit.Tube({{}, {0, 0.08f, -0.13f}, {0, -0.04f, -0.24f}, {0, -0.18f, -0.25f}},
                 {0.025f, 0.02f, 0.05f, 0.01f}, MANE, 4);
    });
}

AnimationClip Root() {
    return AnimationClip::Looping(2.4f)
        .Hold({{"Head", {22, 0, 0}}})
        .Swing("Head", {0, 14, 0})
        .Swing("Head", {5, 0, 0}, 0, 5)
        .Swing("Tail", {0, 30, 0}, 0, 3)
        .Pulse("Body", Vec3(0.012f), 0, 2);
}

// The legs move in diagonal pairs, each fore leg with the hind leg of the other side. The bob
// grows with the stride, from 26 / 1200, about 0.022, at a stroll to 48 / 1200 = 0.04 in a charge.
AnimationClip Trot(float seconds, float stride) {
    return AnimationClip::Looping(seconds)
        .Swing("ForeRight", {stride, 0, 0})
        .Swing("HindLeft", {stride, 0, 0})
        .Swing("ForeLeft", {-stride, 0, 0})
        .Swing("HindRight", {-stride, 0, 0})
        .Bob("Body", {0, stride / 1200, 0}, 0, 2)
        .Swing("Head", {4, 0, 0}, 0.2f, 2)
        .Swing("Tail", {0, 25, 0});
}

// The wind-up is complete at 0.48 of 0.95 seconds, or 0.456, and the thrust at 0.64, or 0.608.
// Between them the head goes from 32 degrees down to 32 up, and the body from 0.25 behind its
// place to 0.18 ahead.
AnimationClip Gore() {
    return AnimationClip::Once(0.95f)
        .Pose(0.48f, {{"Body", {10, 0, 0}},
                      {"Head", {32, 0, -12}},
                      {"ForeRight", {-30, 0, 0}},
                      {"ForeLeft", {-30, 0, 0}}})
        .Pose(0.64f,
              {{"Body", {-18, 0, 0}},
               {"Head", {-32, 0, 18}},
               {"ForeRight", {-45, 0, 0}},
               {"ForeLeft", {-20, 0, 0}}},
              Ease::InCubic)
        .Move("Body", {{0.48f, {0, -0.04f, -0.25f}}, {0.64f, {0, 0.12f, 0.18f}, Ease::InCubic}})
        .Rest(1);
}

// Both beasts die with this: the boar rolls 88 degrees onto its side, the lizard 175 onto its
// back. The drop fits the body to the ground: 0.6 - 0.26 = 0.34 for the boar, near its half width
// of 0.38. There is no Rest at the end, because the last keys are the pose it lies in.
AnimationClip KeelOver(float roll, float drop) {
    return AnimationClip::Once(0.7f)
        .Pose(1,
              {{"Body", {0, 0, roll}},
               {"Head", {10, 12, 0}},
               {"ForeRight", {-25, 0, 0}},
               {"HindLeft", {25, 0, 0}},
               {"Tail", {0, 30, 0}}},
              Ease::InQuad)
        .Move("Body", {{0.4f, {0, 0.2f, 0}, Ease::OutQuad}, {1, {0, -drop, 0}, Ease::InQuad}});
}

// The lizard

void Spines(MeshKit& kit, Vec3 first, int count, Vec3 step) {
    kit.Cone(0.06f, 0.17f, FLAME, 4).Scale(0.6f, 1, 1.3f).Turn(-25, 0, 0).At(first).Repeat(count, step);
}

void LizardBody(MeshKit& kit) {
    Trunk(kit,
          {{-0.58f, 0.01f, 0.01f},
           {-0.48f, 0.18f, 0.14f},
           {-0.1f, 0.3f, 0.2f},
           {0.25f, 0.25f, 0.19f},
           {0.5f, 0.15f, 0.14f, 0.05f},
           {0.58f, 0.01f, 0.01f, 0.05f}},
          SCALES, THROAT);
    Spines(kit, {0, 0.15f, -0.36f}, 5, {0, 0.005f, 0.17f});
    kit.Blob({0.11f, 0.06f, 0.13f}, THROAT).At(0.17f, 0.125f, -0.2f).Repeat(3, {0, 0.003f, 0.19f}).MirrorX();
}

void LizardHead(MeshKit& kit) {
    Trunk(kit,
          {{-0.06f, 0.01f, 0.01f},
           {0, 0.14f, 0.13f},
           {0.18f, 0.19f, 0.13f, 0.03f},
           {0.44f, 0.1f, 0.06f},
           {0.5f, 0.01f, 0.01f}},
          SCALES, THROAT);
    Eyes(kit, {0.12f, 0.12f, 0.23f}, {0.7f, 0.5f, 0.7f}, 0.058f, GOLD);
    kit.Rod({0, -0.02f, 0.45f}, {0.035f, -0.03f, 0.68f}, 0.014f, CORAL, 3).MirrorX();
}

void Frill(MeshKit& kit) {
    // Each plate is mirrored, so the four rolls fan out to both sides and leave the throat open.
    // Whole numbers like these are exact as floats, so comparing them for the colour works.
    for (const float roll : {0.0f, 36.0f, 72.0f, 108.0f}) {
        kit.Sheet({{}, {-0.1f, 0.28f, -0.08f}, {0, 0.42f, -0.12f}, {0.1f, 0.28f, -0.08f}},
                  roll == 36 || roll == 108 ? FLAME : CORAL)
            .Turn(0, 0, roll)
            .MirrorX();
    }
}

void LizardLeg(MeshKit& kit) {
    kit.Tube({{-0.05f, 0, 0}, {0.22f, 0.05f, -0.04f}, {0.27f, -0.25f, 0.04f}}, {0.09f, 0.07f, 0.05f},
             SCALES.Shaded(0.85f), 5);
    for (const float yaw : {-15.0f, 25.0f, 65.0f}) {
        kit.Cone(0.035f, 0.18f, THROAT, 4).Turn(90, yaw, 0).At(0.27f, -0.26f, 0.04f);
    }
}

void BuildLizard(SceneNode& root) {
    const Skeleton lizard{"Lizard"};
    // Its snout ends just short of where it stops before the hero.
    SceneNode& figure = AddFigure(root, LIZARD_ANIMATOR, 1.15f);
    SceneNode& body = lizard.AddJoint(figure, "Body", {0, 0.31f, -0.64f}, LizardBody);
    // As tall as its frill when it rears to strike, and out to the claws of its splayed legs.
    AddBulk(figure, 1.2f,
            {{0, 0.12f, 0.42f},
             {0.2f, -0.53f, 0.38f},
             {-0.2f, -0.53f, 0.38f},
             {0.3f, -1.18f, 0.3f},
             {-0.3f, -1.18f, 0.3f},
             {0, 0.45f, 0.2f},
             {0.5f, -0.1f, 0.2f},
             {-0.5f, -0.1f, 0.2f},
             {0.6f, -0.3f, 0.15f},
             {-0.6f, -0.3f, 0.15f},
             {0.6f, -0.95f, 0.15f},
             {-0.6f, -0.95f, 0.15f}});
    SceneNode& head = lizard.AddJoint(body, "Head", {0, 0.06f, 0.48f}, LizardHead);
    lizard.AddJoint(head, "Frill", {0, 0, 0.06f}, Frill).SetLocalScale(0.7f);
    lizard.AddPair(body, "Fore", {0.19f, -0.02f, 0.28f}, LizardLeg);
    lizard.AddPair(body, "Hind", {0.19f, -0.02f, -0.34f}, LizardLeg);
    SceneNode& tail = lizard.AddJoint(body, "Tail", {0, 0, -0.46f}, [](MeshKit& kit) {
        Trunk(kit, {{-0.56f, 0.01f, 0.01f, -0.08f}, {-0.5f, 0.1f, 0.09f, -0.08f}, {0, 0.17f, 0.14f}}, SCALES,
              THROAT);
        Spines(kit, {0, 0.01f, -0.42f}, 3, {0, 0.035f, 0.16f});
    });
    SceneNode& tip = lizard.AddJoint(tail, "TailTip", {0, -0.08f, -0.47f}, [](MeshKit& kit) {
        Trunk(kit, {{-0.7f, 0.01f, 0.01f, -0.1f}, {-0.35f, 0.06f, 0.055f, -0.07f}, {0, 0.1f, 0.09f}},
              SCALES.Shaded(0.8f), THROAT);
    });
    // The tail's solids swing with it.
    AddBulk(tail, 0, {{0, -0.35f, 0.28f}});
    // A height of 0 makes each capsule as tall as it is wide, a ball level with its joint. The
    // joints must already hang under the scaled figure for AddBulk to read the right scale.
    AddBulk(tip, 0, {{0, -0.2f, 0.22f}, {0, -0.55f, 0.18f}, {0, -0.8f, 0.14f}});
}

AnimationClip Bask() {
    return AnimationClip::Looping(3)
        .Hold({{"Head", {-14, 0, 0}}})
        .Swing("Head", {0, 22, 0})
        .Swing("Tail", {0, 8, 0})
        .Swing("TailTip", {0, 20, 0}, 0.2f)
        .Pulse("Body", Vec3(0.015f), 0, 2);
}

AnimationClip Slither(float seconds, float frill) {
    // The legs' angles are not mirrored, so an equal yaw sends one fore leg back as the other goes
    // forward; the hind pair has the other sign, which again moves diagonals together. The phases
    // grow from 0.1 to 0.28 so that the bend travels along the tail.
    return AnimationClip::Looping(seconds)
        .Swing("ForeRight", {0, 35, 0})
        .Swing("ForeLeft", {0, 35, 0})
        .Swing("HindRight", {0, -35, 0})
        .Swing("HindLeft", {0, -35, 0})
        .Swing("Body", {0, 9, 0})
        .Swing("Head", {0, -12, 0})
        .Swing("Tail", {0, -22, 0}, 0.1f)
        .Swing("TailTip", {0, -30, 0}, 0.28f)
        .Scale("Frill", {{0, Vec3(frill)}});
}

AnimationClip Strike() {
    // While the body rears by 24 degrees, the tail's 30 the other way keep it from dipping into
    // the ground. The frill is open by 0.3, before the body is fully up at 0.48.
    return AnimationClip::Once(0.85f)
        .Pose(0.48f, {{"Body", {-24, 0, 0}}, {"Head", {12, 0, 0}}, {"Tail", {30, 20, 0}}})
        .Pose(0.65f, {{"Body", {2, 0, 0}}, {"Head", {-8, 0, 0}}, {"Tail", {8, -25, 0}}}, Ease::InCubic)
        .Move("Body", {{0.48f, {0, 0.16f, -0.15f}}, {0.65f, {0, 0.03f, 0.12f}, Ease::InCubic}})
        .Scale("Frill", {{0.3f, Vec3(2)}, {0.65f, Vec3(1.8f)}})
        .Rest(1);
}

} // namespace

void RegisterBeastFigures() {
    Assets::Author<AnimatorController>(BOAR_ANIMATOR, [](AnimatorController& boar) {
        // The order is idle, stroll, charge, attack, death; all are of one type, so two swapped
        // clips would still compile. The depth of 1.3 hides the mane, whose top is at 0.6 + 0.62 =
        // 1.22.
        AuthorEnemyAnimator(boar, {Root(), Trot(0.7f, 26), Trot(0.36f, 48), Gore(), KeelOver(88, 0.26f)},
                            1.3f);
    });
    Assets::Author<AnimatorController>(LIZARD_ANIMATOR, [](AnimatorController& lizard) {
        AuthorEnemyAnimator(
            lizard, {Bask(), Slither(0.85f, 1), Slither(0.42f, 1.6f), Strike(), KeelOver(175, 0.08f)}, 0.8f);
    });
    Template::Register("Boar", BuildBoar);
    Template::Register("Lizard", BuildLizard);
}

} // namespace tide
