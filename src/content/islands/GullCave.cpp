#include "content/islands/Islands.h"
#include "content/islands/Wildlife.h"
#include "content/islands/kit/Containers.h"
#include "content/islands/kit/Mechanisms.h"
#include "content/islands/kit/Resources.h"
#include "content/islands/kit/Scenery.h"
#include "content/islands/scenery/Maritime.h"
#include "engine/render/ParticleSystem.h"

namespace tide {

using namespace palette;
using enum SceneObjectState;

namespace {

/// In the western wall, so that a hero who walks on as he came in heads up the chamber, away from it. The
/// daylight that it lets in lies on the floor before it, where the camera sees it from across the hall.
constexpr Vec2 WAY_OUT{-16.4f, 3};
/// A clear step inside: his body a metre and more from the way out's ring, so that a first nudge of the stick
/// does not carry him straight back out.
constexpr Vec2 LANDING{-11.8f, 4.2f};
/// In the open before the landing, clear of the spires and the crystals against the north wall, so that the
/// hero walks up to his bag from any side.
constexpr Vec2 DEATH_BAG{-10.2f, 4.2f};
constexpr Vec2 POOL{-1, -6.5f};
constexpr Vec2 GROTTO{13, 3};
constexpr Vec2 VAULT_GATE{0, 3.5f};

constexpr Color CAVE_ROCK = Color::Hex(0x5A5468);
constexpr Color AQUAMARINE = Color::Hex(0x6FE6DC);
constexpr Color AMETHYST = Color::Hex(0xB98AF0);

/// Three chambers off a hall with a pool: the way in to the west, a vault to the north, the grotto to the
/// east.
Landscape DrawGullCave() {
    // clang-format off
    return {.shore = {{-18, 8}, {-9, 8}, {-8, 0}, {-4, 1}, {-2.2f, 1.5f}, {-2.2f, 5.5f}, {-5, 7}, {-4, 13}, {4, 13},
                      {5, 7}, {2.2f, 5.5f}, {2.2f, 1.5f}, {5, 1}, {8, 0}, {8, 8}, {17, 9}, {19, 1}, {14, -6},
                      {7, -8}, {3, -12}, {-6, -12}, {-10, -7}, {-17, -4}},
            .beachWidth = 1,
            .rises = {{.at = {GROTTO.x, GROTTO.y + 1.5f}, .radius = 2, .height = 0.6f, .flank = 2.5f}},
            .trails = {{{WAY_OUT, {-13.5f, 3}, {-13, -1}, {-7, -3}, {0, -2}, {7, -3.5f}, {12, -2}, GROTTO}},
                       {{{0, -2}, {0, 9}}}},
            .biome = biome::CAVE,
            .isCave = true};
    // clang-format on
}

Prop Crystals(std::string name, Color color) {
    const auto recipe = [color](MeshKit& kit) {
        kit.Rock({1, 0.35f, 0.9f}, CAVE_ROCK);
        const std::vector<Vec2> prism{{0.13f, 0}, {0.2f, 0.9f}, {0, 1.25f}};
        kit.Lathe(prism, color, 5).Mottle(0.2f).Glow();
        kit.Lathe(prism, color.Shaded(0.82f), 5)
            .Scale(0.65f)
            .Turn(0, 0, -32)
            .At(0.15f, 0, 0)
            .Around(4)
            .Mottle(0.2f)
            .Glow();
    };
    return {std::move(name), recipe, 0.55f}; // Out to the tips of the lesser prisms.
}

void BuildStalagmites(MeshKit& kit) {
    const std::vector<Vec2> spire{{0.5f, -0.1f}, {0.3f, 0.5f}, {0.2f, 1.1f}, {0, 1.8f}};
    kit.Lathe(spire, CAVE_ROCK.Shaded(1.5f), 6).Jitter(0.04f);
    kit.Lathe(spire, CAVE_ROCK.Shaded(1.25f), 5).Scale(0.55f).At(0.5f, 0, -0.25f);
}

void BuildGlowcaps(MeshKit& kit) {
    for (const Vec3 cap : {Vec3(0, 0.34f, 0), Vec3(0.26f, 0.2f, -0.12f), Vec3(-0.18f, 0.15f, -0.18f)}) {
        kit.Rod({cap.x, 0, cap.z}, cap, 0.035f, CLOTH, 3);
        kit.Cone(cap.y * 0.6f, cap.y * 0.4f, Color::Hex(0x9BF0B4), 6).At(cap).Glow();
    }
}

void BuildScree(MeshKit& kit) {
    kit.Rock({0.55f, 0.3f, 0.45f}, CAVE_ROCK.Shaded(1.3f));
    kit.Rock({0.28f, 0.16f, 0.25f}, CAVE_ROCK).At(0.45f, 0, -0.15f);
}

/// The landmark: still, shining water round a great crystal.
void BuildPool(MeshKit& kit) {
    kit.Lathe({{2.75f, -0.1f}, {2.5f, 0.28f}, {2.25f, 0.1f}}, CAVE_ROCK, 13).Jitter(0.08f);
    kit.Disc(2.4f, Color::Hex(0x1F8FA6), 13).At(0, 0.15f, 0).Glow();
    kit.Disc(1.5f, SEA_SHALLOW, 11).At(0, 0.17f, 0).Glow();
    kit.Add(Crystals("", AQUAMARINE).recipe).Scale(1.7f);
}

void AddStory(Island& island) {
    AddCaveEntrance(island, {WAY_OUT.x, WAY_OUT.y, 270}, "IslandGullRock", "CaveMouth",
                    MouthLook::ToDaylight);
    AddNote(island, "note_gull_cave", {GROTTO.x - 2, GROTTO.y + 1, -15});
    AddChest(island, "chest_cave", {GROTTO.x + 0.4f, GROTTO.y + 2}, {.lootId = "6103"});
}

/// The gate wants both the lever pulled and the idol fed.
SceneObjectBeh& AddVault(Island& island) {
    auto& lever = AddLever(island, "VaultLever", {-3.4f, -0.6f});
    auto& idol = AddCollector(island, "VaultIdol", {3.6f, -0.6f}, "6111");
    idol.canActivateForAd = true;
    auto& gate = AddDoor(island, "VaultGate", {VAULT_GATE.x, VAULT_GATE.y});
    Connect(island, {{lever, Activated}, {idol, Collected}}, {{gate, Activated}});
    // Each side's fence runs slantwise from the wall to in front of the post, so that a hero who walks up
    // beside the gate slides along it into the gateway, not into the corner behind the post.
    for (const float side : {-1.0f, 1.0f}) {
        AddPalisade(island, {{side * 1.7f, VAULT_GATE.y}, {side * 2.8f, VAULT_GATE.y}});
        AddPalisade(island, {{side * 2.3f, VAULT_GATE.y - 1.7f}, {side * 1.3f, VAULT_GATE.y - 0.4f}});
        // The nook between the two fences is filled, so that no slot between their stakes is left open.
        AddObstacle(island.AddNode("FenceNook", {side * 1.95f, VAULT_GATE.y - 0.55f}), 0.55f);
    }
    auto& strongbox =
        AddChest(island, "VaultStrongbox", {0, 10.4f}, {.lootId = "6106", .look = ChestLook::Strongbox});
    HintTheWayIn(strongbox, gate, "Speech/BEHIND_THE_VAULT_GATE");
    return gate;
}

/// A crab waits in the dark until the hero steps into the grotto.
void AddAmbush(Island& island) {
    auto& crab = AddCrab(island, {{16, 0}, {14, -3}});
    crab.autoActivationRadius = 0;
    auto& threshold = AddTrigger(island, "GrottoThreshold", {7.5f, -4}, 4);
    Connect(island, {{threshold, Activated}}, {{crab, Activated}}).resetType = threshold.resetType;
}

/// A seam and a vein lie in the vault, and say so to a tap while its gate is shut.
void AddSpoils(Island& island, SceneObjectBeh& vaultGate) {
    using enum Resource;
    // The first seam lies south of the way in, a hero's width and more from the mouth's rock.
    AddResources(island, CoalSeam, {{-15.2f, -1.5f}, {-6.5f, -8, 40}});
    HintTheWayIn(AddResource(island, CoalSeam, {2.3f, 9.1f}), vaultGate, "Speech/BEHIND_THE_VAULT_GATE");
    AddResource(island, CopperVein, {5, -6.5f});
    HintTheWayIn(AddResource(island, CopperVein, {-2.2f, 9, 60}), vaultGate, "Speech/BEHIND_THE_VAULT_GATE");
    AddResource(island, IronVein, {18.5f, 3.95f, 20});
    AddGroundLoot(island, "GullCaveBundle", {1.5f, -10}, "2007");
}

void AddScenery(Island& island) {
    using namespace scenery;
    island.Place({"CavePool", BuildPool, 2.5f}, {POOL.x, POOL.y});
    // A crystal, a spire or a vein by a wall grows from the rock's face, its middle at the face, or stands a
    // hero's width and more clear of it: between the two, its round solid and the wall leave a notch in which
    // a hero who walks along the wall is wedged.
    island.PlaceAll(Crystals("Aquamarine", AQUAMARINE), {{-13, 6.8f},
                                                         {-5.97f, 1.07f, 40, 0.9f},
                                                         {9.3f, 7.1f, 0, 1.4f},
                                                         {16.2f, 7.64f, 70, 1.6f},
                                                         {10.07f, -7.52f, 20, 0.9f},
                                                         {-5.3f, -11.9f}});
    // Off the way in, which a hero walks straight on from where he comes in.
    island.PlaceAll(Crystals("Amethyst", AMETHYST), {{-8.9f, 7.1f, 0, 1.2f},
                                                     {5.9f, -1.4f},
                                                     {-2, 13.3f, 30, 1.3f},
                                                     {2.2f, 13.3f, 90, 1.1f},
                                                     {-11.37f, -6.77f, 50, 0.9f},
                                                     {12.71f, 8.4f},
                                                     {18.6f, 1.8f, 10}});
    // The lesser spire at the foot of each. One stands against the north wall by the way in, leaning on the
    // mouth's rock so that no slot is left between them, with a hero's width and more between it and the
    // amethyst in the corner: rock, like the cave, where a barrel would look like salvage to be searched.
    // The lesser spire's solid lies mostly within the greater's, so that the two leave no inside corner
    // between them in which a walker stops dead instead of sliding round.
    island.PlaceAll({.name = "Stalagmites",
                     .recipe = BuildStalagmites,
                     .solidRadius = 0.5f,
                     .sideSolids = {{0.25f, -0.125f, 0.47f}}},
                    {{-12.1f, 7.2f},
                     {-16.9f, 5.8f},
                     {-9.2f, 0.2f, 80, 0.8f},
                     {-8.3f, -6.3f, 160},
                     {3.3f, -8.6f, 40, 0.9f},
                     {9.7f, 1.6f},
                     {16.2f, -3.4f, 200, 0.8f},
                     {-14.8f, -5.4f, 0, 0.7f}});
    // By the way in, and along the way from the hall to the grotto, so that its lights lead the eye east.
    island.PlaceAll(LampPost(), {{-11.4f, 0.4f, 180}, {7.6f, -1.6f}, {10, -1.2f}});
    AddCampfire(island, {GROTTO.x + 2, GROTTO.y - 0.8f});
    island.Scatter({"Glowcaps", BuildGlowcaps}, 50, Zone::Turf);
    island.Scatter({"Scree", BuildScree}, 40, Zone::Turf);
    island.Scatter(Shell(), 8, Zone::Turf);
    // The rim of the walls, which the camera sees from above. Nothing tall, which would hide the hero.
    island.Scatter(Crystals("Amethyst", AMETHYST), 10, Zone::Shallows);
    island.Scatter(Crystals("Aquamarine", AQUAMARINE), 8, Zone::Shallows);
    island.Scatter({"Scree", BuildScree}, 30, Zone::Shallows);
    AddDrift(island, {.rate = 5,
                      .lifetime = 4,
                      .area = {20, 2, 13},
                      .scatter = 0.2f,
                      .startSize = 0.03f,
                      .endSize = 0.14f,
                      .startColor = AQUAMARINE,
                      .glows = true});
}

} // namespace

void BuildGullCave(Scene& scene) {
    Island island(scene, DrawGullCave());
    island.SetSpawnPoint({LANDING.x, LANDING.y, 90}, DEATH_BAG);
    AddStory(island);
    SceneObjectBeh& vaultGate = AddVault(island);
    AddAmbush(island);
    AddSpoils(island, vaultGate);
    AddScenery(island);
}

} // namespace tide
