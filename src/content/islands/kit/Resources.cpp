#include "content/islands/kit/Resources.h"

#include "content/islands/kit/ObjectParts.h"
#include "content/models/Palm.h"
#include "content/models/Particles.h"
#include "engine/physics/Collider.h"
#include "game/core/utilities/LayerMaskStruct.h"

namespace tide {

using namespace palette;

namespace {

constexpr float FALL_SECONDS = 0.7f;
constexpr float CRUMBLE_SECONDS = 0.25f;
constexpr float OBSTACLE_HEIGHT = 2.4f; ///< Too tall to be stepped onto.

/// How one kind of resource looks and yields.
struct Deposit {
    const char* name;
    const char* nameKey;
    ItemType tool;
    const char* lootId;
    int collectionCount;
    int hitsPerLoot;
    float radius;
    Color chips;
    MeshKit::Recipe whole;
    MeshKit::Recipe remains;
    /// Round obstacles beside the middle one, out to what is drawn: x, z and radius.
    std::vector<Vec3> sideSolids{};
};

void BuildStump(MeshKit& kit) {
    kit.Cylinder(0.24f, 0.3f, WOOD.Shaded(0.86f), 6).Taper(0.8f).Top(ROPE).At(0, -0.08f, 0);
}

void BuildRock(MeshKit& kit) {
    kit.Rock({1.4f, 1.15f, 1.25f});
    kit.Rock({0.75f, 0.6f, 0.7f}, STONE.Shaded(1.1f)).At(0.55f, 0, -0.4f);
    kit.Rock({0.5f, 0.4f, 0.5f}, STONE_DARK).At(-0.6f, 0, -0.35f);
}

MeshKit::Recipe Vein(Color stone, Color ore) {
    return [stone, ore](MeshKit& kit) {
        kit.Rock({1.5f, 1.1f, 1.35f}, stone);
        for (int nugget = 0; nugget < 8; ++nugget) {
            kit.Lathe({{0.17f, 0}, {0.19f, 0.55f}, {0, 0.72f}}, kit.Vary(ore, 0.15f), 4)
                .At(0, 0.12f, 0)
                .Turn(nugget % 2 == 0 ? 65.0f : 28.0f, static_cast<float>(nugget) * 47, 0)
                .At(0, nugget % 2 == 0 ? 0.15f : 0.4f, 0);
        }
    };
}

void BuildRubble(MeshKit& kit) {
    kit.Rock({0.3f, 0.16f, 0.26f}, STONE_DARK).At(0.35f, 0, 0).Around(3).Jitter(0.03f);
}

void BuildSandPit(MeshKit& kit) {
    kit.Blob({1.6f, 0.85f, 1.5f}, Color::Hex(0xEBC778)).NoBottom().At(0, 0.05f, 0);
    kit.Plank({0.85f, 0.06f, 0.15f}, CORAL).Turn(0, 45, 0).At(0, 0.48f, 0).MirrorX();
}

void BuildHole(MeshKit& kit) {
    kit.Disc(0.5f, SAND_WET.Shaded(0.7f), 8).At(0, 0.05f, 0);
    kit.Torus(0.55f, 0.12f, SAND_WET, 8).Jitter(0.03f).At(0, 0.02f, 0);
}

void BuildThicket(MeshKit& kit) {
    kit.Blob({1.2f, 1, 1.2f}, LEAF_DARK.Shaded(0.8f)).NoBottom().At(0, 0.35f, 0);
    kit.Tube(MeshKit::Curve({0.7f, 0, 0}, {0.7f, 1.7f, 0.4f}, {-0.5f, 0.3f, 0.55f}, 4), {0.06f, 0.03f},
             WOOD_DARK, 4)
        .Around(4);
    kit.Leaf(MeshKit::Curve({0, 0.5f, 0}, {0, 1.5f, 0.3f}, {0, 1, 0.95f}, 3), 0.36f, LEAF_LIGHT).Around(6);
    kit.Ball(0.1f, CORAL, 4).At(0.5f, 0.65f, 0.25f).Around(5);
}

void BuildStubble(MeshKit& kit) {
    kit.Rod({0.25f, 0, 0}, {0.32f, 0.2f, 0}, 0.04f, WOOD_DARK, 4).Around(5);
}

void BuildWreck(MeshKit& kit) {
    kit.Log({-0.9f, 0.1f, 0}, {0.9f, 0.1f, 0}, 0.13f);
    kit.Tube(MeshKit::Curve({-0.6f, 0.1f, 0}, {-0.6f, 0.1f, 0.7f}, {-0.6f, 1.1f, 0.6f}, 3), {0.08f},
             DRIFTWOOD, 4)
        .Repeat(3, {0.6f, 0, 0});
    kit.Box({1.6f, 0.24f, 0.06f}, WOOD, 0).Turn(0, 0, 5).At(0, 0.55f, 0.68f).Repeat(2, {-0.12f, 0.3f, 0});
    kit.Cylinder(0.3f, 0.75f, RUST).Top(IRON).Turn(75, 40, 0).At(-0.45f, 0.25f, -0.55f);
    kit.Plank({0.7f, 0.06f, 0.55f}, STEEL).Turn(-25, 20, 10).At(0.5f, 0.25f, -0.25f);
}

void BuildSplinters(MeshKit& kit) {
    kit.Plank({0.6f, 0.06f, 0.14f}, DRIFTWOOD).Turn(0, 25, 0).At(0.3f, 0.04f, 0).Around(3);
}

Deposit Describe(Resource kind) {
    using enum ItemType;
    const MeshKit::Recipe palm = [](MeshKit& kit) { BuildPalm(kit); };
    // clang-format off
    const Deposit deposits[]{
        {"Palm", "OBJECT_PALM", FellingAxe, "2009", 2, 2, 0.3f, WOOD_LIGHT, palm, BuildStump},
        // With the two lesser rocks at its foot.
        {"Rock", "OBJECT_ROCK", PickAxe, "2010", 2, 2, 0.8f, STONE, BuildRock, BuildRubble,
            {{0.55f, -0.4f, 0.4f}, {-0.6f, -0.35f, 0.28f}}},
        // Out to the tips of the ore.
        {"IronVein", "OBJECT_IRON", PickAxe, "2011", 2, 3, 0.8f, RUST, Vein(STONE_DARK, RUST), BuildRubble},
        {"CopperVein", "OBJECT_COPPER", PickAxe, "2012", 2, 3, 0.8f, COPPER,
            Vein(Color::Hex(0x5E8F86), COPPER), BuildRubble},
        {"CoalSeam", "OBJECT_COAL", PickAxe, "2013", 2, 2, 0.8f, COAL, Vein(STONE, COAL), BuildRubble},
        {"SandPit", "OBJECT_SAND", Shovel, "2014", 2, 2, 0.6f, SAND_WET, BuildSandPit, BuildHole},
        // Out to the tips of its canes.
        {"Thicket", "OBJECT_THICKET", Machete, "2015", 2, 2, 0.85f, LEAF, BuildThicket, BuildStubble},
        // Out to the ends of its keel and its planks, and to the barrel.
        {"Wreck", "OBJECT_WRECK", Hammer, "2016", 2, 2, 0.8f, WOOD, BuildWreck, BuildSplinters,
            {{0.55f, 0.35f, 0.45f}, {-0.55f, 0.35f, 0.45f}, {0.55f, -0.35f, 0.45f}, {-0.55f, -0.35f, 0.45f}}},
    };
    // clang-format on
    return deposits[static_cast<std::size_t>(kind)];
}

/// Each hit switches this node on: it throws chips, and wobbles the model until it switches itself off.
void AddHitEffect(SceneNode& node, SceneNode& wobbling, Color chipColor) {
    SceneNode& effect = node.AddChild("Hit", {0, 0.7f, 0}).SetActive(false);
    effect.AddComponent<ShakeAnimation>().shakingObject = wobbling;
    ParticleSettings chips = particles::Splinters();
    chips.lifetime = 0.45f;
    chips.startColor = chipColor;
    chips.endColor = chipColor;
    effect.AddComponent<ParticleSystem>(chips);
    node.GetOrAddComponent<SceneObjectAnimationScript>().interactionAnimations = {Shown(effect)};
}

/// A palm's crown is drawn high over its foot, beside the trunk's lean, over whatever lies behind it: a tap
/// on the crown is a tap on the palm, as the hand button uses it. It goes with the crown when the palm falls,
/// and hangs above the hero's head, so that he stands under it unheeded.
void AddCrownReach(SceneNode& whole) {
    constexpr float HEIGHT = 3.6f; ///< As the palm is built.
    constexpr float RADIUS = 1.3f; ///< Out to the fronds' droop.
    constexpr float LIFT = -0.1f;  ///< Its middle, from the crown's top.
    SceneNode& crown = whole.AddChild("CrownReach", {HEIGHT * 0.26f, HEIGHT + LIFT, 0});
    crown.SetLayer(LayerMaskStruct::Info);
    crown.AddComponent<SphereCollider>(RADIUS).SetTrigger(true);
}

/// A palm's trunk leans toward +x: this keeps the hero from standing inside it, from its foot up to his head.
SceneNode& AddTrunkObstacle(SceneNode& palm) {
    constexpr float LEAN = 0.95f; ///< How far out the trunk's far side is at the height of his head.
    constexpr float WIDTH = 0.5f;
    return AddObstacle(palm, {LEAN, OBSTACLE_HEIGHT, WIDTH}).SetLocalPosition({LEAN / 2, 0, 0});
}

} // namespace

ResourcesSceneObject& AddResource(Island& island, Resource kind, Spot spot) {
    const Deposit deposit = Describe(kind);
    auto& resource = island.AddObject<ResourcesSceneObject>(
        deposit.name, spot, GetReachOf(deposit.radius, deposit.sideSolids) + 0.4f);
    resource.lootConfig = YieldOf(deposit.lootId, deposit.collectionCount, deposit.hitsPerLoot);
    resource.itemTypeRequired = deposit.tool;
    resource.expScale = 1;
    MakeTargetable(resource, deposit.nameKey, deposit.radius);

    SceneNode& node = resource.GetNode();
    SceneNode& wobbling = node.AddChild("Wobble");
    SceneNode& whole = AddModel(wobbling, std::string("Whole") + deposit.name, deposit.whole);
    SceneNode& remains =
        AddModel(node, std::string("Spent") + deposit.name, deposit.remains).SetActive(false);
    AddHitEffect(node, wobbling, deposit.chips);
    if (kind == Resource::Palm) {
        AddCrownReach(whole);
    }

    ObjectPose gone = Hidden(whole, kind == Resource::Palm ? FALL_SECONDS : CRUMBLE_SECONDS);
    if (kind == Resource::Palm) {
        gone.localRotation = Euler(0, 0, -75);
    } else {
        gone.localScale = Vec3(0.2f);
    }
    std::vector<ObjectPose> felled{gone, Shown(remains), Hidden(AddObstacle(node, deposit.radius))};
    for (const Vec3 side : deposit.sideSolids) {
        felled.push_back(Hidden(AddObstacle(node, side.z).SetLocalPosition({side.x, 0, side.y})));
    }
    if (kind == Resource::Palm) {
        felled.push_back(Hidden(AddTrunkObstacle(node)));
    }
    ShowIn(resource, SceneObjectState::Collected, std::move(felled));
    return resource;
}

void AddResources(Island& island, Resource kind, const std::vector<Spot>& spots) {
    for (const Spot spot : spots) {
        AddResource(island, kind, spot);
    }
}

} // namespace tide
