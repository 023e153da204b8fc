/*
 * Builds the hero's figure as a tree of nodes, with the hips carrying the legs and the chest, and
 * the chest carrying the head and arms. Small recipes shape the mesh of each part on a MeshKit,
 * and AddJoint hangs it in the tree under the joint name that the clips in HeroClips.cpp turn.
 * AddMount adds bare nodes and lists them in the outfit's settings as places for gear.
 * AddHeroFigure puts all this together, adds the status effects and the animator to the root, and
 * hands back the root, the right hand's node and the outfit.
 */
#include "content/models/hero/HeroModel.h"

#include "content/models/MeshKit.h"
#include "content/models/hero/DeathBag.h"
#include "content/models/hero/HeldItems.h"
#include "content/models/hero/HeroAnimator.h"
#include "content/models/hero/HeroJoints.h"
#include "content/models/hero/WornItems.h"
#include "engine/animation/Animator.h"
#include "game/data/models/hero/HeroEnums.h"
#include "game/player/statuses/PlayerModelEffects.h"

namespace tide {

using namespace palette;
using namespace hero_joint;

namespace {

constexpr Color TAN = Color::Hex(0xFAB47C);
constexpr Color HAIR = Color::Hex(0x7A4322);
constexpr Color STRIPE = Color::Hex(0x2F7FB8);
constexpr Color SHORTS = Color::Hex(0x1F6672);
constexpr Color SUNBURN = Color::Hex(0xF8906A);
constexpr Color BLOOD = Color::Hex(0xB8232B);

/// The torn lower edge of a sleeve or a trouser leg.
void AddTatters(MeshKit& kit, float radius, float height, Color color) {
    // Seven teeth stand 51 degrees apart and each is about 46 wide, twice the arctangent of 0.42,
    // so they nearly close the ring.
    const float half = radius * 0.42f;
    kit.Sheet({{-half, height, radius}, {half, height, radius}, {0.01f, height - 0.06f, radius * 1.08f}},
              color)
        .Around(7);
}

void Face(MeshKit& kit) {
    kit.Lathe({{0, 0}, {0.14f, 0.01f}, {0.22f, 0.09f}, {0.24f, 0.2f}, {0.235f, 0.36f}, {0, 0.44f}}, TAN, 10);
    kit.Ball(0.05f, SUNBURN, 6).Scale(1, 0.9f, 1.1f).At(0, 0.175f, 0.245f);
    kit.Ball(0.052f, TAN, 6).Scale(0.7f, 1.1f, 0.9f).At(0.245f, 0.2f, 0.01f).MirrorX();
    // Not mirrored, unlike the ears: there is one ring, on his left.
    kit.Torus(0.028f, 0.009f, GOLD, 6).Turn(90, 0, 0).At(-0.262f, 0.13f, 0.02f);
    kit.Box({0.09f, 0.026f, 0.03f}, HAIR, 0).Turn(0, 20, -8).At(0.1f, 0.315f, 0.21f).MirrorX();
}

// The eyes are centred on y = 0 of a node of their own, so when a clip scales that node's height
// they shut in place. Off that centre they would slide as they closed.
void Eyes(MeshKit& kit) {
    kit.Ball(0.034f, INK, 6).Scale(0.9f, 1.3f, 0.6f).At(0.092f, 0, 0.21f).MirrorX();
    // Shifted and not mirrored, so that the glint is on the same side in both eyes: at 0.082 and
    // -0.102, each 0.01 to the left of its eye.
    kit.Ball(0.011f, FOAM, 4).Glow().At(0.082f, 0.018f, 0.229f).Repeat(2, {-0.184f, 0, 0});
}

void HairAndBeard(MeshKit& kit) {
    kit.Blob({0.5f, 0.3f, 0.34f}, HAIR, 0.06f).At(0, 0.24f, -0.1f);
    for (const float yaw : {112.0f, 140.0f, 166.0f}) {
        // Moved out to the front first and yawed afterwards, so the yaw carries the lock round the
        // head and doesn't just spin it. The angles are all past 90, which keeps the locks at the
        // back.
        kit.Cone(0.07f, 0.17f, kit.Vary(HAIR), 4)
            .Turn(155, 0, 0)
            .At(0, 0.21f, 0.2f)
            .Turn(0, yaw, 0)
            .MirrorX();
    }
    // Takes one radius for each point. The last point is at x = 0, where the tube meets its mirror
    // image.
    kit.Tube({{0.225f, 0.29f, 0.07f}, {0.205f, 0.12f, 0.1f}, {0.12f, 0.04f, 0.16f}, {0, 0.02f, 0.18f}},
             {0.025f, 0.04f, 0.062f, 0.07f}, HAIR, 5)
        .MirrorX();
    kit.Cone(0.09f, 0.13f, HAIR, 5).Turn(155, 0, 0).At(0, 0.03f, 0.17f);
    kit.Tube({{0, 0.135f, 0.235f}, {0.06f, 0.122f, 0.228f}, {0.125f, 0.135f, 0.195f}},
             {0.02f, 0.026f, 0.008f}, HAIR, 4)
        .MirrorX();
}

void Bandana(MeshKit& kit) {
    kit.Lathe({{0.22f, 0}, {0.262f, 0}, {0.258f, 0.055f}, {0.21f, 0.13f}, {0.11f, 0.175f}, {0, 0.185f}},
              CORAL, 10);
    kit.Disc(0.026f, CLOTH, 6).Turn(57, 0, 0).At(0, 0.095f, 0.226f).Around(5);
    // Five dots are 72 degrees apart, so the turn of 36 sets this row between the dots of the row
    // below.
    kit.Disc(0.024f, CLOTH, 6).Turn(25, 0, 0).At(0, 0.156f, 0.154f).Turn(0, 36, 0).Around(5);
    kit.Ball(0.055f, CORAL.Shaded(0.88f), 5).At(0.08f, 0.03f, -0.265f);
    kit.Leaf(MeshKit::Curve({0.08f, 0.03f, -0.27f}, {0.18f, 0.04f, -0.38f}, {0.25f, -0.08f, -0.39f}, 3), 0.1f,
             CORAL);
    kit.Leaf(MeshKit::Curve({0.08f, 0.03f, -0.27f}, {0.04f, 0.02f, -0.39f}, {0.02f, -0.13f, -0.4f}, 3), 0.1f,
             CORAL);
}

void Head(MeshKit& kit) {
    Face(kit);
    HairAndBeard(kit);
    // Added as one piece, so the tilt takes the cloth, dots and knot together and raises the front
    // edge.
    kit.Add(Bandana).Turn(-11, 0, 0).At(0, 0.315f, -0.005f);
}

void StripedShirt(MeshKit& kit) {
    // Chooses by the height of a face's centre. The profile has a ring every 0.07 up to 0.42, so a
    // band of faces lies within one stripe: a centre at 0.1 gives 1, a stripe, and one at 0.17
    // gives 2, plain cloth. Rings moved off those heights would make the edges of the stripes
    // ragged.
    const auto stripeColor = [](Vec3 center, Vec3) {
        return FloorToInt(center.y / 0.07f) % 2 == 1 ? STRIPE : CLOTH;
    };
    kit.Lathe({{0.205f, 0},
               {0.21f, 0.07f},
               {0.215f, 0.14f},
               {0.225f, 0.21f},
               {0.235f, 0.28f},
               {0.24f, 0.35f},
               {0.21f, 0.42f},
               {0.09f, 0.47f}},
              CLOTH, 8)
        .Paint(stripeColor)
        .Scale(1, 1, 0.74f);
    kit.Cylinder(0.085f, 0.1f, TAN, 6).NoBottom().At(0, 0.42f, 0);
}

void BeltedHips(MeshKit& kit) {
    kit.Lathe({{0, -0.13f}, {0.17f, -0.11f}, {0.225f, -0.03f}, {0.2f, 0.09f}, {0, 0.1f}}, SHORTS, 8)
        .Scale(1, 1, 0.74f);
    kit.Torus(0.21f, 0.028f, ROPE, 8).Scale(1, 1, 0.76f).At(0, 0.05f, 0);
    kit.Ball(0.04f, ROPE, 5).At(0.07f, 0.05f, 0.175f);
    kit.Rod({0.07f, 0.05f, 0.18f}, {0.11f, -0.09f, 0.19f}, 0.017f, ROPE, 4);
    kit.Rod({0.07f, 0.05f, 0.18f}, {0.04f, -0.06f, 0.19f}, 0.017f, ROPE, 4);
}

void UpperArm(MeshKit& kit) {
    kit.Lathe({{0, -0.12f}, {0.092f, -0.12f}, {0.092f, 0}, {0.06f, 0.06f}, {0, 0.07f}}, CLOTH, 7);
    // The sleeve has seven sides, and with corners at 0.092 the middle of a side is 0.092 *
    // cos(180 / 7) = 0.083 from the axis, where the teeth hang. The 0.112 and 0.101 of the thigh
    // go together in the same way.
    AddTatters(kit, 0.083f, -0.12f, CLOTH);
    kit.Tube({{0, -0.1f, 0}, {0, -0.26f, 0}}, {0.066f, 0.058f}, TAN);
}

void Forearm(MeshKit& kit) {
    kit.Ball(0.06f, TAN, 6);
    kit.Tube({{0, 0, 0}, {0, -0.07f, 0}, {0, -0.2f, 0}}, {0.056f, 0.066f, 0.05f}, TAN);
    kit.Box({0.12f, 0.14f, 0.135f}, TAN, 0.035f).At(0, -0.25f, 0);
    // In front of the hand and not to one side, so that the one mesh fits both arms.
    kit.Ball(0.033f, TAN, 5).At(0, -0.225f, 0.075f);
}

void Thigh(MeshKit& kit) {
    kit.Lathe({{0, -0.25f}, {0.112f, -0.25f}, {0.11f, 0}, {0, 0.07f}}, SHORTS, 7);
    AddTatters(kit, 0.101f, -0.25f, SHORTS);
    kit.Box({0.075f, 0.08f, 0.012f}, SAND_WET, 0).Turn(0, 0, 12).At(0, -0.16f, 0.102f);
    kit.Tube({{0, -0.24f, 0}, {0, -0.35f, 0}}, {0.078f, 0.07f}, TAN);
}

void Shin(MeshKit& kit) {
    kit.Ball(0.073f, TAN, 6);
    kit.Tube({{0, 0, 0}, {0, -0.1f, -0.008f}, {0, -0.34f, 0}}, {0.068f, 0.076f, 0.052f}, TAN);
    // The sole is at -0.357 - 0.085 / 2, about 0.4 under the knee, level with the foot's mount.
    kit.Box({0.135f, 0.085f, 0.25f}, TAN, 0.032f).At(0, -0.357f, 0.05f);
}

void Cuts(MeshKit& kit) {
    // The places are in the chest's space, where AddAilments hangs the model, one in front and one
    // behind.
    kit.Blob({0.12f, 0.14f, 0.04f}, BLOOD).At(0.08f, 0.27f, 0.16f);
    kit.Blob({0.14f, 0.12f, 0.04f}, BLOOD).At(-0.06f, 0.3f, -0.165f);
}

void DeepWounds(MeshKit& kit) {
    kit.Blob({0.17f, 0.22f, 0.05f}, BLOOD.Shaded(0.8f)).At(-0.06f, 0.17f, 0.15f).MirrorZ();
    kit.Blob({0.16f, 0.06f, 0.2f}, BLOOD).At(0.19f, 0.43f, 0);
}

void SickBubbles(MeshKit& kit) {
    kit.Ball(0.05f, LEAF_LIGHT, 6).Glow().At(0.3f, 0.5f, 0.05f);
    kit.Ball(0.035f, LEAF_LIGHT, 6).Glow().At(0.37f, 0.62f, 0);
    kit.Ball(0.04f, LEAF_LIGHT, 6).Glow().At(-0.3f, 0.58f, 0.02f);
}

SceneNode& AddJoint(SceneNode& parent, std::string_view joint, Vec3 position, std::string_view mesh,
                    const MeshKit::Recipe& recipe) {
    // Left and right limbs share a mesh name, so the node is renamed after its joint to let the
    // clips tell them apart.
    return AddModel(parent, mesh, recipe, position).SetName(std::string(joint));
}

SceneNode& AddMount(Outfit::Settings& outfit, SceneNode& joint, const std::string& name, Vec3 position = {}) {
    SceneNode& mount = joint.AddChild(name, position);
    // A name can be listed more than once: each leg adds its own pivot_thigh and pivot_foot.
    outfit.pivots.push_back({name, mount});
    return mount;
}

/// `side` is 1 for the right and -1 for the left. Returns the forearm.
SceneNode& AddArm(SceneNode& chest, float side, std::string_view shoulder, std::string_view elbow) {
    SceneNode& arm = AddJoint(chest, shoulder, {0.275f * side, 0.37f, 0}, "HeroUpperArm", UpperArm);
    // A positive z lifts an arm to his right, so multiplying by the side tilts both arms outward.
    arm.SetLocalEuler({0, 0, 8 * side});
    return AddJoint(arm, elbow, {0, -0.25f, 0}, "HeroForearm", Forearm);
}

void AddLeg(Outfit::Settings& outfit, SceneNode& hips, float side, std::string_view hip,
            std::string_view knee) {
    SceneNode& thigh = AddJoint(hips, hip, {0.118f * side, -0.04f, 0}, "HeroThigh", Thigh);
    SceneNode& shin = AddJoint(thigh, knee, {0, -0.34f, 0}, "HeroShin", Shin);
    AddMount(outfit, thigh, "pivot_thigh");
    // With the hips at 0.78 the foot comes to 0.78 - 0.04 - 0.34 - 0.4 = 0, the ground. The last
    // two lengths make up LEG_LENGTH in HeroClips.cpp; if they part, the bent stances float or
    // sink.
    AddMount(outfit, shin, "pivot_foot", {0, -0.4f, 0});
}

void AddAilments(SceneNode& root, SceneNode& chest, SceneNode& head) {
    // The models hang from the chest and the head so that they move with them, while the component
    // that lists them by status sits on the root. They are made inactive, so a new figure shows
    // none of them.
    root.AddComponent<PlayerModelEffects>().statuses = {
        {HeroStatType::Bleeding, AddModel(chest, "HeroCuts", Cuts).SetActive(false)},
        {HeroStatType::HardBleeding, AddModel(chest, "HeroDeepWounds", DeepWounds).SetActive(false)},
        {HeroStatType::Poison, AddModel(head, "HeroSickBubbles", SickBubbles).SetActive(false)},
    };
}

} // namespace

HeroFigure AddHeroFigure(SceneNode& parent) {
    SceneNode& root = parent.AddChild("Figure");
    // Each AddMount below writes to this, so all of them must come before it is moved into the
    // result.
    Outfit::Settings outfit{.pivots = {}, .modelRoot = root};

    SceneNode& hips = AddJoint(root, HIPS, {0, 0.78f, 0}, "HeroHips", BeltedHips);
    AddLeg(outfit, hips, -1, THIGH_LEFT, KNEE_LEFT);
    AddLeg(outfit, hips, 1, THIGH_RIGHT, KNEE_RIGHT);

    SceneNode& chest = AddJoint(hips, CHEST, {0, 0.06f, 0}, "HeroShirt", StripedShirt);
    AddMount(outfit, chest, "pivot_chest");
    AddMount(outfit, chest, std::string(hero_mount::BACKPACK), {0, 0.25f, -0.18f});
    AddMount(outfit, chest, Outfit::PIVOT_WEAPON_BACK, {0, 0.24f, -0.23f})
        .SetLocalRotation(Euler(0, 0, -40) * Euler(0, 90, 0));

    // The chin is up a little, so that the camera above sees the face.
    SceneNode& head = AddJoint(chest, HEAD, {0, 0.47f, 0.01f}, "HeroHead", Head).SetLocalEuler({-8, 0, 0});
    AddJoint(head, EYES, {0, 0.24f, 0}, "HeroEyes", Eyes).GetComponent<MeshRenderer>()->castsShadows = false;
    AddMount(outfit, head, "pivot_head");

    AddArm(chest, -1, ARM_LEFT, ELBOW_LEFT);
    // The hand belongs to the forearm's mesh, so turning this bare node at the hand's height
    // leaves the hand itself alone. Only the right arm gets one.
    SceneNode& wrist = AddArm(chest, 1, ARM_RIGHT, ELBOW_RIGHT).AddChild(std::string(WRIST), {0, -0.25f, 0});
    // A quarter turn about x points the mount's y axis straight ahead while the arm hangs down.
    // That is the 0 from which Upper in HeroClips.cpp counts the angle of a held tool, so changing
    // it would tilt the tool in every clip.
    AddMount(outfit, wrist, Outfit::PIVOT_RIGHT_HAND).SetLocalEuler({90, 0, 0});

    AddAilments(root, chest, head);
    root.AddComponent<Animator>(hero_animation::CONTROLLER);
    // The hand's node is a sibling of the mount under the wrist, without the mount's quarter turn,
    // and isn't among the outfit's pivots.
    return {root, wrist.AddChild("RightHand"), std::move(outfit)};
}

void RegisterHeroArt() {
    RegisterHeroAnimator();
    RegisterHeldItems();
    RegisterWornItems();
    RegisterDeathBag();
}

} // namespace tide
