/*
 * Models the hero's tools and weapons as recipes of simple solids and registers a template for
 * each row of one table. When a template is built, its recipe is drawn under the root, the pivots
 * for the hand and the back are hung on the model, and then the item is armed under the same name.
 * The recipes share hafts, lashings and flat plates, so a change to one of those helpers shows in
 * several items.
 */
#include "content/models/hero/HeldItems.h"

#include "content/templates/hero/HeroCombat.h"
#include "engine/scene/Template.h"
#include "game/player/outfit/Outfit.h"

namespace tide {

using namespace palette;

namespace {

constexpr Color GRIP_LEATHER = Color::Hex(0x8A4F2A);

/// A flat piece whose outline is given as (toward the edge, along the shaft).
MeshKit::Part Plate(MeshKit& kit, std::vector<Vec2> outline, float thickness, Color color) {
    // The turn swings the outline's first axis round to +z, the side of the edge, and leaves the
    // thickness lying across x.
    return kit.Extrude(std::move(outline), thickness, color).Turn(0, -90, 0);
}

// The rings climb from `height` in steps of 0.03, a little less than the 0.032 that each is thick,
// so neighbours touch and look like one winding.
void Lashing(MeshKit& kit, float height, int turns, Color color = ROPE) {
    kit.Torus(0.038f, 0.016f, color, 6).At(0, height, 0).Repeat(turns, {0, 0.03f, 0});
}

// The haft of both scrap tools. Its lashings sit just below and just above the stretch from about
// 0.54 to 0.67 where their heads cross the shaft, so a head that is moved needs them moved too.
void DriftwoodHaft(MeshKit& kit) {
    kit.Tube({{0, -0.18f, 0.01f}, {0, 0.1f, -0.01f}, {0.01f, 0.4f, 0.012f}, {0, 0.74f, 0}}, {0.036f, 0.03f},
             DRIFTWOOD);
    Lashing(kit, 0.49f, 2);
    Lashing(kit, 0.68f, 1);
}

// The haft of both iron tools. The iron block spans 0.585 to 0.735 and hides the joint: the axe's
// plate starts at 0.05 toward the edge, inside the block's half depth of 0.065.
void CarvedHaft(MeshKit& kit) {
    kit.Tube({{0, -0.2f, 0.02f}, {0, -0.1f, 0}, {0, 0.3f, -0.012f}, {0, 0.78f, 0}},
             {0.045f, 0.03f, 0.032f, 0.036f}, WOOD_LIGHT);
    kit.Cylinder(0.04f, 0.24f, GRIP_LEATHER, 6).At(0, -0.1f, 0);
    kit.Box({0.09f, 0.15f, 0.13f}, IRON).At(0, 0.66f, 0);
}

void ScrapAxe(MeshKit& kit) {
    DriftwoodHaft(kit);
    Plate(kit, {{-0.08f, 0.55f}, {0.1f, 0.54f}, {0.22f, 0.46f}, {0.23f, 0.74f}, {-0.07f, 0.67f}}, 0.05f,
          RUST);
    // The bright edge shares the corners (0.22, 0.46) and (0.23, 0.74) with the rusty plate, so
    // the two meet without a gap; move them together. The point at 0.27 between the two at 0.3
    // makes the notch.
    Plate(kit,
          {{0.22f, 0.46f},
           {0.28f, 0.47f},
           {0.3f, 0.57f},
           {0.27f, 0.6f},
           {0.3f, 0.64f},
           {0.28f, 0.75f},
           {0.23f, 0.74f}},
          0.028f, STEEL);
    kit.Rod({-0.035f, 0.61f, 0.11f}, {0.035f, 0.61f, 0.11f}, 0.02f, IRON);
}

void IronAxe(MeshKit& kit) {
    CarvedHaft(kit);
    Plate(kit, {{0.05f, 0.6f}, {0.16f, 0.57f}, {0.23f, 0.47f}, {0.27f, 0.64f}, {0.25f, 0.8f}, {0.05f, 0.72f}},
          0.06f, IRON);
    // Its back follows the three front corners of the iron plate, so a change to one outline must
    // be made in the other.
    Plate(kit,
          {{0.23f, 0.47f},
           {0.28f, 0.44f},
           {0.34f, 0.56f},
           {0.35f, 0.7f},
           {0.31f, 0.83f},
           {0.25f, 0.8f},
           {0.27f, 0.64f}},
          0.03f, STEEL);
}

void ScrapPickaxe(MeshKit& kit) {
    DriftwoodHaft(kit);
    kit.Tube({{0, 0.56f, -0.22f}, {0, 0.62f, -0.05f}, {0, 0.61f, 0.16f}, {0, 0.56f, 0.27f}},
             {0.03f, 0.055f, 0.05f, 0.036f}, RUST, 4);
    // The steel tip starts at 0.26, just inside the rusty head that ends at 0.27, and with the
    // same radius, so no step or gap shows between them.
    kit.Tube({{0, 0.565f, 0.26f}, {0, 0.48f, 0.39f}}, {0.036f, 0.004f}, STEEL, 4);
}

void IronPickaxe(MeshKit& kit) {
    CarvedHaft(kit);
    // Only the front arm is drawn. It starts at z = 0, so its mirror image joins it in the middle
    // of the block.
    kit.Tube(MeshKit::Curve({0, 0.67f, 0}, {0, 0.68f, 0.24f}, {0, 0.52f, 0.42f}, 3),
             {0.058f, 0.052f, 0.035f, 0.004f}, STEEL, 4)
        .MirrorZ();
}

void Shovel(MeshKit& kit) {
    kit.Rod({0, -0.2f, 0}, {0, 0.68f, 0}, 0.03f, WOOD_LIGHT);
    kit.Torus(0.07f, 0.022f, WOOD_DARK, 6).Turn(90, 0, 0).At(0, -0.26f, 0);
    kit.Cylinder(0.04f, 0.2f, IRON, 6).At(0, 0.56f, 0);
    // Half a blade, with its inner side on the shaft's axis. The turn about that axis leaves the
    // inner side in place, so the mirrored half meets it there and the two form a shallow trough.
    kit.Extrude({{0, 0.66f}, {0.15f, 0.66f}, {0.15f, 0.9f}, {0.09f, 1}, {0, 1.05f}}, 0.025f, STEEL)
        .Turn(0, 18, 0)
        .MirrorX();
}

void Machete(MeshKit& kit) {
    kit.Box({0.055f, 0.24f, 0.075f}, WOOD_DARK);
    Lashing(kit, 0.1f, 2);
    Plate(kit, {{-0.035f, 0.12f}, {0.025f, 0.12f}, {0.06f, 0.6f}, {-0.04f, 0.78f}}, 0.032f, IRON);
    Plate(kit,
          {{0.025f, 0.12f}, {0.055f, 0.14f}, {0.12f, 0.62f}, {0.07f, 0.74f}, {-0.04f, 0.78f}, {0.06f, 0.6f}},
          0.02f, STEEL);
}

void Hammer(MeshKit& kit) {
    kit.Rod({0, -0.18f, 0}, {0, 0.7f, 0}, 0.033f, WOOD);
    kit.Box({0.19f, 0.19f, 0.36f}, STONE, 0.04f).Jitter(0.012f).Mottle(0.08f).At(0, 0.56f, 0);
    kit.Torus(0.118f, 0.018f, ROPE, 8).Turn(90, 0, 0).At(0, 0.56f, 0.035f).MirrorZ();
    Lashing(kit, 0.41f, 2);
}

void Spear(MeshKit& kit) {
    kit.Tube({{0, -0.45f, 0}, {0.008f, 0.3f, 0}, {0, 0.95f, 0}}, {0.026f, 0.03f}, WOOD);
    // The head's base at 0.92 lies below the shaft's end at 0.95, so the shaft runs into it, and
    // the point reaches 0.92 + 0.38 = 1.3.
    kit.Lathe({{0.03f, 0}, {0.085f, 0.1f}, {0, 0.38f}}, WOOD_LIGHT, 4).Scale(0.7f, 1, 1).At(0, 0.92f, 0);
    Lashing(kit, 0.85f, 3);
    kit.Leaf(MeshKit::Curve({0, 0.86f, 0.03f}, {0.03f, 0.82f, 0.14f}, {0.04f, 0.64f, 0.16f}, 3), 0.08f,
             CORAL);
}

void ToothClub(MeshKit& kit) {
    kit.Lathe({{0, -0.16f},
               {0.05f, -0.14f},
               {0.032f, -0.09f},
               {0.036f, 0.16f},
               {0.085f, 0.42f},
               {0.1f, 0.68f},
               {0, 0.76f}},
              WOOD_DARK, 6)
        .Mottle(0.1f);
    // Each step up of 0.11 also moves a tooth out by 0.008, because the club widens toward its
    // top. The column is made first and then copied round, so every side gets the same teeth.
    kit.Cone(0.042f, 0.13f, FOAM, 4)
        .Turn(85, 0, 0)
        .At(0, 0.41f, 0.06f)
        .Repeat(3, {0, 0.11f, 0.008f})
        .Around(4);
    Lashing(kit, 0.1f, 3);
}

void Cutlass(MeshKit& kit) {
    kit.Rod({0, -0.11f, 0}, {0, 0.1f, 0}, 0.03f, TEAL);
    kit.Ball(0.042f, GOLD, 6).At(0, -0.125f, 0);
    kit.Lathe({{0, 0.09f}, {0.1f, 0.085f}, {0.06f, 0.125f}, {0, 0.13f}}, GOLD).Scale(0.75f, 1, 1.1f);
    kit.Tube(MeshKit::Curve({0, 0.09f, 0.09f}, {0, -0.06f, 0.19f}, {0, -0.125f, 0.02f}, 4), {0.017f}, GOLD,
             4);
    Plate(kit,
          {{-0.035f, 0.12f},
           {0.04f, 0.12f},
           {0.075f, 0.45f},
           {0.06f, 0.72f},
           {-0.01f, 0.87f},
           {-0.12f, 0.96f},
           {-0.075f, 0.74f},
           {-0.04f, 0.7f},
           {-0.02f, 0.45f}},
          0.028f, STEEL.Shaded(1.12f));
}

void Bow(MeshKit& kit) {
    // One limb is written for both ends: `end` flips the heights and leaves the backward bend
    // alone. The string below lies at -0.19 and ends at heights of 0.54 either way, where the
    // limbs have bent back to -0.18.
    for (const float end : {-1.0f, 1.0f}) {
        kit.Tube({{0, 0, 0},
                  {0, 0.2f * end, 0.01f},
                  {0, 0.4f * end, -0.07f},
                  {0, 0.54f * end, -0.18f},
                  {0, 0.63f * end, -0.17f}},
                 {0.036f, 0.016f}, WOOD, 5);
        Lashing(kit, 0.1f * end, 1, LEAF);
    }
    kit.Cylinder(0.04f, 0.18f, GRIP_LEATHER, 6).At(0, -0.09f, 0);
    kit.Rod({0, -0.54f, -0.19f}, {0, 0.54f, -0.19f}, 0.009f, CLOTH, 4);
}

void Musket(MeshKit& kit) {
    Plate(kit,
          {{0.02f, -0.36f},
           {0.17f, -0.34f},
           {0.04f, -0.06f},
           {0.02f, 0.1f},
           {0, 0.6f},
           {-0.05f, 0.6f},
           {-0.06f, 0.02f}},
          0.07f, GRIP_LEATHER);
    // The barrel flares to its muzzle at 0.03 + 0.9 = 0.93, and the last point of the profile
    // falls back to 0.8, which hollows out the bore.
    kit.Lathe({{0, 0}, {0.034f, 0}, {0.028f, 0.76f}, {0.06f, 0.9f}, {0.042f, 0.9f}, {0, 0.8f}}, IRON)
        .At(0, 0.03f, -0.065f);
    kit.Box({0.085f, 0.035f, 0.125f}, GOLD).At(0, 0.3f, -0.04f).Repeat(2, {0, 0.24f, -0.004f});
    kit.Box({0.085f, 0.03f, 0.17f}, GOLD).At(0, -0.355f, 0.095f);
    kit.Tube({{0.03f, 0.04f, -0.05f}, {0.03f, -0.01f, -0.13f}, {0.03f, 0.05f, -0.15f}}, {0.016f}, STEEL, 4);
}

struct HeldItem {
    const char* name;
    void (*recipe)(MeshKit&);
    // Passed on as the `middle` of AddHeldModel. The bow has 0 because its grip is halfway between
    // its ends.
    float middle;
};

constexpr HeldItem HELD_ITEMS[] = {
    {"ItemScrapAxe", ScrapAxe, 0.3f},
    {"ItemIronAxe", IronAxe, 0.3f},
    {"ItemScrapPickaxe", ScrapPickaxe, 0.3f},
    {"ItemIronPickaxe", IronPickaxe, 0.3f},
    {"ItemShovel", Shovel, 0.4f},
    {"ItemMachete", Machete, 0.3f},
    {"ItemHammer", Hammer, 0.25f},
    {"ItemSpear", Spear, 0.35f},
    {"ItemToothClub", ToothClub, 0.2f},
    {"ItemCutlass", Cutlass, 0.35f},
    {"ItemBow", Bow, 0},
    {"ItemMusket", Musket, 0.2f},
};

} // namespace

// The hand's pivot stays at the model's origin, since the grip is there, and the back's pivot
// moves up the shaft by `middle`.
SceneNode& AddHeldModel(SceneNode& root, std::string_view name, const MeshKit::Recipe& recipe, float middle) {
    SceneNode& model = AddModel(root, name, recipe);
    model.AddChild(Outfit::PIVOT_RIGHT_HAND);
    model.AddChild(Outfit::PIVOT_WEAPON_BACK, {0, middle, 0});
    return model;
}

void RegisterHeldItems() {
    for (const HeldItem& item : HELD_ITEMS) {
        // The builder keeps its own copy of the row, so it does not depend on the loop's variable
        // when it runs.
        Template::Register(item.name, [item](SceneNode& root) {
            AddHeldModel(root, item.name, item.recipe, item.middle);
            ArmHeldModel(root, item.name);
        });
    }
}

} // namespace tide
