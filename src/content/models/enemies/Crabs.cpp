/*
 * Models and animates a small crab and a large one that carries a wreck. AddCrab builds shell,
 * claws and legs for both from the same recipes; BuildWreckback then enlarges one claw and hangs
 * the hull and mast on the body it gets back. Fidget, Scuttle and Pinch serve both figures, while
 * each has a death of its own. RegisterCrabFigures authors the controllers under the animator
 * names that the figures are built with.
 */
#include "content/models/enemies/Anatomy.h"
#include "content/models/enemies/EnemyFigures.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Template.h"

namespace tide {

using namespace palette;

namespace {

constexpr const char* CRAB_ANIMATOR = "CrabAnimator";
constexpr const char* BOSS_ANIMATOR = "WreckbackAnimator";
constexpr Color CRAB_RED = Color::Hex(0xE4573A);
constexpr Color BOSS_PURPLE = Color::Hex(0x8A3F7A);
constexpr int LEG_PAIRS = 3;

void Carapace(MeshKit& kit, Color shell, Color eyes) {
    Trunk(kit,
          {{-0.36f, 0.01f, 0.01f},
           {-0.3f, 0.26f, 0.1f},
           {-0.05f, 0.44f, 0.19f},
           {0.2f, 0.46f, 0.17f},
           {0.36f, 0.26f, 0.08f},
           {0.39f, 0.01f, 0.01f}},
          shell, SAND);
    for (const float yaw : {48.0f, 72.0f, 98.0f}) {
        // Each spike is set 0.42 out in front and only then turned about the middle, so the second
        // turn swings it round the rim. Mirrored, three yaws make six spikes.
        kit.Cone(0.055f, 0.16f, SAND, 4).Turn(75, 0, 0).At(0, 0.03f, 0.42f).Turn(0, yaw, 0).MirrorX();
    }
    kit.Blob({0.13f, 0.06f, 0.13f}, shell.Shaded(1.3f)).At(0.17f, 0.14f, 0.02f).MirrorX();
    kit.Rod({0.1f, 0.05f, 0.3f}, {0.14f, 0.27f, 0.36f}, 0.028f, shell, 5).MirrorX();
    Eyes(kit, {0.14f, 0.3f, 0.37f}, {-0.1f, 0.4f, 1}, 0.07f, eyes);
}

void Leg(MeshKit& kit, Color shell) {
    kit.Tube({{-0.05f, 0, 0}, {0.24f, 0.14f, 0}, {0.4f, -0.08f, 0}}, {0.045f, 0.058f, 0.04f},
             shell.Shaded(0.88f), 5);
    // Once hung, the tip is at 0.34 - 0.02 - 0.33 = -0.01, just in the ground. AddCrab turns the
    // legs about y alone, which leaves that height the same for each pair.
    kit.Tube({{0.4f, -0.07f, 0}, {0.46f, -0.33f, 0}}, {0.04f, 0.008f}, SAND, 5);
}

void Claw(MeshKit& kit, Color shell) {
    kit.Tube({{-0.05f, 0, -0.05f}, {0.22f, 0.02f, 0.08f}, {0.2f, 0.05f, 0.25f}}, {0.06f}, shell.Shaded(0.88f),
             5);
    kit.Blob({0.3f, 0.23f, 0.34f}, shell, 0.05f).At(0.18f, 0.06f, 0.34f);
    kit.Tube({{0.25f, 0.06f, 0.42f}, {0.22f, 0.06f, 0.6f}, {0.08f, 0.06f, 0.74f}}, {0.085f, 0.06f, 0.01f},
             shell.Shaded(1.2f), 5);
    kit.Tube({{0.1f, 0.06f, 0.42f}, {0.01f, 0.06f, 0.53f}, {0, 0.06f, 0.66f}}, {0.06f, 0.045f, 0.01f}, SAND,
             5);
}

std::string NameOfLegs(int pair) {
    return "Leg" + std::to_string(pair);
}

// The meshes are kept under the skeleton's kind and the joint's name. The colours are not part of
// that key, so a crab of another colour needs another kind.
SceneNode& AddCrab(SceneNode& figure, const Skeleton& crab, Vec3 middle, Color shell, Color eyes) {
    SceneNode& body =
        crab.AddJoint(figure, "Body", middle, [=](MeshKit& kit) { Carapace(kit, shell, eyes); });
    crab.AddPair(body, "Claw", {0.27f, 0, 0.24f}, [=](MeshKit& kit) { Claw(kit, shell); });
    for (int pair = 0; pair < LEG_PAIRS; ++pair) {
        const auto rank = static_cast<float>(pair);
        // Legs further back sit closer in and turn further: pair 0 is at x = 0.36, z = 0.1 with a
        // yaw of -8, pair 2 at x = 0.26, z = -0.22 with 48. The inner Add joins both tubes of a
        // leg, so that the turn takes them together.
        crab.AddPair(
            body, NameOfLegs(pair), {0.36f - 0.05f * rank, -0.02f, 0.1f - 0.16f * rank},
            [=](MeshKit& kit) { kit.Add([=](MeshKit& leg) { Leg(leg, shell); }).Turn(0, 28 * rank - 8, 0); });
    }
    return body;
}

// The boss is a hermit crab that has moved into the stern of a ship.

void Hull(MeshKit& kit) {
    // Gives seven points whatever the width, so outlines can be lofted point to point. The bow
    // moves forward with the width, from 0.195 at 0.25 to 0.27 at 0.5, while the stern stays at z
    // = -0.95.
    const auto outline = [](float width, float y) {
        return std::vector<Vec3>{{0, y, 0.12f + 0.3f * width}, {0.8f * width, y, 0.05f},
                                 {width, y, -0.35f},           {0.75f * width, y, -0.95f},
                                 {-0.75f * width, y, -0.95f},  {-width, y, -0.35f},
                                 {-0.8f * width, y, 0.05f}};
    };
    kit.Loft({outline(0.25f, 0), outline(0.42f, 0.14f)}, WOOD_DARK);
    kit.Loft({outline(0.42f, 0.14f), outline(0.48f, 0.3f)}, WOOD);
    kit.Loft({outline(0.48f, 0.3f), outline(0.5f, 0.38f)}, TEAL);
    kit.Loft({outline(0.5f, 0.38f), outline(0.51f, 0.47f), outline(0.45f, 0.47f), outline(0.45f, 0.4f)},
             WOOD_DARK);
    // At 0.46 the deck is a little wider than the rail's inner face at 0.45, so its edge is hidden
    // in the rail.
    kit.Polygon(outline(0.46f, 0.4f), DRIFTWOOD);
    kit.Box({0.012f, 0.01f, 0.7f}, WOOD_DARK, 0).At(-0.28f, 0.4f, -0.3f).Repeat(5, {0.14f, 0, 0});
    kit.Rod({0.4f, 0.26f, -0.15f}, {0.62f, 0.29f, -0.15f}, 0.04f, COAL).Repeat(2, {0, 0, -0.3f}).MirrorX();
}

void Cabin(MeshKit& kit) {
    kit.Box({0.7f, 0.26f, 0.34f}, WOOD).Top(WOOD_LIGHT).At(0, 0.52f, -0.77f);
    // Deeper than the cabin by 0.02, so one box shows as a lit window in both the front and the
    // back wall.
    kit.Box({0.11f, 0.1f, 0.36f}, FLAME, 0).At(-0.2f, 0.53f, -0.77f).Repeat(3, {0.2f, 0, 0}).Glow();
    kit.Torus(0.09f, 0.018f, GOLD, 8).Turn(90, 0, 0).At(0, 0.76f, -0.66f);
    kit.Rod({0, 0.64f, -0.68f}, {0, 0.78f, -0.68f}, 0.018f, WOOD_DARK, 4);
}

void Growth(MeshKit& kit) {
    for (const Vec3 place : {Vec3(0.36f, 0.46f, 0.02f), Vec3(-0.46f, 0.46f, -0.4f),
                             Vec3(0.28f, 0.64f, -0.86f), Vec3(-0.2f, 0.42f, 0.06f)}) {
        kit.Lathe({{0.06f, 0}, {0.035f, 0.07f}, {0, 0.04f}}, CLOTH, 5)
            .At(place)
            .Repeat(2, {0.06f, -0.01f, -0.08f});
    }
    kit.Tube({{0, 0, 0}, {0.05f, 0.1f, 0}, {0.07f, 0.22f, 0}}, {0.03f, 0.014f}, CORAL, 4)
        .Around(4)
        .At(-0.26f, 0.64f, -0.84f);
    kit.Leaf(MeshKit::Curve({0.44f, 0.48f, -0.3f}, {0.62f, 0.5f, -0.3f}, {0.56f, 0.05f, -0.32f}, 3), 0.12f,
             LEAF_DARK)
        .Repeat(2, {-0.05f, 0, -0.36f})
        .MirrorX();
    kit.Blob({0.26f, 0.14f, 0.22f}, GOLD).At(0.2f, 0.43f, -0.44f);
}

void Mast(MeshKit& kit) {
    kit.Rod({}, {0, 0.85f, 0}, 0.032f, WOOD_DARK);
    kit.Rod({-0.36f, 0.68f, 0.04f}, {0.36f, 0.74f, 0.04f}, 0.02f, WOOD_DARK, 5);
    // The three strips meet along the yard at x = -0.11 and 0.11 and are cut narrower below, so
    // the sail hangs in separate tatters.
    kit.Sheet({{-0.33f, 0.68f, 0.05f}, {-0.11f, 0.7f, 0.05f}, {-0.13f, 0.34f, 0.16f}, {-0.3f, 0.2f, 0.18f}},
              CLOTH);
    kit.Sheet({{-0.11f, 0.7f, 0.05f}, {0.11f, 0.72f, 0.05f}, {0.09f, 0.4f, 0.15f}, {-0.09f, 0.24f, 0.18f}},
              CORAL);
    kit.Sheet({{0.11f, 0.72f, 0.05f}, {0.33f, 0.74f, 0.05f}, {0.3f, 0.3f, 0.17f}, {0.14f, 0.44f, 0.14f}},
              CLOTH);
    kit.Sheet({{0, 0.85f, 0}, {0.26f, 0.84f, -0.16f}, {0, 0.75f, 0}}, COAL);
}

// Joints count in units scaled by 2.3 and solids in metres: the body's -0.99 comes to about -2.28,
// beside the first solid at -2.3. The foremost solid ends at 0.55 + 0.25 = 0.8, so a change of
// scale or place means working the solids out anew.
void BuildWreckback(SceneNode& root) {
    const Skeleton boss{"Wreckback"};
    // Its claws end just short of where it stops before the hero, and the wreck lies behind.
    SceneNode& figure = AddFigure(root, BOSS_ANIMATOR, 2.3f);
    SceneNode& body = AddCrab(figure, boss, {0, 0.34f, -0.99f}, BOSS_PURPLE, GOLD);
    AddBulk(figure, 2,
            {{0, -2.3f, 1.25f},
             {0, -3.5f, 1.2f},
             {0, -4.6f, 1},
             {1.5f, -2.9f, 0.6f},
             {1.3f, -1, 0.55f},
             {1.4f, -0.3f, 0.5f},
             {1, 0.2f, 0.4f},
             {-1, 0.2f, 0.4f},
             {-1.4f, -0.3f, 0.5f},
             {-1.3f, -1, 0.55f},
             {-1.5f, -2.9f, 0.6f},
             {1.3f, -2, 0.75f},
             {-1.3f, -2, 0.75f},
             {1, -3.8f, 0.75f},
             {-1, -3.8f, 0.75f},
             {0.4f, -0.5f, 0.55f},
             {-0.4f, -0.5f, 0.55f},
             {0.55f, 0.5f, 0.25f}}); // The big claw's tip, as it swings in before the face.
    // Enlarges the node and not the shared mesh; the name is the one AddPair makes from "Claw".
    body.Find("ClawRight")->SetLocalScale(1.3f);
    SceneNode& wreck = boss.AddJoint(body, WRECKBACK_HULL, {0, 0, -0.08f}, [](MeshKit& kit) {
        kit.Add(Hull);
        kit.Add(Cabin);
        kit.Add(Growth);
    });
    boss.AddJoint(wreck, "Mast", {0, 0.4f, -0.25f}, Mast).SetLocalEuler({-6, 0, 9});
}

// The small crab plays this too and has no Mast, so a clip may name a joint that its figure lacks.
AnimationClip Fidget() {
    return AnimationClip::Looping(2.2f)
        .Bob("Body", {0, 0.015f, 0})
        .Swing("ClawRight", {8, 9, 0})
        .Swing("ClawLeft", {8, -9, 0}, 0.3f)
        .Swing("Mast", {0, 0, 2});
}

/// Three legs are in the air while the other three carry it.
AnimationClip Scuttle(float seconds, float clawsUp) {
    AnimationClip clip = AnimationClip::Looping(seconds);
    for (int pair = 0; pair < LEG_PAIRS; ++pair) {
        // Neighbouring pairs are half a cycle apart. Both sides get the same angles on joints that
        // are not mirrored, so the two legs of a pair move opposite ways, and Leg0Right, Leg1Left
        // and Leg2Right step as one set. The lift is a quarter cycle off the swing, so that a leg
        // is highest midway through its step.
        const float phase = 0.5f * static_cast<float>(pair % 2);
        for (const char* side : {"Right", "Left"}) {
            clip.Swing(NameOfLegs(pair) + side, {0, 20, 0}, phase)
                .Swing(NameOfLegs(pair) + side, {0, 0, 13}, phase + 0.25f);
        }
    }
    return clip.Hold({{"ClawRight", {-clawsUp, 0, 0}}, {"ClawLeft", {-clawsUp, 0, 0}}})
        .Swing("Body", {0, 3, 3})
        .Swing(WRECKBACK_HULL, {0, 0, 4}, 0.2f)
        .Swing("Mast", {0, 0, 5}, 0.35f);
}

/// Rears with open claws, and brings them down two thirds of the way through.
/// Claws raised by `raise` degrees, and brought down before the face.
AnimationClip Pinch(float seconds, float raise) {
    // The crab's 0.9 seconds put the top of the wind-up at 0.45 and the blow at 0.594; the boss's
    // 1.35 put them at 0.675 and 0.891. The left claw's yaw has the opposite sign so that both
    // open outwards and close inwards.
    return AnimationClip::Once(seconds)
        .Pose(0.5f, {{"Body", {-20, 0, 0}},
                     {"ClawRight", {-raise, 35, 0}},
                     {"ClawLeft", {-raise, -35, 0}},
                     {"Mast", {-10, 0, 0}}})
        .Pose(0.66f,
              {{"Body", {10, 0, 0}},
               {"ClawRight", {4, -22, 0}},
               {"ClawLeft", {4, 22, 0}},
               {"Mast", {14, 0, 0}}},
              Ease::InCubic)
        .Move("Body", {{0.5f, {0, 0.08f, -0.06f}}, {0.66f, {0, 0, 0.12f}, Ease::InCubic}})
        .Rest(1);
}

// The body ends at 0.34 - 0.12 = 0.22, near the shell's half height of 0.19, so it lies on its
// back at ground level.
AnimationClip FlipOver() {
    return AnimationClip::Once(0.7f)
        .Pose(1, {{"Body", {0, 0, 180}}, {"ClawRight", {10, 40, 0}}, {"ClawLeft", {10, -25, 0}}})
        .Move("Body", {{0.45f, {0, 0.5f, 0}, Ease::OutQuad}, {1, {0, -0.12f, 0}, Ease::InQuad}});
}

AnimationClip Founder() {
    AnimationClip clip = AnimationClip::Once(1.8f);
    // The signs differ so that both sides fold upwards alike, at the same moment as the body drops
    // by 0.22.
    for (int pair = 0; pair < LEG_PAIRS; ++pair) {
        clip.Pose(0.7f, {{NameOfLegs(pair) + "Right", {0, 0, 32}}, {NameOfLegs(pair) + "Left", {0, 0, -32}}});
    }
    // The mast's empty pose holds it at rest until 0.3, so that its fall runs from there to the
    // end and not from the start.
    return clip
        .Pose(0.3f,
              {{"Body", {-22, 0, 0}}, {"ClawRight", {-70, 20, 0}}, {"ClawLeft", {-70, -20, 0}}, {"Mast", {}}})
        .Pose(0.7f,
              {{"Body", {6, 0, 0}},
               {"ClawRight", {0, 45, 0}},
               {"ClawLeft", {0, -45, 0}},
               {WRECKBACK_HULL, {0, 0, -14}}},
              Ease::InCubic)
        // At last it keels most of the way over under the wreck's weight, as the dead lie, and settles into
        // the ground, the mast down along the ground: the carcass lies low enough that the mark over it shows
        // to a hero beside it.
        .Pose(1, {{"Body", {8, 0, 62}}, {"Mast", {10, 0, 28}}}, Ease::InCubic)
        .Move("Body", {{0.3f, {0, 0.1f, 0}}, {0.7f, {0, -0.22f, 0}, Ease::InCubic}, {1, {0, -0.45f, 0}}});
}

} // namespace

void RegisterCrabFigures() {
    Assets::Author<AnimatorController>(CRAB_ANIMATOR, [](AnimatorController& crab) {
        AuthorEnemyAnimator(
            crab, {Fidget(), Scuttle(0.5f, 5), Scuttle(0.28f, 30), Pinch(0.9f, 15), FlipOver()}, 0.9f);
    });
    Assets::Author<AnimatorController>(BOSS_ANIMATOR, [](AnimatorController& boss) {
        // The masthead stands at about 0.34 + 0.4 + 0.85 = 1.59, so a depth of 1.7 keeps the whole
        // wreck below ground before it arrives. A taller mast would need a greater depth.
        AuthorEnemyAnimator(
            boss, {Fidget(), Scuttle(1.1f, 5), Scuttle(0.6f, 25), Pinch(1.35f, 60), Founder()}, 1.7f);
    });
    Template::Register("Crab", [](SceneNode& root) {
        SceneNode& figure = AddFigure(root, CRAB_ANIMATOR, 0.95f);
        AddCrab(figure, {"Crab"}, {0, 0.34f, -0.36f}, CRAB_RED, FOAM);
        // Out to its claws as they open, and before its face where they pinch.
        AddBulk(figure, 0.6f,
                {{0, 0.45f, 0.2f},
                 {0.55f, 0.12f, 0.22f},
                 {-0.55f, 0.12f, 0.22f},
                 {0.35f, -0.33f, 0.4f},
                 {-0.35f, -0.33f, 0.4f},
                 {0.4f, -0.63f, 0.35f},
                 {-0.4f, -0.63f, 0.35f},
                 {0, 0.12f, 0.42f},
                 {0.3f, 0.22f, 0.35f},
                 {-0.3f, 0.22f, 0.35f}});
    });
    Template::Register("Wreckback", BuildWreckback);
}

} // namespace tide
