/*
 * Registers a whole and a damaged template for each kind of construction, and a single one for
 * each garden plant. A Kind holds the model, the solid box and an optional equip step, and
 * Register turns it into a callback that adds the model, equips it, makes it a construction and
 * fits the pick box. The order matters, as the later steps look for components and meshes that the
 * earlier ones added. Functions such as Burning, Planted and Catching do not build at once: they
 * return the equip step with their numbers stored in it.
 */
#include "content/templates/raft/Constructions.h"

#include "content/models/Particles.h"
#include "content/models/RaftFloor.h"
#include "content/models/constructions/Fittings.h"
#include "content/models/constructions/Furniture.h"
#include "content/models/constructions/Machines.h"
#include "content/models/constructions/Workstations.h"
#include "content/screens/kit/Kit.h"
#include "content/templates/raft/Construction.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sea.h"
#include "engine/scene/Template.h"
#include "game/fx/Billboards.h"
#include "game/fx/FlayingAwayNumber.h"
#include "game/progression/cutscenes/FloatingObjectCutscene.h"
#include "game/raft/rendering/WorkingEffects.h"
#include "game/raft/special/HarpoonLogic.h"
#include "game/raft/special/RainCatcherBeh.h"
#include "game/ui/billboards/ClearOfHud.h"
#include "game/ui/billboards/MarkerTap.h"

namespace tide {

namespace {

// A floor's deck is 2 wide. Centred on one deck, a width of 1.4 leaves 0.3 free on either side;
// centred on two, a width of 3.1 leaves 0.45.
constexpr Vec3 ONE_CELL{1.4f, 1.1f, 1.2f};
constexpr Vec3 TWO_CELLS{3.1f, 1.1f, 1.2f};
constexpr Vec3 TALL_TWO_CELLS{3.1f, 1.8f, 1.3f}; ///< With a rack or a hood above the bench.
constexpr float MARKER_PIXELS_PER_METRE = 100;

/// Gives a construction what it has beyond its model.
using Equip = std::function<void(SceneNode& root)>;

/// One kind of construction. `size` and `foot` are those of its solid box.
struct Kind {
    // The whole template goes by this name, the damaged one by the same name with Damaged after
    // it.
    std::string name;
    MeshKit::Recipe model;
    Vec3 size = ONE_CELL;
    Equip equip{};
    // The default stands the box on the deck at height 0; what floats beside the raft has a foot
    // below that.
    Vec3 foot{};
};

/// A large raft shows dozens of constructions, so low quality shows their light builds.
MeshKit::Recipe AlsoLight(MeshKit::Recipe recipe) {
    // The wrapper keeps the recipe as its own, because it runs after this function has returned.
    // The kit is told of the light build before the recipe draws anything.
    return [recipe = std::move(recipe)](MeshKit& kit) {
        kit.AlsoBuildLight();
        recipe(kit);
    };
}

void Register(const Kind& kind) {
    for (const bool isDamaged : {false, true}) {
        const std::string name = isDamaged ? kind.name + "Damaged" : kind.name;
        // Capturing by copy stores the whole Kind, not the reference to it. The callers pass
        // temporaries, which are gone once Register returns, while the template keeps the
        // callback.
        Template::Register(name, [=](SceneNode& root) {
            // The same box that MakeConstruction makes further down, worked out here because the
            // battered model needs it first.
            const Bounds solid{kind.foot + axis::UP * (kind.size.y / 2), kind.size};
            // The model's name is built from the template's, so whole and damaged never share one:
            // RaftGrill1Model and RaftGrill1DamagedModel.
            AddModel(root, name + "Model",
                     AlsoLight(isDamaged ? fittings::Battered(kind.model, solid) : kind.model));
            // Many kinds have no equip step, and calling an empty std::function throws.
            if (kind.equip) {
                kind.equip(root);
            }
            // Comes after the equip step, so that a special component added there is found and not
            // doubled.
            MakeConstruction(root, kind.size, kind.foot);
            // The harpoon's gun turns, so its pick box must hold the gun in all headings. Other
            // kinds have no such part and pass null, which measures their shown meshes as they
            // stand.
            const auto* harpoon = root.GetComponent<HarpoonLogic>();
            FitPickBoxToDrawing(root, harpoon ? harpoon->rotationTrm.Get() : nullptr);
        });
    }
}

// Fire and smoke

SceneNode& AddSmoke(SceneNode& parent, Vec3 position) {
    SceneNode& smoke = parent.AddChild("Smoke", position);
    smoke.AddComponent<ParticleSystem>(particles::Smoke());
    return smoke;
}

/// While the workstation is at work, a fire burns at `hearth` and smoke rises from `flue`.
Equip Burning(Vec3 hearth, float scale, Vec3 flue) {
    return [=](SceneNode& root) {
        // Fire and smoke share this one parent, so the renderer below has a single object to
        // switch. It starts inactive, as a newly placed workstation is idle.
        SceneNode& effects = root.AddChild("Working").SetActive(false);
        SceneNode& fire = AddModel(
            effects, "Embers", [](MeshKit& kit) { fittings::Embers(kit, 0.45f); }, hearth);
        ParticleSettings& flames =
            fire.SetLocalScale(scale).AddComponent<ParticleSystem>(particles::Flames()).settings;
        // The particles are scaled in their settings too, while their lifetime stays. At a scale
        // of 0.5 the flames start half as large and rise half as fast, and so about half as high.
        flames.startSize *= scale;
        flames.velocity *= scale;
        flames.area *= scale;
        // Smoke hangs from the effects node, not from the fire, so the fire's scale does not
        // shrink it.
        AddSmoke(effects, flue);
        root.AddComponent<ObjectActivationRenderer>().objectsToActivate = {effects};
    };
}

void AddFireflies(SceneNode& root) {
    constexpr Color GLOW = Color::Hex(0xFFE08A, 0.9f);
    SceneNode& swarm = root.AddChild("Fireflies", {0.35f, 1.4f, 0});
    // At 3 a second, each living 1.8 seconds, there are about five in the air at once.
    swarm.AddComponent<ParticleSystem>(ParticleSettings{.rate = 3,
                                                        .lifetime = 1.8f,
                                                        .area = Vec3(0.9f),
                                                        .scatter = 0.2f,
                                                        .startSize = 0.08f,
                                                        .endSize = 0.04f,
                                                        .startColor = GLOW,
                                                        .glows = true});
    root.AddComponent<ConstructionWithEffectsRenderer>().objectsToActivate = {swarm};
}

// Gardens

Equip Planted(float soilHeight) {
    return [soilHeight](SceneNode& root) {
        auto& garden = root.AddComponent<GardenRenderer>();
        // The second number of a spot is its depth: it goes to z, while all three plants stand at
        // the height of the soil.
        for (const Vec2 spot : {Vec2(-0.42f, -0.2f), Vec2(0, 0.22f), Vec2(0.42f, -0.2f)}) {
            garden.spawnPoints.emplace_back(root.AddChild("Plant", {spot.x, soilHeight, spot.y}));
        }
    };
}

// A plant is a bare model with no solid box, pick box or damaged twin, so it does not go through
// Register.
void RegisterPlant(const std::string& name, const MeshKit::Recipe& model) {
    Template::Register(name, [=](SceneNode& root) { AddModel(root, name + "Plant", model); });
}

// Rain catchers

SceneNode& AddBillboard(SceneNode& root, std::string name, float height) {
    SceneNode& billboard = root.AddChild(std::move(name), {0, height, 0});
    billboard.AddComponent<BillboardBeh>().updateEachFrame = true;
    return billboard;
}

void AddRisingNumber(SceneNode& root, float height) {
    SceneNode& billboard = AddBillboard(root, "Number", height);
    auto& number = billboard.AddComponent<FlayingAwayNumber>();
    const kit::TextStyle style = kit::TITLE.Colored(palette::GLASS);
    // The readout starts empty. Binding hands its text, canvas and canvas group to the
    // FlayingAwayNumber, which can then fill and fade them.
    kit::WorldCanvas(MARKER_PIXELS_PER_METRE, {kit::Readout({}, style).Bind(number.text)})
        .Fading()
        .Bind(number.canvas)
        .Bind(number.canvasGroup)
        .BuildUnder(billboard);
}

/// While there is water, a puddle of that radius lies in the funnel and a bottle hovers over it.
Equip Catching(float waterHeight, float radius) {
    return [=](SceneNode& root) {
        auto& catcher = root.AddComponent<RainCatcherBeh>();
        // Drawn with a radius of 1 and sized by the node's scale. Catchers with puddles of 0.36
        // and 0.58 can so use one model name for one shape; a radius inside the recipe would give
        // that name two shapes.
        const auto puddle = [](MeshKit& kit) { kit.Disc(1, palette::SEA_SHALLOW, 8); };
        catcher.waterInCap =
            AddModel(root, "Rainwater", puddle, {0, waterHeight, 0}).SetLocalScale(radius).SetActive(false);
        catcher.notificator = AddBillboard(root, "Marker", waterHeight + 0.4f).SetActive(false);
        // A tap on the bottle is a tap on the catcher.
        auto& tap = catcher.notificator->AddComponent<MarkerTap>();
        kit::WorldCanvas(
            MARKER_PIXELS_PER_METRE,
            {kit::Layer("Clearance", {kit::Tappable(kit::Icon("rainwater_icon", 84)).Bind(tap.button)})})
            .Fading()
            .With<ClearOfHud>()
            .Bind(tap.canvas)
            .BuildUnder(*catcher.notificator);
        // The number starts 0.2 above the bottle's marker, so that the two do not lie on each
        // other. With water at 1.17 they hang at 1.77 and 1.57.
        AddRisingNumber(root, waterHeight + 0.6f);
    };
}

// Machines

SceneNode& AddRangeMarker(SceneNode& root) {
    // The square has sides of 1 about its centre, so the node's scale is the length of its side.
    // It is white, so that the tint alone gives the colour, and it lies 0.06 above the deck so as
    // not to coincide with it.
    const auto square = [](MeshKit& kit) {
        kit.Polygon({{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}}, Color::White());
    };
    const auto tint = [](Material& material) {
        material.SetColor(property::TINT_COLOR, palette::GOLD.WithAlpha(0.3f));
    };
    SceneNode& marker = AddModel(root, "HarpoonRange", square, {0, 0.06f, 0}).SetActive(false);
    marker.GetComponent<MeshRenderer>()->SetSharedMaterial(
        Material::Shared("HarpoonRange", Shader::Unlit, tint));
    return marker;
}

/// Shown only while the construction floats in.
void AddDeliveryFloor(SceneNode& root) {
    SceneNode& holder = root.AddChild("DeliveryFloor");
    // The tag sits on the holder, which stays active while the floor under it is hidden. Being
    // hidden also keeps that floor out of the pick box, which is fitted to shown meshes.
    holder.AddComponent<CutsceneBaseUnderFloatingObjectTag>();
    AddRaftFloor(holder, 0).SetActive(false);
}

void AddHarpoonGun(SceneNode& root) {
    auto& harpoon = root.AddComponent<HarpoonLogic>();
    // Bolt and upgrades become children of the gun and turn with it, and so they count towards the
    // space it sweeps. The range marker hangs from the root instead and keeps its heading.
    SceneNode& gun = AddModel(root, "HarpoonGun", BuildHarpoonGun, {0, HARPOON_PIVOT_HEIGHT, 0})
                         .SetLocalEuler({0, 135, 0});
    harpoon.rotationTrm = gun;
    harpoon.arrowTrm = AddModel(gun, "HarpoonBolt", BuildHarpoonBolt);
    harpoon.radiusQuadTrm = AddRangeMarker(root);
    AddDeliveryFloor(root);
    harpoon.allUpgrades = gun.AddChild("Upgrades");

    const std::pair<std::string, MeshKit::Recipe> upgrades[] = {{"Barbs", BuildHarpoonBarbs},
                                                                {"Spyglass", BuildHarpoonSpyglass},
                                                                {"Winch", BuildHarpoonWinch},
                                                                {"Spring", BuildHarpoonSpring}};
    for (const auto& [name, model] : upgrades) {
        // The model keeps the prefixed name, such as HarpoonBarbs, while the node is renamed to
        // plain Barbs. All upgrades start hidden, yet the sweep includes them, so the pick box
        // already has room for them.
        AddModel(*harpoon.allUpgrades, "Harpoon" + name, model).SetName(name).SetActive(false);
    }
}

Equip Afloat(Vec2 waterLine) {
    return [waterLine](SceneNode& root) {
        root.AddComponent<FoamMark>(FoamMark::Shape{.size = waterLine, .radius = 0.4f});
    };
}

void AddSteam(SceneNode& root) {
    // A Kind takes a single equip step, so the one that Afloat returns is called here at once to
    // join foam and smoke in one.
    Afloat({2.8f, 1})(root);
    root.AddComponent<ConstructionWithEffectsRenderer>().objectsToActivate = {
        AddSmoke(root, ENGINE_FUNNEL_TOP)};
}

void RegisterFurniture() {
    // The box reaches from -1.05 to -0.75 on x and so straddles the deck's edge at -1, leaving the
    // rest of the floor free to walk on.
    Register({.name = "RaftRailing", .model = BuildRailing, .size = {0.3f, 1.1f, 2}, .foot = {-0.9f, 0, 0}});
    Register({"RaftLantern", BuildLantern, {1.1f, 1.8f, 0.6f}, AddFireflies});
    Register({"RaftPottedPalm", BuildPottedPalm, {0.9f, 2, 0.9f}});
    Register({"RaftChest1", BuildBox, {1.2f, 1, 1}});
    Register({"RaftChest2", BuildChest, {1.3f, 1, 1}});
    Register({"RaftChest3", BuildSeaChest, {1.5f, 1.1f, 1.2f}});
    // With its foot at -0.8 and a height of 1.8, the skiff's box reaches from below the deck's
    // surface to 1 above it.
    Register({"RaftSkiff", BuildSkiff, {1.7f, 1.8f, 3.7f}, Afloat({0.5f, 2.3f}), {0, -0.8f, 0}});
    Register({"RaftRainCatcher", BuildRainCatcher, {1.2f, 1.4f, 1.2f}, Catching(1.17f, 0.36f)});
    Register({"RaftBigRainCatcher", BuildRainButt, {1.55f, 1.8f, 1.55f}, Catching(1.45f, 0.58f)});
}

void RegisterWorkstations() {
    Register({"RaftGrill1", BuildGrill, {1.2f, 1, 1.2f}, Burning({0, 0.69f, 0}, 1, {0, 1.4f, 0})});
    Register({"RaftGrill2",
              BuildGalleyStove,
              {1.4f, 1.8f, 1.2f},
              Burning({0, 0.36f, -0.5f}, 0.5f, {0.42f, 1.95f, 0.3f})});
    Register({"RaftStill",
              BuildStill,
              {1.5f, 1.6f, 1.2f},
              Burning({-0.3f, 0.06f, -0.42f}, 0.4f, {-0.3f, 1.5f, 0})});
    // The hearth lies at -0.76, just beyond the solid box, whose half depth is 0.7. Moving it
    // inwards could hide the fire in the model.
    Register(
        {"RaftSmelter1", BuildSmelter, {1.4f, 1.4f, 1.4f}, Burning({0, 0.03f, -0.76f}, 0.6f, {0, 1.5f, 0})});
    Register({"RaftSmelter2",
              BuildBlastFurnace,
              {1.64f, 1.9f, 1.4f},
              Burning({0, 0.03f, -0.76f}, 0.6f, {0, 2, 0})});
    // The soil heights are named constants, so that the plants can follow a bed whose height
    // changes.
    Register({"RaftGarden1", BuildGarden, {1.5f, 1.1f, 1.2f}, Planted(GARDEN_SOIL_HEIGHT)});
    Register({"RaftGarden2", BuildRaisedGarden, {1.5f, 1.7f, 1.2f}, Planted(RAISED_GARDEN_SOIL_HEIGHT)});
    Register({"RaftWorkbench1", BuildWorkbench, TWO_CELLS});
    Register({"RaftWorkbench2", BuildSturdyWorkbench, TALL_TWO_CELLS});
    Register({"RaftWorkbench3", BuildMasterWorkbench, TALL_TWO_CELLS});
    Register({"RaftResearchTable", BuildResearchTable, {1.4f, 1.4f, 1.2f}});
    Register({"RaftChartTable", BuildChartTable, {1.4f, 1.8f, 1.2f}});
}

void RegisterMachines() {
    // Both engines have the same box, so one can stand in the other's place. From a keel at -0.8
    // its height of 2.7 reaches 1.9 above the deck.
    constexpr Vec3 ENGINE_SIZE{3.7f, 2.7f, 1.8f};
    constexpr Vec3 ENGINE_KEEL{0, -0.8f, 0};
    Register({"RaftHarpoon", BuildHarpoonStand, {1.1f, 1.5f, 1.1f}, AddHarpoonGun});
    Register({"RaftEngine1", BuildBrokenEngine, ENGINE_SIZE, Afloat({2.8f, 1}), ENGINE_KEEL});
    Register({"RaftEngine2", BuildSteamEngine, ENGINE_SIZE, AddSteam, ENGINE_KEEL});
}

} // namespace

void RegisterConstructions() {
    RegisterFurniture();
    RegisterWorkstations();
    RegisterMachines();
    // The template goes by the item's name, and only the model's name has Plant added: ItemPotato
    // shows ItemPotatoPlant.
    RegisterPlant("ItemPotato", BuildPotatoPlant);
    RegisterPlant("ItemTomato", BuildTomatoPlant);
    RegisterPlant("ItemAloe", BuildAloePlant);
}

} // namespace tide
