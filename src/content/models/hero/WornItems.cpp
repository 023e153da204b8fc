/*
 * Draws the hero's clothes and bags and registers a template for each. A recipe works in the space
 * of the mount that will carry it, with +z to the front, so its numbers hold only for that mount.
 * WORN_ITEMS pairs names with recipes, and RegisterWornItems makes templates that hand the recipe
 * to AddModel. Bodice, Boot and ShoulderStraps are shared, so an edit to one of them reaches each
 * item built on it.
 */
#include "content/models/hero/WornItems.h"

#include "content/models/MeshKit.h"
#include "engine/scene/Template.h"

#include <cmath>

namespace tide {

using namespace palette;

namespace {

constexpr Color LEATHER = Color::Hex(0x96592E);
constexpr Color FUR = Color::Hex(0xF1E6D2);
constexpr Color RUBBER = Color::Hex(0x5C6E4E);
constexpr Color OILSKIN = Color::Hex(0xF2B632);
// Lathed shells are round, and this flattens them from front to back: a radius of 0.265 stays
// 0.265 at the sides but becomes about 0.2 in front. Trim that rings the torso needs the same
// scale to follow it.
constexpr float TORSO_DEPTH = 0.76f; ///< As a share of its width.

void PalmHat(MeshKit& kit) {
    constexpr Color STRAW = Color::Hex(0xE6C873);
    kit.Add([=](MeshKit& hat) {
           // Drawn level inside a nested kit, so that the tilt and the lift at the end move crown,
           // brim, band and leaves as one.
           hat.Lathe({{0.24f, 0},
                      {0.42f, -0.03f},
                      {0.35f, 0.015f},
                      {0.275f, 0.04f},
                      {0.25f, 0.15f},
                      {0.17f, 0.215f},
                      {0, 0.23f}},
                     STRAW, 12)
               .Mottle(0.09f);
           hat.Leaf({{0, 0.005f, 0.34f}, {0, -0.015f, 0.42f}, {0, -0.05f, 0.49f}}, 0.1f, STRAW)
               .Around(12)
               .Mottle(0.12f);
           hat.Lathe({{0.287f, 0.035f}, {0.274f, 0.095f}, {0.25f, 0.1f}}, LEAF_DARK, 12);
           hat.Leaf(MeshKit::Curve({0.27f, 0.07f, 0.04f}, {0.32f, 0.27f, -0.02f}, {0.3f, 0.3f, -0.24f}),
                    0.13f, LEAF_LIGHT, 0.5f);
       })
        .Turn(-8, 0, 0)
        .At(0, 0.355f, -0.015f);
}

void GasMask(MeshKit& kit) {
    kit.Lathe({{0.12f, -0.07f},
               {0.26f, 0},
               {0.29f, 0.14f},
               {0.285f, 0.37f},
               {0.23f, 0.47f},
               {0.12f, 0.52f},
               {0, 0.53f}},
              RUBBER, 10);
    kit.Torus(0.285f, 0.022f, COAL, 10).At(0, 0.28f, 0);
    // Drawn facing up, then turned forwards and outwards, then moved to one eye. The mirror comes
    // last, so the other eye gets the opposite slant. The glass lies 0.002 beyond the rim's end at
    // 0.06.
    kit.Add([](MeshKit& lens) {
           lens.Cylinder(0.085f, 0.06f, COPPER);
           lens.Disc(0.064f, GLASS, 8).At(0, 0.062f, 0).Glow();
       })
        .Turn(80, 22, 0)
        .At(0.1f, 0.27f, 0.245f)
        .MirrorX();
    kit.Lathe({{0.11f, 0}, {0.07f, 0.11f}, {0, 0.11f}}, COAL).Turn(108, 0, 0).At(0, 0.1f, 0.23f);
    kit.Lathe({{0, 0.1f}, {0.09f, 0.1f}, {0.09f, 0.18f}, {0.05f, 0.19f}, {0, 0.17f}}, STEEL)
        .Turn(108, 0, 0)
        .At(0, 0.1f, 0.23f);
}

/// A shell round the torso, from `hem` up to the neck.
MeshKit::Part Bodice(MeshKit& kit, float hem, float hemRadius, Color color) {
    // The hem varies and the rest of the profile is fixed, so `hem` has to stay below the next
    // point, at 0.12. The part is returned so that the caller can go on styling it.
    return kit
        .Lathe({{hemRadius, hem}, {0.24f, 0.12f}, {0.265f, 0.35f}, {0.235f, 0.44f}, {0.1f, 0.49f}}, color, 8)
        .Scale(1, 1, TORSO_DEPTH);
}

void LeatherVest(MeshKit& kit) {
    Bodice(kit, 0.01f, 0.235f, LEATHER).Mottle(0.06f);
    kit.Sheet(
        {{-0.085f, 0.44f, 0.17f}, {0.085f, 0.44f, 0.17f}, {0.055f, 0.35f, 0.19f}, {-0.055f, 0.35f, 0.19f}},
        CLOTH);
    kit.Sheet({{-0.055f, 0.35f, 0.19f}, {0.055f, 0.35f, 0.19f}, {0, 0.08f, 0.172f}}, CLOTH);
    // A slanted lace and its mirror image make a cross, which is then repeated at the heights
    // 0.15, 0.22 and 0.29. The step in z follows the shirt, which comes forward as it rises.
    kit.Rod({-0.055f, 0.13f, 0.177f}, {0.055f, 0.17f, 0.18f}, 0.01f, WOOD_DARK, 4)
        .MirrorX()
        .Repeat(3, {0, 0.07f, 0.006f});
    kit.Box({0.17f, 0.05f, 0.22f}, LEATHER.Shaded(0.8f)).Turn(0, 0, -18).At(0.25f, 0.45f, 0).MirrorX();
}

void FurCoat(MeshKit& kit) {
    constexpr Color HIDE = Color::Hex(0x8C6A4E);
    // The hem height of -0.17 returns in the fur ring and at the foot of the front strip, so a
    // change of length has to touch all three.
    Bodice(kit, -0.17f, 0.31f, HIDE).Mottle(0.1f);
    kit.Torus(0.3f, 0.05f, FUR, 10).Jitter(0.012f).Scale(1, 1, TORSO_DEPTH).At(0, -0.17f, 0);
    kit.Torus(0.19f, 0.075f, FUR, 9).Jitter(0.015f).At(0, 0.45f, -0.015f);
    kit.Tube({{0, -0.17f, 0.225f}, {0, 0.12f, 0.175f}, {0, 0.4f, 0.19f}}, {0.04f}, FUR, 5).Jitter(0.008f);
    kit.Blob({0.24f, 0.2f, 0.25f}, HIDE).At(0.28f, 0.375f, 0).MirrorX();
    kit.Rod({-0.06f, 0.1f, 0.215f}, {0.06f, 0.1f, 0.215f}, 0.014f, WOOD_DARK, 4)
        .Repeat(2, {0, 0.13f, 0.005f});
}

void IronCuirass(MeshKit& kit) {
    Bodice(kit, 0.02f, 0.235f, STEEL);
    kit.Lathe({{0.285f, -0.08f}, {0.24f, 0.04f}, {0.22f, 0.05f}}, IRON, 8).Scale(1, 1, TORSO_DEPTH);
    kit.Lathe({{0.17f, 0}, {0.1f, 0.045f}, {0, 0.06f}}, STEEL, 6).Turn(90, 0, 0).At(0, 0.26f, 0.16f);
    kit.Ball(0.035f, GOLD, 6).At(0, 0.26f, 0.22f);
    kit.Add([](MeshKit& pauldron) {
           pauldron.Lathe({{0, 0}, {0.135f, 0}, {0.11f, 0.07f}, {0, 0.11f}}, STEEL);
           pauldron.Torus(0.13f, 0.016f, GOLD, 8);
       })
        .Turn(0, 0, -28)
        .At(0.28f, 0.385f, 0)
        .MirrorX();
}

void TrouserLeg(MeshKit& kit) {
    kit.Lathe({{0, -0.4f},
               {0.1f, -0.39f},
               {0.13f, -0.29f},
               {0.135f, -0.12f},
               {0.155f, -0.02f},
               {0.14f, 0.06f},
               {0, 0.09f}},
              LEATHER, 7)
        .Mottle(0.06f);
    kit.Torus(0.1f, 0.022f, WOOD_DARK, 7).At(0, -0.385f, 0);
    kit.Box({0.11f, 0.12f, 0.03f}, LEATHER.Shaded(0.75f)).At(0, -0.27f, 0.115f);
}

// `height` is the top of the shaft, and the cuff runs from 0.06 below it to 0.02 above: 0.25 to
// 0.33 for the leather boot, 0.32 to 0.4 for the wader. It has to stay above 0.14, the shaft's
// previous point.
void Boot(MeshKit& kit, float height, Color color, Color cuff) {
    kit.Lathe({{0.078f, 0.05f}, {0.078f, 0.14f}, {0.098f, height}}, color, 7);
    kit.Lathe(
        {{0.09f, height - 0.06f}, {0.11f, height - 0.06f}, {0.12f, height + 0.02f}, {0.06f, height + 0.02f}},
        cuff, 7);
    kit.Box({0.165f, 0.115f, 0.29f}, color, 0.035f).At(0, 0.06f, 0.055f);
    kit.Box({0.175f, 0.035f, 0.3f}, COAL, 0.012f).At(0, 0.012f, 0.055f);
}

void LeatherBoot(MeshKit& kit) {
    Boot(kit, 0.31f, WOOD_DARK, LEATHER);
    kit.Box({0.06f, 0.045f, 0.02f}, GOLD, 0).Turn(-35, 0, 0).At(0, 0.13f, 0.09f);
}

void Wader(MeshKit& kit) {
    Boot(kit, 0.38f, OILSKIN, OILSKIN.Shaded(0.82f));
}

/// From the bag, over each shoulder and down the chest.
void ShoulderStraps(MeshKit& kit, Color color) {
    kit.Tube({{0.12f, 0.12f, -0.03f},
              {0.15f, 0.225f, 0.1f},
              {0.15f, 0.215f, 0.28f},
              {0.14f, 0.1f, 0.36f},
              {0.17f, -0.13f, 0.31f}},
             {0.024f}, color, 4)
        .MirrorX();
}

void LeafPack(MeshKit& kit) {
    // A chequered weave of eight columns round the axis and rows 0.09 high. At x = z the angle is
    // an eighth of a turn, so column 1; at y = 0.1 the row is 1, and the even sum 2 gives the
    // light leaf, while at y = 0.2 the sum is 3 and gives the dark one. Columns -4 and 4 meet at
    // the back and are both even, so the pattern closes. Comparing with 0 also suits negative
    // sums, whose remainder is 0 or -1.
    const auto weave = [](Vec3 center, Vec3) {
        const int column = RoundToInt(std::atan2(center.x, center.z) / (2 * PI) * 8);
        return (column + FloorToInt(center.y / 0.09f)) % 2 == 0 ? LEAF_LIGHT : LEAF;
    };
    kit.Lathe(
           {{0, 0}, {0.14f, 0}, {0.18f, 0.09f}, {0.195f, 0.18f}, {0.195f, 0.27f}, {0.18f, 0.36f}, {0, 0.39f}},
           LEAF, 8)
        .Paint(weave)
        .Scale(1, 1, 0.75f)
        .At(0, -0.24f, -0.14f);
    kit.Torus(0.185f, 0.022f, ROPE, 8).Scale(1, 1, 0.75f).At(0, 0.11f, -0.14f);
    kit.Leaf(MeshKit::Curve({0, 0.15f, -0.02f}, {0, 0.27f, -0.36f}, {0, -0.08f, -0.31f}), 0.26f, LEAF_DARK);
    ShoulderStraps(kit, ROPE);
}

void SeaBag(MeshKit& kit) {
    constexpr Color CANVAS = Color::Hex(0xD8C08E);
    kit.Box({0.42f, 0.46f, 0.27f}, CANVAS, 0.06f).At(0, -0.07f, -0.15f);
    kit.Box({0.43f, 0.17f, 0.29f}, LEATHER, 0.045f).At(0, 0.09f, -0.155f);
    kit.Box({0.24f, 0.16f, 0.08f}, LEATHER).At(0, -0.18f, -0.3f);
    kit.Box({0.09f, 0.2f, 0.16f}, CANVAS.Shaded(0.88f)).At(0.235f, -0.15f, -0.16f).MirrorX();
    kit.Box({0.05f, 0.06f, 0.02f}, GOLD, 0).At(0.11f, 0.02f, -0.305f).MirrorX();
    kit.Rod({-0.27f, 0.23f, -0.23f}, {0.27f, 0.23f, -0.23f}, 0.08f, TEAL.Shaded(1.4f), 8);
    // Two bands round the bedroll, 0.008 wider in radius so that they show above it.
    kit.Rod({0.13f, 0.23f, -0.23f}, {0.165f, 0.23f, -0.23f}, 0.088f, ROPE, 8).MirrorX();
    ShoulderStraps(kit, WOOD_DARK);
}

struct WornItem {
    const char* name;
    void (*recipe)(MeshKit&);
};

constexpr WornItem WORN_ITEMS[] = {
    {"ItemStrawHat", PalmHat},         {"ItemGasMask", GasMask},
    {"ItemLeatherVest", LeatherVest},  {"ItemFurCoat", FurCoat},
    {"ItemIronCuirass", IronCuirass},  {"ItemLeatherTrousers", TrouserLeg},
    {"ItemLeatherBoots", LeatherBoot}, {"ItemWaders", Wader},
    {"ItemLeafPack", LeafPack},        {"ItemSeaBag", SeaBag},
};

} // namespace

void RegisterWornItems() {
    for (const WornItem& item : WORN_ITEMS) {
        // The item is captured by value, since the loop's reference must not be relied on later.
        // Its name serves both the template and the model.
        Template::Register(item.name, [item](SceneNode& root) { AddModel(root, item.name, item.recipe); });
    }
}

} // namespace tide
