/*
 * Makes the things that hold, ask for or sell goods: chests, bundles, the idol and the vending
 * machine. The Build functions are mesh recipes, and those with a front turn it toward -z. The Add
 * functions create the game object at its spot, fill in its configs from design ids and hang
 * models on its node; where the look changes with the state, ShowIn ties the two together.
 * Obstacles repeat the recipes' measurements, so a recipe and its Add function have to change
 * together.
 */
#include "content/islands/kit/Containers.h"

#include "content/islands/kit/ObjectParts.h"

namespace tide {

using namespace palette;
using enum SceneObjectState;

namespace {

constexpr Vec3 CHEST_SIZE{1.1f, 0.55f, 0.75f};
// Only for targeting; what blocks the hero is the box in AddChest.
constexpr float CHEST_RADIUS = 0.55f;
/// Degrees that an open lid stands up from the box: no further, so that it reaches behind the box's hind edge
/// by less than the hero's capsule is wider than his figure, and a hero close behind the chest is not drawn
/// through it.
constexpr float OPEN_LID_ANGLE = 35;

/// The colours and the lid of one kind of chest.
struct ChestStyle {
    std::string name;
    const char* nameKey;
    Color boards;
    Color bands;
    bool isVaulted;
};

ChestStyle StyleOf(ChestLook look) {
    // In the order of ChestLook, whose value is the index: Crate 0, Chest 1, Strongbox 2. The
    // index is not checked, so a new look needs its row here at the same place.
    const ChestStyle styles[]{{"IslandCrate", "OBJECT_CRATE", WOOD_LIGHT, WOOD_DARK, false},
                              {"IslandChest", "OBJECT_CHEST", WOOD.Shaded(0.9f), IRON, true},
                              {"IslandStrongbox", "OBJECT_STRONGBOX", TEAL.Shaded(1.4f), GOLD, true}};
    return styles[static_cast<std::size_t>(look)];
}

void BuildChestBody(MeshKit& kit, const ChestStyle& style) {
    const Vec3 board{CHEST_SIZE.x, CHEST_SIZE.y / 2, CHEST_SIZE.z};
    // Two boards of 0.275, one on the other, fill the height of 0.55.
    kit.Box(board, style.boards, 0.03f).NoBottom().At(0, board.y / 2, 0).Repeat(2, {0, board.y, 0});
    // A dark sheet just inside the rim, which passes for the inside when the lid stands up.
    kit.Plank({board.x - 0.16f, 0.02f, board.z - 0.16f}, INK).At(0, CHEST_SIZE.y, 0);
    // The bands reach 0.03 beyond the box, as far as the lid's bands do, and at the same x of
    // 0.36, so that the two meet.
    kit.Box({0.13f, CHEST_SIZE.y, 0.1f}, style.bands, 0)
        .At(0.36f, board.y, board.z / 2 - 0.02f)
        .MirrorX()
        .MirrorZ();
}

/// Hinged on the origin, and reaching toward -z.
void BuildChestLid(MeshKit& kit, const ChestStyle& style) {
    // The profile is drawn across the depth and then extruded; the turn lays its width along x,
    // and the shift by half the depth brings its hind edge to the hinge.
    const auto addSlice = [&](float width, float swell, Color color) {
        // `swell` enlarges a slice all round: on a vaulted lid the boards get a half depth of
        // 0.375 and a top of 0.3, the bands 0.405 and 0.33, so the bands stand 0.03 proud.
        const float half = CHEST_SIZE.z / 2 + swell;
        const float top = (style.isVaulted ? 0.3f : 0.09f) + swell;
        return kit
            .Extrude({{-half, 0},
                      {-half * 0.85f, top * 0.65f},
                      {-half * 0.35f, top},
                      {half * 0.35f, top},
                      {half * 0.85f, top * 0.65f},
                      {half, 0}},
                     width, color)
            .Turn(0, 90, 0)
            .At(0, 0, -CHEST_SIZE.z / 2);
    };
    addSlice(CHEST_SIZE.x + 0.02f, 0, style.boards.Shaded(1.08f));
    addSlice(0.13f, 0.03f, style.bands).At(0.36f, -0.005f, 0).MirrorX();
    if (style.isVaulted) {
        kit.Box({0.18f, 0.24f, 0.07f}, GOLD).At(0, 0, -CHEST_SIZE.z - 0.02f);
    }
}

void BuildBundle(MeshKit& kit) {
    kit.Lathe({{0.2f, 0}, {0.33f, 0.15f}, {0.27f, 0.38f}, {0.08f, 0.5f}, {0.17f, 0.65f}, {0, 0.6f}},
              ROPE.Shaded(0.9f), 7)
        .Jitter(0.02f);
    kit.Torus(0.1f, 0.04f, CORAL, 6).At(0, 0.5f, 0);
}

void BuildIdol(MeshKit& kit) {
    kit.Box({1.2f, 0.35f, 1.2f}, STONE_DARK).At(0, 0.1f, 0);
    kit.Box({0.85f, 1.5f, 0.65f}, STONE, 0.12f).Taper(0.88f).Top(LEAF).At(0, 1, 0.2f);
    kit.Box({0.78f, 0.14f, 0.2f}, STONE_DARK).At(0, 1.47f, -0.12f);
    kit.Box({0.2f, 0.45f, 0.2f}, STONE.Shaded(1.1f)).Taper(0.6f).At(0, 1.17f, -0.15f);
    kit.Box({0.4f, 0.07f, 0.06f}, INK, 0).At(0, 0.82f, -0.11f);
    kit.Box({0.12f, 0.5f, 0.2f}, STONE_DARK).At(0.44f, 1.15f, 0.2f).MirrorX();
    kit.Lathe({{0.14f, 0}, {0.32f, 0.24f}, {0.26f, 0.24f}, {0, 0.1f}}, COPPER).At(0, 0.28f, -0.42f);
}

// Apart from the idol's own model, so that AddCollector can keep it dark until the state is
// Collected. The flame sits over the bowl, at the same z of -0.42.
void BuildIdolGlow(MeshKit& kit) {
    kit.Ball(0.09f, SEA_SHALLOW, 5).At(0.22f, 1.3f, -0.11f).MirrorX().Glow();
    kit.Cone(0.18f, 0.4f, FLAME, 5).At(0, 0.45f, -0.42f).Glow();
}

void BuildVendingMachine(MeshKit& kit) {
    kit.Box({1.15f, 1.8f, 0.8f}, CORAL, 0.08f).At(0, 0.88f, 0);
    kit.Box({0.68f, 0.85f, 0.05f}, GLASS, 0).At(-0.13f, 1.1f, -0.4f).Glow();
    for (const float shelf : {0.85f, 1.2f}) {
        // The wares reach out to z -0.46, past the cabinet's -0.4; the obstacle in
        // AddVendingMachine goes to -0.48 to cover them.
        kit.Box({0.14f, 0.2f, 0.06f}, shelf < 1 ? GOLD : TEAL, 0)
            .At(-0.34f, shelf, -0.43f)
            .Repeat(3, {0.21f, 0, 0});
    }
    kit.Ball(0.06f, CLOTH, 5).At(0.39f, 0.9f, -0.41f).Repeat(3, {0, 0.2f, 0});
    kit.Box({0.7f, 0.22f, 0.08f}, INK, 0).At(-0.1f, 0.35f, -0.39f);
    for (int stripe = 0; stripe < 5; ++stripe) {
        kit.Plank({0.27f, 0.07f, 1}, stripe % 2 == 0 ? TEAL.Shaded(1.4f) : CLOTH)
            .Turn(-12, 0, 0)
            .At(static_cast<float>(stripe - 2) * 0.27f, 1.9f, 0.02f);
    }
}

} // namespace

ChestSceneObject& AddChest(Island& island, const std::string& name, Spot spot, const ChestOptions& options) {
    const ChestStyle style = StyleOf(options.look);
    auto& chest = island.AddObject<ChestSceneObject>(name, spot);
    chest.lootConfig = ConfigOf<assets::ResourcesLootConfig>(options.lootId);
    chest.breakInConfig = SearchOf(BreakInConfig::Animations::Chest, options.keyId);
    chest.canDoubleForAd = options.canDoubleForAd;
    chest.expScale = 2;
    MakeTargetable(chest, style.nameKey, CHEST_RADIUS);

    SceneNode& node = chest.GetNode();
    // As wide and deep as the box is drawn, and too tall to be stepped onto.
    AddObstacle(node, {CHEST_SIZE.x, 2.4f, CHEST_SIZE.z});
    AddModel(node, style.name, [&](MeshKit& kit) { BuildChestBody(kit, style); });
    // The lid's node stands on the box's hind top edge. As the mesh is hinged on its own origin,
    // turning the node swings the lid about that edge and not about its middle.
    SceneNode& lid = AddModel(node, style.name + "Lid", [&](MeshKit& kit) { BuildChestLid(kit, style); },
                              {0, CHEST_SIZE.y, CHEST_SIZE.z / 2});
    // Both states, so that the lid stays up when an opened chest goes on to Collected.
    for (const SceneObjectState open : {Opened, Collected}) {
        ShowIn(chest, open, {Turned(lid, {OPEN_LID_ANGLE, 0, 0}, 0.35f)});
    }
    return chest;
}

DroppedLootObject& AddGroundLoot(Island& island, const std::string& name, Spot spot,
                                 const std::string& lootId) {
    auto& loot = island.AddObject<DroppedLootObject>(name, spot, 0.6f);
    loot.lootConfig = ConfigOf<assets::ResourcesLootConfig>(lootId);
    loot.autoCollect = true;
    MakeTargetable(loot, "OBJECT_BUNDLE", 0.3f);
    ShowIn(loot, Collected, {Hidden(AddModel(loot.GetNode(), "IslandBundle", BuildBundle))});
    return loot;
}

CollectorSceneObject& AddCollector(Island& island, const std::string& name, Spot spot,
                                   const std::string& demandsId) {
    constexpr float RADIUS = 0.65f;
    auto& collector = island.AddObject<CollectorSceneObject>(name, spot, 1.2f);
    collector.requiredItems = ConfigOf<assets::ResourcesLootConfig>(demandsId);
    collector.resetType = SceneObjectBeh::ResetType::DontReset;
    collector.spriteName = "idol_icon";
    collector.hint = "HINT_COLLECTOR";
    collector.expScale = 3;
    MakeTargetable(collector, "OBJECT_COLLECTOR", RADIUS);

    SceneNode& node = collector.GetNode();
    // The plinth's corners lie about 0.85 from the middle, beyond this round's 0.65, hence the box
    // as well.
    AddObstacle(node, RADIUS);
    // Out to the corners of its plinth, and the bowl before it.
    AddObstacle(node, {1.2f, 2.4f, 1.2f});
    // The rim radius and the place of the bowl in BuildIdol; it stands 0.14 out of the plinth.
    AddObstacle(node, 0.32f).SetLocalPosition({0, 0, -0.42f});
    AddModel(node, "Idol", BuildIdol);
    ShowIn(collector, Collected, {Shown(AddModel(node, "IdolGlow", BuildIdolGlow).SetActive(false))});
    return collector;
}

VendingMachineSceneObject& AddVendingMachine(Island& island, const std::string& name, Spot spot,
                                             const std::string& machineId) {
    constexpr float RADIUS = 0.6f;
    auto& machine = island.AddObject<VendingMachineSceneObject>(name, spot, 1.2f);
    machine.vendingConfig = ConfigOf<assets::VendingConfig>(machineId);
    machine.spriteName = "vending_machine_icon";
    MakeTargetable(machine, "OBJECT_VENDING", RADIUS);
    // As wide and deep as its cabinet, with the wares that stand out of its front.
    AddObstacle(machine.GetNode(), {1.2f, 2.4f, 0.9f}).SetLocalPosition({0, 0, -0.03f});
    AddModel(machine.GetNode(), "VendingMachine", BuildVendingMachine);
    return machine;
}

} // namespace tide
