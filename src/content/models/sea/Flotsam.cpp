/*
 * Draws the items that float on the sea and registers them as templates. Ten items have recipes of
 * their own, while a long list of others shares the one Parcel; both go through RegisterModel,
 * which keeps the template's name apart from the mesh's name. The recipes set their parts around
 * the water line at y = 0, so a shift in height changes how deep an item seems to lie. Chained
 * calls apply in order, and many shapes here depend on that order.
 */
#include "content/models/sea/Flotsam.h"

#include "content/models/Barrel.h"
#include "content/models/MeshKit.h"
#include "content/models/Palette.h"
#include "engine/scene/Template.h"

#include <array>

namespace tide {

// Each lies with the water line at y = 0, and is low enough to pass under the deck.
namespace {

using namespace palette;

void Planks(MeshKit& kit) {
    // Two planks lie side by side from 0 to 0.12, each a few degrees askew, and the third rests on
    // them: centred at 0.17 and 0.1 thick, it starts at 0.12.
    kit.Plank({0.3f, 0.12f, 1.45f}, WOOD).Turn(0, -7, 0).At(-0.16f, 0.06f, 0.05f);
    kit.Plank({0.28f, 0.12f, 1.2f}, WOOD.Shaded(0.85f)).Turn(0, 6, 0).At(0.19f, 0.06f, -0.08f);
    kit.Plank({0.27f, 0.1f, 1.15f}, WOOD_LIGHT).Turn(0, 38, 0).At(0, 0.17f, 0);
    // The nail is mirrored along the plank first and turned last, by the same 38 degrees as the
    // top plank, so both nails stay on it. Change the two angles together.
    kit.Cylinder(0.03f, 0.05f, IRON, 5).NoBottom().At(0, 0.2f, 0.42f).MirrorZ().Turn(0, 38, 0);
}

void PalmLeaves(MeshKit& kit) {
    const auto rib = MeshKit::Curve({0, 0.08f, -0.6f}, {0, 0.34f, 0}, {0.1f, 0.08f, 0.85f}, 7);
    kit.Leaf(rib, 0.62f, LEAF, 0.6f).Scale(0.85f).Turn(0, 34, 0).At(0.26f, 0, -0.15f);
    kit.Leaf(rib, 0.7f, LEAF_LIGHT, 0.6f).Turn(0, -8, 0).At(-0.08f, 0.04f, 0);
    kit.Rod({0.02f, 0.08f, -0.85f}, {0, 0.14f, -0.5f}, 0.04f, LEAF_DARK, 5);
}

void Canister(MeshKit& kit) {
    constexpr Color RED = Color::Hex(0xE8503F);
    kit.Box({0.56f, 0.28f, 0.66f}, RED, 0.07f).At(0, 0.08f, 0);
    kit.Plank({0.34f, 0.03f, 0.36f}, CLOTH).At(0, 0.225f, -0.03f);
    // The handle's ends, at z = 0.3, are sunk in the body, which reaches 0.33, so no gap shows.
    kit.Tube({{-0.22f, 0.12f, 0.3f}, {-0.18f, 0.12f, 0.48f}, {0.02f, 0.12f, 0.48f}, {0.05f, 0.12f, 0.3f}},
             {0.04f}, RED, 5);
    kit.Rod({0.17f, 0.12f, 0.3f}, {0.2f, 0.12f, 0.47f}, 0.075f, GOLD);
}

void Plastic(MeshKit& kit) {
    kit.Add(Canister).Turn(0, 0, 7).At(-0.1f, 0, 0);
    kit.Lathe({{0, -0.25f}, {0.12f, -0.25f}, {0.12f, 0.1f}, {0.05f, 0.22f}, {0.05f, 0.3f}, {0, 0.3f}}, FOAM,
              6)
        .Aim({0.4f, 0.2f, -1})
        .At(0.4f, 0.08f, -0.1f);
}

void Scrap(MeshKit& kit) {
    kit.Plank({0.8f, 0.08f, 0.9f}, STEEL).Jitter(0.03f).At(0, 0.09f, 0);
    // Four ribs, at x = -0.3, -0.1, 0.1 and 0.3, evenly spread over the sheet.
    kit.Plank({0.07f, 0.05f, 0.84f}, STEEL.Shaded(0.8f)).At(-0.3f, 0.15f, 0).Repeat(4, {0.2f, 0, 0});
    kit.Plank({0.42f, 0.05f, 0.5f}, RUST).Jitter(0.02f).Turn(0, 25, 12).At(0.3f, 0.2f, -0.3f);
    kit.Rod({-0.55f, 0.16f, -0.35f}, {0.1f, 0.24f, -0.1f}, 0.055f, COPPER);
    // The cog is a nested kit so that ring and teeth move together. A tooth spans 0.17 to 0.29
    // from the middle and the ring ends at 0.21, so the teeth are rooted in it.
    kit.Add([](MeshKit& cog) {
           cog.Torus(0.15f, 0.06f, IRON, 6);
           cog.Box({0.09f, 0.08f, 0.12f}, IRON, 0).At(0, 0, 0.23f).Around(6);
       })
        .At(-0.1f, 0.2f, 0.24f);
}

void CoalSack(MeshKit& kit) {
    // The profile turns inwards at 0.21 and dips to 0.14 in the middle, which makes an open mouth
    // for the coal: five lumps in a ring, 72 degrees apart, and a paler one on top.
    kit.Lathe({{0.3f, -0.1f}, {0.46f, 0.06f}, {0.42f, 0.2f}, {0.34f, 0.21f}, {0, 0.14f}}, SAND_WET, 8)
        .Jitter(0.025f);
    kit.Rock({0.28f, 0.2f, 0.28f}, COAL).At(0.19f, 0.15f, 0).Around(5);
    kit.Rock({0.3f, 0.2f, 0.3f}, COAL.Shaded(1.4f)).At(0, 0.2f, 0);
}

/// Lying on its side, the neck a little raised.
void AddBottle(MeshKit& kit, Color glass, Color band) {
    // Drawn upright with its middle near the origin, then aimed along +z with a rise of 0.25,
    // about 14 degrees. The band is roughly 0.012 wider in radius than the glass under it, so it
    // stays visible. The colours are captured by value.
    kit.Add([=](MeshKit& bottle) {
           bottle.Lathe(
               {{0, -0.42f}, {0.2f, -0.42f}, {0.21f, 0.12f}, {0.08f, 0.3f}, {0.08f, 0.46f}, {0, 0.46f}},
               glass);
           bottle.Lathe({{0.215f, -0.25f}, {0.22f, 0}}, band);
           bottle.Cylinder(0.065f, 0.12f, WOOD, 6).At(0, 0.46f, 0);
       })
        .Aim({0, 0.25f, 1})
        .At(0, 0.1f, 0);
}

void EmptyBottle(MeshKit& kit) {
    AddBottle(kit, Color::Hex(0x7FCB8A), CLOTH);
}

void Rainwater(MeshKit& kit) {
    AddBottle(kit, Color::Hex(0xD2F1FF), Color::Hex(0x2F7FE0));
}

void Coconut(MeshKit& kit) {
    kit.Blob({0.62f, 0.54f, 0.7f}, Color::Hex(0x86532C), 0.05f).Mottle(0.12f).At(0, 0.09f, 0);
    // The first offset sets the distance from the axis, `Around` makes three eyes of one, and the
    // second offset moves the finished ring to the top of the shell.
    kit.Ball(0.04f, INK, 5).At(0, 0, 0.08f).Around(3).At(0, 0.335f, 0.03f);
    kit.Leaf(MeshKit::Curve({0, 0.2f, -0.25f}, {0.1f, 0.32f, -0.45f}, {0.25f, 0.1f, -0.7f}, 3), 0.26f,
             LEAF_LIGHT);
}

void Barrel(MeshKit& kit) {
    // The order matters: the barrel is lowered by half a unit, stretched along its own length
    // while still upright, and only then laid along z. Scaling y after the aim would make it
    // taller instead of longer.
    kit.Add(BuildBarrel).At(0, -0.5f, 0).Scale(1, 1.15f, 1).Aim({0, 0.08f, 1}).At(0, -0.03f, 0);
}

void Crate(MeshKit& kit) {
    kit.Plank({0.25f, 0.5f, 0.8f}, WOOD_LIGHT).At(-0.26f, 0.04f, 0).Repeat(3, {0.26f, 0, 0});
    // The rail is 0.02 off centre, so it spans x = -0.42 to 0.46. Against its neighbours, whose
    // outer faces are at 0.44, it juts out by 0.02 at one end and stops 0.02 short at the other,
    // so the ends overlap in turn round the crate.
    kit.Plank({0.88f, 0.54f, 0.11f}, WOOD).At(0.02f, 0.06f, 0.385f).Around(4);
    kit.Plank({0.11f, 0.05f, 1}, WOOD).Turn(0, 45, 0).At(0, 0.3f, 0);
    kit.Plank({0.16f, 0.2f, 0.16f}, IRON).At(0.385f, 0.25f, 0.385f).Around(4);
}

void Parcel(MeshKit& kit) {
    kit.Box({0.75f, 0.4f, 0.58f}, CLOTH, 0.09f).Jitter(0.012f).At(0, 0.08f, 0);
    // Both ribbons are 0.02 larger than the box in height and in the direction they wrap, which
    // puts them 0.01 outside it on either side.
    kit.Box({0.07f, 0.42f, 0.6f}, CORAL, 0).At(0, 0.08f, 0);
    kit.Box({0.77f, 0.42f, 0.07f}, CORAL, 0).At(0, 0.08f, 0);
    kit.Torus(0.08f, 0.025f, CORAL, 6).At(0.09f, 0.31f, 0.05f).Around(2);
}

void RegisterModel(const std::string& name, const std::string& mesh, void (*recipe)(MeshKit&)) {
    // Capturing by value copies both strings into the lambda. RegisterParcels passes temporaries,
    // which are gone by the time a stored lambda is called.
    Template::Register(name, [=](SceneNode& root) { AddModel(root, mesh, recipe); });
}

} // namespace

void RegisterFlotsam() {
    using Entry = std::pair<const char*, void (*)(MeshKit&)>;
    for (const auto& [name, recipe] : std::to_array<Entry>({
             {"ItemPlank", Planks},
             {"ItemPalmLeaf", PalmLeaves},
             {"ItemPlastic", Plastic},
             {"ItemScrap", Scrap},
             {"ItemCoal", CoalSack},
             {"ItemEmptyBottle", EmptyBottle},
             {"ItemRainwater", Rainwater},
             {"ItemCoconut", Coconut},
             {"ItemBarrel", Barrel},
             {"ItemCrate", Crate},
         })) {
        // An item with a recipe of its own names its mesh after itself.
        RegisterModel(name, name, recipe);
    }
}

void RegisterParcels() {
    for (const char* item : {"Gold",
                             "Energy",
                             "Rope",
                             "Nails",
                             "Cloth",
                             "Stone",
                             "Sand",
                             "Vine",
                             "Hide",
                             "Leather",
                             "IronOre",
                             "CopperOre",
                             "IronIngot",
                             "CopperIngot",
                             "Glass",
                             "Gear",
                             "Pearl",
                             "SharkTooth",
                             "Fuel",
                             "HarpoonBolt",
                             "Lure",
                             "FreshWater",
                             "Biscuit",
                             "TinnedBeans",
                             "BakedPotato",
                             "RawFish",
                             "GrilledFish",
                             "RawMeat",
                             "Steak",
                             "Chowder",
                             "Bandage",
                             "Remedy",
                             "Grapnel",
                             "Lockpick",
                             "RustyKey",
                             "BrassKey",
                             "Boiler",
                             "Piston",
                             "Propeller",
                             "Compass",
                             "ScorchChart",
                             "FrostChart",
                             "BlueprintBigRainCatcher",
                             "BlueprintStill",
                             "BlueprintSkiff",
                             "BlueprintGrapnel",
                             "BlueprintBow",
                             "BlueprintCutlass",
                             "BlueprintMusket",
                             "BlueprintSeaBag",
                             "BlueprintFurCoat",
                             "BlueprintGasMask"}) {
        // "Rope" becomes the template "ItemRope", while the mesh is named "Parcel" for the whole
        // list. An item that gets its own recipe should leave this list when it joins the one
        // above, or its name is registered twice.
        RegisterModel(std::string("Item") + item, "Parcel", Parcel);
    }
}

} // namespace tide
