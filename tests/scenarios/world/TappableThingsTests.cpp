#include "drive/driver/Survey.h"
#include "engine/canvas/EventSystem.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "game/core/events/UiEvents.h"
#include "game/data/models/WindowType.h"
#include "game/player/interaction/Interactable.h"
#include "game/player/interaction/InteractionTargets.h"
#include "game/player/statuses/StatusController.h"
#include "game/world/NavMeshHelper.h"
#include "game/world/enemies/EnemySpawners.h"
#include "game/world/objects/IslandSceneManager.h"
#include "game/world/triggers/Areas.h"
#include "platform/storage/Files.h"
#include "scenarios/world/IslandScenario.h"

#include <fmt/format.h>

#include <map>

namespace tide {
namespace {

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

    /// On the screen, and no control of the HUD takes a tap there.
    static bool IsTappable(Vec3 point) {
        return IsInView(point) &&
               EventSystem::RaycastAll(Vec2(Camera::GetMain()->WorldToScreenPoint(point))).empty();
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

    /// The places on the last stretch of the way to it, where a walking player looks at the screen anew.
    static std::vector<Vec3> ListStandsOnTheWay(Vec3 from, Vec3 to) {
        constexpr float STRIDE = 2;
        constexpr float LAST_STRETCH = 10;
        const NavMeshFilter filter = NavMeshHelper::GetNavigationFilter(EnemyNavigationType::Player);
        const auto goal = NavMesh::SamplePosition(to, 2, filter);
        const NavMeshPath way = goal ? NavMesh::CalculatePath(from, *goal, filter) : NavMeshPath{};
        std::vector<Vec3> stands;
        if (way.status != PathStatus::Complete || way.corners.size() < 2) {
            return stands; // Behind a gate that is shut.
        }
        float next = STRIDE; ///< Back from the thing along the way.
        float behind = 0;    ///< The length of the way beyond the leg.
        for (std::size_t leg = way.corners.size() - 1; leg > 0 && next <= LAST_STRETCH; --leg) {
            const float length = Distance(way.corners[leg - 1], way.corners[leg]);
            for (; next <= behind + length && next <= LAST_STRETCH; next += STRIDE) {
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
    for (const char* island :
         {"IslandShellBeach", "IslandWreckCove", "IslandGullRock", "IslandGullCave", "IslandCinderKey",
          "Island3", "IslandPalmCay", "IslandGreySkerry", "IslandAshShoal"}) {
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

} // namespace
} // namespace tide
