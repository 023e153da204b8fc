#include "content/templates/hero/Hero.h"
#include "drive/driver/Survey.h"
#include "engine/canvas/EventSystem.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Screen.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/data/models/WindowType.h"
#include "game/player/interaction/Interactable.h"
#include "game/player/interaction/InteractionTargets.h"
#include "game/player/statuses/StatusController.h"
#include "game/world/NavMeshHelper.h"
#include "game/world/containers/ChestSceneObject.h"
#include "game/world/enemies/EnemySpawners.h"
#include "game/world/objects/CollisionChecker.h"
#include "game/world/objects/IslandSceneManager.h"
#include "game/world/resources/ResourcesSceneObject.h"
#include "game/world/triggers/Areas.h"
#include "platform/storage/Files.h"
#include "scenarios/world/IslandScenario.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>
#include <map>

namespace tide {
namespace {

constexpr std::array ISLANDS{"IslandShellBeach", "IslandWreckCove",  "IslandGullRock",
                             "IslandGullCave",   "IslandCinderKey",  "Island3",
                             "IslandPalmCay",    "IslandGreySkerry", "IslandAshShoal"};

/// The late save, in which every island has been visited and the hero carries every tool.
class TappableThings : public IslandScenario {
protected:
    void SetUp() override {
        WriteSave(ReadFile(GetProjectAssets() / "../tests/saves/late/Profile.save"));
        IslandScenario::SetUp();
    }

    void LandInPeace(const std::string& scene) {
        Land(scene);
        for (const auto& object : Scenes::FindComponent<IslandSceneManager>()->listOfSceneObjects) {
            // Nothing hurts him as he is stood about: a dead hero's window would take every tap.
            if (dynamic_cast<EnemySpawnerSceneObject*>(object.Get()) ||
                dynamic_cast<DamageAreaSceneObject*>(object.Get())) {
                object->GetNode().SetActive(false);
            }
        }
    }

    /// Each thing that a tap could use, once, by where a finger would aim at it.
    static std::map<std::string, Vec3> ListUsableThings() {
        std::map<std::string, Vec3> things;
        for (const Collider* collider : FindUsableColliders()) {
            if (const IInteractableObject* object = FindInteractable(collider->GetNode())) {
                const SceneNode& node = object->GetSceneNode();
                const auto name = fmt::format("{} at ({:.1f}, {:.1f})", node.GetName(), node.GetPosition().x,
                                              node.GetPosition().z);
                things.emplace(name, node.GetPosition() + Vec3(0, 0.3f, 0));
            }
        }
        return things;
    }

    /// Each chest and strongbox, by the middle of its box: the gold mark over it is left out.
    static std::map<std::string, Vec3> ListChests() {
        std::map<std::string, Vec3> chests;
        for (const ChestSceneObject* chest : Scenes::FindComponents<ChestSceneObject>()) {
            const SceneNode& node = chest->GetNode();
            Bounds drawn{node.GetPosition(), {}};
            for (const MeshRenderer* part : node.GetComponentsInChildren<MeshRenderer>()) {
                if (part->GetMesh() &&
                    !part->GetNode().GetComponentInParent<ImportantInteractionObjectBeh>()) {
                    drawn.Encapsulate(part->GetBounds());
                }
            }
            chests.emplace(node.GetName(), drawn.center);
        }
        return chests;
    }

    /// Stands the hero there, lets the camera follow and clears whatever his arrival opened.
    void StandAt(Vec3 spot) {
        for (const HeroStatType stat : {HeroStatType::Health, HeroStatType::Water, HeroStatType::Food}) {
            InjectHelper::GetStatusController()->SetStatusValue(stat, 100);
        }
        Hero().SetPosition(spot + Vec3(0, 0.4f, 0));
        driver->Wait(1.2);
        for (int popup = 0; popup < 3; ++popup) {
            GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
        }
        driver->Wait(0.4);
    }

    /// What a thing draws of itself as it stands now: the mark over it is left out.
    static std::vector<const MeshRenderer*> ListDrawnParts(const SceneNode& thing) {
        std::vector<const MeshRenderer*> parts;
        for (const MeshRenderer* part : thing.GetComponentsInChildren<MeshRenderer>()) {
            if (part->GetMesh() && part->GetNode().IsActiveInHierarchy() &&
                !part->GetNode().GetComponentInParent<ImportantInteractionObjectBeh>()) {
                parts.push_back(part);
            }
        }
        return parts;
    }

    /// Runs until the hero's walk has ended, at work or not, or for some seconds.
    void AwaitStandingStill() {
        constexpr double STEP_SECONDS = 0.2;
        Vec3 last = Hero().GetPosition();
        for (int step = 0; step < 30; ++step) {
            driver->Wait(STEP_SECONDS);
            const Vec3 now = Hero().GetPosition();
            if (step > 1 && Distance(now, last) < 0.005f) {
                return;
            }
            last = now;
        }
    }

    /// On the screen, and no control of the HUD takes a tap there.
    static bool IsTappable(Vec3 point) {
        return IsInView(point) &&
               EventSystem::RaycastAll(Vec2(Camera::GetMain()->WorldToScreenPoint(point))).empty();
    }

    /// Stands the hero a few steps south of a place, or south-west where the HUD hides the point from there
    /// (its cards are at the top left), and says whether the point is in the open for a tap.
    bool StandWhereTappable(Vec3 place, Vec3 point) {
        for (const Vec3 step : {Vec3(0, 0, -3), Vec3(-3, 0, -3)}) {
            StandAt(place + step);
            if (IsTappable(point)) {
                return true;
            }
        }
        return false;
    }

    static std::string NameCover(Vec3 point) {
        const std::vector<SceneNode*> cover =
            EventSystem::RaycastAll(Vec2(Camera::GetMain()->WorldToScreenPoint(point)));
        const Vec3 at = Camera::GetMain()->WorldToScreenPoint(point);
        return fmt::format("{} at ({:.0f}, {:.0f})", cover.empty() ? "nothing" : cover.front()->GetPath(),
                           at.x, Screen::GetSize().y - at.y);
    }

    static bool IsInView(Vec3 point) {
        const Vec3 onScreen = Camera::GetMain()->WorldToScreenPoint(point);
        const Vec2 size = Screen::GetSize();
        return onScreen.z > 0 && onScreen.x > 0 && onScreen.y > 0 && onScreen.x < size.x &&
               onScreen.y < size.y;
    }

    /// The places on the last stretch of the way to it, in units, where a walking player looks at the screen
    /// anew.
    static std::vector<Vec3> ListStandsOnTheWay(Vec3 from, Vec3 to, float lastStretch = 10) {
        constexpr float STRIDE = 2;
        const NavMeshFilter filter = NavMeshHelper::GetNavigationFilter(EnemyNavigationType::Player);
        const auto goal = NavMesh::SamplePosition(to, 2, filter);
        const NavMeshPath way = goal ? NavMesh::CalculatePath(from, *goal, filter) : NavMeshPath{};
        std::vector<Vec3> stands;
        if (way.status != PathStatus::Complete || way.corners.size() < 2) {
            return stands; // Behind a gate that is shut.
        }
        float next = STRIDE; ///< Back from the thing along the way.
        float behind = 0;    ///< The length of the way beyond the leg.
        for (std::size_t leg = way.corners.size() - 1; leg > 0 && next <= lastStretch; --leg) {
            const float length = Distance(way.corners[leg - 1], way.corners[leg]);
            for (; next <= behind + length && next <= lastStretch; next += STRIDE) {
                stands.push_back(Lerp(way.corners[leg], way.corners[leg - 1], (next - behind) / length));
            }
            behind += length;
        }
        return stands;
    }
};

/// What a player sees on landing, he can tap: no control of the HUD lies over it. And on the way to anything
/// else, it is somewhere in the open, where a tap reaches it.
TEST_F(TappableThings, OnEveryIslandNoHudControlHidesAThingFromTheLandingOrAllTheWayToIt) {
    for (const char* island : ISLANDS) {
        LandInPeace(island);
        const Vec3 landing = Hero().GetPosition();
        StandAt(landing);
        const std::map<std::string, Vec3> things = ListUsableThings();
        for (const auto& [name, point] : things) {
            EXPECT_TRUE(!IsInView(point) || IsTappable(point))
                << island << ": " << name << " under " << NameCover(point) << " on landing";
        }
        for (const auto& [name, point] : things) {
            const std::vector<Vec3> stands = ListStandsOnTheWay(landing, point);
            bool isEverTappable = stands.empty(); // Behind a shut gate, or right by the landing.
            for (const Vec3 stand : stands) {
                StandAt(stand);
                isEverTappable = isEverTappable || IsTappable(point);
            }
            EXPECT_TRUE(isEverTappable) << island << ": " << name << " is never in the open on the way to it";
        }
    }
}

/// A palm's crown is drawn high over its foot and beside it, over whatever lies behind: on every island, a
/// tap on the crown of each palm in sight, standing a few steps from it, is a tap on that palm, not on a rock
/// or a vein behind it.
TEST_F(TappableThings, OnEveryIslandATapOnAPalmsCrownIsATapOnThatPalm) {
    const IInteractableObject* picked = nullptr;
    const Callback<const Value&> listener{
        this, [&picked](const Value& value) { picked = value.As<IInteractableObject>(); }};
    GlobalEvents::General().SceneNodeWasPicked.Add(listener);
    int tapped = 0;
    for (const char* island : ISLANDS) {
        LandInPeace(island);
        for (const ResourcesSceneObject* resource : Scenes::FindComponents<ResourcesSceneObject>()) {
            const SceneNode& palm = resource->GetNode();
            if (palm.GetName().find("Palm") == std::string::npos || !resource->IsActive()) {
                continue;
            }
            std::optional<Bounds> drawn;
            for (const MeshRenderer* part : palm.GetComponentsInChildren<MeshRenderer>()) {
                drawn ? drawn->Encapsulate(part->GetBounds()) : void(drawn = part->GetBounds());
            }
            ASSERT_TRUE(drawn) << island << ": " << palm.GetName();
            const Vec3 crown(drawn->center.x, drawn->GetMax().y - 0.5f, drawn->center.z);
            if (!StandWhereTappable(palm.GetPosition(), crown)) {
                continue;
            }
            picked = nullptr;
            driver->Tap(FlipY(Vec2(Camera::GetMain()->WorldToScreenPoint(crown))));
            ++tapped;
            EXPECT_EQ(picked, FindInteractable(palm))
                << island << ": the crown of " << palm.GetName() << " at (" << palm.GetPosition().x << ", "
                << palm.GetPosition().z << ")";
        }
    }
    GlobalEvents::General().SceneNodeWasPicked.Remove(listener);
    EXPECT_GE(tapped, 3);
}

/// What a newcomer is meant to open lies where a finger reaches it as he walks up to it, at every shape of
/// screen: from the landing and from each stand on the last stretch of the way where it is in sight, no
/// control of the HUD lies over the middle of what it draws.
TEST_F(TappableThings, OnEveryIslandEachChestLiesInTheOpenAllTheWayUpToIt) {
    // The view reaches some 7 units ahead of the hero, and what has just come in at its top edge lies under
    // the top bar on any way from the south.
    constexpr float WELL_IN_VIEW = 6;
    // What a player takes in as he lands: about as far as the sides of a screen of 16:9 from him.
    constexpr float IN_SIGHT_OF_THE_LANDING = 11;
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}, PixelSize{2560, 1080}}) {
        Launch({.size = size});
        AwaitHeroIn("Raft");
        for (const char* island : ISLANDS) {
            LandInPeace(island);
            const Vec3 landing = Hero().GetPosition();
            const std::map<std::string, Vec3> chests = ListChests();
            for (const auto& [name, middle] : chests) {
                std::vector<Vec3> stands = ListStandsOnTheWay(landing, middle, WELL_IN_VIEW);
                if (Distance(Flattened(landing), Flattened(middle)) < IN_SIGHT_OF_THE_LANDING) {
                    stands.insert(stands.begin(), landing);
                }
                for (const Vec3 stand : stands) {
                    StandAt(stand);
                    EXPECT_TRUE(!IsInView(middle) || IsTappable(middle))
                        << size.width << "x" << size.height << " " << island << ": " << name << " under "
                        << NameCover(middle) << " from (" << stand.x << ", " << stand.z << "), "
                        << Distance(Flattened(stand), Flattened(middle)) << " units off";
                }
            }
            Leave();
        }
    }
}

/// A vein, a rock, a chest or a crate, tapped from a few steps off, is used from beside it: where the walk
/// there ends, nothing it draws at the height of his body comes nearer his feet than his body's side and a
/// hand's width, as a player sees him stand at it and not in it, drawn through it. A neighbour within reach
/// of the way up to it does not draw him on until he is pressed against it.
TEST_F(TappableThings, OnEveryIslandEachThingIsUsedFromBesideIt) {
    constexpr float HAND = 0.15f;
    constexpr float HEIGHT = 1.8f;
    int walks = 0;
    // The middle save leaves much to mine and open that the late one has spent.
    for (const char* save : {"middle", "late"}) {
        WriteSave(ReadFile(GetProjectAssets() / fmt::format("../tests/saves/{}/Profile.save", save)));
        Launch();
        AwaitHeroIn("Raft");
        for (const char* island : ISLANDS) {
            LandInPeace(island);
            std::vector<const SceneNode*> things;
            for (const ResourcesSceneObject* resource : Scenes::FindComponents<ResourcesSceneObject>()) {
                things.push_back(&resource->GetNode());
            }
            for (const ChestSceneObject* chest : Scenes::FindComponents<ChestSceneObject>()) {
                things.push_back(&chest->GetNode());
            }
            for (const SceneNode* thing : things) {
                // A palm is walked up to under its crown, and what a creature leaves lies out of the way.
                const std::vector<const MeshRenderer*> parts = ListDrawnParts(*thing);
                if (!thing->IsActiveInHierarchy() || thing->GetName().find("Palm") != std::string::npos ||
                    parts.empty()) {
                    continue;
                }
                Bounds drawn = parts.front()->GetBounds();
                for (const MeshRenderer* part : parts) {
                    drawn.Encapsulate(part->GetBounds());
                }
                if (!StandWhereTappable(thing->GetPosition(), drawn.center)) {
                    continue;
                }
                driver->Tap(FlipY(Vec2(Camera::GetMain()->WorldToScreenPoint(drawn.center))));
                AwaitStandingStill();
                ++walks;
                const Vec3 feet = Hero().GetPosition();
                float nearest = std::numeric_limits<float>::max();
                for (const MeshRenderer* part : parts) {
                    const Mat4& toWorld = part->GetNode().GetWorldMatrix();
                    for (const MeshVertex& vertex : part->GetMesh()->GetVertices()) {
                        const Vec3 point = TransformPoint(toWorld, vertex.position);
                        if (point.y > feet.y + 0.1f && point.y < feet.y + HEIGHT) {
                            nearest = std::min(nearest, Length(Flattened(point - feet)));
                        }
                    }
                }
                EXPECT_GE(nearest, HERO_BODY_RADIUS + HAND)
                    << save << " save, " << island << ": at " << thing->GetName() << " ("
                    << thing->GetPosition().x << ", " << thing->GetPosition().z << ") he stands at ("
                    << feet.x - thing->GetPosition().x << ", " << feet.z - thing->GetPosition().z
                    << ") from its middle";
                driver->Wait(3); // What he began there ends.
            }
            Leave();
        }
    }
    EXPECT_GE(walks, 100);
}

} // namespace
} // namespace tide
