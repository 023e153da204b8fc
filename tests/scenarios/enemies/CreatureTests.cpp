#include "content/islands/Wildlife.h"
#include "content/islands/kit/Creatures.h"
#include "content/islands/kit/Mechanisms.h"
#include "content/islands/kit/Resources.h"
#include "content/models/enemies/Anatomy.h"
#include "content/models/enemies/EnemyFigures.h"
#include "drive/driver/Survey.h"
#include "drive/driver/monkey/RuleWatch.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Screen.h"
#include "game/core/InventoryError.h"
#include "game/core/events/BattleEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/core/messages/PlayerActionMessages.h"
#include "game/core/processes/ProcessManager.h"
#include "game/data/GameData.h"
#include "game/data/GameProfile.h"
#include "game/data/models/WindowType.h"
#include "game/data/rules/inventory/ItemSlotExtension.h"
#include "game/player/combat/FocusTargetManager.h"
#include "game/player/interaction/InteractionTargets.h"
#include "game/player/interaction/PlayerInteractionDetector.h"
#include "game/ui/GUIManager.h"
#include "game/ui/hud/actions/WeaponButtonBeh.h"
#include "game/ui/overlays/TargetObjectHealthBar.h"
#include "game/world/objects/CollisionChecker.h"
#include "game/world/resources/ResourcesSceneObject.h"
#include "game/world/triggers/SceneObjectLure.h"
#include "platform/backend/BackendLocalization.h"
#include "scenarios/enemies/CombatScenario.h"

#include <fmt/format.h>

#include <limits>

namespace tide {

namespace {

constexpr const char* SHOVEL = "1041";
constexpr const char* PICKAXE = "1039";
const CreatureOptions CRAB{.enemyId = "7003", .lootId = "2021"};
const CreatureOptions WAKEFUL_CRAB{.enemyId = "7003", .lootId = "2021", .wakeRadius = 30};
const CreatureOptions LIZARD{.enemyId = "7005", .lootId = "7401", .wakeRadius = 30};
const CreatureOptions BOAR{.enemyId = "7004", .lootId = "2022", .route = {{-2, 3}, {2, 3}}, .wakeRadius = 30};

/// A point of the screen: the middle of a piece of the HUD, or so many shares of the screen from its top
/// left.
struct ScreenSpot {
    std::string piece;
    Vec2 share{};

    /// In pixels from the top left; none for a piece that is not shown.
    [[nodiscard]] std::optional<Vec2> Find() const {
        return piece.empty() ? std::optional(share * Screen::GetSize()) : FindMiddleAt(piece);
    }
    [[nodiscard]] std::string Describe() const {
        return piece.empty() ? fmt::format("({}, {}) of the screen", share.x, share.y) : "under " + piece;
    }
};

/// Fights on a flat, empty island, where the hero lands 13 units south of the middle.
class CreatureScenario : public CombatScenario {
protected:
    static constexpr Vec3 FAR_AWAY{0, 0.5f, -13};

    void LandAmong(const std::function<void(Island&)>& populate) {
        SceneGraph::Get().builders[SHELL_BEACH] = [populate](Scene& scene) {
            Island island(scene, {.shore = {{-16, -16}, {0, -17}, {16, -16}, {16, 16}, {-16, 16}}});
            island.AddLanding({0, -13}, {3, -16});
            populate(island);
        };
        Land();
    }

    void LandByBoar() {
        LandAmong([](Island& island) { AddEnemy(island, "Boar", {0, 3}, BOAR); });
    }

    static EnemyLogic& Enemy() { return *Ref(Scenes::FindComponent<EnemyLogic>()); }

    static void StandBy(const EnemyLogic& enemy, float distance) {
        Hero().SetPosition(enemy.GetNode().GetPosition() + Vec3(0, 0.2f, -distance));
    }

    /// Sets the enemy, on its own level, where its middle shows at that spot; false when the spot is not
    /// shown.
    static bool PutUnder(EnemyLogic& enemy, const ScreenSpot& spot) {
        const std::optional<Vec2> point = spot.Find();
        if (!point) {
            return false;
        }
        const Vec3 middle = enemy.GetComponent<Collider>()->GetBounds().center;
        const Ray ray = Camera::GetMain()->ScreenPointToRay(FlipY(*point));
        const Vec3 there = ray.GetPoint((middle.y - ray.origin.y) / ray.direction.y);
        enemy.controllerNode->SetPosition(enemy.controllerNode->GetPosition() + there - middle);
        return true;
    }
};

TEST_F(CreatureScenario, ItPatrolsChasesRoundAFenceAndStrikesUnlessDodged) {
    LandAmong([](Island& island) {
        AddEnemy(island, "Boar", {0, 3}, BOAR);
        AddPalisade(island, {{-4, 1}, {4, 1}});
    });
    ASSERT_TRUE(Reaches(Enemy(), "Idle"));
    EXPECT_NEAR(Enemy().GetNode().GetPosition().x, -2, 0.5f);

    StandBy(Enemy(), 3.5f);
    ASSERT_TRUE(Reaches(Enemy(), "Melee", 8));
    EXPECT_LT(Enemy().GetNode().GetPosition().z, 1);
    driver->HoldKey(Key::S, 0.5);
    driver->Wait(0.15);
    EXPECT_EQ(Health(), 100);

    ASSERT_TRUE(Reaches(Enemy(), "Melee", 4));
    ASSERT_TRUE(Reaches(Enemy(), "Recover", 1));
    EXPECT_EQ(Health(), 90);
}

/// A blow is seen only where it can land: a boar whose hero steps out of its reach during the wind-up breaks
/// off its thrust, rather than gore the air beyond him; one that he stands up to thrusts and hits.
TEST_F(CreatureScenario, ABoarBreaksOffItsThrustWhenTheHeroStepsOutOfReachDuringTheWindUp) {
    LandByBoar();
    const auto isThrusting = [] {
        const auto* figure = Enemy().animatorHolder->GetNode().GetComponentInChildren<Animator>();
        return figure && figure->GetCurrentState().state == AnimatorKey(enemy_animation::ATTACK);
    };
    StandBy(Enemy(), 3.5f);
    ASSERT_TRUE(Reaches(Enemy(), "Melee", 8));
    driver->HoldKey(Key::S, 0.5);
    ASSERT_TRUE(Reaches(Enemy(), "Recover", 1));
    EXPECT_EQ(Health(), 100);
    driver->Wait(0.1);
    EXPECT_FALSE(isThrusting()) << "gores the air past the hero";

    ASSERT_TRUE(Reaches(Enemy(), "Melee", 4));
    driver->Wait(0.3);
    EXPECT_TRUE(isThrusting());
    ASSERT_TRUE(Reaches(Enemy(), "Recover", 1));
    EXPECT_LT(Health(), 100);
}

TEST_F(CreatureScenario, ItHealsWhenTheHeroEscapesAndLiesDeadOnTheNextVisit) {
    Give(MUSKET, 50);
    LandByBoar();
    StandBy(Enemy(), 5);
    ASSERT_TRUE(HoldAttackUntil([] { return Enemy().GetCurrentHP() < 70; }));
    Hero().SetPosition(FAR_AWAY);
    ASSERT_TRUE(Reaches(Enemy(), "Idle", 3));
    EXPECT_FALSE(FocusTargetManager::AnyEnemyAttackingMe());
    ASSERT_TRUE(driver->WaitUntil([] { return Enemy().GetCurrentHP() == 70; }, 30));

    StandBy(Enemy(), 5);
    driver->Wait(1); // Until the camera has come after him, and the boar is in sight.
    ASSERT_TRUE(HoldAttackUntil([] { return !Enemy().IsAlive(); }));
    EXPECT_EQ(Inventory().GetEquippedTool()->GetCount(), 47);
    EXPECT_TRUE(driver->WaitUntil([] { return !IsButtonShown(); }, 1));

    Leave();
    Land();
    driver->Wait(2);
    ASSERT_EQ(StateOf(Enemy()), "Dead");
    Approach(Enemy().GetNode());
    driver->TapNode("SearchButton");
    driver->TapNode("TakeAllButton");
    EXPECT_TRUE(Reaches(Enemy(), "Gone", 2));
    EXPECT_GE(Carried(RAW_MEAT), 2);
}

TEST_F(CreatureScenario, ItsFigureAliveAndDeadShowsThroughWhatStandsBeforeIt) {
    Give(MUSKET, 50);
    LandAmong([](Island& island) { AddEnemy(island, "Crab", {0, 3}, WAKEFUL_CRAB); });
    EXPECT_EQ(ShowsThroughCover(Enemy()), true);
    StandBy(Enemy(), 6);
    ASSERT_TRUE(HoldAttackUntil([] { return !Enemy().IsAlive(); }));
    ASSERT_TRUE(Reaches(Enemy(), "Dead", 2));
    EXPECT_EQ(ShowsThroughCover(Enemy()), true);
}

/// Emptied remains sink into the ground and are gone: the ground that covers them does not show their
/// shape through it, as a pale ghost of the creature left on the grass.
TEST_F(CreatureScenario, EmptiedRemainsSinkOutOfSightAndLeaveNoShapeThroughTheGround) {
    LandAmong([](Island& island) { AddEnemy(island, "Crab", {0, 3}, WAKEFUL_CRAB); });
    StandBy(Enemy(), 1.5f);
    Enemy().TakeDamage(Enemy().GetMaxHP());
    ASSERT_TRUE(Reaches(Enemy(), "Dead", 3));
    auto* remains = Enemy().controllerNode->GetComponentInChildren<ChestSceneObject>();
    ASSERT_TRUE(remains && remains->OpenChest());
    ASSERT_TRUE(remains->AutoCollectAllItems());
    ASSERT_TRUE(Reaches(Enemy(), "Gone", 2));
    driver->Wait(4); // Until it has sunk.
    EXPECT_NE(ShowsThroughCover(Enemy()), true);
}

// A dead creature lies on its side or its back, not in the upright pose of the living, whatever its kind.
TEST_F(CreatureScenario, EachKindLiesDeadOnceItFalls) {
    constexpr float LEAST_TILT = 60; // Degrees of its body from upright.
    const std::vector<std::pair<const char*, std::function<void(Island&)>>> kinds{
        {"crab",
         [](Island& island) {
             AddEnemy(island, "Crab", {0, 3}, CRAB);
         }},
        {"boar",
         [](Island& island) {
             AddEnemy(island, "Boar", {0, 3}, BOAR);
         }},
        {"lizard",
         [](Island& island) {
             AddEnemy(island, "Lizard", {0, 3}, LIZARD);
         }},
        {"boss",
         [](Island& island) {
             AddWreckback(island, {0, 2}, 8);
         }},
    };
    for (const auto& [kind, populate] : kinds) {
        SCOPED_TRACE(kind);
        LandAmong(populate);
        Hero().SetPosition({0, 0.5f, -4}); // Where the boss wakes in its lair.
        ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponent<EnemyLogic>() != nullptr; }, 3));
        Enemy().TakeDamage(Enemy().GetMaxHP());
        driver->Wait(3); // Until it has fallen.
        const SceneNode* body = Enemy().controllerNode->FindDescendant("Body");
        ASSERT_NE(body, nullptr);
        const float tilt =
            glm::degrees(std::acos(glm::clamp(glm::dot(body->GetUp(), axis::UP), -1.0f, 1.0f)));
        EXPECT_GE(tilt, LEAST_TILT);
        Leave();
    }
}

TEST_F(CreatureScenario, ACalmEnemyShotDeadIsLetGoAndCostsNoMoreWear) {
    Give(MUSKET, 50);
    LandAmong([](Island& island) { AddEnemy(island, "Crab", {0, 3}, WAKEFUL_CRAB); });
    StandBy(Enemy(), 6);
    ASSERT_EQ(StateOf(Enemy()), "Idle");
    ASSERT_TRUE(HoldAttackUntil([] { return !Enemy().IsAlive(); }));
    driver->Wait(1.5);
    EXPECT_FALSE(FocusTargetManager::AnyEnemyAttackingMe());
    EXPECT_FALSE(IsButtonShown());

    // Roused only after its death had been told, as happens when its state machine runs late.
    GlobalEvents::Battle().EnemyIsAttackingPlayer.Invoke(Enemy());
    driver->Wait(0.5);
    EXPECT_FALSE(FocusTargetManager::AnyEnemyAttackingMe());
    EXPECT_FALSE(IsButtonShown());

    const int wear = Inventory().GetEquippedTool()->GetCount();
    GlobalEvents::Battle().PlayerWantsToAttack.Invoke(Enemy());
    driver->Wait(2);
    EXPECT_EQ(Inventory().GetEquippedTool()->GetCount(), wear);
}

TEST_F(CreatureScenario, ItsRemainsLieWhereItFellOnTheNextVisit) {
    Give(MUSKET, 50);
    LandByBoar();
    StandBy(Enemy(), 3.5f);
    ASSERT_TRUE(Reaches(Enemy(), "Melee", 8));
    Hero().SetPosition({8, 0.5f, -8});
    driver->Wait(3);
    StandBy(Enemy(), 4.5f); // Not so far north that the gauges along the top hide it.
    driver->Wait(1);        // Until the camera has come after him.
    ASSERT_TRUE(HoldAttackUntil([] { return !Enemy().IsAlive(); }));
    driver->Wait(1);
    const Vec3 fell = Enemy().GetNode().GetPosition();
    ASSERT_GT(Length(Flattened(fell - Vec3(0, 0, 3))), 3) << "it fell away from its den";
    Leave();
    Land();
    driver->Wait(2);
    ASSERT_EQ(StateOf(Enemy()), "Dead");
    const Vec3 lies = Enemy().GetNode().GetPosition();
    EXPECT_LT(Length(Flattened(lies - fell)), 0.5f);
}

/// What its searched remains showed is what they hold after a relaunch, so that quitting never rolls it
/// again. On Shell Beach itself, which is what a relaunch brings back.
TEST_F(CreatureScenario, ItsRemainsKeepWhatTheyShowedAcrossARelaunch) {
    const auto remains = []() -> ChestSceneObject* {
        for (const EnemyLogic* enemy : Scenes::FindComponents<EnemyLogic>()) {
            if (!enemy->IsAlive()) {
                return enemy->controllerNode->GetComponentInChildren<ChestSceneObject>();
            }
        }
        return nullptr;
    };
    Give(MUSKET, 50);
    Land();
    Hero().SetPosition({16, 0.5f, -8}); // Where the beach's crab wakes.
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponent<EnemyLogic>() != nullptr; }, 3));
    StandBy(Enemy(), 6);
    driver->Wait(1); // Until the camera has come after him.
    ASSERT_TRUE(HoldAttackUntil([] { return !Enemy().IsAlive(); }));
    ASSERT_TRUE(Reaches(Enemy(), "Dead", 2));
    ASSERT_TRUE(remains() && remains()->OpenChest());
    const auto shown = ContentsOf(*remains());

    driver->Restart();
    AwaitHeroIn(SHELL_BEACH);
    ASSERT_TRUE(driver->WaitUntil([&] { return remains() != nullptr; }, 3));
    EXPECT_EQ(ContentsOf(*remains()), shown);
}

/// Remains brought back by a relaunch are dead from the frame they come: no blow, aim or count meets a
/// creature at full health that only stirs before it is laid down.
TEST_F(CreatureScenario, ItsRemainsAreDeadFromTheirFirstFrameAfterARelaunch) {
    Give(MUSKET, 50);
    Land();
    Hero().SetPosition({16, 0.5f, -8}); // Where the beach's crab wakes.
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponent<EnemyLogic>() != nullptr; }, 3));
    StandBy(Enemy(), 6);
    driver->Wait(1); // Until the camera has come after him.
    ASSERT_TRUE(HoldAttackUntil([] { return !Enemy().IsAlive(); }));
    ASSERT_TRUE(Reaches(Enemy(), "Dead", 2));

    driver->Restart();
    int framesWithRemains = 0;
    for (int frame = 0; frame < driver->CountFrames(3); ++frame) {
        driver->RunFrames(1);
        for (const EnemyLogic* enemy : Scenes::FindComponents<EnemyLogic>()) {
            ++framesWithRemains;
            EXPECT_FALSE(enemy->IsAlive()) << "at " << enemy->GetCurrentHP() << " health, frame " << frame;
        }
    }
    EXPECT_GT(framesWithRemains, 0);
}

TEST_F(CreatureScenario, AChaseThatStartsWithoutATargetIsHarmless) {
    LandByBoar();
    auto& machine = *Enemy().controllerNode->GetComponentInChildren<StateMachineBeh>();
    machine.SetEnabled(false);
    machine.ChangeState(machine.GetNode().Find("Chase")->GetComponent<State>());
    driver->Wait(2);
    EXPECT_LT(Length(Flattened(Enemy().GetNode().GetPosition())), 1.3f);
}

/// In Gull Cave's grotto, between a wall and a crystal, the hero stands where the crab's way to him bends
/// round the corner that he himself fills.
TEST_F(CreatureScenario, ACrabThatCornersTheHeroStrikesThoughItsWayToHimBends) {
    Land("IslandGullCave");
    Hero().SetPosition({7.5f, 0.3f, -4}); // Over the grotto's threshold, which wakes the crab.
    driver->Wait(2);
    Hero().SetPosition({10.18f, 0.3f, 7.36f});
    Enemy().controllerNode->SetPosition({10.96f, 0.8f, 7.19f});
    EXPECT_TRUE(Reaches(Enemy(), "Melee", 5)) << "still " << StateOf(Enemy());
}

TEST_F(CreatureScenario, TheTargetsBarNamesItInTheLanguageJustChosen) {
    LandByBoar();
    GlobalEvents::Battle().EnemyFocusChanged.Invoke(&Enemy());
    driver->Wait(0.5);
    const auto name = [] {
        return Scenes::FindComponent<TargetObjectHealthBar>()->objectNameText->GetText();
    };
    const std::string english = name();
    BackendLocalization::ChangeLanguage("es");
    driver->Wait(0.1);
    EXPECT_NE(name(), english);
    EXPECT_EQ(name(), Enemy().GetObjectName());
}

/// On every shape of screen, a calm crab beside the hero is aimed at, and one beyond the screen's sides or
/// under the HUD's gauges and menu is not, until it comes back into sight.
/// Nothing comes to be aimed at beyond the screen or with its middle under the HUD.
TEST_F(CreatureScenario, NothingBeyondTheScreenOrUnderTheHudIsAimedAt) {
    const std::vector<ScreenSpot> unseen = {
        {.share = {-0.1f, 0.5f}},          {.share = {1.1f, 0.5f}}, {"Hud/Left/Statuses/Hero/ExpHUD"},
        {"Hud/Left/Statuses/Hero/Vitals"}, {"Hud/TopBar/Gold"},     {"Hud/Right/Menu/MapButton"},
    };
    const auto isAimedAt = [] {
        const auto* focus = Scenes::FindComponent<FocusTargetManager>();
        return focus && focus->GetTarget();
    };
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}, PixelSize{2560, 1080}}) {
        // A new game each time, without the crab that was moved about.
        driver.reset();
        std::filesystem::remove(GetSaveFile());
        std::filesystem::remove(GetSaveFile().string() + ".bak");
        Launch({.size = size});
        ASSERT_TRUE(driver->WaitUntil([] { return InjectHelper::GetPlayerTrm() != nullptr; }));
        LandAmong([](Island& island) { AddEnemy(island, "Crab", {0, 8}, CRAB); });
        Hero().SetPosition({0, 0.2f, 0}); // In the middle of the island, which fills the screen.
        ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponent<EnemyLogic>() != nullptr; }, 5));
        driver->Wait(1);
        for (const ScreenSpot& spot : unseen) {
            const std::string where = fmt::format("{}x{}, {}", size.width, size.height, spot.Describe());
            // Out of its reach, which would rouse it.
            const Vec3 beside = Hero().GetPosition() + Vec3(5, 0, 0);
            Enemy().controllerNode->SetPosition(
                {beside.x, Enemy().controllerNode->GetPosition().y, beside.z});
            driver->Wait(0.5);
            EXPECT_TRUE(isAimedAt()) << "beside the hero, before " << where;
            // Let go out of sight first: one aimed at stays so while any part of it shows.
            ASSERT_TRUE(PutUnder(Enemy(), {.share = {0.5f, 1.5f}}));
            driver->Wait(0.2);
            ASSERT_TRUE(PutUnder(Enemy(), spot)) << where << " is not shown";
            driver->Wait(0.5);
            EXPECT_FALSE(isAimedAt()) << where;
        }
    }
}

/// An enemy that walks along the edge of a HUD button, now with its middle under it and now beside it, shows
/// all the while: it stays aimed at, and the target's bar and the weapon button do not come and go.
TEST_F(CreatureScenario, OneWalkingAlongTheEdgeOfTheHudStaysAimedAt) {
    RuleWatch rules(*driver);
    LandAmong([](Island& island) { AddEnemy(island, "Crab", {0, 8}, CRAB); });
    Hero().SetPosition({0, 0.2f, 0});
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponent<EnemyLogic>() != nullptr; }, 5));
    const std::vector<SceneNode*> maps = FindNodesAt("Hud/Right/Menu/MapButton");
    ASSERT_FALSE(maps.empty());
    const auto* map = maps.front()->GetComponent<RectTransform>();
    ASSERT_TRUE(map);
    const Rect button = map->GetScreenRect(); // From the bottom left.
    const auto spotAt = [&button](float x) {
        return ScreenSpot{.share = FlipY({x, button.GetCenter().y}) / Screen::GetSize()};
    };
    const ScreenSpot beside = spotAt(button.GetMin().x - 40);
    const ScreenSpot underItsEdge = spotAt(button.GetMin().x + 5);
    ASSERT_TRUE(PutUnder(Enemy(), beside));
    const auto* focus = Scenes::FindComponent<FocusTargetManager>();
    ASSERT_TRUE(driver->WaitUntil([&] { return focus->GetTarget() != nullptr; }, 2))
        << "beside the button, it is seen";
    int framesLetGo = 0;
    for (int step = 0; step < 12; ++step) {
        ASSERT_TRUE(PutUnder(Enemy(), step % 2 == 0 ? underItsEdge : beside));
        for (int frame = 0; frame < 15; ++frame) {
            driver->Wait(Driver::FRAME_SECONDS);
            framesLetGo += focus->GetTarget() ? 0 : 1;
        }
    }
    EXPECT_EQ(framesLetGo, 0);
    EXPECT_THAT(rules.GetFaults(), testing::IsEmpty());
}

/// Sets its node at one place as each frame's updates begin and at another once they are over, as an enemy
/// or the camera moves late in the frame.
class Shuttle final : public Component {
public:
    Vec3 early;
    Vec3 late;

private:
    void OnUpdate() override { GetNode().SetPosition(early); }
    void OnPhysicsStep() override { GetNode().SetPosition(late); }
};

/// Sight is judged on the frame as it is drawn: a crab that every frame ends off the screen is not aimed at,
/// though it lies on the screen while the frame's updates run.
TEST_F(CreatureScenario, WhatEachFrameEndsWithOffTheScreenIsNotAimedAt) {
    RuleWatch rules(*driver);
    LandAmong([](Island& island) { AddEnemy(island, "Crab", {0, 8}, CRAB); });
    Hero().SetPosition({0, 0.2f, 0});
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponent<EnemyLogic>() != nullptr; }, 5));
    driver->Wait(1);
    const auto placeUnder = [](const ScreenSpot& spot) {
        EXPECT_TRUE(PutUnder(Enemy(), spot));
        return Enemy().controllerNode->GetPosition();
    };
    auto& shuttle = Enemy().controllerNode->AddComponent<Shuttle>();
    shuttle.late = placeUnder({.share = {1.1f, 0.5f}}); // No part of it shows there.
    shuttle.early = placeUnder({.share = {0.97f, 0.5f}});
    driver->Wait(1);
    const auto* focus = Scenes::FindComponent<FocusTargetManager>();
    EXPECT_FALSE(focus->GetTarget());
    EXPECT_THAT(rules.GetFaults(), testing::IsEmpty());
}

/// Once its attack is over an attacker keeps the focus, wherever it goes; the watchdog does not count it as
/// aimed at unseen.
TEST_F(CreatureScenario, AnAttackerKeepsTheFocusOutOfSightOnceItsAttackIsOver) {
    RuleWatch rules(*driver);
    LandAmong([](Island& island) { AddEnemy(island, "Crab", {0, 8}, CRAB); });
    Hero().SetPosition({0, 0.2f, 0});
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponent<EnemyLogic>() != nullptr; }, 5));
    ASSERT_TRUE(PutUnder(Enemy(), {.share = {1.3f, 0.5f}}));
    driver->Wait(0.5);
    GlobalEvents::Battle().EnemyIsAttackingPlayer.Invoke(Enemy());
    driver->Wait(0.5);
    GlobalEvents::Battle().EnemyStoppedAttackingPlayer.Invoke(Enemy());
    driver->Wait(1.5);
    EXPECT_EQ(Scenes::FindComponent<FocusTargetManager>()->GetTarget(), &Enemy()) << "the focus stays";
    EXPECT_THAT(rules.GetFaults(), testing::IsEmpty());
}

/// An attacker takes the focus unseen, below the screen's bottom edge where the focus's box still reaches;
/// once it goes on out of the box, still unseen, it is let go, whether its attack goes on or is over: the bar
/// names no creature that roams off the screen.
TEST_F(CreatureScenario, AnAttackerUnseenIsLetGoOnceItLeavesTheFocusBox) {
    for (const bool isAttackOver : {false, true}) {
        driver.reset();
        std::filesystem::remove(GetSaveFile());
        std::filesystem::remove(GetSaveFile().string() + ".bak");
        Launch({});
        ASSERT_TRUE(driver->WaitUntil([] { return InjectHelper::GetPlayerTrm() != nullptr; }));
        RuleWatch rules(*driver);
        LandAmong([](Island& island) { AddEnemy(island, "Crab", {0, 8}, CRAB); });
        Hero().SetPosition({0, 0.2f, 0});
        ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponent<EnemyLogic>() != nullptr; }, 5));
        driver->Wait(1);
        const auto* focus = Scenes::FindComponent<FocusTargetManager>();
        const ScreenSpot outOfTheBox{.share = {0.5f, 1.8f}};
        ASSERT_TRUE(PutUnder(Enemy(), outOfTheBox));
        driver->Wait(0.5);
        ASSERT_TRUE(PutUnder(Enemy(), {.share = {0.5f, 1.05f}}));
        driver->Wait(0.2);
        ASSERT_TRUE(focus->IsInBox(&Enemy())) << "just below the screen, the box still reaches";
        ASSERT_EQ(focus->GetTarget(), nullptr) << "a calm one there is not seen";
        GlobalEvents::Battle().EnemyIsAttackingPlayer.Invoke(Enemy());
        driver->Wait(Driver::FRAME_SECONDS); // Before the view comes round to it.
        ASSERT_EQ(focus->GetTarget(), &Enemy()) << "an attacker takes the focus unseen";
        if (isAttackOver) {
            GlobalEvents::Battle().EnemyStoppedAttackingPlayer.Invoke(Enemy());
        }
        ASSERT_TRUE(PutUnder(Enemy(), outOfTheBox));
        driver->Wait(1);
        const std::string when = isAttackOver ? "its attack over" : "attacking";
        EXPECT_FALSE(focus->IsInBox(&Enemy())) << when;
        EXPECT_EQ(focus->GetTarget(), nullptr) << when;
        EXPECT_THAT(rules.GetFaults(), testing::IsEmpty()) << when;
        if (!isAttackOver) {
            GlobalEvents::Battle().EnemyStoppedAttackingPlayer.Invoke(Enemy());
        }
    }
}

TEST_F(CreatureScenario, HeStopsWhenTheEnemyThatHeIsWalkingToVanishes) {
    LandByBoar();
    GlobalEvents::Battle().PlayerWantsToAttack.Invoke(Enemy());
    driver->Wait(0.3);
    ASSERT_TRUE(Monitor().IsPlayerMoving());
    Enemy().controllerNode->Destroy();
    driver->Wait(0.3);
    EXPECT_FALSE(Monitor().IsPlayerMoving());
}

TEST_F(CreatureScenario, ALureDrawsItFromTheHeroUntilHeStrikes) {
    LandAmong([](Island& island) {
        Tempt(AddEnemy(island, "Boar", {0, 3}, BOAR), AddLure(island, "Lure", {6, 3}, "2021"));
    });
    StandBy(Enemy(), 4);
    ASSERT_TRUE(Reaches(Enemy(), "Chase", 1));
    ObjectNamed<SceneObjectLure>("Lure").SetState(SceneObjectState::Activated, true);
    ASSERT_TRUE(Reaches(Enemy(), "Feed", 5));
    EXPECT_NEAR(Enemy().GetNode().GetPosition().x, 6, 1.5f);

    ASSERT_TRUE(HoldAttackUntil([] { return Enemy().GetCurrentHP() < 70; }));
    EXPECT_TRUE(Reaches(Enemy(), "Melee", 3));
}

TEST_F(CreatureScenario, WavesGrowAndATapChoosesAmongThem) {
    LandAmong([](Island& island) {
        auto& waves = AddEnemyWaves(island, "Crabs", {{0, -10}}, CRAB);
        waves.firstSpawnTime = 1;
        waves.spawnDelay = {1, 1};
    });
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponent<EnemyLogic>(); }, 3));
    driver->Wait(1.5);
    const auto first = Scenes::FindComponents<EnemyLogic>();
    ASSERT_EQ(first.size(), 2u);
    for (EnemyLogic* crab : first) {
        driver->Tap(FindMiddle(crab->GetNode()).value());
        EXPECT_NE(crab->GetRootModel()->Find("EnemySelector"), nullptr);
    }
    for (EnemyLogic* crab : first) {
        crab->TakeDamage(100);
    }
    driver->Wait(3);
    const EnemyLogic& next = *Scenes::FindComponents<EnemyLogic>().back();
    EXPECT_TRUE(next.IsAlive());
    EXPECT_GT(next.GetMaxHP(), first.front()->GetMaxHP());
}

TEST_F(CreatureScenario, ArmourSoftensTheBossAndDyingToItBreaksNothing) {
    constexpr const char* CUIRASS = "1055";
    Give(CUIRASS, 160);
    LandAmong([](Island& island) {
        AddEnemy(island, "Boss", {0, -7}, {.enemyId = "7006", .lootId = "2023", .isBoss = true});
    });
    ASSERT_TRUE(driver->WaitUntil([] { return Health() < 100; }));
    EXPECT_GT(Health(), 80);

    InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Health, 1);
    ASSERT_TRUE(HoldAttackUntil([] { return Health() <= 0; }));
    driver->TapText(BackendLocalization::Get("DEATH_RESURRECT"));
    AwaitHeroIn("Raft");
    EXPECT_FALSE(FocusTargetManager::AnyEnemyAttackingMe());
    EXPECT_FALSE(IsButtonShown());
    EXPECT_TRUE(Monitor().CanInteract());
}

/// The compass is given once, but only its taking counts it as had: left in the remains, by a full
/// inventory or by a hero who walks away, it is still there after the island's restocks, which bring back
/// neither the boss nor a second compass.
TEST_F(CreatureScenario, TheBossKeepsTheCompassUntilItIsTakenThoughTheIslandRestocks) {
    constexpr const char* COMPASS = "1067";
    const auto compassesInRemains = [] {
        const EnemyLogic& boss = Enemy();
        const auto* remains = boss.controllerNode->GetComponentInChildren<ChestSceneObject>();
        return boss.IsAlive() || !remains || !remains->GetInventory()
                   ? 0
                   : InventoryExtension::GetItemsCount(*remains->GetInventory(), COMPASS);
    };
    LandAmong([](Island& island) { AddWreckback(island, {0, 2}, 8); });
    Hero().SetPosition({0, 0.5f, -4}); // Within its lair, where it wakes.
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponent<EnemyLogic>() != nullptr; }, 3));
    Enemy().TakeDamage(Enemy().GetMaxHP());
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        ASSERT_TRUE(driver->WaitUntil([&] { return compassesInRemains() > 0; }, 3));
        EXPECT_EQ(compassesInRemains(), 1);
        Leave();
        driver->Away(420);
        Land();
        Hero().SetPosition({0, 0.5f, -4});
    }
    EXPECT_EQ(Carried(COMPASS), 0);
}

/// The remains of every kind are searched from beside any part of the body as it lies, as far from it as the
/// hand reaches any body: the beast's long carcass at either end as at its middle, a lizard's tail as its
/// head.
TEST_F(CreatureScenario, RemainsOfEveryKindAreReachedFromBesideTheBodyOnEverySide) {
    constexpr float BESIDE = 0.6f; // Units from his middle to the nearest of the body as drawn: at his elbow.
    constexpr int SIDES = 8;
    const std::vector<std::pair<const char*, std::function<void(Island&)>>> kinds{
        {"crab",
         [](Island& island) {
             AddEnemy(island, "Crab", {0, 2}, WAKEFUL_CRAB);
         }},
        {"lizard",
         [](Island& island) {
             AddEnemy(island, "Lizard", {0, 2}, LIZARD);
         }},
        {"boar",
         [](Island& island) {
             AddEnemy(island, "Boar", {0, 2}, BOAR);
         }},
        {"beast", [](Island& island) {
             AddWreckback(island, {0, 2}, 8);
         }}};
    std::vector<std::string> unreached;
    for (const auto& [kind, populate] : kinds) {
        LandAmong(populate);
        Hero().SetPosition({0, 0.5f, -4}); // Where each wakes.
        ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponent<EnemyLogic>() != nullptr; }, 3));
        driver->Wait(1);
        Enemy().TakeDamage(Enemy().GetMaxHP());
        driver->Wait(3); // Until it has fallen.
        GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
        const SceneNode& figure = *Enemy().controllerNode;
        const auto* remains = figure.GetComponentInChildren<ChestSceneObject>();
        ASSERT_NE(remains, nullptr) << kind;
        std::vector<Vec3> drawn;
        Vec3 middle{};
        for (const MeshRenderer* part : figure.GetComponentsInChildren<MeshRenderer>()) {
            if (part->GetMesh() && !part->GetNode().GetComponentInParent<ImportantInteractionObjectBeh>()) {
                const Mat4& toWorld = part->GetNode().GetWorldMatrix();
                for (const Vec3 point : part->GetMesh()->GetPositions()) {
                    drawn.push_back(Flattened(Vec3(toWorld * Vec4(point, 1))));
                    middle += drawn.back();
                }
            }
        }
        middle /= static_cast<float>(drawn.size());
        const auto distanceToBody = [&drawn](Vec3 at) {
            float nearest = std::numeric_limits<float>::max();
            for (const Vec3 point : drawn) {
                nearest = std::min(nearest, Length(point - Flattened(at)));
            }
            return nearest;
        };
        const auto& detector = *Scenes::FindComponent<PlayerInteractionDetector>();
        for (int side = 0; side < SIDES; ++side) {
            const Vec3 way = Euler(0, 360.0f * static_cast<float>(side) / SIDES, 0) * axis::FORWARD;
            float away = 8;
            while (away > 0 && distanceToBody(middle + way * away) > BESIDE) {
                away -= 0.05f;
            }
            Hero().SetPosition(middle + way * away + Vec3(0, 0.5f, 0));
            driver->Wait(0.3);
            const auto hit = detector.GetHit();
            if (!hit || FindInteractable(hit->collider->GetNode()) != remains) {
                unreached.push_back(fmt::format("{} from {:.0f} degrees, {:.1f} m from its middle", kind,
                                                360.0f * static_cast<float>(side) / SIDES, away));
            }
        }
        Leave();
    }
    EXPECT_THAT(unreached, testing::IsEmpty());
}

/// The mark over remains that hold something important stands over the boss's hull, just clear of all that
/// the carcass draws under it: not lost inside it, nor hung over the claw raised beside it, where a hero by
/// the remains finds it under the HUD.
TEST_F(CreatureScenario, TheMarkOverImportantRemainsStandsJustOverTheHull) {
    constexpr float MOST_OVER_THE_HULL = 1;
    LandAmong([](Island& island) { AddWreckback(island, {0, 2}, 8); });
    Hero().SetPosition({0, 0.5f, -4}); // Within its lair, where it wakes.
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponent<EnemyLogic>() != nullptr; }, 3));
    driver->Wait(1); // Until it shows.
    Enemy().TakeDamage(Enemy().GetMaxHP());
    driver->Wait(3); // Until it has fallen.
    const SceneNode& figure = *Enemy().controllerNode;
    const auto* mark = figure.GetComponentInChildren<ImportantInteractionObjectBeh>();
    ASSERT_NE(mark, nullptr);
    const auto* drawnMark = mark->GetComponentInChildren<MeshRenderer>();
    const Vec3 column = Flattened(drawnMark->GetBounds().center);
    const float width = 0.5f * std::max(drawnMark->GetBounds().size.x, drawnMark->GetBounds().size.z);
    // Point by point as drawn: a box round a part that the fall has turned stands far over what it draws.
    float markFoot = std::numeric_limits<float>::infinity();
    std::optional<float> bodyTop;
    std::optional<float> hullTop;
    for (const MeshRenderer* part : figure.GetComponentsInChildren<MeshRenderer>()) {
        const bool isMark = part->GetNode().GetComponentInParent<ImportantInteractionObjectBeh>() != nullptr;
        const Mat4& toWorld = part->GetNode().GetWorldMatrix();
        for (const Vec3 point : part->GetMesh()->GetPositions()) {
            const Vec3 at(toWorld * Vec4(point, 1));
            if (isMark) {
                markFoot = std::min(markFoot, at.y);
            } else if (Length(Flattened(at) - column) <= width) {
                bodyTop = std::max(bodyTop.value_or(at.y), at.y);
                if (part->GetNode().GetName() == WRECKBACK_HULL) {
                    hullTop = std::max(hullTop.value_or(at.y), at.y);
                }
            }
        }
    }
    ASSERT_TRUE(hullTop) << "the mark stands over the hull";
    EXPECT_GT(markFoot, *bodyTop);
    EXPECT_LT(markFoot, *hullTop + MOST_OVER_THE_HULL);
    // Drawn over the shape of the carcass behind it, which is seen through what hides it.
    EXPECT_NE(drawnMark->GetSharedMaterial()->GetFloat(property::IS_SIGN), 0);
}

/// The story ends with the compass in hand: the hero who empties the beast's remains says so.
TEST_F(CreatureScenario, EmptyingTheBeastsRemainsTheHeroSaysTheWayHome) {
    const std::string closing = BackendLocalization::Get("Speech/WAY_HOME");
    LandAmong([](Island& island) { AddWreckback(island, {0, 2}, 8); });
    Hero().SetPosition({0, 0.5f, -4}); // Within its lair, where it wakes.
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponent<EnemyLogic>() != nullptr; }, 3));
    Enemy().TakeDamage(Enemy().GetMaxHP());
    driver->Wait(3); // Until it has fallen.
    EXPECT_FALSE(FindText(closing)) << "not before the remains are taken";

    auto* remains = Enemy().controllerNode->GetComponentInChildren<ChestSceneObject>();
    ASSERT_NE(remains, nullptr);
    ASSERT_TRUE(remains->AutoCollectAllItems());
    EXPECT_TRUE(driver->WaitUntil([&] { return FindText(closing).has_value(); }, 2));
}

/// A creature goes on striking at the hero in the moments that he lies dying, but its blows reach nothing.
TEST_F(CreatureScenario, BlowsOnTheFallenHeroHurtNothingAndShowNoNumber) {
    LandAmong([](Island& island) { AddEnemy(island, "Lizard", {0, 3}, LIZARD); });
    StandBy(Enemy(), 2);
    int blows = 0;
    GlobalEvents::Battle().OnDamaged.Add({this, [&blows](DamageHandler& target, int) {
                                              blows += dynamic_cast<EnemyLogic*>(&target) ? 0 : 1;
                                          }});
    ASSERT_TRUE(driver->WaitUntil([&blows] { return blows > 0; }, 10));
    InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Health, 1);
    ASSERT_TRUE(driver->WaitUntil([] { return Health() <= 0; }, 10));
    const int poison = InjectHelper::GetStatusController()->GetStatusValue(HeroStatType::Poison);
    blows = 0;
    bool isStruckAgain = false;
    ASSERT_TRUE(driver->WaitUntil([&isStruckAgain] {
        isStruckAgain |= StateOf(Enemy()) == "Melee";
        return GUIManager::GetInstance()->IsPlayerDead();
    }));
    EXPECT_TRUE(isStruckAgain);
    EXPECT_EQ(blows, 0);
    EXPECT_EQ(InjectHelper::GetStatusController()->GetStatusValue(HeroStatType::Poison), poison);
}

/// A lesson's card that rises mid-fight stills the world: the boar neither moves nor bites, and a finger held
/// on the strike button strikes nothing, until the world goes on and the fight with it.
TEST_F(CreatureScenario, NoBlowFallsAndNothingMovesWhileTheWorldIsStilled) {
    LandByBoar();
    StandBy(Enemy(), 2);
    ASSERT_TRUE(Reaches(Enemy(), "Melee", 8));
    int blows = 0;
    GlobalEvents::Battle().PlayerMadeDamage.Add({this, [&blows] { ++blows; }});
    GlobalEvents::Battle().EnemyDamagedPlayer.Add({this, [&blows] { ++blows; }});
    ProcessManager& processes = Context::GetProjectContainer().Resolve<ProcessManager>();
    processes.ChangeTimeScale(0, 0);
    const Vec3 boarAt = Enemy().GetNode().GetPosition();
    const Vec3 heroAt = Hero().GetPosition();
    ASSERT_TRUE(driver->WaitUntil(IsButtonShown, 2));
    driver->Down(0, FindMiddle(Scenes::FindComponent<WeaponButtonBeh>()->GetNode()).value());
    driver->Wait(4);
    EXPECT_EQ(blows, 0);
    EXPECT_LT(Length(Enemy().GetNode().GetPosition() - boarAt), 0.01f);
    EXPECT_LT(Length(Hero().GetPosition() - heroAt), 0.01f);
    processes.ChangeTimeScale(1, 0);
    EXPECT_TRUE(driver->WaitUntil([&blows] { return blows > 0; }, 5)) << "the fight goes on with the world";
    driver->Up(0);
}

TEST_F(CreatureScenario, AHoldBegunWhileTheButtonCoolsDownStrikesAsEachCooldownEnds) {
    constexpr double BARE_HANDED_COOLDOWN = 1.5;
    LandAmong([](Island& island) { AddEnemy(island, "Crab", {0, 3}, WAKEFUL_CRAB); });
    StandBy(Enemy(), 2);
    driver->Wait(1);
    ExpectAStrikeAsEachCooldownEnds(StrikeThenHold(8), BARE_HANDED_COOLDOWN, 6);
}

/// The weapon button shows what the hero strikes with, also as a weapon is put on or taken off while it
/// shows.
TEST_F(CreatureScenario, TheWeaponButtonShowsTheWeaponPutOnOrTakenOffWhileItShows) {
    LandAmong([](Island& island) { AddEnemy(island, "Crab", {0, 3}, WAKEFUL_CRAB); });
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponent<EnemyLogic>() != nullptr; }, 5));
    StandBy(Enemy(), 1.2f);
    ASSERT_TRUE(driver->WaitUntil(IsButtonShown, 3));
    const auto shown = [] {
        const Sprite* sprite = Scenes::FindComponent<WeaponButtonBeh>()->buttonImage->GetSprite();
        return sprite ? sprite->GetName() : "";
    };
    const std::string fist = shown();
    Give(SPEAR, 50);
    driver->RunFrames(2);
    ASSERT_TRUE(Inventory().GetEquippedTool()) << "the spear is worn as it comes";
    ASSERT_TRUE(IsButtonShown());
    EXPECT_EQ(shown(), Item(SPEAR)->iconName) << "the spear put on";
    const auto& pockets = GameData::GetGameProgress()->GetHero().GetInventory().GetItemSlots();
    const auto empty = std::ranges::find_if(
        pockets, [](const auto& pocket) { return !ItemSlotExtension::AnyItem(*pocket); });
    ASSERT_NE(empty, pockets.end());
    ASSERT_EQ(
        Inventory().MoveItemToAnotherSlot(*Inventory().GetEquippedSlotByType(SlotType::Weapon), **empty),
        InventoryError::None);
    driver->RunFrames(2);
    EXPECT_EQ(shown(), fist) << "the spear taken off";
}

TEST_F(CreatureScenario, AFingerHeldThroughAKillStrikesTheNextEnemyThatComes) {
    Give(SPEAR, 50);
    LandAmong([](Island& island) {
        AddEnemy(island, "Crab", {0, 3}, WAKEFUL_CRAB);
        AddEnemy(island, "Crab", {4, 7}, WAKEFUL_CRAB);
    });
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponents<EnemyLogic>().size() == 2; }, 5));
    const auto crabs = Scenes::FindComponents<EnemyLogic>();
    EnemyLogic& first = *crabs[0];
    EnemyLogic& next = *crabs[1];
    StandBy(first, 1);
    ASSERT_TRUE(driver->WaitUntil(IsButtonShown, 2));
    driver->Down(0, FindMiddle(Scenes::FindComponent<WeaponButtonBeh>()->GetNode()).value());
    ASSERT_TRUE(driver->WaitUntil([&] { return !first.IsAlive(); }, 10));
    ASSERT_TRUE(driver->WaitUntil([] { return !IsButtonShown(); }, 1))
        << "the remains' search takes its place";

    // The next one comes up and bites, and the finger has stayed where it was.
    next.controllerNode->SetPosition(Hero().GetPosition() + Vec3(0.8f, 0, 0.5f));
    GlobalEvents::Battle().EnemyIsAttackingPlayer.Invoke(next);
    ASSERT_TRUE(driver->WaitUntil(IsButtonShown, 2));
    EXPECT_TRUE(driver->WaitUntil([&] { return !next.IsAlive(); }, 10));
    driver->Up(0);
}

/// A crab that stands between the hero and the sand pit that he taps, and bites him, is walked round: he
/// reaches the pit and digs, and is not pressed against the crab until the walk gives up short of the pit.
TEST_F(CreatureScenario, ATapOnASandPitBehindACrabThatBitesHimWalksRoundItAndDigs) {
    Give(SHOVEL, 1);
    LandAmong([](Island& island) {
        AddResource(island, Resource::SandPit, {0, -4});
        AddEnemy(island, "Crab", {2, -9}, WAKEFUL_CRAB);
    });
    std::vector<const IInteractableObject*> used;
    MessageHub::Subscribe<InteractionStarted>(
        {this, [&used](const InteractionStarted& started) { used.push_back(started.content.target.Get()); }});
    const auto& pit = *Ref(Scenes::FindComponent<ResourcesSceneObject>());
    StandBy(Enemy(), 1.5f);
    ASSERT_TRUE(driver->WaitUntil(FocusTargetManager::AnyEnemyAttackingMe, 5));

    driver->Tap(FlipY(Vec2(Camera::GetMain()->WorldToScreenPoint(pit.GetNode().GetPosition()))));
    EXPECT_TRUE(driver->WaitUntil([&] { return std::ranges::count(used, &pit) > 0; }, 6));
    EXPECT_LT(Length(Flattened(Hero().GetPosition() - pit.GetNode().GetPosition())), 2.5f);
}

/// A crab that stands still across the way to a rock, turned whichever way, is walked round as a whole: the
/// solids of its figure beside its middle, passed one at a time, led the hero into the notch between two of
/// them, where he stood wedged until the walk gave up short of the rock.
TEST_F(CreatureScenario, ATapOnARockBeyondAStillCrabWalksRoundItHoweverItIsTurned) {
    Give(PICKAXE, 1);
    constexpr Vec3 ROCK{0, 0, -4};
    LandAmong([ROCK](Island& island) {
        AddResource(island, Resource::Rock, {ROCK.x, ROCK.z});
        AddEnemy(island, "Crab", {6, -9}, CRAB);
    });
    for (int yaw = 0; yaw < 360; yaw += 30) {
        for (const Vec3 beside : {Vec3(0.5f, 0, 1.9f), Vec3(0.67f, 0, 1.72f), Vec3(0.8f, 0, 1.9f)}) {
            Leave();
            Land();
            const auto& rock = *Ref(Scenes::FindComponent<ResourcesSceneObject>());
            SceneNode& crab = *Enemy().controllerNode;
            crab.Find("States")->SetActive(false);
            crab.SetPosition(ROCK + beside + Vec3(0, 0.2f, 0));
            crab.SetRotation(Euler(0, static_cast<float>(yaw), 0));
            Hero().SetPosition(ROCK + Vec3(-0.15f, 0.3f, 3.6f));
            driver->Wait(0.8);
            bool isUsed = false;
            const MessageToken token =
                MessageHub::Subscribe<InteractionStarted>({this, [&](const InteractionStarted& started) {
                                                               isUsed |= started.content.target == &rock;
                                                           }});
            driver->Tap(FlipY(Vec2(Camera::GetMain()->WorldToScreenPoint(rock.GetNode().GetPosition()))));
            EXPECT_TRUE(driver->WaitUntil([&] { return isUsed; }, 6)) << fmt::format(
                "a crab turned {} degrees at ({}, {}) from the rock; the hero stopped at ({:.2f}, {:.2f})",
                yaw, beside.x, beside.z, Hero().GetPosition().x, Hero().GetPosition().z);
            token.Dispose();
        }
    }
}

} // namespace

} // namespace tide
