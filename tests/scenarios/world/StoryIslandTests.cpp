#include "content/islands/kit/Containers.h"
#include "content/islands/kit/Landscape.h"
#include "content/islands/kit/Mechanisms.h"
#include "content/templates/enemies/Enemies.h"
#include "content/templates/hero/Hero.h"
#include "drive/driver/Survey.h"
#include "engine/canvas/Text.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Convex.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Screen.h"
#include "game/core/events/UiEvents.h"
#include "game/data/models/ConfigAssets.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/hero/HeroEnums.h"
#include "game/data/models/story/QuestModel.h"
#include "game/data/models/world/EnemyConfig.h"
#include "game/data/models/world/IslandModel.h"
#include "game/data/records/World.h"
#include "game/data/rules/inventory/ItemSlotExtension.h"
#include "game/player/navigation/Reaching.h"
#include "game/player/statuses/StatusController.h"
#include "game/progression/quests/QuestsManager.h"
#include "game/sea/enemies/EnemyInstaller.h"
#include "game/sea/enemies/EnemyLogic.h"
#include "game/ui/GUIManager.h"
#include "game/ui/hud/feeds/LootViewManagerBeh.h"
#include "game/ui/windows/items/BaseItem.h"
#include "game/world/NavMeshHelper.h"
#include "game/world/enemies/EnemySpawners.h"
#include "game/world/objects/IslandSceneManager.h"
#include "game/world/resources/ResourcesSceneObject.h"
#include "game/world/triggers/Areas.h"
#include "game/world/triggers/SceneEntranceSceneObject.h"
#include "platform/backend/BackendLocalization.h"
#include "platform/storage/Files.h"
#include "scenarios/world/IslandScenario.h"
#include "scenarios/world/SolidsStillToFit.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>

namespace tide {

using enum SceneObjectState;

namespace {

constexpr float ARMS_LENGTH = 1.5f;
constexpr float CLOSE_ENOUGH = 0.35f;
constexpr float WIDEST_GLOW = 0.62f; ///< Of a flow, at any point.
constexpr float HERO_RADIUS = 0.35f;
constexpr float POOL_RADIUS = 1.3f;
constexpr float CRATER_LAKE_RADIUS = 1.4f;
constexpr float FULL_TILT = 90; ///< Pixels.
constexpr Vec2 THUMB{420, 400};
constexpr int MOST_NUDGES = 400;
constexpr const char* ALL_ISLANDS[]{"IslandShellBeach", "IslandWreckCove", "IslandGullRock",
                                    "IslandGullCave",   "IslandCinderKey", "IslandPalmCay",
                                    "IslandGreySkerry", "IslandAshShoal",  "Island3"};

/// Whether a colour, shaded a little as each facet is, is nearest to one that the ground's rock is painted
/// in.
bool IsRock(std::uint32_t packed) {
    const auto channel = [packed](int shift) { return static_cast<float>((packed >> shift) & 0xFF) / 255; };
    const Vec3 drawn{channel(0), channel(8), channel(16)};
    float nearest = std::numeric_limits<float>::max();
    bool isRock = false;
    for (const Biome& biome : {biome::TROPICAL, biome::VOLCANIC, biome::FROZEN, biome::CAVE}) {
        const bool isCave = biome.cliff == biome::CAVE.cliff;
        for (const Color paint :
             {biome.wetSand, biome.sand, biome.verge, biome.turf, biome.upland, biome.cliff, biome.path}) {
            const float distance = Distance(drawn, Vec3(paint.r, paint.g, paint.b));
            if (distance < nearest) {
                nearest = distance;
                isRock = paint == biome.cliff || (isCave && paint == biome.wetSand);
            }
        }
    }
    return isRock;
}

/// An island's ground as it is drawn: the colour of each facet, seen from above.
class DrawnGround {
public:
    explicit DrawnGround(const SceneNode& node) {
        const Mesh& mesh = *node.GetComponent<MeshRenderer>()->GetMesh();
        const std::vector<MeshVertex>& vertices = mesh.GetVertices();
        const std::vector<std::uint32_t>& indices = mesh.GetIndices();
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
            // The last corner of each carries the face's colour.
            Facet facet{.color = vertices[indices[first + 2]].color};
            for (int corner = 0; corner < 3; ++corner) {
                const Vec3 at = node.TransformPoint(vertices[indices[first + corner]].position);
                facet.corners[corner] = {at.x, at.z};
                _reach = {std::max(_reach.x, std::abs(at.x)), std::max(_reach.y, std::abs(at.z))};
            }
            _facets.push_back(facet);
        }
    }

    /// Of the rectangle round the origin that holds it.
    [[nodiscard]] Vec2 GetReach() const { return _reach; }

    /// Whether the facet over the point is painted as a cliff, or as the rock over a cave's walls.
    [[nodiscard]] bool IsRockAt(Vec3 point) const {
        const Vec2 at{point.x, point.z};
        const auto facet =
            std::ranges::find_if(_facets, [at](const Facet& facet) { return facet.Contains(at); });
        return facet != _facets.end() && IsRock(facet->color);
    }

    /// Whether rock is drawn within the reach of a hero stopped there, heading that way: straight ahead, or a
    /// little to either side, where the corner of a wall that he slid along holds him.
    [[nodiscard]] bool IsRockWithinReach(Vec3 at, Vec3 heading, float reach) const {
        constexpr float SLANTS[]{0, 15, -15, 30, -30}; ///< Degrees off his heading.
        return std::ranges::any_of(
            SLANTS, [&](float slant) { return IsRockAt(at + AngleAxis(slant, axis::UP) * heading * reach); });
    }

private:
    struct Facet {
        std::array<Vec2, 3> corners{};
        std::uint32_t color = 0;

        [[nodiscard]] bool Contains(Vec2 point) const {
            const auto side = [point](Vec2 from, Vec2 to) {
                return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
            };
            const float first = side(corners[0], corners[1]);
            const float second = side(corners[1], corners[2]);
            const float third = side(corners[2], corners[0]);
            return (first >= 0 && second >= 0 && third >= 0) || (first <= 0 && second <= 0 && third <= 0);
        }
    };

    std::vector<Facet> _facets;
    Vec2 _reach;
};

/// Whether something that stands on the ground, not the ground itself nor a cave's walls, is solid a little
/// way from where he stands, at his knees or his chest.
bool IsHeldUpByAThing(Vec3 at, Vec3 heading) {
    constexpr float MARGIN = 0.3f;
    for (const float height : {0.4f, 1.0f}) {
        const Vec3 probe = at + heading * MARGIN + Vec3(0, height, 0);
        for (const Collider* collider : Physics::OverlapSphere(probe, HERO_RADIUS + MARGIN)) {
            if (walking::IsObstacle(*collider) && collider->GetNode().GetName() != "Wall") {
                return true;
            }
        }
    }
    return false;
}

/// The thing laid out on the island that the node is part of: the child of the scene's static root that holds
/// it.
const SceneNode& ThingOf(const SceneNode& node) {
    const SceneNode* thing = &node;
    while (thing->GetParent() && thing->GetParent()->GetParent() &&
           thing->GetParent()->GetName() != "Static") {
        thing = thing->GetParent();
    }
    return *thing;
}

/// A solid that the hero stands against, and which way it pushes him: from the nearest of it toward him.
struct SolidContact {
    const Collider* solid = nullptr;
    Vec3 push;
};

/// The solids that touch his body where he stands, found by short rays round the side he heads for, at his
/// knees and his chest.
std::vector<SolidContact> ListContacts(Vec3 at, Vec3 heading) {
    constexpr float SKIN = 0.25f;
    std::map<const Collider*, RaycastHit> nearest;
    for (const float height : {0.4f, 1.0f}) {
        for (float slant = -90; slant <= 90; slant += 7.5f) {
            const Ray ray{at + Vec3(0, height, 0), AngleAxis(slant, axis::UP) * heading};
            for (const RaycastHit& hit : Physics::RaycastAll(ray, HERO_RADIUS + SKIN)) {
                const auto [known, isNew] = nearest.try_emplace(hit.collider, hit);
                if (walking::IsObstacle(*hit.collider) && (isNew || hit.distance < known->second.distance)) {
                    known->second = hit;
                }
            }
        }
    }
    std::vector<SolidContact> contacts;
    for (const auto& [solid, hit] : nearest) {
        if (walking::IsObstacle(*solid)) {
            contacts.push_back({solid, Normalized(Flattened(at - hit.point))});
        }
    }
    return contacts;
}

/// Whether the solids that he stands against face the way he heads: one of them straight against him, or all
/// together, as the two sides of a notch that he walks squarely into. Where they do not, they make a notch or
/// an inside corner off to one side that wedges him: he runs on the spot against faces that would each have
/// turned him aside.
bool IsMetHeadOn(const std::vector<SolidContact>& contacts, Vec3 heading) {
    const float widestSlant = std::cos(15 * DEG_TO_RAD); ///< Of one, from straight against him.
    const float widestSlantOfAll = std::cos(8 * DEG_TO_RAD);
    Vec3 together;
    for (const SolidContact& contact : contacts) {
        together += contact.push;
    }
    return contacts.size() < 2 || Dot(Normalized(together), -heading) > widestSlantOfAll ||
           std::ranges::any_of(contacts, [heading, widestSlant](const SolidContact& contact) {
               return Dot(contact.push, -heading) > widestSlant;
           });
}

/// Whether a face of what stands on the island, as it is drawn, comes within that reach of his body on the
/// side he heads for. The ground is left out: what it draws is judged as rock or open floor.
bool IsDrawnWithinReach(Vec3 at, Vec3 heading, float reach) {
    constexpr float TOP = 1.4f; ///< Of his body, over his soles.
    // Down to a little under his soles, where his feet meet what stands low on uneven ground.
    const convex::Capsule body{at, at + Vec3(0, TOP, 0), HERO_RADIUS};
    const Bounds near{at + Vec3(0, TOP / 2, 0),
                      Vec3(2 * (HERO_RADIUS + reach), TOP, 2 * (HERO_RADIUS + reach))};
    for (const MeshRenderer* renderer : Scenes::FindNode("Static")->GetComponentsInChildren<MeshRenderer>()) {
        const Bounds drawn = renderer->GetBounds();
        const bool isNear = std::abs(drawn.center.x - near.center.x) < (drawn.size.x + near.size.x) / 2 &&
                            std::abs(drawn.center.y - near.center.y) < (drawn.size.y + near.size.y) / 2 &&
                            std::abs(drawn.center.z - near.center.z) < (drawn.size.z + near.size.z) / 2;
        if (!isNear || renderer->GetNode().GetName().ends_with("Ground")) {
            continue;
        }
        const Mat4& toWorld = renderer->GetNode().GetWorldMatrix();
        const std::vector<MeshVertex>& vertices = renderer->GetMesh()->GetVertices();
        const std::vector<std::uint32_t>& indices = renderer->GetMesh()->GetIndices();
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
            convex::Triangle face;
            for (int corner = 0; corner < 3; ++corner) {
                face.corners[corner] = TransformPoint(toWorld, vertices[indices[first + corner]].position);
            }
            const convex::Separation separation = convex::Separate(body, face);
            if (separation.gap < reach && Dot(Flattened(separation.point - at), heading) > 0) {
                return true;
            }
        }
    }
    return false;
}

/// The names of what he stands against, each with the way it pushes him, for a message.
std::string NameContacts(const std::vector<SolidContact>& contacts) {
    std::string names;
    for (const SolidContact& contact : contacts) {
        names += fmt::format("{}{} ({:.2f}, {:.2f})", names.empty() ? "" : ", ",
                             contact.solid->GetNode().GetPath(), contact.push.x, contact.push.z);
    }
    return names;
}

/// A way the keys walk the hero, one key held or two, with the way they push the stick: across, and up the
/// screen.
struct Way {
    std::vector<Key> keys;
    Vec2 stick;
};

const Way WAYS[]{{{Key::W}, {0, 1}},           {{Key::S}, {0, -1}},         {{Key::A}, {-1, 0}},
                 {{Key::D}, {1, 0}},           {{Key::W, Key::A}, {-1, 1}}, {{Key::W, Key::D}, {1, 1}},
                 {{Key::S, Key::A}, {-1, -1}}, {{Key::S, Key::D}, {1, -1}}};

/// Which way on the ground the keys walk him, as the game turns the stick by the camera: up the screen is
/// the camera's heading over the ground, which for a camera that looks down is shorter than its right, so
/// that a diagonal walks him nearer across the screen than halfway.
Vec3 HeadingOf(const Way& way) {
    const SceneNode& camera = Camera::GetMain()->GetNode();
    return Normalized(Flattened(camera.GetForward() * way.stick.y + camera.GetRight() * way.stick.x));
}

/// The scene of every island, once each.
std::set<std::string> ListIslandScenes() {
    std::set<std::string> scenes;
    for (const models::IslandModel* island : DataEditor::GetIslandModels()) {
        if (!island->sceneName.empty()) {
            scenes.insert(island->sceneName);
        }
    }
    return scenes;
}

/// Whether a solid that stops him holds the point.
bool IsInASolid(Vec3 point) {
    const auto holds = [point](const Collider* collider) {
        return walking::IsObstacle(*collider) && collider->GetBounds().Contains(point + Vec3(0, 0.4f, 0));
    };
    return std::ranges::any_of(Physics::OverlapSphere(point + Vec3(0, 0.4f, 0), 0.05f), holds);
}

/// Each thing that stands on the ground with solids that stop the hero, other than the ground and the walls:
/// its middle, and how far from it its solids reach. None within that reach of a way out.
std::vector<std::pair<Vec3, float>> ListSolidThings(float wayOutReach) {
    std::vector<Vec3> waysOut;
    for (const SceneEntranceSceneObject* passage : Scenes::FindComponents<SceneEntranceSceneObject>()) {
        waysOut.push_back(passage->GetNode().GetPosition());
    }
    std::vector<std::pair<Vec3, float>> things;
    for (const SceneNode* thing : Scenes::FindNode("Static")->GetChildren()) {
        const Vec3 middle = thing->GetPosition();
        float reach = 0;
        for (const Collider* solid : thing->GetComponentsInChildren<Collider>()) {
            if (walking::IsObstacle(*solid) && thing->GetName() != "Walls") {
                const Bounds bounds = solid->GetBounds();
                reach = std::max(reach, Length(Flattened(bounds.center - middle)) +
                                            std::max(bounds.size.x, bounds.size.z) / 2);
            }
        }
        const auto isNear = [&](Vec3 way) { return Length(Flattened(way - middle)) < wayOutReach; };
        if (reach > 0 && !std::ranges::any_of(waysOut, isNear)) {
            things.emplace_back(middle, reach);
        }
    }
    return things;
}

class IslandLayouts : public IslandScenario {
protected:
    /// To the ground just in front of the node, which faces the camera.
    static NavMeshPath FindWay(const SceneNode& node, float distance = 1.1f) {
        const NavMeshFilter filter = NavMeshHelper::GetNavigationFilter(EnemyNavigationType::Player);
        const auto goal =
            NavMesh::SamplePosition(node.GetPosition() - axis::FORWARD * distance, ARMS_LENGTH, filter);
        return goal ? NavMesh::CalculatePath(Hero().GetPosition(), *goal, filter) : NavMeshPath{};
    }

    /// The names of what the hero could use, were there a way to it.
    static std::set<std::string> ListOutOfReach() {
        std::set<std::string> names;
        for (const auto& object : Scenes::FindComponent<IslandSceneManager>()->listOfSceneObjects) {
            const SceneNode& node = object->GetNode();
            // A hazard is to be kept out of, not walked to.
            const bool isUsable = node.IsActiveSelf() && node.GetComponent<Collider>() &&
                                  !node.GetName().ends_with("Body") &&
                                  !node.GetComponent<DamageAreaSceneObject>();
            if (isUsable && FindWay(node).status != PathStatus::Complete) {
                names.insert(node.GetName());
            }
        }
        return names;
    }

    /// With a thumb on the joystick, until he faces the object or the scene changes.
    void WalkTo(const std::string& name, float distance = 1.1f) {
        const Ref<SceneNode> node = ObjectNamed(name).GetNode();
        driver->Down(0, THUMB);
        for (int nudge = 0; nudge < MOST_NUDGES && node; ++nudge) {
            const NavMeshPath way = FindWay(*node, distance);
            if (!way.IsFound() || Distance(Hero().GetPosition(), way.corners.back()) < CLOSE_ENOUGH) {
                break;
            }
            const Vec3 ahead = PointAlong(way, CLOSE_ENOUGH * 2) - Hero().GetPosition();
            driver->Move(0, THUMB + Normalized(Vec2(ahead.x, -ahead.z)) * FULL_TILT);
            driver->RunFrames(3);
        }
        driver->Move(0, THUMB + Vec2(0, -FULL_TILT));
        driver->Wait(0.25);
        driver->Up(0);
        driver->Wait(0.4);
    }

    static Vec3 PointAlong(const NavMeshPath& way, float distance) {
        for (std::size_t leg = 1; leg < way.corners.size(); ++leg) {
            const float length = Distance(way.corners[leg - 1], way.corners[leg]);
            if (length > distance) {
                return Lerp(way.corners[leg - 1], way.corners[leg], distance / length);
            }
            distance -= length;
        }
        return way.corners.back();
    }

    void Use(const std::string& name) {
        WalkTo(name);
        driver->TapNode("InteractionButtonBeh");
        driver->Wait(0.8);
    }

    void Search(const std::string& name) {
        WalkTo(name);
        driver->TapNode("SearchButton");
        driver->Wait(3.3);
    }

    void Empty(const std::string& chest) {
        Search(chest);
        driver->TapNode("TakeAllButton");
        driver->Wait(0.5);
        for (auto& w : ListOpenWindows())
            std::cerr << "DBG tap open " << w << "\n";
    }

    /// Closes what opened on landing, sends off the creatures that came out, and makes good what they or the
    /// ground's hazards took.
    static void KeepOutOfHarm() {
        GUIManager::GetInstance()->CloseAll(true);
        for (EnemyLogic* creature : Scenes::FindComponents<EnemyLogic>()) {
            creature->GetNode().SetActive(false);
        }
        // Hazards stop nobody: what hurts is another test's.
        for (DamageAreaSceneObject* hazard : Scenes::FindComponents<DamageAreaSceneObject>()) {
            hazard->GetNode().SetActive(false);
        }
        for (const HeroStatType stat : {HeroStatType::Health, HeroStatType::Water, HeroStatType::Food}) {
            InjectHelper::GetStatusController()->SetStatusValue(stat, 100);
        }
    }

    /// Where he comes to a stop, holding the key, within a few metres' walk; none where he walks on, or out
    /// of the scene.
    std::optional<Vec3> WalkUntilStopped(const std::vector<Key>& keys, Vec3 heading) {
        constexpr int MOST_STRIDES = 8;
        constexpr double STRIDE_SECONDS = 0.1;
        constexpr float STOPPED = 0.05f; ///< Of a stride, which is nearly half a metre.
        const std::string scene = driver->GetScene();
        Hold(keys, true);
        std::optional<Vec3> stop;
        Vec3 from = Hero().GetPosition();
        for (int stride = 0; stride < MOST_STRIDES && !stop; ++stride) {
            driver->Wait(STRIDE_SECONDS);
            if (driver->GetScene() != scene || !Monitor().GetPlayerTrm()) {
                Hold(keys, false);
                std::ignore = driver->WaitUntil([this] { return Monitor().GetPlayerTrm() != nullptr; });
                LandInPeace(scene); // Back from a way out.
                return std::nullopt;
            }
            const Vec3 at = Hero().GetPosition();
            if (stride > 0 && Dot(at - from, heading) < STOPPED) {
                stop = at;
            }
            from = at;
        }
        Hold(keys, false);
        return stop;
    }

    void Hold(const std::vector<Key>& keys, bool isDown) {
        std::ranges::for_each(keys, [this, isDown](Key key) { driver->SetKey(key, isDown); });
    }

    /// Whether, holding the keys again, he runs on the spot. Not where they take him out of the scene.
    bool IsHeldStill(const std::vector<Key>& keys) {
        constexpr float STILL = 0.05f;
        const std::string scene = driver->GetScene();
        const Vec3 from = Hero().GetPosition();
        Hold(keys, true);
        driver->Wait(0.3);
        Hold(keys, false);
        if (driver->GetScene() != scene || !Monitor().GetPlayerTrm()) {
            std::ignore = driver->WaitUntil([this] { return Monitor().GetPlayerTrm() != nullptr; });
            LandInPeace(scene);
            return false;
        }
        return Length(Flattened(Hero().GetPosition() - from)) < STILL;
    }

    /// That the solids that hold the hero still, heading that way, are drawn where they hold him, and that
    /// one of them faces him: no notch or inside corner between them wedges him.
    static void ExpectHeldAsDrawn(const DrawnGround& ground, const std::string& scene, Vec3 at,
                                  Vec3 heading) {
        /// From his body, where the thing is drawn.
        constexpr float WITHIN_REACH = 0.3f;
        const std::vector<SolidContact> contacts = ListContacts(at, heading);
        const auto isOfTheScene = [](const SolidContact& contact) {
            return ThingOf(contact.solid->GetNode()).GetParent()->GetName() == "Static";
        };
        if (contacts.empty() || !std::ranges::all_of(contacts, isOfTheScene)) {
            return; // A creature is in his way, or the ground holds him.
        }
        const std::string where = fmt::format("{}: held still at {:.2f}, {:.2f}, heading {}, {}", scene, at.x,
                                              at.z, heading.x, heading.z);
        // The walls' own corners are rock, which the ground's check judges.
        const auto isOfAKindThatWedges = [](const SolidContact& contact) {
            const std::string& kind = ThingOf(contact.solid->GetNode()).GetName();
            return kind != "Walls" && !SOLIDS_STILL_WEDGING.contains(kind);
        };
        EXPECT_TRUE(!std::ranges::any_of(contacts, isOfAKindThatWedges) || IsMetHeadOn(contacts, heading))
            << where << ", wedged between " << NameContacts(contacts);
        const auto isStillToFit = [](const SolidContact& contact) {
            const std::string& kind = ThingOf(contact.solid->GetNode()).GetName();
            return SOLIDS_STILL_TO_FIT.contains(kind) || SOLIDS_STILL_WEDGING.contains(kind);
        };
        const bool isDrawn = ground.IsRockWithinReach(at, heading, HERO_RADIUS + WITHIN_REACH) ||
                             std::ranges::any_of(contacts, isStillToFit) ||
                             IsDrawnWithinReach(at, heading, WITHIN_REACH);
        EXPECT_TRUE(isDrawn) << where << ", by nothing drawn: " << NameContacts(contacts);
    }

    /// These tests are about the ground, not about fights.
    void LandInPeace(const std::string& scene) {
        Land(scene);
        for (const auto& object : Scenes::FindComponent<IslandSceneManager>()->listOfSceneObjects) {
            if (auto* spawner = dynamic_cast<EnemySpawnerSceneObject*>(object.Get())) {
                spawner->GetNode().SetActive(false);
            }
        }
    }
};

} // namespace

TEST_F(IslandLayouts, EverythingCanBeWalkedToButWhatIsBehindAGate) {
    const std::pair<const char*, std::set<std::string>> islands[]{
        {"IslandShellBeach", {}},      {"IslandWreckCove", {"chest_hold"}},
        {"IslandGullRock", {}},        {"IslandGullCave", {"VaultStrongbox", "CoalSeam", "CopperVein"}},
        {"IslandCinderKey", {}},       {"IslandPalmCay", {}},
        {"IslandGreySkerry", {}},      {"IslandAshShoal", {}},
        {"Island3", {"LairStrongbox"}}};
    for (const auto& [scene, shutAway] : islands) {
        Land(scene);
        EXPECT_EQ(ListOutOfReach(), shutAway) << scene;
    }
}

/// The logbook tells of an island of no danger: "Nothing here is worse than a crab."
TEST_F(IslandLayouts, AnIslandShownAsCalmHoldsNothingWorseThanACrab) {
    const auto* crab = DataEditor::GetModelByBexelId<models::EnemyConfig>("7003");
    ASSERT_TRUE(crab);
    for (const models::IslandModel* island : DataEditor::GetIslandModels()) {
        if (island->difficulty > 0 || island->sceneName.empty()) {
            continue;
        }
        Land(island->sceneName);
        for (const EnemySpawnerSceneObject* spawner : Scenes::FindComponents<EnemySpawnerSceneObject>()) {
            const auto* kind = spawner->GetNode().GetComponent<EnemyInstaller>();
            const models::EnemyConfig* enemy = kind && kind->enemy ? kind->enemy->GetEnemyConfig() : nullptr;
            ASSERT_TRUE(enemy) << island->sceneName << ": " << spawner->GetNode().GetName();
            EXPECT_LE(enemy->hitPoints, crab->hitPoints)
                << island->sceneName << ": " << spawner->GetNode().GetName();
        }
    }
}

TEST_F(IslandLayouts, ALandingAtTheDefaultOrANamedSpawnPointFindsIt) {
    Land("IslandGullRock");
    const auto distanceTo = [this](const char* point) {
        return Length(Flattened(Hero().GetPosition() - Scenes::FindNode(point)->GetPosition()));
    };
    EXPECT_LT(distanceTo("Static/SpawnPoint"), 1);
    Islands().LaunchIsland("IslandGullRock", "CaveMouth");
    AwaitHeroIn("IslandGullRock");
    EXPECT_LT(distanceTo("Static/CaveMouth"), 1);
    EXPECT_FALSE(log.HasWarning("Spawn Point by Name"));
}

/// A hero who comes out of the cave and walks on, down the path or aside of it, walks clear of every lamp
/// post: neither its foot nor the lantern on its arm is drawn over him.
TEST_F(IslandLayouts, AHeroWhoComesOutOfTheCaveWalksClearOfTheLampPosts) {
    constexpr float LANTERN_REACH = 0.45f; ///< The arm's length, from the post's foot.
    constexpr float CLEARANCE = HERO_BODY_RADIUS + 0.4f;
    const std::pair<const char*, std::vector<Key>> ways[]{{"down", {Key::S}},
                                                          {"down-left", {Key::S, Key::A}},
                                                          {"left", {Key::A}},
                                                          {"down-right", {Key::S, Key::D}},
                                                          {"right", {Key::D}}};
    for (const auto& [name, keys] : ways) {
        Islands().LaunchIsland("IslandGullRock", "CaveMouth");
        AwaitHeroIn("IslandGullRock");
        driver->Wait(0.3);
        std::vector<std::pair<Vec3, Vec3>> posts;
        for (const SceneNode* post : FindNodesAt("LampPost")) {
            posts.emplace_back(post->GetPosition(), post->TransformPoint({LANTERN_REACH, 0, 0}));
        }
        ASSERT_FALSE(posts.empty());
        for (const Key key : keys) {
            driver->SetKey(key, true);
        }
        for (int step = 0; step < 24; ++step) {
            driver->RunFrames(3);
            const Vec3 at = Flattened(Hero().GetPosition());
            for (const auto& [foot, lantern] : posts) {
                const float nearest = std::min(Length(at - Flattened(foot)), Length(at - Flattened(lantern)));
                EXPECT_GT(nearest, CLEARANCE)
                    << "Walking " << name << " out of the cave, under the lamp post at " << foot.x << ", "
                    << foot.z << " from " << at.x << ", " << at.z;
            }
        }
        for (const Key key : keys) {
            driver->SetKey(key, false);
        }
    }
}

TEST_F(IslandLayouts, ThePursersKeyOpensTheHoldWithThePiston) {
    LandInPeace("IslandWreckCove");
    Empty("chest_purser");
    Search("door_hold");
    Empty("chest_hold");
    EXPECT_EQ(Carried("1062"), 0);
    EXPECT_EQ(Carried("1065"), 1);
}

TEST_F(IslandLayouts, TheLampIsLitAndTheCaveIsEnteredEmptiedAndLeft) {
    LandInPeace("IslandGullRock");
    WalkTo("lighthouse_lamp");
    EXPECT_TRUE(FindText("Lighthouse lamp")) << "Named for what it lights";
    Use("lighthouse_lamp");
    EXPECT_EQ(FindNodesAt("Lighthouse/LampLight").size(), 1u);
    Use("lighthouse_lamp");
    EXPECT_EQ(ObjectNamed("lighthouse_lamp").GetState(), Activated) << "Once lit, it stays lit";
    EXPECT_EQ(FindNodesAt("Lighthouse/LampLight").size(), 1u);
    WalkTo("EntranceToIslandGullCave", 0.3f);
    AwaitHeroIn("IslandGullCave");

    Give("428", 2);
    Give("1010", 2);
    Use("VaultLever");
    EXPECT_EQ(ObjectNamed("VaultGate").GetState(), Normal);
    EXPECT_TRUE(FindText(BackendLocalization::Get("Speech/VAULT_LEVER_PULLED"))) << "Says why the gate holds";
    Use("VaultIdol");
    driver->TapNode("Give");
    driver->Wait(1.5);
    EXPECT_TRUE(ListOutOfReach().empty());

    Empty("chest_cave");
    EXPECT_EQ(Carried("1066"), 1);
    EXPECT_EQ(ObjectNamed("Crab").GetState(), Activated);
    // The chest's chart offers a voyage, and the stick steers nobody until the offer is closed.
    ASSERT_EQ(ListOpenWindows(), std::vector<std::string>{"GoToIslandPopup"});
    driver->TapNode("GoToIslandPopup/Frame/Close");
    driver->Wait(0.6);
    WalkTo("EntranceToIslandGullRock", 0.3f);
    AwaitHeroIn("IslandGullRock");
    EXPECT_LT(Distance(Hero().GetPosition(), ObjectNamed("EntranceToIslandGullCave").GetNode().GetPosition()),
              4);
}

TEST_F(IslandLayouts, TheCaptainsKeyIsFetchedUnharmedAndOpensTheLair) {
    LandInPeace("IslandCinderKey");
    const int health = Profile().GetHeroStatByType(HeroStatType::Health);
    Empty("chest_captain");
    EXPECT_GE(Profile().GetHeroStatByType(HeroStatType::Health), health);

    Land("Island3");
    driver->TapNode("Close");
    driver->Wait(0.6);
    Search("gate_lair");
    EXPECT_EQ(ObjectNamed("Wreckback").GetState(), Normal);
    driver->HoldKey(Key::W, 1);
    EXPECT_EQ(ObjectNamed("Wreckback").GetState(), Activated);
    const auto& remains = ObjectNamed<ChestSceneObject>("Wreckback/WreckbackBody");
    EXPECT_EQ(InventoryExtension::GetItemsCount(*remains.GetInventory(), "1067"), 1);
    EXPECT_TRUE(ListOutOfReach().empty());
}

/// Once the boss has fallen, its strongbox is seen from the middle of the lair, clear of the carcass and of
/// the HUD's top bar.
TEST_F(IslandLayouts, TheLairsStrongboxIsInSightOverTheFallenBoss) {
    Land("Island3");
    driver->TapNode("Close");
    driver->Wait(0.6);
    Hero().SetPosition({0, 0.5f, 4}); // Inside the gate, where the boss wakes.
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponent<EnemyLogic>() != nullptr; }, 5));
    driver->Wait(1);
    EnemyLogic& boss = *Scenes::FindComponent<EnemyLogic>();
    boss.TakeDamage(boss.GetMaxHP());
    driver->Wait(3); // Until it has fallen.
    Hero().SetPosition({0, 0.5f, 9});
    driver->Wait(0.8);
    const Vec3 box =
        Camera::GetMain()->WorldToScreenPoint(ObjectNamed("LairStrongbox").GetNode().GetPosition());
    const Vec2 screen = Screen::GetSize();
    EXPECT_GT(box.z, 0);
    EXPECT_TRUE(box.x > 0 && box.x < screen.x) << box.x;
    EXPECT_TRUE(box.y > 0 && box.y < screen.y * 0.8f) << "from the foot of the screen: " << box.y;
}

/// Old Wreckback is beaten once: a hero who dies of something else before he searches its remains finds them
/// where it fell, the compass still in them, after rising on the raft and after a relaunch long enough for
/// the island to restock.
TEST_F(IslandLayouts, TheBeastsRemainsOutlastADeathAndARestock) {
    const auto enterTheLair = [this] {
        Land("Island3");
        if (!FindNodesAt("Close").empty()) {
            driver->TapNode("Close");
        }
        driver->Wait(0.6);
        Hero().SetPosition({0, 0.5f, 4});
        driver->Wait(2);
    };
    const auto findBeast = [] {
        for (EnemyLogic* creature : Scenes::FindComponents<EnemyLogic>()) {
            if (creature->controllerNode->GetName() == enemy_controller::BOSS) {
                return creature;
            }
        }
        return static_cast<EnemyLogic*>(nullptr);
    };
    const auto expectRemains = [&](const char* when) {
        EXPECT_EQ(ObjectNamed("Wreckback").GetState(), Dead) << when;
        const EnemyLogic* beast = findBeast();
        EXPECT_TRUE(beast && !beast->IsAlive()) << when << ": the beast stands again";
        const auto& remains = ObjectNamed<ChestSceneObject>("Wreckback/WreckbackBody");
        EXPECT_EQ(InventoryExtension::GetItemsCount(*remains.GetInventory(), "1067"), 1) << when;
    };

    enterTheLair();
    ASSERT_TRUE(driver->WaitUntil([&] { return findBeast() != nullptr; }, 5));
    findBeast()->TakeDamage(findBeast()->GetMaxHP());
    driver->Wait(3);
    InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Health, 0);
    driver->Wait(3);
    driver->TapText(BackendLocalization::Get("DEATH_RESURRECT"));
    AwaitHeroIn("Raft");
    enterTheLair();
    expectRemains("back after rising");

    Leave();
    driver->Restart(600);
    AwaitHeroIn("Raft");
    enterTheLair();
    expectRemains("back after a relaunch ten minutes on");
}

namespace {

/// The keys that walk the hero that way, one of the eight that they walk.
std::vector<Key> KeysToward(Vec3 heading) {
    constexpr float LEAST = 0.38f; ///< Of a heading along an axis, for that axis's key.
    std::vector<Key> keys;
    if (heading.z > LEAST)
        keys.push_back(Key::W);
    if (heading.z < -LEAST)
        keys.push_back(Key::S);
    if (heading.x > LEAST)
        keys.push_back(Key::D);
    if (heading.x < -LEAST)
        keys.push_back(Key::A);
    return keys;
}

} // namespace

/// Every patch of lava on every island, walked into from all round. A crater's lake keeps each foot of the
/// hero off its glow. A flow or its pool is waded, and burns him on the way; pushing on, he comes out of it
/// on the far side, and nothing holds him where it burns. A flow burns him wherever his legs are drawn over
/// it, on every side alike.
TEST_F(IslandLayouts, LavaIsWadedOrKeepsTheHeroOffAndNeverHoldsHimWhereItBurns) {
    constexpr int WAYS_IN = 8;
    /// Of the ground up the screen from his feet, what the camera draws his legs over.
    constexpr float LEGS_DEPTH = 0.7f;
    const auto isAlongHisLegs = [](Vec3 at, const auto& isNear) {
        return std::ranges::any_of(std::array{0.0f, 0.5f, 1.0f}, [&](float share) {
            return isNear(at + axis::FORWARD * (LEGS_DEPTH * share));
        });
    };
    struct Patch {
        Vec3 middle;
        float glow; ///< Its radius.
        bool isWaded;
        [[nodiscard]] bool IsNarrow() const { return glow < POOL_RADIUS; }
    };
    /// Against a crater's flank he is seen to stand against a wall.
    const auto isAgainstAFlank = [] {
        const Vec3 middle = Hero().GetPosition() + Vec3(0, 0.6f, 0);
        return std::ranges::any_of(Physics::OverlapSphere(middle, HERO_RADIUS + 0.1f),
                                   [](const Collider* collider) {
                                       const SceneNode* owner = collider->GetNode().GetParent();
                                       return !collider->IsTrigger() && owner && owner->GetName() == "Crater";
                                   });
    };
    const auto isInTheHeat = [] {
        const Vec3 middle = Hero().GetPosition() + Vec3(0, 0.6f, 0);
        return std::ranges::any_of(Physics::OverlapSphere(middle, HERO_RADIUS), [](const Collider* collider) {
            return collider->IsTrigger() && collider->GetNode().GetComponent<DamageAreaSceneObject>() &&
                   collider->GetNode().GetName().ends_with("Heat");
        });
    };
    std::size_t patches = 0;
    for (const char* scene : ALL_ISLANDS) {
        LandInPeace(scene);
        std::vector<Patch> lava;
        for (const SceneNode* stretch : FindNodesAt("Static/Lava")) {
            lava.push_back({stretch->GetPosition(), WIDEST_GLOW, true});
        }
        for (const SceneNode* pool : FindNodesAt("Static/LavaPool")) {
            lava.push_back({pool->GetPosition(), POOL_RADIUS, true});
        }
        for (const SceneNode* crater : FindNodesAt("Crater")) {
            lava.push_back({crater->GetPosition(), CRATER_LAKE_RADIUS, false});
        }
        patches += lava.size();
        const auto isOnTheGlow = [&lava](Vec3 at) {
            return std::ranges::any_of(lava, [at](const Patch& patch) {
                return Length(Flattened(at - patch.middle)) < patch.glow + HERO_RADIUS;
            });
        };
        for (const Patch& patch : lava) {
            for (int way = 0; way < WAYS_IN; ++way) {
                const Vec3 from = AngleAxis(360.0f * way / WAYS_IN, axis::UP) * Vec3(0, 0, -1);
                const Vec3 start = patch.middle + from * (patch.glow + 1.6f);
                if (isOnTheGlow(start) || isOnTheGlow(start + from * 0.5f)) {
                    continue; // That way in starts on other lava.
                }
                GUIManager::GetInstance()->CloseAll(true);
                for (SceneNode* body : Scenes::FindNode("Dynamic")->GetChildren()) {
                    if (body->GetName() == "SpawnedEnemy") {
                        body->SetActive(false); // Nothing but the lava stops him or hurts him.
                    }
                }
                Hero().SetPosition(start + Vec3(0, 1, 0));
                driver->Wait(0.3);
                InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Health, 100);
                const int health = Profile().GetHeroStatByType(HeroStatType::Health);
                const std::vector<Key> keys = KeysToward(-from);
                Hold(keys, true);
                driver->Wait(2);
                const bool isHurt = Profile().GetHeroStatByType(HeroStatType::Health) < health;
                const Vec3 at = Hero().GetPosition();
                const std::string where =
                    fmt::format("{}: lava at {:.1f}, {:.1f}, the hero at {:.2f}, {:.2f}", scene,
                                patch.middle.x, patch.middle.z, at.x, at.z);
                // Pushing on, he goes on, or stands where nothing burns him.
                bool isHeldInTheHeat = isInTheHeat();
                for (int frame = 0; frame < 60 && isHeldInTheHeat; ++frame) {
                    const Vec3 before = Hero().GetPosition();
                    driver->RunFrames(1);
                    isHeldInTheHeat = isInTheHeat() && !isAgainstAFlank() &&
                                      Distance(Flattened(Hero().GetPosition()), Flattened(before)) < 0.01f;
                }
                Hold(keys, false);
                EXPECT_FALSE(isHeldInTheHeat) << where << ", held where it burns";
                if (patch.isWaded) {
                    EXPECT_TRUE(isHurt) << where << ", waded through unharmed";
                    continue;
                }
                EXPECT_FALSE(isOnTheGlow(at) && !isInTheHeat()) << where << ", with a foot on the glow";
                const auto isNearAFlow = [&lava](float reach) {
                    return [&lava, reach](Vec3 point) {
                        return std::ranges::any_of(lava, [point, reach](const Patch& other) {
                            return other.IsNarrow() &&
                                   Length(Flattened(point - other.middle)) < other.glow + reach;
                        });
                    };
                };
                EXPECT_FALSE(isAlongHisLegs(at, isNearAFlow(HERO_RADIUS)) && !isInTheHeat())
                    << where << ", his legs drawn over a flow's glow, out of its heat";
                EXPECT_FALSE(isAlongHisLegs(at, isNearAFlow(1)) && !isHurt)
                    << where << ", unharmed against a flow";
            }
        }
    }
    EXPECT_GT(patches, 40u);
}

/// A swimmer who heads out to sea is turned back a few strokes out, in sight of the island, and what turns
/// him back is seen: he stops by one of the floats that mark the sea's edge, whichever way he swims from the
/// landing.
TEST_F(IslandLayouts, ASwimmerTurnedBackAtTheSeasEdgeStopsByAFloat) {
    constexpr float BY_A_FLOAT = 1.5f;
    constexpr double LONGEST_SWIM_SECONDS = 25;
    constexpr double STILL_SECONDS = 0.5;
    const Vec3 headings[]{{0, 0, 1},  {1, 0, 1},   {1, 0, 0},  {1, 0, -1},
                          {0, 0, -1}, {-1, 0, -1}, {-1, 0, 0}, {-1, 0, 1}};
    int turnedBack = 0;
    for (const char* scene : ALL_ISLANDS) {
        LandInPeace(scene);
        if (!Scenes::FindNode("Static/SeaEdge")) {
            continue; // A cave, walled all round.
        }
        const SceneNode* marked = Scenes::FindNode("Static/SeaEdgeFloats");
        const MeshRenderer* floats = marked ? marked->GetComponent<MeshRenderer>() : nullptr;
        ASSERT_TRUE(floats) << scene << ": the sea's edge is unmarked";
        const std::vector<Vec3> marks = floats->GetMesh()->GetPositions();
        const Vec3 landing = Hero().GetPosition();
        for (const Vec3 heading : headings) {
            KeepOutOfHarm();
            Hero().SetPosition(landing + Vec3(0, 0.3f, 0));
            driver->Wait(0.5);
            const std::vector<Key> keys = KeysToward(Normalized(heading));
            Hold(keys, true);
            Vec3 last = Hero().GetPosition();
            double still = 0;
            for (double swum = 0;
                 swum < LONGEST_SWIM_SECONDS && still < STILL_SECONDS && driver->GetScene() == scene;
                 swum += Driver::FRAME_SECONDS) {
                driver->RunFrames(1);
                const Vec3 now = Hero().GetPosition();
                still =
                    Distance(Flattened(now), Flattened(last)) < 0.005f ? still + Driver::FRAME_SECONDS : 0;
                last = now;
            }
            Hold(keys, false);
            if (driver->GetScene() != scene) {
                LandInPeace(scene);
                continue;
            }
            if (!Monitor().IsPlayerInWater()) {
                continue; // Stopped by the ground's rock.
            }
            ++turnedBack;
            const auto nearest = std::ranges::min(
                marks, {}, [last](Vec3 mark) { return Distance(Flattened(mark), Flattened(last)); });
            EXPECT_LT(Distance(Flattened(nearest), Flattened(last)), BY_A_FLOAT)
                << scene << ": turned back unseen at " << last.x << ", " << last.z;
        }
    }
    EXPECT_GT(turnedBack, 20);
}

/// Each of the eight ways the keys walk that leads into a passage within 60 degrees of straight, held on
/// until well after the hero has come out at the other end.
TEST_F(IslandLayouts, AHeroWhoWalksOnThroughAPassageIsNotCarriedBack) {
    constexpr float RUN_UP = 2.5f;
    constexpr float WIDEST_SLANT = 0.5f; ///< The cosine of 60 degrees.
    constexpr double WAY_IN_SECONDS = 3;
    constexpr double WALK_ON_SECONDS = 5;
    const std::vector<std::pair<std::string, std::vector<Key>>> ways{
        {"w", {Key::W}}, {"w+d", {Key::W, Key::D}}, {"d", {Key::D}}, {"s+d", {Key::S, Key::D}},
        {"s", {Key::S}}, {"s+a", {Key::S, Key::A}}, {"a", {Key::A}}, {"w+a", {Key::W, Key::A}}};
    const auto walkedBy = [](const std::vector<Key>& keys) {
        Vec3 way;
        for (const Key key : keys) {
            way += key == Key::W   ? axis::FORWARD
                   : key == Key::S ? -axis::FORWARD
                   : key == Key::D ? axis::RIGHT
                                   : -axis::RIGHT;
        }
        return Normalized(way);
    };
    const auto nearestPassage = [this] {
        float nearest = std::numeric_limits<float>::max();
        for (const auto* passage : Scenes::FindComponents<SceneEntranceSceneObject>()) {
            nearest =
                std::min(nearest, Length(Flattened(passage->GetNode().GetPosition() - Hero().GetPosition())));
        }
        return nearest;
    };
    const NavMeshFilter filter = NavMeshHelper::GetNavigationFilter(EnemyNavigationType::Player);
    std::set<std::string> scenes;
    for (const auto& island : DataEditor::GetIslandModels()) {
        scenes.insert(island->sceneName);
    }
    for (const std::string& scene : scenes) {
        LandInPeace(scene);
        struct Passage {
            std::string name, there;
            Vec3 at, inwards;
        };
        std::vector<Passage> passages;
        for (const auto* passage : Scenes::FindComponents<SceneEntranceSceneObject>()) {
            const SceneNode& node = passage->GetNode();
            passages.push_back(
                {node.GetName(), passage->newSceneName, node.GetPosition(), node.GetForward()});
        }
        for (const Passage& passage : passages) {
            int waysIn = 0;
            for (const auto& [held, keys] : ways) {
                const Vec3 way = walkedBy(keys);
                if (Dot(way, passage.inwards) < WIDEST_SLANT) {
                    continue;
                }
                LandInPeace(scene);
                const auto start = NavMesh::SamplePosition(passage.at - way * RUN_UP, ARMS_LENGTH, filter);
                if (!start) {
                    continue;
                }
                Hero().SetPosition(*start + Vec3(0, 0.2f, 0));
                driver->Wait(0.3);
                std::ranges::for_each(keys, [this](Key key) { driver->SetKey(key, true); });
                const auto isThere = [&] {
                    return driver->GetScene() == passage.there && Monitor().GetPlayerTrm();
                };
                if (driver->WaitUntil(isThere, WAY_IN_SECONDS)) {
                    ++waysIn;
                    driver->Wait(WALK_ON_SECONDS);
                    const std::string walk =
                        fmt::format("Through {} in {} with {} held", passage.name, scene, held);
                    EXPECT_EQ(driver->GetScene(), passage.there) << walk << ", and back";
                    if (isThere()) {
                        EXPECT_GT(nearestPassage(), ARMS_LENGTH) << walk << ", and into the way back";
                    }
                }
                std::ranges::for_each(keys, [this](Key key) { driver->SetKey(key, false); });
                std::ignore = driver->WaitUntil([this] { return Monitor().GetPlayerTrm() != nullptr; });
            }
            EXPECT_GT(waysIn, 0) << "No way into " << passage.name << " in " << scene;
        }
    }
}

TEST_F(IslandLayouts, NobodyClimbsTheCaveWalls) {
    constexpr float FLOOR_REACH = 0.6f; ///< The highest of the floor, on the grotto's rise.
    const auto land = [this] {
        LandInPeace("IslandGullCave");
        driver->Wait(1);
    };
    land();
    const NavMeshFilter filter = NavMeshHelper::GetNavigationFilter(EnemyNavigationType::Player);
    for (float x = -18; x <= 19; x += 1.5f) {
        for (float z = -12; z <= 13; z += 1.5f) {
            const auto start = NavMesh::SamplePosition({x, 0, z}, 0.3f, filter);
            if (!start || start->y > FLOOR_REACH) {
                continue;
            }
            for (const Key key : {Key::W, Key::A, Key::S, Key::D}) {
                Hero().SetPosition(*start + Vec3(0, 0.2f, 0));
                driver->Wait(0.2);
                float highest = start->y;
                for (int step = 0; step < 20; ++step) {
                    driver->HoldKey(key, 0.1);
                    if (driver->GetScene() != "IslandGullCave") {
                        break;
                    }
                    highest = std::max(highest, Hero().GetPosition().y);
                }
                EXPECT_LT(highest, FLOOR_REACH + 0.3f) << "Up a wall, walking from " << x << ", " << z;
                if (driver->GetScene() != "IslandGullCave") {
                    land(); // Out by the way out.
                }
            }
        }
    }
}

/// Where the hero walks into the ground itself, or into a cave's wall, the ground that stops him is drawn as
/// rock: nothing unseen stops him on floor that looks open. Where a thing holds him still, it is drawn where
/// it holds him, and faces him: no notch or inside corner between solids wedges him. He sets off from every
/// step of the dry land, each way the keys take him, with one key held or two.
TEST_F(IslandLayouts, TheGroundStopsTheHeroOnlyWhereItIsDrawnAsRock) {
    constexpr float GRID = 1.2f;
    /// From his body, where the rock is drawn: a step's breadth, which his feet cover on a slope.
    constexpr float WITHIN_REACH = 0.3f;
    const NavMeshFilter dry = NavMeshHelper::GetNavigationFilter(EnemyNavigationType::Humanoid);
    int stops = 0;
    for (const std::string& scene : ListIslandScenes()) {
        LandInPeace(scene);
        const DrawnGround ground(*FindNodesAt("Static/" + scene + "Ground").at(0));
        std::vector<Vec3> waysOut;
        for (const SceneEntranceSceneObject* passage : Scenes::FindComponents<SceneEntranceSceneObject>()) {
            waysOut.push_back(passage->GetNode().GetPosition());
        }
        const Vec2 reach = ground.GetReach();
        for (float x = -reach.x; x <= reach.x; x += GRID) {
            for (float z = -reach.y; z <= reach.y; z += GRID) {
                const auto start = NavMesh::SamplePosition({x, 0, z}, 0.2f, dry);
                // Beyond a walk's reach of the ground before every way out, which would take him through it
                // a moment after the walk; the passages' own test walks through them.
                const auto isNearAWayOut = [&](Vec3 way) { return Length(Flattened(way - *start)) < 8; };
                if (!start || std::ranges::any_of(waysOut, isNearAWayOut)) {
                    continue;
                }
                for (const Way& way : WAYS) {
                    KeepOutOfHarm();
                    Hero().SetPosition(*start + Vec3(0, 0.1f, 0));
                    driver->RunFrames(2);
                    const Vec3 heading = HeadingOf(way);
                    const std::optional<Vec3> at = WalkUntilStopped(way.keys, heading);
                    if (!at) {
                        continue;
                    }
                    if (IsHeldUpByAThing(*at, heading)) {
                        if (IsHeldStill(way.keys)) {
                            ExpectHeldAsDrawn(ground, scene, *at, heading);
                        }
                        continue;
                    }
                    ++stops;
                    EXPECT_TRUE(ground.IsRockWithinReach(*at, heading, HERO_RADIUS + WITHIN_REACH))
                        << scene << ": stopped on floor drawn open at " << at->x << ", " << at->z
                        << ", heading " << heading.x << ", " << heading.z;
                }
            }
        }
    }
    EXPECT_GT(stops, 0) << "Never came to the foot of a wall";
}

/// Every solid thing on the islands, walked at from each way the keys go, one key held or two, straight for
/// its middle or a little to either side: where it holds the hero still, it is drawn there, and it faces him,
/// so that no notch or inside corner between its solids, or between it and a wall, wedges him.
TEST_F(IslandLayouts, WhatStandsOnTheGroundHoldsTheHeroOnlyFacingHimWhereItIsDrawn) {
    constexpr float RUN_UP = 1.2f;                        ///< From its solids' reach to where he sets off.
    constexpr float ASIDE[]{-0.6f, -0.3f, 0, 0.3f, 0.6f}; ///< Of its middle, across his heading.
    constexpr float WAY_OUT_REACH = 8; ///< Within which a walk could take him through a way out.
    const NavMeshFilter dry = NavMeshHelper::GetNavigationFilter(EnemyNavigationType::Humanoid);
    int held = 0;
    for (const std::string& scene : ListIslandScenes()) {
        LandInPeace(scene);
        const DrawnGround ground(*FindNodesAt("Static/" + scene + "Ground").at(0));
        const std::vector<std::pair<Vec3, float>> things = ListSolidThings(WAY_OUT_REACH);
        for (const auto& [middle, reach] : things) {
            for (const Way& way : WAYS) {
                const Vec3 heading = HeadingOf(way);
                const Vec3 across = Normalized(Cross(axis::UP, heading));
                for (const float aside : ASIDE) {
                    const Vec3 from = middle - heading * (reach + RUN_UP) + across * aside;
                    const auto start = NavMesh::SamplePosition(from, 0.2f, dry);
                    if (!start || IsInASolid(*start)) {
                        continue;
                    }
                    KeepOutOfHarm();
                    Hero().SetPosition(*start + Vec3(0, 0.1f, 0));
                    driver->RunFrames(2);
                    const std::optional<Vec3> at = WalkUntilStopped(way.keys, heading);
                    if (at && IsHeldUpByAThing(*at, heading) && IsHeldStill(way.keys)) {
                        ++held;
                        ExpectHeldAsDrawn(ground, scene, *at, heading);
                    }
                }
            }
        }
    }
    EXPECT_GT(held, 0) << "Never held still by a thing";
}

/// A stranger walks the cave as it looks: straight on from the way in, up the hall, through the vault's gate
/// from its lever and from its idol, and on to the grotto. Nothing he meets on the way holds him up.
/// The cave's way out to the day is marked as a landing is, by its ring on the ground before it, and the ring
/// is in sight of the hero as he arrives, so that no one takes the cave for a dead end.
TEST_F(IslandLayouts, TheCavesWayOutIsMarkedAsALandingIsAndSeenOnArrival) {
    LandInPeace("IslandGullCave");
    driver->Wait(1);
    const std::vector<SceneNode*> rings = FindNodesAt("Static/WayOutRing");
    ASSERT_EQ(rings.size(), 1u) << "Nothing marks the way out";
    const Vec3 ring = rings.front()->GetPosition();
    const Vec3 mouth = ObjectNamed("EntranceToIslandGullRock").GetNode().GetPosition();
    EXPECT_LT(Distance(Vec2(ring.x, ring.z), Vec2(mouth.x, mouth.z)), 3) << "The ring lies before the mouth";
    const Vec3 seen = Camera::GetMain()->WorldToScreenPoint(ring);
    const Vec2 screen = Screen::GetSize();
    EXPECT_TRUE(seen.x > 0 && seen.x < screen.x && seen.y > 0 && seen.y < screen.y)
        << "The ring is off the screen at " << seen.x << ", " << seen.y;
}

/// At the arrival, the way out's rock that stands nearer the camera than the hero and in the lower half of
/// the view is no higher than the cave's walls there, so that it reads as the wall and not as a boulder
/// across the foot of the screen.
TEST_F(IslandLayouts, TheCavesWayOutStandsNoHigherThanTheWallsBeforeTheArrival) {
    constexpr float WALL_RIM = 2.3f; ///< The lowest of the walls' rim over the floor.
    LandInPeace("IslandGullCave");
    driver->Wait(1);
    const Camera& camera = *Camera::GetMain();
    const float heroDepth = camera.WorldToScreenPoint(Hero().GetPosition()).z;
    const float viewMiddle = Screen::GetSize().y / 2;
    const SceneNode& mouth = ObjectNamed("EntranceToIslandGullRock").GetNode();
    float tallest = 0;
    Vec3 where;
    for (const MeshRenderer* renderer : mouth.GetComponentsInChildren<MeshRenderer>()) {
        const Mat4& toWorld = renderer->GetNode().GetWorldMatrix();
        for (const MeshVertex& vertex : renderer->GetMesh()->GetVertices()) {
            const Vec3 point = TransformPoint(toWorld, vertex.position);
            const Vec3 seen = camera.WorldToScreenPoint(point);
            const float height = point.y - mouth.GetPosition().y;
            if (seen.z < heroDepth && seen.y < viewMiddle && height > tallest) {
                tallest = height;
                where = point;
            }
        }
    }
    EXPECT_LE(tallest, WALL_RIM) << "Rock of the way out before the hero at " << where.x << ", " << where.z;
}

/// The cave's ring is the way out, as the tip on leaving says: a hero seen on any part of it goes out. He
/// arrives beside it, not on it, and sees it in the open, clear of every HUD control, on every screen.
TEST_F(IslandLayouts, StandingOnTheCavesRingLeavesIt) {
    constexpr float ON_THE_RING =
        Island::WAY_OUT_RADIUS - 0.3f; ///< His middle, well within the painted edge.
    struct Spot {
        const char* name;
        Vec2 fromMiddle; ///< In the doorway's own frame; its opening faces -z.
    };
    const Spot spots[]{{"in the middle", {0, 0}},
                       {"at the edge toward the hall", {0, -ON_THE_RING}},
                       {"at the edge on the right", {ON_THE_RING * 0.6f, -ON_THE_RING * 0.6f}},
                       {"at the edge on the left", {-ON_THE_RING * 0.6f, -ON_THE_RING * 0.6f}}};
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}, PixelSize{2560, 1080}}) {
        SCOPED_TRACE(size.width);
        Launch({.size = size});
        driver->Wait(1); // A new launch goes back to the scene saved last.
        AwaitHeroIn(driver->GetScene());
        LandInPeace("IslandGullCave");
        driver->Wait(1.2);
        const Vec3 ring = FindNodesAt("Static/WayOutRing").at(0)->GetPosition();
        // A clear step inside, so that a first nudge of the stick does not carry him straight back out.
        constexpr float CLEAR_STEP = 1.2f;
        const float fromRing = Length(Flattened(Hero().GetPosition() - ring));
        EXPECT_GT(fromRing, Island::WAY_OUT_RADIUS + HERO_BODY_RADIUS + CLEAR_STEP)
            << "He arrives " << fromRing << " from the ring's middle, with the ring at his feet";
        const Vec3 seen = Camera::GetMain()->WorldToScreenPoint(ring);
        const Vec2 screen = Screen::GetSize();
        EXPECT_TRUE(seen.x > 0 && seen.x < screen.x && seen.y > 0 && seen.y < screen.y)
            << "The ring is off the screen at " << seen.x << ", " << seen.y;
        for (const UiItem& item : ListShown()) {
            // The joystick's touch area spans the screen and draws nothing of its own.
            const bool isDrawn = item.rect.size != screen;
            if (isDrawn && item.node && item.node->IsWithin(*FindNodesAt("Hud").at(0))) {
                EXPECT_FALSE(item.rect.Contains(FlipY(Vec2(seen))))
                    << "The ring lies under " << item.node->GetPath();
            }
        }
    }
    for (const Spot& spot : spots) {
        LandInPeace("IslandGullCave");
        driver->Wait(1.2);
        const SceneNode& doorway = ObjectNamed("EntranceToIslandGullRock").GetNode();
        const Vec3 ring = FindNodesAt("Static/WayOutRing").at(0)->GetPosition();
        const Vec3 middle = doorway.InverseTransformPoint(ring);
        const Vec3 at = doorway.TransformPoint(middle + Vec3(spot.fromMiddle.x, 0, spot.fromMiddle.y));
        Hero().SetPosition(at + Vec3(0, 0.2f, 0));
        std::ignore = driver->WaitUntil([this] { return driver->GetScene() == "IslandGullRock"; }, 1.5);
        EXPECT_EQ(driver->GetScene(), "IslandGullRock")
            << "Still in the cave, standing on the ring " << spot.name;
        std::ignore = driver->WaitUntil([this] { return Monitor().GetPlayerTrm() != nullptr; });
    }
}

/// From where he arrives, a hero who walks into the doorway of the way out leaves the cave, whether he makes
/// for its middle or one of its timbers, or keeps on along the way the doorway faces.
TEST_F(IslandLayouts, WalkingIntoTheCavesDoorwayFromTheArrivalLeavesIt) {
    constexpr double MOST_SECONDS = 4;
    struct Approach {
        const char* name;
        Vec3 aimInDoorway; ///< In the doorway's own frame; its opening faces -z.
        bool keepsHeading; ///< Holds the first heading, instead of steering for the aim.
    };
    for (const Approach approach :
         {Approach{"for the middle", {0, 0, 0}, false}, Approach{"for one timber", {0.85f, 0, -0.3f}, false},
          Approach{"for the other timber", {-0.85f, 0, -0.3f}, false},
          Approach{"straight on past the ring", {0, 0, -2.2f}, true}}) {
        LandInPeace("IslandGullCave");
        driver->Wait(1.2);
        const SceneNode& doorway = ObjectNamed("EntranceToIslandGullRock").GetNode();
        const Vec3 aim = doorway.TransformPoint(approach.aimInDoorway);
        const Vec3 facing = doorway.TransformPoint({0, 0, 1}) - doorway.GetPosition();
        driver->Down(0, THUMB);
        for (double left = MOST_SECONDS; left > 0 && driver->GetScene() == "IslandGullCave";
             left -= 3.0 / 60) {
            const Vec3 ahead = approach.keepsHeading ? facing : aim - Hero().GetPosition();
            driver->Move(0, THUMB + Normalized(Vec2(ahead.x, -ahead.z)) * FULL_TILT);
            driver->RunFrames(3);
        }
        driver->Up(0);
        driver->Wait(1.5);
        EXPECT_EQ(driver->GetScene(), "IslandGullRock") << "Still in the cave, walking " << approach.name;
    }
}

TEST_F(IslandLayouts, TheCavesWaysAreOpen) {
    constexpr float WALKING_SPEED = 3; ///< Metres a second, a little under his own.
    LandInPeace("IslandGullCave");
    ObjectNamed("VaultGate").SetState(Activated, false);
    driver->Wait(1);
    const Vec3 landing = Hero().GetPosition();
    const auto walk = [&](std::vector<Vec2> legs, const char* way) {
        for (const Vec2 goal : legs) {
            const float seconds =
                Distance(Vec2(Hero().GetPosition().x, Hero().GetPosition().z), goal) / WALKING_SPEED + 0.5f;
            driver->Down(0, THUMB);
            for (float left = seconds; left > 0; left -= 3.0f / 60) {
                const Vec2 ahead = goal - Vec2(Hero().GetPosition().x, Hero().GetPosition().z);
                if (Length(ahead) < CLOSE_ENOUGH) {
                    break;
                }
                driver->Move(0, THUMB + Normalized(Vec2(ahead.x, -ahead.y)) * FULL_TILT);
                driver->RunFrames(3);
            }
            driver->Up(0);
            driver->RunFrames(2);
            const Vec3 at = Hero().GetPosition();
            EXPECT_LT(Distance(Vec2(at.x, at.z), goal), 2 * CLOSE_ENOUGH)
                << way << ": held up at " << at.x << ", " << at.z << " on the way to " << goal.x << ", "
                << goal.y;
        }
    };
    walk({{-9.6f, landing.z}}, "Straight on from the way in, to the chamber's east wall");
    Hero().SetPosition({-10.6f, 0.2f, 5});
    walk({{-10.6f, 6.9f}}, "Up to the wall between the crystal and the barrels");
    Hero().SetPosition(landing);
    walk({{-10.5f, 0.5f}, {-6, -2.5f}, {0, -2}, {0, 5}, {0, 9.5f}}, "Up the hall and into the vault");
    for (const float side : {-1.0f, 1.0f}) {
        Hero().SetPosition({side * 1.6f, 0.2f, -1});
        walk({{side * 1.6f, 5}}, "Straight up to the vault from beside its gate");
    }
    for (const char* flank : {"VaultLever", "VaultIdol"}) {
        const Vec3 side = ObjectNamed(flank).GetNode().GetPosition();
        Hero().SetPosition(side - axis::FORWARD * 1.2f);
        walk({{0, 6}}, flank);
    }
    Hero().SetPosition({0, 0.2f, -2});
    walk({{7, -3.5f}, {12, -2}, {13, 2}}, "To the grotto");
}

TEST_F(IslandLayouts, TheTraderSellsTheBaitPostTakesBaitAndTheFumarolesHurt) {
    LandInPeace("IslandCinderKey");
    Give("1016", 20);
    Give("1021", 1);
    Use("CinderKeyTrader");
    driver->TapNode("Buy");
    EXPECT_LT(Carried("1016"), 20);
    driver->TapNode("Close");
    driver->Wait(0.6);

    Use("BaitPost");
    driver->TapNode("Give");
    driver->Wait(1);
    EXPECT_EQ(ObjectNamed("Bait").GetState(), Activated);

    const int health = Profile().GetHeroStatByType(HeroStatType::Health);
    WalkTo("FumaroleStrongbox");
    EXPECT_LT(Profile().GetHeroStatByType(HeroStatType::Health), health - 5);
}

TEST_F(IslandLayouts, CrabsComeOutOfTheSkerrysBurrows) {
    Land("IslandGreySkerry");
    ObjectNamed<EnemyGroupSpawnerSceneObject>("CrabColony").UpdateTimer(60);
    driver->Wait(2);
    EXPECT_EQ(FindNodesWith("EnemyLogic").size(), 2u);
}

TEST_F(IslandLayouts, ADriftingIslandDiffersFromVisitToVisit) {
    std::set<std::vector<std::size_t>> layouts;
    for (int visit = 0; visit < 3; ++visit) {
        Land("IslandGreySkerry");
        std::vector<std::size_t> counts;
        for (const char* kind : {"Static/Rock", "Static/IronVein", "Static/CopperVein", "Static/CoalSeam"}) {
            counts.push_back(FindNodesAt(kind).size());
        }
        EXPECT_EQ(counts[0] + counts[1] + counts[2] + counts[3], 6u);
        layouts.insert(counts);
        Leave();
    }
    EXPECT_GT(layouts.size(), 1u);
}

} // namespace tide

namespace tide {

namespace {

constexpr const char* PROPELLER = "1066";

/// The middle save, with the lamp on Gull Rock still to light and the cave not yet entered.
class CaveBeforeTheLamp : public IslandLayouts {
protected:
    void SetUp() override {
        WriteSave(ReadFile(GetProjectAssets() / "../tests/saves/middle/Profile.save"));
        IslandLayouts::SetUp();
    }

    void EnterCave() {
        LandInPeace("IslandGullCave");
        GUIManager::GetInstance()->CloseAll(true);
        driver->Wait(0.5);
    }

    static std::vector<std::string> ActiveQuests() {
        std::vector<std::string> ids;
        for (const auto& quest : Profile().GetQuestsInfo().GetActiveQuests()) {
            ids.push_back(quest->GetQuestModel()->bexelId);
        }
        return ids;
    }

    static bool ChestHolds(const char* id) {
        return std::ranges::any_of(ContentsOf(ObjectNamed<ChestSceneObject>("chest_cave")),
                                   [id](const auto& stack) { return stack.first == id; });
    }
};

} // namespace

TEST_F(CaveBeforeTheLamp, APropellerLeftByAFullBagIsThereAgainAfterTheCaveResets) {
    EnterCave();
    for (int stack = 0; stack < 40; ++stack) {
        Give("4", 20);
    }
    Empty("chest_cave");
    ASSERT_EQ(Carried(PROPELLER), 0);
    EXPECT_TRUE(ChestHolds(PROPELLER)) << "what a full bag cannot take stays in the chest";
    Leave();
    driver->Away(24 * 60 * 60);
    EnterCave();
    EXPECT_TRUE(ChestHolds(PROPELLER));
}

TEST_F(CaveBeforeTheLamp, APropellerTakenBeforeItsQuestLeadsOnToTheEngine) {
    EnterCave();
    Empty("chest_cave");
    EXPECT_EQ(Carried(PROPELLER), 1);
    EXPECT_THAT(ActiveQuests(), testing::Contains("8013")) << "the engine's quest, with no propeller to seek";
    EXPECT_THAT(ActiveQuests(), testing::Not(testing::Contains("8012")));
}

} // namespace tide

namespace tide {

/// A quest that claims itself as the propeller is dragged out of the cave's chest, behind the chest's window:
/// its reward is told in the feed once the HUD shows again, as a reward claimed by hand is. Every quest of
/// ours waits for its Claim, so here the propeller's quest is made one that claims itself.
TEST_F(CaveBeforeTheLamp, AQuestThatClaimsItselfBehindAWindowTellsItsRewardInTheFeed) {
    auto& propellerQuest =
        const_cast<models::QuestModel&>(*DataEditor::GetModelByBexelId<models::QuestModel>("8012"));
    propellerQuest.autoClaim = true;
    const std::unique_ptr<models::QuestModel, void (*)(models::QuestModel*)> restore(
        &propellerQuest, [](models::QuestModel* quest) { quest->autoClaim = false; });
    auto* quests = QuestsManager::GetInstance();
    quests->GiveRewardForQuestAndMoveToClaimed(*Profile().GetQuestsInfo().GetActiveQuests()[0], false);
    ASSERT_THAT(ActiveQuests(), testing::Contains("8012"));
    EnterCave();
    // As the found-items strip opens it once its Take all has failed for want of room.
    Search("chest_cave");
    const Ref<ChestSceneObject> chest(&ObjectNamed<ChestSceneObject>("chest_cave"));
    GlobalEvents::Ui().OpenWindow.Invoke(WindowType::Chest, chest);
    driver->Wait(0.5);
    ASSERT_THAT(ListOpenWindows(), testing::Contains("Chest"));
    const auto& first = Profile().GetHero().GetInventory().GetItemSlots()[0]->GetItemInSlot();
    InjectHelper::GetInventoryController()->TakeItems(first.GetItem(), first.GetCount(),
                                                      &Profile().GetHero().GetInventory());
    driver->RunFrames(2);
    const auto contents = ContentsOf(ObjectNamed<ChestSceneObject>("chest_cave"));
    const auto propeller =
        std::ranges::find(contents, std::string(PROPELLER), &std::pair<std::string, int>::first);
    ASSERT_NE(propeller, contents.end());
    const auto placeIn = [](const char* grid, std::ptrdiff_t index) {
        return FindMiddle(FindNodesAt(grid).at(0)->GetChild(static_cast<std::size_t>(index))).value();
    };
    const auto& pockets = Profile().GetHero().GetInventory().GetItemSlots();
    const auto freePocket =
        std::ranges::find_if(pockets, [](const auto& slot) { return !ItemSlotExtension::AnyItem(*slot); });
    ASSERT_NE(freePocket, pockets.end());
    driver->Drag(placeIn("Contents", propeller - contents.begin()),
                 placeIn("Pockets", freePocket - pockets.begin()));
    driver->RunFrames(2);
    ASSERT_EQ(Carried(PROPELLER), 1);
    ASSERT_THAT(ActiveQuests(), testing::Not(testing::Contains("8012")));
    ASSERT_THAT(ListOpenWindows(), testing::Contains("Chest"));
    driver->Wait(1);
    GUIManager::GetInstance()->CloseAll(true);
    std::set<std::string> told;
    (void)driver->WaitUntil(
        [&] {
            for (const LootViewBeh* entry : Scenes::FindComponents<LootViewBeh>()) {
                const auto* texts = entry->GetNode().GetComponent<BaseItem>();
                told.insert(texts->text->GetText() + " " + texts->text2->GetText());
            }
            return false;
        },
        12);
    EXPECT_THAT(told, testing::IsSupersetOf({"+ 8 Coal", "+ 20 Gold"}));
}

} // namespace tide
