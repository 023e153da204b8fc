#include "content/islands/kit/Mechanisms.h"

#include "content/islands/kit/ObjectParts.h"
#include "content/models/Particles.h"
#include "content/templates/hero/Hero.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "game/world/containers/CollectorSceneObject.h"
#include "game/world/day/WeatherViews.h"
#include "game/world/objects/ShutAwayHint.h"

#include <algorithm>

namespace tide {

using namespace palette;
using enum SceneObjectState;
using ResetType = SceneObjectBeh::ResetType;

namespace {

constexpr float GATE_HEIGHT = 2;
constexpr float LEAF_THICKNESS = 0.2f; ///< Over its boards and bands.
constexpr float STAKE_SPACING = 0.36f;
constexpr float LURE_SECONDS = 25;
constexpr int HAZARD_HURT = 6; ///< Health, each second.
constexpr int ACID_WEAR = 1;   ///< Durability of each worn piece, each second: a pool to step out of.
/// The radius of a hazard's trigger round its middle, however small the hazard is drawn.
constexpr float LEAST_HAZARD_TRIGGER = 0.1f;
constexpr float SCORCH_LIFT = 0.6f; ///< Of the line of a scorch over the ground: about the hero's middle.
/// From a way out of a cave to the middle of its ring, on the cave's side: on the doorway's threshold, so
/// that the ring reaches into the doorway and a hero who comes in stands beside it, not in it.
constexpr float WAY_OUT_RING_OFFSET = 1;
constexpr const char* LEVER_HANDLE = "LeverHandle";
constexpr const char* LEVER_PULLED = "Pulled";
constexpr const char* LEVER_RELEASED = "Released";
constexpr Color GAS_COLOR = Color::Hex(0xC7D14A);
constexpr Color ACID_COLOR = Color::Hex(0x9BE82E);

void BuildLeverBase(MeshKit& kit) {
    kit.Box({0.85f, 0.4f, 0.6f}, STONE).Taper(0.85f).At(0, 0.12f, 0);
    kit.Cylinder(0.24f, 0.06f, IRON).Turn(90, 0, 0).At(0, 0.33f, 0.07f).MirrorZ();
}

void BuildLeverHandle(MeshKit& kit) {
    kit.Rod({}, {-0.5f, 0.75f, 0}, 0.05f, WOOD_LIGHT);
    kit.Ball(0.13f, CORAL, 6).At(-0.5f, 0.75f, 0);
}

void AuthorLeverAnimator(AnimatorController& lever) {
    constexpr float SECONDS = 0.35f;
    constexpr Vec3 THROWN{0, 0, -68};
    const auto swing = [](Vec3 from, Vec3 to) {
        return AnimationClip::Once(SECONDS).Turn(LEVER_HANDLE, {{0, from}, {1, to, Ease::OutBack}});
    };
    AnimatorLayer& handle = lever.AddTrigger(LEVER_PULLED).AddTrigger(LEVER_RELEASED).AddLayer("Base");
    handle.AddState("Rest");
    handle.AddState(LEVER_PULLED, swing({}, THROWN));
    handle.AddState(LEVER_RELEASED, swing(THROWN, {}));
    for (const char* state : {LEVER_PULLED, LEVER_RELEASED}) {
        handle.AddTransitionFromAny(state).When(state).Over(0);
    }
}

void BuildStake(MeshKit& kit, float height, Color color) {
    kit.Lathe({{0.19f, -0.4f}, {0.17f, height - 0.3f}, {0, height}}, color, 5);
}

void BuildGatePosts(MeshKit& kit) {
    kit.Box({0.5f, GATE_HEIGHT + 0.7f, 0.55f}, STONE, 0.08f)
        .Top(STONE.Shaded(1.2f))
        .At(GATE_WIDTH / 2 + 0.25f, GATE_HEIGHT / 2, 0)
        .MirrorX();
}

/// Hinged on the origin, and reaching toward +x.
void BuildGateLeaf(MeshKit& kit) {
    constexpr float BOARD = GATE_WIDTH / 8;
    kit.Box({BOARD - 0.02f, GATE_HEIGHT, 0.12f}, WOOD, 0)
        .At(BOARD / 2, GATE_HEIGHT / 2, 0)
        .Repeat(4, {BOARD, 0, 0})
        .Mottle(0.1f);
    kit.Box({BOARD * 4, 0.14f, 0.18f}, IRON, 0).At(BOARD * 2, 0.45f, 0).Repeat(2, {0, 1.1f, 0});
    kit.Torus(0.11f, 0.03f, GOLD, 6).Turn(90, 0, 0).At(BOARD * 3.3f, 1, 0.09f).MirrorZ();
}

void AddGate(SceneObjectBeh& door) {
    door.resetType = ResetType::DontReset;
    SceneNode& node = door.GetNode();
    AddModel(node, "GatePosts", BuildGatePosts);
    std::vector<ObjectPose> open{Hidden(AddObstacle(node, {GATE_WIDTH, GATE_HEIGHT, 0.3f}))};
    for (const float side : {-1.0f, 1.0f}) {
        AddObstacle(node, 0.3f).SetLocalPosition({side * (GATE_WIDTH / 2 + 0.25f), 0, 0});
        SceneNode& leaf = AddModel(node, "GateLeaf", BuildGateLeaf, {side * GATE_WIDTH / 2, 0, 0});
        // Its own solid swings with it: shut, it lies within the gate's; open, the hero walks past the leaf
        // and not into it.
        AddObstacle(leaf, {GATE_WIDTH / 2, GATE_HEIGHT, LEAF_THICKNESS})
            .SetLocalPosition({GATE_WIDTH / 4, 0, 0});
        open.push_back(Turned(leaf.SetLocalEuler({0, side < 0 ? 0.0f : 180.0f, 0}), {0, side * 95, 0}, 1));
    }
    ShowIn(door, Activated, std::move(open));
}

/// Rock round a propped opening, which shows `beyond` and faces -z. The side rocks stand back of the posts,
/// so that nothing of them bulges out before the doorway, where the way in must stay open.
void BuildCaveMouth(MeshKit& kit, Color beyond) {
    const Color rock = Color::Hex(0x8C8478);
    kit.Rock({1.9f, 2.9f, 2.0f}, rock).At(1.6f, -0.2f, 0.8f).MirrorX();
    kit.Rock({4.4f, 3.4f, 2.6f}, rock.Shaded(0.9f)).At(0, -0.2f, 2);
    kit.Blob({3.6f, 1.2f, 2}, rock).At(0, 2.55f, 0.8f);
    kit.Box({2, 2.4f, 0.9f}, beyond, 0).At(0, 1, 0.95f).Glow();
    kit.Log({0.85f, -0.1f, -0.1f}, {0.8f, 2.05f, -0.1f}, 0.11f, WOOD).MirrorX();
    kit.Log({-1.1f, 2.05f, -0.15f}, {1.1f, 2.05f, -0.15f}, 0.12f, WOOD);
    kit.Ball(0.13f, FLAME, 5).At(0.8f, 1.6f, -0.32f).Glow();
}

/// From outside, the dark of the cave.
void BuildCaveMouthIn(MeshKit& kit) {
    BuildCaveMouth(kit, Color::Hex(0x15131C));
}

/// What a cave's way out shows, seen from within, at one time of day: the light in the opening, from its rim
/// in to the brightest at its heart, and the light that it casts on the cave's floor, from the sill's own
/// glow out to a tint of the floor about it.
struct LightBeyond {
    std::array<Color, 3> opening; ///< From the rim inward.
    std::array<Color, 3> spill;   ///< From the sill outward.
};

/// The way out of a cave, seen from within: a propped opening that glows, brighter toward its heart, and
/// faces -z, with its rock heaped up on its +x side. Its -x shoulder is a knee-high spill and that half of
/// its back stands no higher than the cave's walls, so that, set in a west wall with its +x to the north,
/// nothing of it rises between the camera and a hero who comes in before it. Its plan is the mouth's, so that
/// the same solids fit it.
void BuildCaveWayOut(MeshKit& kit, const LightBeyond& beyond) {
    const Color rock = biome::CAVE.cliff.Shaded(1.6f);
    const Color wall = biome::CAVE.cliff.Shaded(1.3f);
    kit.Rock({1.9f, 2.9f, 2.0f}, rock).At(1.6f, -0.2f, 0.8f);
    kit.Rock({2.6f, 3.4f, 2.6f}, rock.Shaded(0.9f)).At(0.9f, -0.2f, 2);
    kit.Blob({2.6f, 1.1f, 2}, rock).At(0.55f, 2.5f, 0.8f);
    kit.Rock({1.8f, 0.8f, 2.0f}, wall).At(-1.7f, -0.2f, 0.8f);
    kit.Rock({2.4f, 2.2f, 2.6f}, wall.Shaded(0.9f)).At(-1.1f, -0.2f, 2);
    // The opening: a dim rim round its sides and top, a brighter depth behind, and the brightest at its
    // heart.
    kit.Box({2, 2.4f, 0.9f}, beyond.opening[1], 0).At(0, 1, 0.95f).Glow();
    kit.Box({0.3f, 2.4f, 0.1f}, beyond.opening[0], 0).At(0.85f, 1, 0.5f).MirrorX().Glow();
    kit.Box({2, 0.35f, 0.1f}, beyond.opening[0], 0).At(0, 2.05f, 0.5f).Glow();
    kit.Box({1.3f, 2, 0.1f}, beyond.opening[2], 0).At(0, 0.8f, 0.6f).Glow();
    // Seen from above, the light deepens inward from the rim too.
    kit.Box({1.5f, 0.04f, 0.6f}, Lerp(beyond.opening[1], beyond.opening[2], 0.5f), 0).At(0, 2.2f, 1).Glow();
    kit.Box({0.9f, 0.06f, 0.35f}, beyond.opening[2], 0).At(0, 2.21f, 1.05f).Glow();
    kit.Log({0.85f, -0.1f, -0.1f}, {0.8f, 2.05f, -0.1f}, 0.11f, WOOD).MirrorX();
    kit.Log({-1.1f, 2.05f, -0.15f}, {1.1f, 2.05f, -0.15f}, 0.12f, WOOD);
    kit.Ball(0.13f, FLAME, 5).At(0.8f, 1.6f, -0.32f).Glow();
    // The light on the floor, in a fan that fades out into the floor's own colour.
    for (int ring = 0; ring < 3; ++ring) {
        const float reach = 1 - 0.3f * static_cast<float>(ring);
        kit.Disc(1, beyond.spill.at(ring), 10)
            .Scale(1.4f * reach, 1, 2.1f * reach)
            .At(0, 0.03f + 0.01f * static_cast<float>(ring), -0.4f - 1.1f * reach)
            .Glow();
    }
}

/// By day the opening shines, and its light lies on the floor before it, so that the way out is seen from
/// across the cave as daylight at a mouth.
void BuildCaveWayOutByDay(MeshKit& kit) {
    BuildCaveWayOut(kit, {.opening = {Color::Hex(0xC9AE7C), Color::Hex(0xEBD9A8), Color::Hex(0xFFF9E6)},
                          .spill = {Color::Hex(0x8A7F86), Color::Hex(0xB9A78E), Color::Hex(0xE4D2A4)}});
}

/// By night the opening shows the night sky, and only a faint moonlit fan lies before it.
void BuildCaveWayOutByNight(MeshKit& kit) {
    BuildCaveWayOut(kit, {.opening = {Color::Hex(0x2A3152), Color::Hex(0x34436F), Color::Hex(0x48609A)},
                          .spill = {Color::Hex(0x5B5772), Color::Hex(0x5C6486), Color::Hex(0x65729A)}});
}

/// Specks of dust that drift in the daylight before the opening.
void AddMotes(SceneNode& byDay) {
    byDay.AddChild("Motes", {0, 1, -0.8f})
        .AddComponent<ParticleSystem>(ParticleSettings{.shape = ParticleShape::Star,
                                                       .rate = 5,
                                                       .lifetime = 3,
                                                       .area = {1.4f, 1.6f, 1.4f},
                                                       .velocity = {0, 0.06f, -0.12f},
                                                       .scatter = 0.05f,
                                                       .startSize = 0.05f,
                                                       .endSize = 0.02f,
                                                       .startColor = Color::Hex(0xFFF1C8),
                                                       .glows = true});
}

/// Shows one look of the way out by day and the other by night.
void ShowByDayOrNight(SceneNode& node, SceneNode& byDay, SceneNode& byNight) {
    auto& night = node.AddComponent<PartOfTheDayChangedListener>();
    night.shouldBe = PartOfTheDay::Night;
    const auto show = [&byDay, &byNight](bool isNight) {
        byDay.SetActive(!isNight);
        byNight.SetActive(isNight);
    };
    night.onEnter.Add({&night, [show] { show(true); }});
    night.onExit.Add({&night, [show] { show(false); }});
}

void BuildNote(MeshKit& kit) {
    kit.Rod({0, -0.1f, 0.05f}, {0, 1, 0.05f}, 0.07f, WOOD_DARK);
    kit.Add([](MeshKit& board) {
           board.Box({0.85f, 0.7f, 0.07f}, WOOD);
           board.Box({0.52f, 0.54f, 0.02f}, CLOTH, 0).Turn(0, 0, 5).At(0, 0, -0.045f);
           board.Box({0.34f, 0.03f, 0.01f}, INK, 0).At(0, -0.14f, -0.06f).Repeat(3, {0, 0.11f, 0});
           board.Ball(0.045f, CORAL, 4).At(0, 0.22f, -0.06f);
       })
        .Turn(30, 0, 0)
        .At(0, 1.05f, -0.05f);
}

void BuildVent(MeshKit& kit) {
    kit.Lathe({{0.7f, -0.05f}, {0.35f, 0.3f}, {0.25f, 0.3f}, {0, 0.1f}}, STONE_DARK, 7).Jitter(0.04f);
    kit.Disc(0.27f, GAS_COLOR, 7).At(0, 0.24f, 0).Glow();
}

/// One unit in radius.
void BuildPuddle(MeshKit& kit) {
    kit.Disc(1, Color::Hex(0x5FA82A), 14).At(0, 0.13f, 0).Glow();
    kit.Blob({1.55f, 0.06f, 1.45f}, ACID_COLOR).NoBottom().Mottle(0.1f).At(0, 0.15f, 0).Glow();
    kit.Ball(0.09f, Color::Hex(0xDDF77A), 5).At(0.4f, 0.17f, 0).Around(3).At(0.12f, 0, -0.1f).Glow();
    kit.Lathe({{1.12f, -0.1f}, {1.02f, 0.2f}, {0.93f, 0.1f}}, Color::Hex(0xD9C04A), 14).Jitter(0.04f);
}

ParticleSettings Fumes(Hazard kind, float radius) {
    const bool isGas = kind == Hazard::Gas;
    return {.shape = isGas ? ParticleShape::Puff : ParticleShape::Drop,
            .rate = radius * (isGas ? 5 : 3),
            .lifetime = isGas ? 2.6f : 1,
            .area = {radius * 1.3f, 0.3f, radius * 1.3f},
            .velocity = {0, 0.35f, 0},
            .scatter = 0.15f,
            .startSize = isGas ? 1 : 0.1f,
            .endSize = isGas ? 2.2f : 0.25f,
            .startColor = isGas ? GAS_COLOR.WithAlpha(0.5f) : FOAM};
}

void BuildBaitPost(MeshKit& kit) {
    kit.Log({0, -0.1f, 0}, {0, 1.7f, 0}, 0.1f);
    kit.Log({-0.15f, 1.55f, 0}, {0.7f, 1.55f, 0}, 0.06f);
    kit.Rod({0.58f, 1.55f, 0}, {0.58f, 1.15f, 0}, 0.02f, ROPE, 4);
    kit.Rock({0.35f, 0.25f, 0.3f}).At(0.22f, 0, 0).Around(3);
}

void BuildBait(MeshKit& kit) {
    kit.Extrude({{0, 0},
                 {0.16f, -0.22f},
                 {0.04f, -0.5f},
                 {0.15f, -0.66f},
                 {-0.15f, -0.66f},
                 {-0.04f, -0.5f},
                 {-0.16f, -0.22f}},
                0.1f, STEEL)
        .At(0.58f, 1.2f, 0);
}

} // namespace

TriggerSceneObject& AddLever(Island& island, const std::string& name, Spot spot, const std::string& nameKey) {
    constexpr float RADIUS = 0.4f;
    auto& lever = island.AddObject<TriggerSceneObject>(name, spot);
    lever.resetType = ResetType::DontReset;
    MakeTargetable(lever, nameKey, RADIUS);

    SceneNode& node = lever.GetNode();
    AddObstacle(node, RADIUS);
    AddObstacle(node, 0.2f).SetLocalPosition({-0.45f, 0, 0}); // Under the knob of the handle at rest.
    AddModel(node, "LeverBase", BuildLeverBase);
    AddModel(node, LEVER_HANDLE, BuildLeverHandle, {0, 0.33f, 0});
    auto& animator = node.AddComponent<Animator>();
    animator.SetController(ProvideAsset<AnimatorController>("LeverAnimator", AuthorLeverAnimator));
    node.AddComponent<SceneObjectAnimation>().animatedStates = {{Activated, {{animator, LEVER_PULLED}}},
                                                                {Normal, {{animator, LEVER_RELEASED}}}};
    return lever;
}

SceneObjectBeh& AddDoor(Island& island, const std::string& name, Spot spot) {
    auto& door = island.AddObject<SceneObjectBeh>(name, spot, GATE_WIDTH);
    AddGate(door);
    return door;
}

TriggerSceneObject& AddLockedDoor(Island& island, const std::string& name, Spot spot,
                                  const std::string& keyId) {
    auto& door = island.AddObject<TriggerSceneObject>(name, spot, GATE_WIDTH);
    door.breakInConfig = SearchOf(BreakInConfig::Animations::Door, keyId);
    door.GetNode().AddComponent<BoxCollider>(Vec3(GATE_WIDTH, GATE_HEIGHT, 0.6f),
                                             Vec3(0, GATE_HEIGHT / 2 - 0.3f, 0));
    MakeTargetable(door, "OBJECT_DOOR", 0);
    AddGate(door);
    return door;
}

void HintTheWayIn(SceneObjectBeh& object, SceneObjectBeh& gate, std::string speechKey) {
    auto& hint = object.GetNode().AddComponent<ShutAwayHint>();
    hint.gate = gate;
    hint.speechKey = std::move(speechKey);
}

void AddPalisade(Island& island, const std::vector<Vec2>& points) {
    const Prop stakes[]{{"TallStake", [](MeshKit& kit) { BuildStake(kit, 1.8f, WOOD); }},
                        {"ShortStake", [](MeshKit& kit) { BuildStake(kit, 1.55f, WOOD.Shaded(0.82f)); }}};
    constexpr float STAKE_REACH = 0.3f;  ///< From a stake's middle, out to its splinters.
    constexpr float SOLID_HEIGHT = 1.5f; ///< Under the shorter stakes' points.
    for (std::size_t leg = 1; leg < points.size(); ++leg) {
        const Vec2 from = points[leg - 1];
        const Vec2 run = points[leg] - from;
        const int count = std::max(RoundToInt(Length(run) / STAKE_SPACING), 1);
        for (int stake = 0; stake < count; ++stake) {
            const Vec2 at = from + run * ((static_cast<float>(stake) + 0.5f) / static_cast<float>(count));
            island.Place(stakes[stake % 2], {at.x, at.y, static_cast<float>(stake) * 50});
        }
        // One box along the leg, from the first stake's outer side to the last's: a row of round solids would
        // leave a notch between each two that catches a walker, where a box lets him slide along.
        const float length = Length(run) * static_cast<float>(count - 1) / static_cast<float>(count);
        const Vec2 middle = from + run * 0.5f;
        const float yaw = std::atan2(-run.y, run.x) / DEG_TO_RAD;
        AddObstacle(island.AddNode("Palisade", {middle.x, middle.y, yaw}),
                    Vec3(length + 2 * STAKE_REACH, SOLID_HEIGHT, 2 * STAKE_REACH));
    }
}

SceneObjectWatcher& Connect(Island& island, std::vector<SceneObjectStateCondition> conditions,
                            std::vector<SceneObjectStateEffect> effects) {
    auto& watcher = island.AddObject<SceneObjectWatcher>("Watcher", {}, 0);
    watcher.resetType = ResetType::DontReset;
    watcher.conditions = std::move(conditions);
    watcher.effects = std::move(effects);
    return watcher;
}

void AddMilestone(SceneObjectBeh& object, SceneObjectState state, std::string milestone) {
    object.GetNode().GetOrAddComponent<MilestoneObject>().milestones.push_back({state, std::move(milestone)});
}

SceneEntranceSceneObject& AddCaveEntrance(Island& island, Spot spot, std::string sceneName,
                                          std::string arrival, MouthLook look) {
    // The rock's back, and the room it claims: out to the back's far corners, so that nothing scattered about
    // stands nearer to the rock than a hero can pass.
    constexpr Vec3 BACK{4.8f, 3, 3.1f};
    constexpr Vec3 BACK_AT{0, 0, 2};
    const float room = Length(Vec2(BACK.x / 2, BACK_AT.z + BACK.z / 2));
    auto& entrance = island.AddObject<SceneEntranceSceneObject>("EntranceTo" + sceneName, spot, room);
    entrance.resetType = ResetType::AlwaysReset;
    entrance.newSceneName = std::move(sceneName);
    entrance.spawnPointName = std::move(arrival);

    SceneNode& node = entrance.GetNode();
    // The whole doorway counts, out to its timbers and just before them: between the timbers the hero has
    // little room, and one who walks into the frame a little aside of its middle slides off a round timber
    // into the corner by the side rock, short of a trigger set deep within.
    constexpr Vec3 DOORWAY{2.1f, 2, 1.3f};
    node.AddComponent<BoxCollider>(DOORWAY, Vec3(0, 1, BACK_AT.z - BACK.z / 2 - DOORWAY.z / 2))
        .SetTrigger(true);
    if (look == MouthLook::ToDaylight) {
        SceneNode& byDay = AddModel(node, "CaveWayOut", BuildCaveWayOutByDay);
        AddMotes(byDay);
        ShowByDayOrNight(node, byDay, AddModel(node, "CaveWayOutByNight", BuildCaveWayOutByNight));
        // The way out of a scene is marked as a landing is, by a ring on the ground, and a hero who steps
        // onto the ring goes out, as one who walks into the doorway does. Shrunk by his girth, as a landing's
        // is, the ring's trigger takes him only once he is seen on the ring.
        const Vec3 threshold = node.TransformPoint({0, 0, -WAY_OUT_RING_OFFSET});
        island.PaintWayOut("WayOutRing", {threshold.x, threshold.z});
        node.AddComponent<SphereCollider>(Island::WAY_OUT_RADIUS - HERO_BODY_RADIUS,
                                          Vec3(0, 0, -WAY_OUT_RING_OFFSET))
            .SetTrigger(true);
    } else {
        AddModel(node, "CaveMouth", BuildCaveMouthIn);
    }
    // The rock as it is drawn at the height of his body: each shoulder with its post, and between them the
    // opening's back, so that the doorway stays open between the posts, where walking in takes him through.
    // The three overlap a little, so that no ray and no walker finds a seam between them.
    constexpr float POST = 0.65f; ///< From the middle, the inner side of the posts.
    constexpr float OVERLAP = 0.1f;
    AddObstaclesAsDrawn(node, [](Vec2 point) { return point.x < OVERLAP - POST; });
    AddObstaclesAsDrawn(node, [](Vec2 point) { return point.x > POST - OVERLAP; });
    AddObstaclesAsDrawn(node, [](Vec2 point) { return std::abs(point.x) <= POST; });
    return entrance;
}

MessengerSceneObject& AddNote(Island& island, const std::string& name, Spot spot,
                              std::vector<std::string> pageKeys) {
    constexpr float RADIUS = 0.3f;
    auto& note = island.AddObject<MessengerSceneObject>(name, spot);
    note.multiUse = true;
    note.messengerConfig = ProvideAsset<MessengerConfig>(name, [pageKeys](MessengerConfig& config) {
        for (const std::string& key : pageKeys) {
            config.messages.push_back({key, "note_icon"});
        }
    });
    MakeTargetable(note, "OBJECT_NOTE", RADIUS);
    // As wide as its board, and as deep as the board's tilt.
    AddObstacle(note.GetNode(), {0.9f, 2.4f, 0.4f}).SetLocalPosition({0, 0, -0.05f});
    AddModel(note.GetNode(), "NoteBoard", BuildNote);
    return note;
}

AreaTriggerSceneObject& AddTrigger(Island& island, const std::string& name, Spot spot, float radius) {
    auto& area = island.AddObject<AreaTriggerSceneObject>(name, spot, 0);
    area.activateOnPlayer = true;
    area.GetNode().AddComponent<SphereCollider>(radius).SetTrigger(true);
    return area;
}

DamageAreaSceneObject& AddHazard(Island& island, Hazard kind, Spot spot, float radius) {
    const bool isGas = kind == Hazard::Gas;
    auto& area = island.AddObject<DamageAreaSceneObject>(isGas ? "Gas" : "Acid", spot, radius);
    area.resetType = ResetType::AlwaysReset;
    area.damageOnlyPlayer = true;
    area.damageInfo.damageType = isGas ? ItemProtectionType::Gas : ItemProtectionType::Acid;
    area.damageInfo.player = HAZARD_HURT;
    area.damageInfo.items = isGas ? 0 : ACID_WEAR;

    SceneNode& node = area.GetNode();
    // The trigger meets the hero's body, which reaches past his middle: he is harmed once his middle stands
    // over the hazard as drawn, and not while he stands on dry ground beside its edge.
    node.AddComponent<SphereCollider>(std::max(radius - HERO_BODY_RADIUS, LEAST_HAZARD_TRIGGER))
        .SetTrigger(true);
    node.AddChild("Fumes", {0, 0.3f, 0}).AddComponent<ParticleSystem>(Fumes(kind, radius));
    if (isGas) {
        AddModel(node, "GasVent", BuildVent);
    } else {
        AddModel(node, "AcidPuddle", BuildPuddle).SetLocalScale({radius, 1, radius});
    }
    return area;
}

DamageAreaSceneObject& AddScorch(Island& island, const std::string& name, Vec3 from, Vec3 to, float reach) {
    const Vec3 middle = (from + to) / 2.0f;
    auto& area = island.AddObject<DamageAreaSceneObject>(name, {middle.x, middle.z}, 0);
    area.resetType = ResetType::AlwaysReset;
    area.damageOnlyPlayer = true;
    area.damageInfo.damageType = ItemProtectionType::None;
    area.damageInfo.player = HAZARD_HURT;
    area.damageInfo.items = 0;
    // Lying along the line, at the height of his middle.
    SceneNode& node = area.GetNode();
    node.SetPosition(middle + axis::UP * SCORCH_LIFT);
    node.SetRotation(FromToRotation(axis::UP, Normalized(to - from)));
    node.AddComponent<CapsuleCollider>(reach, Distance(from, to) + 2 * reach).SetTrigger(true);
    return area;
}

SceneObjectLure& AddLure(Island& island, const std::string& name, Spot spot, const std::string& baitId) {
    constexpr float RADIUS = 0.3f;
    auto& post = island.AddObject<CollectorSceneObject>(name + "Post", spot);
    post.requiredItems = ConfigOf<assets::ResourcesLootConfig>(baitId);
    post.resetType = ResetType::AlwaysReset;
    post.multiUse = true;
    post.spriteName = "lure_icon";
    post.hint = "HINT_LURE";
    MakeTargetable(post, "OBJECT_LURE", RADIUS);
    AddObstacle(post.GetNode(), RADIUS);
    AddObstacle(post.GetNode(), 0.22f).SetLocalPosition({0.5f, 0, 0}); // Under the arm and what hangs on it.
    AddModel(post.GetNode(), "BaitPost", BuildBaitPost);

    auto& lure = island.AddObject<SceneObjectLure>(name, spot, 0);
    lure.resetType = ResetType::AlwaysReset;
    lure.deactivationTime = LURE_SECONDS;
    SceneNode& bait = AddModel(lure.GetNode(), "Bait", BuildBait);
    ShowIn(lure, Normal, {Hidden(bait)});
    ShowIn(lure, Activated, {Shown(bait)});

    SceneObjectWatcher& watcher = Connect(island, {{post, Collected}}, {{lure, Activated}});
    watcher.resetType = ResetType::AlwaysReset;
    watcher.multiUse = true;
    return lure;
}

} // namespace tide
