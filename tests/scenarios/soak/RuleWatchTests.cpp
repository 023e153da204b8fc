// Each of these plays a moment in which the game once broke a rule that the watchdog keeps, and expects the
// watchdog to find nothing wrong; a few play the game's fault themselves, and expect the watchdog to find it.

#include "content/islands/Wildlife.h"
#include "content/islands/kit/Containers.h"
#include "content/islands/kit/Creatures.h"
#include "content/islands/kit/Mechanisms.h"
#include "content/models/enemies/Anatomy.h"
#include "content/templates/ImportanceMarker.h"
#include "drive/driver/Survey.h"
#include "drive/driver/monkey/Errands.h"
#include "drive/driver/monkey/RuleWatch.h"
#include "drive/driver/monkey/Situation.h"
#include "drive/driver/monkey/Trials.h"
#include "drive/driver/monkey/Watchdog.h"
#include "engine/animation/Animator.h"
#include "engine/base/EnumNames.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Spotlight.h"
#include "engine/inject/Context.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "game/core/CurrentGameMode.h"
#include "game/core/ErrorsHandler.h"
#include "game/core/events/BattleEvents.h"
#include "game/core/events/CollisionEvents.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/events/QuestEvents.h"
#include "game/core/events/RaftEvents.h"
#include "game/core/events/TutorialEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/core/messages/ConstructionMessages.h"
#include "game/core/messages/ItemMessages.h"
#include "game/core/messages/MessageHub.h"
#include "game/core/messages/PlayerActionMessages.h"
#include "game/core/processes/Delay.h"
#include "game/core/processes/ProcessManager.h"
#include "game/core/processes/WorldClock.h"
#include "game/core/scene/ObjectId.h"
#include "game/core/scene/ObjectsRegisterer.h"
#include "game/data/GameData.h"
#include "game/data/models/ConfigAssets.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/models/store/StoreOffer.h"
#include "game/data/models/story/QuestModel.h"
#include "game/data/models/world/LocationConfig.h"
#include "game/data/models/world/WeatherModel.h"
#include "game/data/records/Inventory.h"
#include "game/data/rules/production/WorkstationExtension.h"
#include "game/data/rules/story/QuestDataExtension.h"
#include "game/data/rules/world/IslandInfoExtension.h"
#include "game/fx/AnimatorHolder.h"
#include "game/fx/outline/FocusOutliner.h"
#include "game/fx/outline/OutlineBeh.h"
#include "game/player/PlayerInteractionMonitor.h"
#include "game/player/PlayerSpawnerBeh.h"
#include "game/player/camera/CameraFollow.h"
#include "game/player/combat/FocusTargetManager.h"
#include "game/player/damage/PlayerDamageHandler.h"
#include "game/player/input/MovementAxes.h"
#include "game/player/input/TouchListener.h"
#include "game/player/navigation/PlayerRemote.h"
#include "game/player/picking/LateLootReach.h"
#include "game/player/picking/ObjectPicker.h"
#include "game/player/statuses/StatusController.h"
#include "game/progression/cutscenes/CutsceneManager.h"
#include "game/progression/quests/QuestsManager.h"
#include "game/progression/tutorial/TutorialsManager.h"
#include "game/progression/tutorial/view/TutorialFader.h"
#include "game/progression/tutorial/view/TutorialPointer.h"
#include "game/progression/tutorial/view/TutorialPopup.h"
#include "game/progression/tutorial/view/TutorialView.h"
#include "game/raft/GameConstruction.h"
#include "game/raft/GameRaft.h"
#include "game/raft/board/Board.h"
#include "game/raft/board/BoardCell.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/raft/inventory/ConsumeController.h"
#include "game/raft/production/ProductionController.h"
#include "game/raft/rendering/RaftRenderer.h"
#include "game/raft/special/RainCatcherBeh.h"
#include "game/raft/special/RainCatcherManager.h"
#include "game/sea/enemies/EnemyLogic.h"
#include "game/sea/enemies/sensing/PlayerRadar.h"
#include "game/sea/fishing/Bobber.h"
#include "game/sea/hook/HookBeh.h"
#include "game/sea/loot/FloatingLootBeh.h"
#include "game/services/ads/AdCard.h"
#include "game/services/ads/RewardedAdsManager.h"
#include "game/services/mail/MailBoxController.h"
#include "game/services/offers/MyOffersExtension.h"
#include "game/services/offers/Offer.h"
#include "game/startup/WinSplash.h"
#include "game/ui/GUIManager.h"
#include "game/ui/WindowButtons.h"
#include "game/ui/billboards/ClearOfHud.h"
#include "game/ui/building/WinConstructionsStore.h"
#include "game/ui/buttons/ButtonView.h"
#include "game/ui/buttons/CooldownView.h"
#include "game/ui/controls/MyButton.h"
#include "game/ui/controls/SelectableItemBeh.h"
#include "game/ui/controls/WorldObjectToCanvasPositionSetter.h"
#include "game/ui/hud/actions/FishingButtonBeh.h"
#include "game/ui/hud/actions/InteractionButtonBeh.h"
#include "game/ui/hud/actions/LootButtons.h"
#include "game/ui/hud/actions/PocketButtons.h"
#include "game/ui/hud/actions/WeaponButtonBeh.h"
#include "game/ui/hud/feeds/LootViewBeh.h"
#include "game/ui/hud/feeds/LootViewManagerBeh.h"
#include "game/ui/hud/feeds/WarningMessageText.h"
#include "game/ui/hud/statuses/StatusView.h"
#include "game/ui/hud/travel/MapButtons.h"
#include "game/ui/overlays/TargetObjectHealthBar.h"
#include "game/ui/overlays/TooltipPopup.h"
#include "game/ui/popups/MessengerPopup.h"
#include "game/ui/popups/PopupsManager.h"
#include "game/ui/popups/SettingsPopup.h"
#include "game/ui/popups/travel/GoToPopups.h"
#include "game/ui/popups/travel/TravelSetups.h"
#include "game/ui/windows/containers/WinVendingMachine.h"
#include "game/ui/windows/inventory/WinInventory.h"
#include "game/ui/windows/items/BaseItem.h"
#include "game/ui/windows/items/description/ItemDescriptionView.h"
#include "game/ui/windows/items/description/UseInfoDiscardButtonsView.h"
#include "game/ui/windows/items/slots/EquipSlotBeh.h"
#include "game/ui/windows/items/slots/ItemBeh.h"
#include "game/ui/windows/quests/QuestView.h"
#include "game/ui/windows/shop/ShopLot.h"
#include "game/ui/windows/workbench/WorkbenchCraftProcessView.h"
#include "game/ui/windows/workbench/WorkstationCraftedItemSlot.h"
#include "game/world/containers/ChestSceneObject.h"
#include "game/world/containers/DeathBagBeh.h"
#include "game/world/containers/DroppedLootObject.h"
#include "game/world/containers/VendingMachineSceneObject.h"
#include "game/world/day/DayManager.h"
#include "game/world/objects/BreakInConfig.h"
#include "game/world/objects/CollisionChecker.h"
#include "game/world/objects/SceneObjectRoles.h"
#include "game/world/resources/ResourcesSceneObject.h"
#include "game/world/travel/IslandsController.h"
#include "game/world/triggers/Areas.h"
#include "platform/backend/Backend.h"
#include "platform/backend/BackendLocalization.h"
#include "platform/storage/Files.h"
#include "scenarios/items/WindowScenario.h"
#include "scenarios/tutorial/TutorialScenario.h"
#include "scenarios/ui/ScreenRules.h"
#include "support/TutorialCatch.h"
#include "support/TutorialPupil.h"
#include "support/castaway/Senses.h"

#include <functional>
#include <gmock/gmock.h>
#include <map>
#include <set>

#include <stdexcept>

namespace tide {

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

constexpr const char* ENERGY = "742";
constexpr const char* BISCUIT = "1024";
constexpr const char* MUSKET = "1050";
constexpr const char* GRAPNEL_BLUEPRINT = "1074";
constexpr const char* BOW_BLUEPRINT = "1076";
constexpr const char* RESEARCH_TABLE = "1222";
constexpr const char* WORKBENCH = "1217";
constexpr const char* RAIN_CATCHER = "1210";
constexpr const char* FLOOR = "184";
constexpr const char* IRONCLAD_DECK_RECIPE = "1714";
constexpr const char* ROPE_RECIPE = "1718";
constexpr const char* PALM_LEAF = "233";
const CreatureOptions CALM_CRAB{.enemyId = "7003", .lootId = "2021"};

class RuleScenario : public WindowScenario {
protected:
    void SetUp() override {
        WindowScenario::SetUp();
        rules.emplace(*driver);
    }
    void TearDown() override { rules.reset(); }

    static void Wear(SlotType slot, const char* id) {
        const auto* item = Item(id);
        ItemInSlotExtension::PutNewItemInSlot(Inventory().GetEquippedSlotByType(slot)->GetItemInSlot(), item,
                                              item->maxStack);
    }

    static GameRaft::Construction BuildAt(const char* id, Vector2i cell) {
        GameRaft::Construction built =
            GameConstruction::Instantiate(*Find<models::ConstructionModel>(id), cell);
        InjectHelper::GetGameRaft()->PlaceConstruction(built, /*force=*/true);
        return built;
    }

    static void Die() { InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Health, 0); }

    std::optional<RuleWatch> rules;
    RandomGenerator random{1};
};

TEST_F(RuleScenario, ACrabShotDeadIsNeitherAimedAtNorShotAgain) {
    SceneGraph::Get().builders[SHELL_BEACH] = [](Scene& scene) {
        Island island(scene, {.shore = {{-16, -16}, {16, -16}, {16, 16}, {-16, 16}}});
        island.AddLanding({0, -13}, {3, -16});
        AddEnemy(island, "Crab", {0, 3}, CALM_CRAB);
    };
    Wear(SlotType::Weapon, MUSKET);
    Land();
    Hero().SetPosition({0, 0.2f, -2});
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponent<EnemyLogic>() != nullptr; }, 5));
    driver->Wait(1); // Until the camera has come after him, and the crab is in sight.
    EnemyLogic& crab = *Ref(Scenes::FindComponent<EnemyLogic>());
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponent<WeaponButtonBeh>() != nullptr; }, 2));
    driver->Down(0, FindMiddle(Scenes::FindComponent<WeaponButtonBeh>()->GetNode()).value());
    ASSERT_TRUE(driver->WaitUntil([&crab] { return !crab.IsAlive(); }, 20));
    driver->Up(0);
    for (int press = 0; press < 3; ++press) {
        if (const auto button = FindMiddleAt("WeaponButtonBeh")) {
            driver->Tap(*button);
        }
        driver->Wait(1.5);
    }
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// Holds of the weapon button beside a crab that strike as often as the game lets them: after a tap, with the
/// finger coming down on the cooldown's shade; let go early by a second finger's tap, as a lifting ends any
/// hold; while the keys walk the hero off; from afar, with an approach first; under a window; while a
/// lesson's card stills the world, which holds every strike until it goes on.
// The menus' buttons keep their places as mail comes and the last is taken; a button that goes from among
// them, so that the others close up, is found.
TEST_F(RuleScenario, AMenuButtonThatGoesSoThatTheOthersMoveIsFound) {
    auto& mail = Context::GetProjectContainer().Resolve<MailBoxController>();
    driver->Wait(1);
    mail.AddItem(Item(PLANK), 2);
    driver->Wait(1);
    for (const auto& entry : std::vector(mail.GetAllMail().begin(), mail.GetAllMail().end())) {
        mail.TakeItem(*entry);
    }
    driver->Wait(1);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
    FindNodesAt("SideMenu/IslandButtons").at(0)->SetActive(false);
    driver->Wait(1);
    EXPECT_THAT(rules->GetFaults(),
                ElementsAre(HasSubstr(
                    "a button of the HUD's menus settles elsewhere than it did on the same screen")));
}

// The quest cards keep their places as an ailment comes and goes; an ailment shown above them, so that they
// drop as it comes, is found.
TEST_F(RuleScenario, AQuestCardThatAnAilmentPushesDownIsFound) {
    StatusController& statuses = *InjectHelper::GetStatusController();
    const auto thirstComesAndGoes = [&] {
        for (const int thirst : {30, 0}) {
            statuses.SetStatusValue(HeroStatType::Thirst, thirst);
            driver->Wait(1);
        }
    };
    driver->Wait(1);
    ASSERT_FALSE(FindNodesAt("QuestsInHud/QuestCard").empty());
    thirstComesAndGoes();
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
    NodeAt("Effects").SetParent(&NodeAt("Hud/Left/Statuses"), KeepPose::Local);
    thirstComesAndGoes();
    EXPECT_THAT(
        rules->GetFaults(),
        Contains(HasSubstr("a quest card of the HUD settles elsewhere than it did on the same screen")));
}

TEST_F(RuleScenario, HoldsOfTheWeaponButtonThatStrikeWhenTheyMayAreNoFault) {
    enum class Hold {
        AfterATap,
        EndedByASecondFinger,
        WhileWalkingOff,
        FromAfar,
        UnderAWindow,
        InAStillWorld
    };
    SceneGraph::Get().builders[SHELL_BEACH] = [](Scene& scene) {
        Island island(scene, {.shore = {{-16, -16}, {16, -16}, {16, 16}, {-16, 16}}});
        island.AddLanding({0, -13}, {3, -16});
        AddEnemy(island, "Crab", {0, 3}, CALM_CRAB);
    };
    auto& processes = Context::GetProjectContainer().Resolve<ProcessManager>();
    for (const Hold hold : {Hold::AfterATap, Hold::EndedByASecondFinger, Hold::WhileWalkingOff,
                            Hold::FromAfar, Hold::UnderAWindow, Hold::InAStillWorld}) {
        SCOPED_TRACE(EnumName(hold));
        Land();
        Hero().SetPosition({0, 0.2f, hold == Hold::FromAfar ? -2.f : 2.f});
        ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponent<EnemyLogic>() != nullptr; }, 5));
        auto& crab = *Ref(Scenes::FindComponent<EnemyLogic>());
        crab.IncreaseMaxHitPoints(1000); // Lives through every hold.
        crab.Resurrect();
        driver->Wait(1);
        ASSERT_TRUE(driver->WaitUntil([] { return FindMiddleAt("WeaponButtonBeh").has_value(); }, 5));
        const Vec2 button = FindMiddleAt("WeaponButtonBeh").value();
        if (hold == Hold::AfterATap) {
            driver->Tap(button);
            driver->Wait(0.5);
        }
        driver->Down(0, button);
        if (hold == Hold::EndedByASecondFinger) {
            driver->Tap(button);
        } else if (hold == Hold::WhileWalkingOff) {
            driver->SetKey(Key::S, true);
        } else if (hold == Hold::UnderAWindow) {
            Open(WindowType::Inventory);
        } else if (hold == Hold::InAStillWorld) {
            processes.ChangeTimeScale(0, 0);
        }
        driver->Wait(4);
        processes.ChangeTimeScale(1, 0);
        driver->SetKey(Key::S, false);
        driver->Up(0);
        GUIManager::CloseWindow();
        Leave();
    }
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// Plays a hold that the button never takes up, as one begun on the shade of its cooldown once was: the
/// finger rests on the button beside a crab, and nothing strikes.
TEST_F(RuleScenario, AHoldOfTheWeaponButtonThatStrikesNothingIsFound) {
    SceneGraph::Get().builders[SHELL_BEACH] = [](Scene& scene) {
        Island island(scene, {.shore = {{-16, -16}, {16, -16}, {16, 16}, {-16, 16}}});
        island.AddLanding({0, -13}, {3, -16});
        AddEnemy(island, "Crab", {0, 3}, CALM_CRAB);
    };
    Land();
    Hero().SetPosition({0, 0.2f, 2});
    driver->Wait(1); // Until the camera has come after him, and the crab is in sight.
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponent<WeaponButtonBeh>() != nullptr; }, 5));
    const WeaponButtonBeh& button = *Scenes::FindComponent<WeaponButtonBeh>();
    button.GetComponentInParent<ButtonView>()->SetPointerCallbacks({}, {});
    driver->Down(0, FindMiddle(button.GetNode()).value());
    driver->Wait(4);
    driver->Up(0);
    EXPECT_THAT(rules->GetFaults(), ElementsAre(HasSubstr("a hold on the weapon button strikes nothing")));
}

/// A finger held on the weapon button through a kill: the button gives way to the search of the remains, and
/// the next crab that comes up and bites is struck by the same finger once the button is back.
/// A crab that bites the hero beside him passes; a blow from one that stands below the foot of the screen is
/// found.
TEST_F(RuleScenario, ABlowFromACreatureOutOfSightIsFound) {
    SceneGraph::Get().builders[SHELL_BEACH] = [](Scene& scene) {
        Island island(scene, {.shore = {{-16, -16}, {16, -16}, {16, 16}, {-16, 16}}});
        island.AddLanding({0, -13}, {3, -16});
        AddEnemy(island, "Crab", {0, 3}, {.enemyId = "7003", .lootId = "2021", .wakeRadius = 30});
    };
    Land();
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponent<EnemyLogic>() != nullptr; }, 5));
    EnemyLogic& crab = *Ref(Scenes::FindComponent<EnemyLogic>());
    Hero().SetPosition(crab.GetNode().GetPosition() + Vec3(0, 0.2f, -1.2f));
    int blows = 0;
    GlobalEvents::Battle().EnemyDamagedPlayer.Add({this, [&blows](int, auto, auto) { ++blows; }});
    ASSERT_TRUE(driver->WaitUntil([&blows] { return blows >= 2; }, 10));
    EXPECT_THAT(rules->GetFaults(), IsEmpty());

    const Vec2 belowTheFoot = Screen::GetSize() * Vec2(0.5f, 1.5f);
    const Ray ray = Camera::GetMain()->ScreenPointToRay(FlipY(belowTheFoot));
    const Vec3 middle = crab.GetComponent<Collider>()->GetBounds().center;
    const Vec3 under = ray.GetPoint((middle.y - ray.origin.y) / ray.direction.y);
    crab.controllerNode->SetPosition(crab.controllerNode->GetPosition() + under - middle);
    GlobalEvents::Battle().EnemyDamagedPlayer.Invoke(6, nullptr, crab.controllerNode);
    driver->RunFrames(1);
    EXPECT_THAT(rules->GetFaults(),
                ElementsAre(AllOf(HasSubstr("a creature that the player cannot see harms the hero"),
                                  HasSubstr("off the screen"))));
}

/// While a piece is being placed the player pans the view over the raft: a shark's bite on a swimmer out of
/// the view then ends the placing and brings him back into sight, and is no fault.
TEST_F(RuleScenario, ABiteThatEndsThePlacingOfAPieceWithTheViewPannedAwayIsNoFault) {
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponent<EnemyLogic>() != nullptr; }, 120));
    EnemyLogic& shark = *Ref(Scenes::FindComponent<EnemyLogic>());
    // A floor's planks and plastic.
    for (auto [item, amount] : {std::pair{"4", 3}, std::pair{"234", 2}}) {
        Inventory().PickUpItem(Item(item), amount);
    }
    driver->TapNode("BuildButton");
    driver->Wait(0.5);
    driver->TapNode("Entries/ConstructionEntry");
    driver->Wait(1);
    ASSERT_THAT(ListOpenWindows(), Contains("ConstructionWidget"));
    SceneNode& camera = Camera::GetMain()->GetNode();
    camera.SetPosition(camera.GetPosition() + Vec3(60, 0, 0));
    driver->RunFrames(1);
    GlobalEvents::Battle().EnemyDamagedPlayer.Invoke(6, nullptr, shark.controllerNode);
    driver->RunFrames(2);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// A boar that the hero steps away from during its wind-up breaks off its blow, and that is no fault; one
/// that strikes on at the air beyond him is found.
TEST_F(RuleScenario, ABlowStruckOnAtAHeroGoneOutOfReachIsFound) {
    SceneGraph::Get().builders[SHELL_BEACH] = [](Scene& scene) {
        Island island(scene, {.shore = {{-16, -16}, {16, -16}, {16, 16}, {-16, 16}}});
        island.AddLanding({0, -13}, {3, -16});
        AddEnemy(island, "Boar", {0, 3}, {.enemyId = "7004", .lootId = "2022", .wakeRadius = 30});
    };
    Land();
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponent<EnemyLogic>() != nullptr; }, 5));
    EnemyLogic& boar = *Ref(Scenes::FindComponent<EnemyLogic>());
    const auto* melee = boar.controllerNode->Find("States/Melee");
    const auto dodge = [&] {
        Hero().SetPosition(boar.GetNode().GetPosition() + Vec3(0, 0.2f, -3));
        ASSERT_TRUE(driver->WaitUntil([&] { return melee->IsActiveInHierarchy(); }, 8));
        driver->SetKey(Key::S, true);
        const bool isDodged = driver->WaitUntil([&] { return !melee->IsActiveInHierarchy(); }, 1);
        driver->SetKey(Key::S, false);
        ASSERT_TRUE(isDodged);
    };
    ASSERT_NO_FATAL_FAILURE(dodge());
    driver->Wait(1);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());

    ASSERT_NO_FATAL_FAILURE(dodge());
    driver->RunFrames(2);
    boar.animatorHolder->GetNode().GetComponentInChildren<Animator>()->Play(enemy_animation::ATTACK);
    driver->Wait(0.5);
    EXPECT_THAT(rules->GetFaults(),
                ElementsAre(HasSubstr("a creature strikes on at a hero gone out of its reach")));
}

/// The shop pauses the game, the hero's input with it: two opposite keys held through it are still held once
/// it closes, and the one kept down after the other is let go of walks the hero nowhere.
TEST_F(RuleScenario, OppositeKeysHeldThroughThePausingShopWalkTheHeroNowhere) {
    driver->TapNode("ShopButton");
    driver->Wait(0.5);
    ASSERT_THAT(ListOpenWindows(), Contains("Shop"));
    driver->SetKey(Key::S, true);
    driver->SetKey(Key::W, true);
    driver->Wait(0.5);
    GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
    ASSERT_TRUE(driver->WaitUntil([] { return ListOpenWindows().empty(); }, 2));
    const Vec3 start = Hero().GetPosition();
    driver->SetKey(Key::W, false);
    driver->Wait(1);
    EXPECT_LT(Length(Flattened(Hero().GetPosition() - start)), 0.1f) << "walked by S, held through the shop";
    driver->SetKey(Key::S, false);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// A key held through a window and the landing chosen from it walks the hero nowhere on the island until it
/// is let go of and pressed again.
TEST_F(RuleScenario, AKeyHeldThroughALandingWalksTheHeroNowhere) {
    driver->TapNode("BagButton");
    driver->Wait(0.5);
    ASSERT_FALSE(ListOpenWindows().empty());
    driver->SetKey(Key::D, true);
    Land();
    const Vec3 start = Hero().GetPosition();
    driver->Wait(1);
    EXPECT_LT(Length(Flattened(Hero().GetPosition() - start)), 0.1f) << "walked by the key held since";
    driver->SetKey(Key::D, false);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

TEST_F(RuleScenario, AHoldKeptThroughAKillStrikesTheNextCrabThatBites) {
    SceneGraph::Get().builders[SHELL_BEACH] = [](Scene& scene) {
        Island island(scene, {.shore = {{-16, -16}, {16, -16}, {16, 16}, {-16, 16}}});
        island.AddLanding({0, -13}, {3, -16});
        AddEnemy(island, "Crab", {0, 3}, CALM_CRAB);
        AddEnemy(island, "Crab", {4, 7}, CALM_CRAB);
    };
    Land();
    Hero().SetPosition({0, 0.2f, 2});
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponents<EnemyLogic>().size() == 2; }, 5));
    const auto crabs = Scenes::FindComponents<EnemyLogic>();
    EnemyLogic& first = *Ref(crabs[0]);
    EnemyLogic& next = *Ref(crabs[1]);
    next.IncreaseMaxHitPoints(1000); // Lives through the rest of the hold.
    next.Resurrect();
    driver->Wait(1);
    ASSERT_TRUE(driver->WaitUntil([] { return FindMiddleAt("WeaponButtonBeh").has_value(); }, 5));
    driver->Down(0, FindMiddleAt("WeaponButtonBeh").value());
    ASSERT_TRUE(driver->WaitUntil([&] { return !first.IsAlive(); }, 20));
    ASSERT_TRUE(driver->WaitUntil([] { return !FindMiddleAt("WeaponButtonBeh"); }, 1));
    next.controllerNode->SetPosition(Hero().GetPosition() + Vec3(0.8f, 0, 0.5f));
    GlobalEvents::Battle().EnemyIsAttackingPlayer.Invoke(next);
    driver->Wait(5);
    driver->Up(0);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// A finger held ready where the weapon button shows, while it is hidden after a kill, strikes the next crab
/// that comes up and bites once the button is back, as a finger that came down on it would.
TEST_F(RuleScenario, AFingerHeldWhereTheWeaponButtonComesStrikesOnceItShows) {
    SceneGraph::Get().builders[SHELL_BEACH] = [](Scene& scene) {
        Island island(scene, {.shore = {{-16, -16}, {16, -16}, {16, 16}, {-16, 16}}});
        island.AddLanding({0, -13}, {3, -16});
        AddEnemy(island, "Crab", {0, 3}, CALM_CRAB);
        AddEnemy(island, "Crab", {4, 7}, CALM_CRAB);
    };
    Land();
    Hero().SetPosition({0, 0.2f, 2});
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponents<EnemyLogic>().size() == 2; }, 5));
    const auto crabs = Scenes::FindComponents<EnemyLogic>();
    EnemyLogic& first = *Ref(crabs[0]);
    EnemyLogic& next = *Ref(crabs[1]);
    next.IncreaseMaxHitPoints(1000); // Lives through the hold.
    next.Resurrect();
    driver->Wait(1);
    ASSERT_TRUE(driver->WaitUntil([] { return FindMiddleAt("WeaponButtonBeh").has_value(); }, 5));
    const Vec2 button = FindMiddleAt("WeaponButtonBeh").value();
    driver->Down(0, button);
    ASSERT_TRUE(driver->WaitUntil([&] { return !first.IsAlive(); }, 20));
    driver->Up(0);
    ASSERT_TRUE(driver->WaitUntil([] { return !FindMiddleAt("WeaponButtonBeh"); }, 1));
    int strikes = 0;
    const Callback<Ref<EnemyLogic>> strike{this, [&](Ref<EnemyLogic>) { ++strikes; }};
    GlobalEvents::Battle().PlayerWantsToAttack.Add(strike);
    driver->Down(0, button);
    next.controllerNode->SetPosition(Hero().GetPosition() + Vec3(0.8f, 0, 0.5f));
    GlobalEvents::Battle().EnemyIsAttackingPlayer.Invoke(next);
    driver->Wait(5);
    driver->Up(0);
    GlobalEvents::Battle().PlayerWantsToAttack.Remove(strike);
    EXPECT_GT(strikes, 0) << "the finger held ready strikes nothing";
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// The crab that a hero on an island was aiming at loses its circle as he falls, and he aims at nothing until
/// he stands again.
TEST_F(RuleScenario, AFallenHeroAimsAtNothing) {
    SceneGraph::Get().builders[SHELL_BEACH] = [](Scene& scene) {
        Island island(scene, {.shore = {{-16, -16}, {16, -16}, {16, 16}, {-16, 16}}});
        island.AddLanding({0, -13}, {3, -16});
        AddEnemy(island, "Crab", {0, 3}, CALM_CRAB);
    };
    Land();
    Hero().SetPosition({0, 0.2f, -2});
    const auto focus = [] { return Scenes::FindComponent<FocusTargetManager>()->GetTarget(); };
    ASSERT_TRUE(driver->WaitUntil([&focus] { return focus() != nullptr; }, 5));
    ASSERT_TRUE(Scenes::FindComponent<FocusOutliner>()->IsCircleShown());
    Die();
    driver->Wait(1);
    EXPECT_EQ(focus(), nullptr);
    EXPECT_FALSE(Scenes::FindComponent<FocusOutliner>()->IsCircleShown());
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// The crate that the hand would open loses its outline as the hero falls beside it, in the frame of the
/// blow.
TEST_F(RuleScenario, AFallenHeroUsesNothing) {
    Land();
    Hero().SetPosition(ObjectNamed("ShellBeachCrate").GetNode().GetPosition() + Vec3(0, 0.4f, -1.5f));
    const auto isOutlined = [] {
        return std::ranges::any_of(Scenes::FindComponents<OutlineBeh>(), &OutlineBeh::IsShown);
    };
    ASSERT_TRUE(driver->WaitUntil(isOutlined, 5));
    Die();
    EXPECT_FALSE(isOutlined()) << "in the very frame of the blow";
    driver->Wait(1);
    EXPECT_FALSE(isOutlined());
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// Floating loot is outlined for the hook without asking what the hand button may use.
TEST_F(RuleScenario, AFallenHeroHooksNothing) {
    const auto isLootOutlined = [] {
        return std::ranges::any_of(Scenes::FindComponents<OutlineBeh>(), [](const OutlineBeh* outline) {
            return outline->IsShown() && outline->GetNode().GetPath().find("/Loot/") != std::string::npos;
        });
    };
    ASSERT_TRUE(driver->WaitUntil(isLootOutlined, 60));
    Die();
    driver->Wait(1);
    EXPECT_FALSE(isLootOutlined());
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// Shoved to and fro across the deck's west edge by a finger's breadth with loot in view, as a machine moored
/// beside him shoves him, the hero keeps the hook at the ready: the button that blinked so is found.
TEST_F(RuleScenario, TheHookStaysReadyForAHeroShovedAcrossTheDecksEdge) {
    constexpr Vec3 EDGE{-1, 0, 1};
    constexpr float SHOVE = 0.02f;
    const auto& monitor = Context::GetProjectContainer().Resolve<PlayerInteractionMonitor>();
    Hero().SetPosition(EDGE + axis::RIGHT * 0.1f);
    Hero().LookAlong(-axis::RIGHT);
    ASSERT_TRUE(driver->WaitUntil([&monitor] { return monitor.CanHook(); }, 60));
    for (int shove = 0; shove < 20 && monitor.GetLootInFov() > 0; ++shove) {
        Hero().SetPosition(EDGE + axis::RIGHT * (shove % 2 == 0 ? -SHOVE : SHOVE));
        driver->RunFrames(6);
    }
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// A hero at the deck's west edge, the shark kept beside him in the water: stepping off the edge and back
/// again and again, he aims at it as he falls in and lets it go as he climbs out, which is no blink; the same
/// aim taken and let go while he stays in the water is found.
TEST_F(RuleScenario, AnAimThatFollowsTheHeroInAndOutOfTheWaterIsNoBlink) {
    constexpr Vec3 DECK{-0.6f, 0, 1};
    constexpr Vec3 WATER{-1.8f, 0, 1};
    constexpr Vec3 SHARK_FROM_WATER{-1.5f, -0.5f, 0};
    constexpr int STAY_FRAMES = 30;
    EnemyLogic& shark = *Ref(Scenes::FindComponent<EnemyLogic>());
    // So that it does not bite him: an attacker keeps the aim however he steps.
    for (PlayerRadar* radar : Scenes::FindComponents<PlayerRadar>()) {
        radar->Enable(false);
    }
    const auto stay = [&](Vec3 at, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Hero().SetPosition(at);
            shark.GetNode().SetPosition(WATER + SHARK_FROM_WATER);
            driver->RunFrames(1);
        }
    };
    const auto isAimed = [] { return Scenes::FindComponent<FocusTargetManager>()->GetTarget() != nullptr; };
    stay(WATER, STAY_FRAMES);
    ASSERT_TRUE(isAimed());
    for (int step = 0; step < 4; ++step) {
        stay(DECK, STAY_FRAMES);
        EXPECT_FALSE(isAimed());
        stay(WATER, STAY_FRAMES);
        EXPECT_TRUE(isAimed());
    }
    EXPECT_THAT(rules->GetFaults(), IsEmpty());

    for (int blink = 0; blink < 4; ++blink) {
        GlobalEvents::Hero().PlayerWalkedOutOfTheWater.Invoke();
        stay(WATER, STAY_FRAMES);
        GlobalEvents::Hero().PlayerFellInWater.Invoke();
        stay(WATER, STAY_FRAMES);
    }
    EXPECT_THAT(rules->GetFaults(), Contains(HasSubstr("the aim at an enemy comes and goes")));
}

/// A shark taken out of the sea, as the lessons hold the sharks off, is no longer aimed at, even by a hero
/// who falls into the water; once back, it is aimed at again.
TEST_F(RuleScenario, ASharkHeldOffIsNoLongerAimedAt) {
    constexpr Vec3 WATER{-1.8f, 0, 1};
    constexpr Vec3 SHARK{-3.3f, -0.5f, 1};
    EnemyLogic& shark = *Ref(Scenes::FindComponent<EnemyLogic>());
    for (PlayerRadar* radar : Scenes::FindComponents<PlayerRadar>()) {
        radar->Enable(false);
    }
    const auto stay = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Hero().SetPosition(WATER);
            shark.GetNode().SetPosition(SHARK);
            driver->RunFrames(1);
        }
    };
    const auto isAimed = [] { return Scenes::FindComponent<FocusTargetManager>()->GetTarget() != nullptr; };
    stay(30);
    ASSERT_TRUE(isAimed());
    GlobalEvents::Battle().SetEnemiesActive.Invoke(false);
    stay(2);
    EXPECT_FALSE(isAimed());
    GlobalEvents::Hero().PlayerFellInWater.Invoke();
    EXPECT_FALSE(isAimed()) << "a fall into the water aims at the shark held off";
    stay(30);
    EXPECT_FALSE(Scenes::FindComponent<TargetObjectHealthBar>()) << "the shark held off is named";
    GlobalEvents::Battle().SetEnemiesActive.Invoke(true);
    stay(30);
    EXPECT_TRUE(isAimed());
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// A hero at the line between a cell at the deck's edge and one within the deck, loot in view: walked to and
/// fro across it by the keys, he finds the hook by the cell he stands on, which is no blink; shoved so with
/// nothing steering him, the button that comes and goes is found.
TEST_F(RuleScenario, AHookThatFollowsTheCellAHeroIsWalkedToIsNoBlink) {
    const Vector2i within = ConstructionModelExtension::WorldToBoard({});
    for (const Vector2i side : {Vector2i{-1, 0}, Vector2i{1, 0}, Vector2i{0, -1}, Vector2i{0, 1}}) {
        const BoardCell* cell = InjectHelper::GetGameRaft()->GetBoard().GetBoardCell(within + side, true);
        if (cell && !cell->HasBase()) {
            BuildAt(FLOOR, within + side);
        }
    }
    const Vec3 line = ConstructionModelExtension::BoardToWorld(within) -
                      axis::RIGHT * (ConstructionModelExtension::CELL_SIZE / 2);
    constexpr float ACROSS = 0.1f; ///< Beyond the leeway by which the hero keeps the cell he stood on.
    const auto& monitor = Context::GetProjectContainer().Resolve<PlayerInteractionMonitor>();
    Hero().LookAlong(-axis::RIGHT);
    for (const bool isWalked : {true, false}) {
        SCOPED_TRACE(isWalked ? "walked" : "shoved");
        rules.emplace(*driver);
        Hero().SetPosition(line - axis::RIGHT * ACROSS);
        ASSERT_TRUE(driver->WaitUntil([&monitor] { return monitor.CanHook(); }, 60));
        for (int shove = 0; shove < 12 && monitor.GetLootInFov() > 0; ++shove) {
            const bool isToTheEdge = shove % 2 == 1;
            const Vec3 spot = line + axis::RIGHT * (isToTheEdge ? -ACROSS : ACROSS);
            Hero().SetPosition(spot);
            if (isWalked) {
                // Now west, now south-west, for a moment: he faces the loot all the while.
                driver->SetKey(Key::S, !isToTheEdge);
                driver->SetKey(Key::A, true);
                driver->SetKey(Key::A, false);
                driver->SetKey(Key::S, false);
                Hero().SetPosition(spot);
            }
            Hero().LookAlong(-axis::RIGHT);
            driver->RunFrames(6);
        }
        const bool isBlinkFound = std::ranges::any_of(rules->GetFaults(), [](const std::string& fault) {
            return fault.find("the hook button comes and goes") != std::string::npos;
        });
        EXPECT_EQ(isBlinkFound, !isWalked);
    }
}

TEST_F(RuleScenario, AHeroSetOnTopOfAStationWhileAFloorIsFreeIsFound) {
    BuildAt(RAIN_CATCHER, {1, 1});
    driver->Wait(0.2);
    // Dropped onto it, as though the spawner had chosen its cell.
    Hero().SetPosition({2, 2, 2});
    GlobalEvents::Hero().PlayerWasSpawned.Invoke(Hero());
    driver->Wait(1);
    EXPECT_THAT(rules->GetFaults(),
                ElementsAre(HasSubstr("a hero set on the raft stands on something else than its deck")));
}

/// A box built on the hero's floor sets him on another; left on it by a game that no longer does, he is
/// found.
TEST_F(RuleScenario, AHeroLeftOnTheFloorOfABoxBuiltThereIsFound) {
    constexpr const char* BOX = "1206";
    const auto hisFloor = [] { return ConstructionModelExtension::WorldToBoard(Hero().GetPosition()); };
    driver->Wait(0.2);
    const Vector2i first = hisFloor();
    BuildAt(BOX, first);
    driver->Wait(1);
    EXPECT_NE(hisFloor(), first);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());

    Scenes::FindComponent<PlayerSpawnerBeh>()->SetEnabled(false);
    const Vector2i second = hisFloor();
    BuildAt(BOX, second);
    driver->Wait(1);
    EXPECT_THAT(rules->GetFaults(),
                ElementsAre(HasSubstr("a piece built on the hero's floor leaves him on it")));
}

/// A box that stood on a floor before the hero stepped beside it there, lifted as building picks it and set
/// down again where it stood, was not built on his floor; a box set down there in its place is.
TEST_F(RuleScenario, ABoxSetBackWhereItStoodOnTheHerosFloorIsNoFaultButANewOneIs) {
    constexpr const char* BOX = "1206";
    Scenes::FindComponent<PlayerSpawnerBeh>()->SetEnabled(false);
    Board& board = InjectHelper::GetGameRaft()->GetBoard();
    const auto box = BuildAt(BOX, {1, 1});
    driver->Wait(0.2);
    Hero().SetPosition(ConstructionModelExtension::BoardToWorld({1, 1}) + Vec3(0.8f, 0.2f, 0.8f));
    driver->Wait(0.5);
    board.RemoveConstructionFlags(*box);
    driver->Wait(0.5);
    board.AddConstructionFlags(*box, /*force=*/false);
    driver->Wait(1);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());

    InjectHelper::GetGameRaft()->RemoveConstruction(box);
    driver->Wait(0.5);
    BuildAt(BOX, {1, 1});
    driver->Wait(1);
    EXPECT_THAT(rules->GetFaults(),
                ElementsAre(HasSubstr("a piece built on the hero's floor leaves him on it")));
}

/// Two piers off the square of a new game: the one whose neck a shark breaks floats apart as it may; the one
/// whose neck goes some other way is found.
TEST_F(RuleScenario, ARaftPartedWhereNoSharkBrokeItIsFound) {
    for (const Vector2i cell : {Vector2i{2, 0}, Vector2i{3, 0}, Vector2i{0, 2}, Vector2i{0, 3}}) {
        BuildAt(FLOOR, cell);
    }
    driver->Wait(0.2);
    GameRaft& raft = *InjectHelper::GetGameRaft();
    raft.GetBasementAtPosition({2, 0})->TakeDamage(1000);
    driver->Wait(0.2);
    ASSERT_EQ(raft.GetBoard().CountFloorPieces(), 2);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());

    raft.RemoveConstruction(raft.GetBasementAtPosition({0, 2}));
    driver->Wait(0.2);
    EXPECT_THAT(rules->GetFaults(),
                ElementsAre(HasSubstr("the raft falls apart where no shark broke it: 3 pieces of floor")));
}

/// The rain catcher's quest counts the catchers on the raft: one lost to the sea takes its reward back.
TEST_F(RuleScenario, AQuestReadyToClaimTakenBackIsFoundUnlessAWarningSaysWhy) {
    constexpr const char* RAIN_CATCHER_QUEST = "8003";
    const auto quest = QuestDataExtension::CreateQuest(
        DataEditor::GetModelByBexelId<models::QuestModel>(RAIN_CATCHER_QUEST));
    GameData::GetGameProgress()->GetQuestsInfo().GetActiveQuests().Add(quest);
    QuestDataExtension::Initialize(*quest);
    GameRaft& raft = *InjectHelper::GetGameRaft();
    const auto isClaimable = [&quest] { return QuestsManager::GetInstance()->CanClaimQuest(*quest); };

    BuildAt(FLOOR, {2, 0});
    BuildAt(RAIN_CATCHER, {2, 0});
    driver->Wait(0.2);
    ASSERT_TRUE(isClaimable());
    raft.GetBasementAtPosition({2, 0})->TakeDamage(1000);
    driver->Wait(0.2);
    ASSERT_FALSE(isClaimable()) << "the catchers on the raft decide";
    EXPECT_THAT(rules->GetFaults(), IsEmpty());

    const auto catcher = BuildAt(RAIN_CATCHER, {1, 1});
    driver->Wait(0.2);
    ASSERT_TRUE(isClaimable());
    raft.RemoveConstruction(catcher); // Without a word, and not by the player's hand.
    driver->Wait(0.2);
    EXPECT_THAT(rules->GetFaults(),
                ElementsAre(HasSubstr("a quest ready to claim is taken back unannounced")));
}

TEST_F(RuleScenario, ATooltipThatTellsAnOldValueIsFoundAndOneThatFollowsIsNot) {
    StatusController& statuses = *InjectHelper::GetStatusController();
    statuses.SetStatusValue(HeroStatType::Food, 0);
    statuses.SetStatusValue(HeroStatType::Hunger, 44);
    driver->Wait(0.5);
    for (const StatusView* view : Scenes::FindComponents<StatusView>()) {
        if (view->statType == HeroStatType::Hunger) {
            driver->Tap(FindMiddle(view->GetNode()).value());
        }
    }
    driver->Wait(0.5);
    ASSERT_TRUE(FindText("Hunger 44"));
    statuses.SetStatusValue(HeroStatType::Hunger, 51);
    driver->Wait(2);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());

    // As a bubble that keeps the words it was shown with.
    const auto bubbles = Scenes::FindComponents<TooltipPopup>();
    const auto bubble = std::ranges::find_if(
        bubbles, [](const TooltipPopup* popup) { return popup->GetNode().GetName() == "TooltipPopup"; });
    ASSERT_NE(bubble, bubbles.end());
    (*bubble)->Show("<size=40>Hunger 44</size>");
    driver->Wait(2);
    EXPECT_THAT(rules->GetFaults(), ElementsAre(HasSubstr("a tooltip tells what nothing shown says now")));
}

TEST_F(RuleScenario, AHeroWhoseBodyStandsInsideAStationIsFoundAndTheStationNamed) {
    BuildAt(WORKBENCH, {1, 1});
    driver->Wait(0.2);
    // A collider narrower than his drawn body lets him stand against it with his body within it.
    Hero().GetComponent<CharacterController>()->SetRadius(0.1f);
    Hero().SetPosition({1.35f, 0, 2}).LookAlong({0, 0, 1});
    driver->Wait(1);
    EXPECT_THAT(rules->GetFaults(), ElementsAre(AllOf(HasSubstr("the hero stands inside a solid thing"),
                                                      HasSubstr("RaftWorkbench"))));
}

TEST_F(RuleScenario, ReturningToTheRaftSetsTheHeroOnAFreeFloorOrAtLastBetweenThePieces) {
    const auto returnFromTheBeach = [this] {
        Land();
        Islands().ReturnToRaft();
        AwaitHeroIn("Raft");
        return Hero().GetPosition();
    };
    for (const Vector2i cell : {Vector2i{0, 0}, Vector2i{1, 0}, Vector2i{0, 1}}) {
        BuildAt(RAIN_CATCHER, cell);
    }
    const Vec3 onTheLastFloor = returnFromTheBeach();
    EXPECT_NEAR(onTheLastFloor.x, 2, 0.5f);
    EXPECT_NEAR(onTheLastFloor.y, 0, 0.1f);
    EXPECT_NEAR(onTheLastFloor.z, 2, 0.5f);
    // With no floor free, he stands on the planks that the pieces leave between them, not on top of one.
    const GameRaft::Construction underHim = BuildAt(RAIN_CATCHER, {1, 1});
    EXPECT_NEAR(returnFromTheBeach().y, 0, 0.3f);
    // Lifting it as he lands frees a floor that was not free where he was set.
    GlobalEvents::Hero().PlayerWasSpawned.Invoke(Hero());
    InjectHelper::GetGameRaft()->RemoveConstruction(underHim);
    driver->Wait(1);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

TEST_F(RuleScenario, AWindowHoldsTheKeysAsWellAsTouch) {
    Open(WindowType::Inventory);
    driver->HoldKey(Key::D, 2);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

TEST_F(RuleScenario, AnApproachToAnEnemyRunsOnWhateverHoldsTouch) {
    enum class Hold { WindowOpenedAsItStarts, LessonHoldingTheFingersMoves };
    SceneGraph::Get().builders[SHELL_BEACH] = [](Scene& scene) {
        Island island(scene, {.shore = {{-16, -16}, {16, -16}, {16, 16}, {-16, 16}}});
        island.AddLanding({0, -13}, {3, -16});
        AddEnemy(island, "Crab", {0, 3}, CALM_CRAB);
    };
    auto& listener = Context::FindContainerFor(nullptr)->Resolve<TouchListener>();
    for (const Hold hold : {Hold::WindowOpenedAsItStarts, Hold::LessonHoldingTheFingersMoves}) {
        // Landing anew brings the crab back calm, where the first punch has turned it on the hero.
        Land();
        Hero().SetPosition({0, 0.2f, -3});
        ASSERT_TRUE(driver->WaitUntil([] { return FindMiddleAt("WeaponButtonBeh").has_value(); }, 5));
        const Vec3 start = Hero().GetPosition();
        listener.SetMovingEnabled(hold != Hold::LessonHoldingTheFingersMoves);
        driver->Down(0, FindMiddleAt("WeaponButtonBeh").value());
        if (hold == Hold::WindowOpenedAsItStarts) {
            Open(WindowType::Inventory);
        }
        driver->Up(0);
        driver->Wait(1.5);
        EXPECT_GT(Length(Flattened(Hero().GetPosition() - start)), 2)
            << "the approach stopped "
            << (hold == Hold::WindowOpenedAsItStarts ? "under a window" : "in a lesson");
        GUIManager::CloseWindow();
        listener.SetMovingEnabled(true);
        Leave();
    }
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

TEST_F(RuleScenario, AStickThatSteersOnUnderAWindowAPopupOrALessonsStillnessIsFound) {
    constexpr int FRAMES = 40;
    auto& processes = Context::GetProjectContainer().Resolve<ProcessManager>();
    struct Hold {
        std::string_view name;
        std::function<void()> take;
        std::function<void()> release;
    };
    const Hold holds[] = {
        {"a window", [this] { Open(WindowType::Inventory); },
         [] { GUIManager::CloseWindow(WindowType::Inventory); }},
        {"a popup", [this] { Open(WindowType::SettingsPopup); },
         [] { GUIManager::CloseWindow(WindowType::SettingsPopup); }},
        // As a lesson's card stills the world while it is read.
        {"a lesson's stillness", [&processes] { processes.ChangeTimeScale(0, 0); },
         [&processes] { processes.ChangeTimeScale(1, 0); }},
    };
    Land();
    const Vec3 landed = Hero().GetPosition();
    for (const Hold& hold : holds) {
        Hero().SetPosition(landed);
        driver->RunFrames();
        rules.emplace(*driver);
        // Plays a stick that the game forgets to hold: the hero is walking by it when the hold comes. A still
        // world stills his steps too, so there he walks on by the engine's clock, as he once did.
        const MovementAxes axes(*Context::FindContainerFor(nullptr));
        for (int frame = 0; frame < 3 * FRAMES; ++frame) {
            if (frame == FRAMES) {
                hold.take();
            }
            axes.Set({0, 1});
            if (WorldClock::IsStill()) {
                Hero().SetPosition(Hero().GetPosition() + Vec3(0, 0, 0.05f));
            }
            driver->RunFrames();
        }
        EXPECT_THAT(rules->GetFaults(), ElementsAre(HasSubstr("the hero moves while touch is held")))
            << hold.name;
        hold.release();
        driver->Wait(0.5);
    }
}

/// While a lesson's card stills the world nobody is harmed: a blow on the hero, a bite out of a piece or wear
/// on his weapon is found, while a heal of his own and the harm of a moving world are not.
TEST_F(RuleScenario, HarmWhileALessonStillsTheWorldIsFoundButAHealIsNot) {
    auto& processes = Context::GetProjectContainer().Resolve<ProcessManager>();
    Wear(SlotType::Weapon, MUSKET);
    StatusController& statuses = *InjectHelper::GetStatusController();
    const GameRaft::Construction piece = InjectHelper::GetGameRaft()->GetConstructions().front();
    struct Change {
        std::string_view name;
        bool isStill;
        std::function<void()> make;
        bool isHarm;
    };
    const Change changes[] = {
        {"a blow on the hero", true,
         [&] {
             statuses.SetStatusValue(HeroStatType::Health,
                                     statuses.GetStatusValue(HeroStatType::Health) - 10);
         },
         true},
        {"a bite out of a piece", true, [&] { piece->SetDurability(piece->GetDurability() - 1); }, true},
        {"wear on the weapon", true, [] { Inventory().DamageWeapon(1); }, true},
        {"a heal", true,
         [&] {
             statuses.SetStatusValue(HeroStatType::Health, statuses.GetStatusValue(HeroStatType::Health) + 5);
         },
         false},
        {"a blow in a moving world", false,
         [&] {
             statuses.SetStatusValue(HeroStatType::Health, statuses.GetStatusValue(HeroStatType::Health) - 5);
         },
         false},
    };
    for (const Change& change : changes) {
        rules.emplace(*driver);
        processes.ChangeTimeScale(change.isStill ? 0 : 1, 0);
        driver->RunFrames(3);
        change.make();
        driver->RunFrames(3);
        if (change.isHarm) {
            EXPECT_THAT(rules->GetFaults(),
                        ElementsAre(HasSubstr("someone is harmed while a lesson stills the world")))
                << change.name;
        } else {
            EXPECT_THAT(rules->GetFaults(), IsEmpty()) << change.name;
        }
        processes.ChangeTimeScale(1, 0);
        driver->RunFrames();
    }
}

TEST_F(RuleScenario, AProcessClockThatStopsIsFound) {
    driver->Wait(6);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
    // As a pause, held frame after frame, that takes in what should run through every pause.
    auto& processes = Context::GetProjectContainer().Resolve<ProcessManager>();
    for (int frame = 0; frame < 360; ++frame) {
        processes.PauseProcesses(ProcessFlag::Independent);
        driver->RunFrames();
    }
    processes.UnPauseProcesses(ProcessFlag::Independent);
    EXPECT_THAT(rules->GetFaults(), ElementsAre(HasSubstr("the game's process clock has stopped")));
}

// The harpoon's delivery draws its bars with the HUD gone and brings it back as they go; a HUD left drawn
// while they stand is found.
TEST_F(RuleScenario, TheHudDrawnBetweenTheCinemasBarsIsFound) {
    auto& cinema = *Scenes::FindComponent<CutsceneManager>();
    ASSERT_TRUE(cinema.PlayScene(CutsceneName::Harpoon, true));
    driver->Wait(1.5);
    GUIManager::CloseWindow(WindowType::Offer); // A close of nothing, as a lesson's start makes.
    driver->Wait(1);
    ASSERT_TRUE(driver->WaitUntil([&cinema] { return !cinema.IsSceneRunning(); }, 20));
    driver->Wait(2);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());

    ASSERT_TRUE(cinema.PlayScene(CutsceneName::Harpoon, true));
    driver->Wait(1.5);
    CanvasGroup& hud = *GUIManager::GetInstance()->hudGroup;
    hud.GetNode().SetActive(true);
    hud.alpha = 1;
    driver->RunFrames(2);
    EXPECT_THAT(rules->GetFaults(),
                ElementsAre(HasSubstr("a piece of the HUD shows while the cinema's bars stand")));
}

TEST_F(RuleScenario, AWarningThatFadesIsNoFaultAndOneThatStaysIsFound) {
    const auto warn = [] {
        ErrorsHandler::LogError(Value(Ref(FindNodesAt("Hud").front())), "MSG_NEW_RANDOM_ISLE");
    };
    warn();
    driver->Wait(2);
    warn(); // Posted again before it faded: it shows on from then.
    driver->Wait(8);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
    // As a line whose fade stands still.
    warn();
    driver->RunFrames(2);
    Scenes::FindComponent<WarningMessageText>()->SetEnabled(false);
    driver->Wait(8);
    EXPECT_THAT(rules->GetFaults(),
                ElementsAre(HasSubstr("a warning stays on the screen long after it was posted")));
}

/// Taps on the warning line as it comes, once seen, and as it fades: none that reaches the world is a fault.
/// Played here: a line that lets every tap through, whose tap once seen is found.
TEST_F(RuleScenario, ATapThroughAWarningSeenIsFoundAndOneAsItComesOrFadesIsNot) {
    const auto tapTheWarning = [this](double after) {
        driver->Wait(4);
        ErrorsHandler::LogError(Value(Ref(FindNodesAt("Hud").front())), "MSG_NEW_RANDOM_ISLE");
        driver->Wait(after);
        driver->Tap(FindMiddle(*FindNodesAt("Banners/Warning").at(0)).value());
    };
    for (const double after : {0.1, 1.0, 2.5}) {
        tapTheWarning(after);
    }
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
    FindNodesAt("Banners/Warning").at(0)->AddComponent<CanvasGroup>().blocksRaycasts = false;
    tapTheWarning(1.0);
    EXPECT_THAT(rules->GetFaults(),
                ElementsAre(HasSubstr("a tap on a warning that has been seen goes through to the world")));
}

// The beast's carcass is long, and its wreck was tall before it fell: the gold mark over its remains,
// measured and drawn as it is, shows to a hero who stands where he can search them on any side, near or at
// the far edge of their reach; one hung as high as the mast stood is found, and so is one that is drawn over.
TEST_F(RuleScenario, AGoldMarkByTheHeroOutOfSightIsFoundAndTheBeastsRemainsAreInSightFromEverySide) {
    SceneGraph::Get().builders[SHELL_BEACH] = [](Scene& scene) {
        Island island(scene, {.shore = {{-16, -16}, {0, -17}, {16, -16}, {16, 16}, {-16, 16}}});
        island.AddLanding({0, -13}, {3, -16});
        AddWreckback(island, {0, 2}, 8);
    };
    Land();
    Hero().SetPosition({0, 0.5f, -4}); // Within its lair, where it wakes.
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponent<EnemyLogic>() != nullptr; }, 3));
    driver->Wait(1);
    auto& beast = *Ref(Scenes::FindComponent<EnemyLogic>());
    beast.TakeDamage(beast.GetMaxHP());
    driver->Wait(3); // Until it has fallen.
    GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
    auto* mark = beast.controllerNode->GetComponentInChildren<ImportantInteractionObjectBeh>();
    ASSERT_NE(mark, nullptr);
    // The remains are searched from within their triggers' reach, the hero's breadth beyond it.
    const SceneNode& remains = mark->GetNode().GetComponentInParent<ChestSceneObject>()->GetNode();
    const float reach = remains.GetComponent<SphereCollider>()->GetRadius();
    const Vec3 middle = Flattened(remains.GetPosition());
    driver->SetDrawing(true);
    for (const float away : {1.0f, reach + 0.3f}) {
        for (const Vec3 side : {Vec3(0, 0, -1), Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1)}) {
            Hero().SetPosition(middle + side * away + Vec3(0, 0.5f, 0));
            driver->Wait(2);
            EXPECT_THAT(rules->GetFaults(), IsEmpty()) << "from " << side.x * away << ", " << side.z * away;
        }
    }
    driver->SetDrawing(false);
    Hero().SetPosition(middle + Vec3(0, 0.5f, -reach));
    mark->GetNode().SetPosition(mark->GetNode().GetPosition() + Vec3(0, 2.5f, 0)); // Over the mast.
    driver->Wait(3);
    EXPECT_THAT(rules->GetFaults(),
                ElementsAre(HasSubstr(
                    "the gold mark of a thing by the hero is off the screen, under the HUD or drawn over")));
}

// A damage number is set over what was struck and rises and fades in a moment: one after another over the
// hero's head, on a gold mark hung there, hide nothing for good. A control of the HUD laid on the mark does.
TEST_F(RuleScenario, DamageNumbersPassingOverAGoldMarkAreNoFaultButTheHudLaidOnItIs) {
    Land();
    driver->Wait(1);
    // The numbers come up over a thing struck beside him, on its mark: off the screen's middle, where the
    // mark shows as more than a line.
    const Vec3 standing = Hero().GetPosition();
    const Vec3 beside = standing + Vec3(0.6f, 0, 0);
    SceneNode& mark = Template::Get(IMPORTANCE_MARKER_TEMPLATE)->Instantiate();
    mark.SetPosition(mark.GetPosition() + beside + Vec3(0, 2, 0) -
                     mark.GetComponentInChildren<MeshRenderer>()->GetBounds().center);
    DamageHandler& struck = *Scenes::FindComponent<PlayerDamageHandler>();
    for (int hit = 0; hit < 30; ++hit) {
        Hero().SetPosition(beside);
        GlobalEvents::Battle().OnDamaged.Invoke(struck, 7);
        Hero().SetPosition(standing);
        driver->Wait(0.1);
    }
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
    SceneNode& number = *FindNodesAt("HUDDamageNumbers/DamageNumber").back();
    NodeAt("BagButton").SetPosition(number.GetPosition());
    driver->Wait(3);
    EXPECT_THAT(rules->GetFaults(),
                ElementsAre(HasSubstr(
                    "the gold mark of a thing by the hero is off the screen, under the HUD or drawn over")));
}

// While a piece is being placed the view pans over the raft, after the finger or the piece, and leaves the
// hero: a gold mark by him out of the view then is no fault. Once the piece is set, the view is his again.
TEST_F(RuleScenario, AGoldMarkByTheHeroPannedOutOfViewWhileAPieceIsPlacedIsNoFault) {
    // A floor's planks and plastic.
    for (auto [item, amount] : {std::pair{"4", 3}, std::pair{"234", 2}}) {
        Inventory().PickUpItem(Item(item), amount);
    }
    SceneNode& mark = Template::Get(IMPORTANCE_MARKER_TEMPLATE)->Instantiate();
    mark.SetPosition(Hero().GetPosition() + Vec3(0.6f, 1.5f, 0));
    driver->TapNode("BuildButton");
    driver->Wait(0.5);
    driver->TapNode("Entries/ConstructionEntry");
    driver->Wait(1);
    ASSERT_THAT(ListOpenWindows(), Contains("ConstructionWidget"));
    SceneNode& camera = Camera::GetMain()->GetNode();
    camera.SetPosition(camera.GetPosition() + Vec3(0, 0, 9));
    driver->Wait(2);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

TEST_F(RuleScenario, AWindowClosedByItsCrossOrItsKeyUnderTheHerosSpeechIsClosed) {
    for (int round = 0; round < 4; ++round) {
        for (const char* opener : {"BagButton", "CraftButton", "SettingsButton"}) {
            driver->TapNode(opener);
            driver->Wait(0.5);
            Trials(*driver, *rules, random).CloseUnderSpeech();
            GlobalEvents::Ui().CloseAllWindows.Invoke();
        }
    }
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// The Shop's cross lies where its button was tapped: a tap there at once is a quick second tap on the
/// button, which the cross that came under it does not take. The close comes as a player's would, once that
/// moment is past; a cross that closes nothing is still found then.
TEST_F(RuleScenario, AWindowClosedAtOnceUnderTheSpotOfItsOpenerIsClosedAndAStuckCrossIsFound) {
    for (int round = 0; round < 4; ++round) {
        driver->TapNode("ShopButton");
        ASSERT_THAT(ListOpenWindows(), Contains("Shop"));
        Trials(*driver, *rules, random).CloseUnderSpeech();
        EXPECT_THAT(ListOpenWindows(), Not(Contains("Shop")));
        GlobalEvents::Ui().CloseAllWindows.Invoke();
    }
    EXPECT_THAT(rules->GetFaults(), IsEmpty());

    driver->TapNode("ShopButton");
    const auto* closer = GUIManager::GetTopmost()->GetNode().GetComponentInChildren<WindowCloseBeh>();
    closer->GetNode().GetComponent<MyButton>()->onClick.Clear();
    Trials(*driver, *rules, random).CloseUnderSpeech();
    EXPECT_THAT(rules->GetFaults(),
                ElementsAre(HasSubstr("a close leaves its window open while the hero speaks: GUI/MainCanvas/"
                                      "Windows/WinShop by its cross")));
}

TEST_F(RuleScenario, AWindowUnderAnAdvertisementIsNotJudgedButAStuckCloseIsFoundOnceItEnds) {
    driver->TapNode("BagButton");
    driver->Wait(0.5);
    RewardedAdsManager::ShowRewardedAd({});
    driver->RunFrames(2);
    for (int round = 0; round < 4; ++round) {
        Trials(*driver, *rules, random).CloseUnderSpeech();
    }
    EXPECT_THAT(ListOpenWindows(), Contains("Inventory"));
    EXPECT_THAT(rules->GetFaults(), IsEmpty());

    driver->Wait(AdCard::WATCH_SECONDS);
    ASSERT_FALSE(IsAdvertisementPlaying());
    const auto* closer = GUIManager::GetTopmost()->GetNode().GetComponentInChildren<WindowCloseBeh>();
    closer->GetNode().GetComponent<MyButton>()->onClick.Clear();
    Trials(*driver, *rules, random).CloseUnderSpeech();
    EXPECT_THAT(rules->GetFaults(),
                ElementsAre(HasSubstr("a close leaves its window open while the hero speaks")));
}

TEST_F(RuleScenario, ATapOnAnIslandCrateWalksTheHeroThereAndOpensIt) {
    Land();
    Trials(*driver, *rules, random).TapThing(ObjectNamed("ShellBeachCrate").GetNode());
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

TEST_F(RuleScenario, ATapOnAWorkbenchWalksTheHeroThereAndOpensIt) {
    const auto built = Build(WORKBENCH);
    driver->Wait(0.5);
    for (GameConstructionBeh* view : Scenes::FindComponents<GameConstructionBeh>()) {
        if (view->GetGameConstruction() == built) {
            Trials(*driver, *rules, random).TapThing(view->GetNode());
        }
    }
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
    EXPECT_EQ(std::ranges::count(ListOpenWindows(), "Workbench"), 1);
}

TEST_F(RuleScenario, AStationsCraftButtonLitForACraftThatATapRefusesIsFound) {
    const auto built = Build(WORKBENCH);
    driver->Wait(0.5);
    for (GameConstructionBeh* view : Scenes::FindComponents<GameConstructionBeh>()) {
        if (view->GetGameConstruction() == built) {
            Trials(*driver, *rules, random).TapThing(view->GetNode());
        }
    }
    driver->Wait(1);
    EXPECT_THAT(rules->GetFaults(), IsEmpty()) << "pale, as nothing to craft with is held";
    Scenes::FindComponent<WorkbenchCraftProcessView>()->craftButton->SetInteractable(true);
    driver->Wait(1);
    EXPECT_THAT(rules->GetFaults(), ElementsAre(HasSubstr("lit for a craft that a tap refuses")));
}

/// An engine moored off the raft's north edge, with a harpoon and a rain catcher on the floors before it: the
/// deck reaches it beside them, below its own foot in the water. Tapped from across the deck, it is walked to
/// over the deck, and nothing is found. Played too as a walk that swims for it, as one once did: the hero
/// slips into the sea beside it as the tap sends him off, and that is found. A floor gnawed away under his
/// feet as he sets off drops him into the sea where he stands, and that is no swim of the tap's.
TEST_F(RuleScenario, ASwimFromTheDeckToAMooredMachineThatTheDeckReachesIsFound) {
    constexpr const char* FLOOR = "184";
    for (int cell = 0; cell < 12; ++cell) {
        if (const Vector2i place{cell % 4, cell / 4};
            !InjectHelper::GetGameRaft()->GetBasementAtPosition(place)) {
            BuildAt(FLOOR, place);
        }
    }
    BuildAt("3572", {1, 2});
    BuildAt(RAIN_CATCHER, {2, 2});
    const GameRaft::Construction engine = BuildAt("293", {1, 3});
    driver->Wait(0.5);
    SceneNode* moored = nullptr;
    for (GameConstructionBeh* view : Scenes::FindComponents<GameConstructionBeh>()) {
        moored = view->GetGameConstruction() == engine ? &view->GetNode() : moored;
    }
    ASSERT_TRUE(moored);
    enum class Way { Walked, Swum, FloorGone };
    for (const Way way : {Way::Walked, Way::Swum, Way::FloorGone}) {
        const bool isSwum = way == Way::Swum;
        SCOPED_TRACE(isSwum ? "swum" : way == Way::Walked ? "walked" : "floor gone");
        rules.emplace(*driver);
        GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
        const Vec3 beside = moored->GetPosition() + Vec3(-2, -0.5f, 0.5f);
        int taps = 0;
        const Callback<const Value&> slip{
            this, [&](const Value&) {
                GameRaft& raft = *InjectHelper::GetGameRaft();
                const auto underfoot = raft.GetBasementAtPosition(
                    ConstructionModelExtension::WorldToBoard(Hero().GetPosition()));
                if (++taps == 1 && way == Way::FloorGone && underfoot) {
                    raft.RemoveConstruction(underfoot);
                }
                if (isSwum) {
                    Hero().SetPosition(beside);
                }
            }};
        int falls = 0;
        const Callback<> fall{this, [&falls] { ++falls; }};
        GlobalEvents::General().SceneNodeWasPicked.Add(slip);
        GlobalEvents::Hero().PlayerFellInWater.Add(fall);
        for (int tries = 0; tries < 5 && taps == 0; ++tries) {
            Trials(*driver, *rules, random).TapThingFromAfar(*moored);
            GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
        }
        GlobalEvents::General().SceneNodeWasPicked.Remove(slip);
        GlobalEvents::Hero().PlayerFellInWater.Remove(fall);
        ASSERT_GT(taps, 0) << "never in sight from the deck";
        EXPECT_EQ(falls > 0, way != Way::Walked) << "into the sea";
        if (isSwum) {
            EXPECT_THAT(rules->GetFaults(),
                        Contains(AllOf(
                            HasSubstr("a tap on a station that the deck reaches takes the hero into the sea"),
                            HasSubstr("RaftEngine"))));
        } else {
            EXPECT_THAT(rules->GetFaults(), IsEmpty());
        }
        Hero().SetPosition({0, 0.4f, 0});
        driver->Wait(1);
    }
}

/// A young raft of four floors, a harpoon and its railing on the last of a row of three running north, tapped
/// from the far floors: the deck reaches it from the floor before it, and nothing is found. A walk that went
/// there along the rim beside it, as one once did, left the hero in the water, and that was found.
TEST_F(RuleScenario, AHarpoonAtTheEndOfARowIsTappedFromAfarWithoutASwim) {
    constexpr const char* FLOOR = "184";
    GameRaft& raft = *InjectHelper::GetGameRaft();
    for (int cell = 0; cell < 16; ++cell) {
        const Vector2i place{cell % 4, cell / 4};
        const bool isKept = place == Vector2i{1, 0} || (place.x == 0 && place.y < 3);
        if (const auto floor = raft.GetBasementAtPosition(place); floor && !isKept) {
            raft.RemoveConstruction(floor);
        } else if (!floor && isKept) {
            BuildAt(FLOOR, place);
        }
    }
    const GameRaft::Construction harpoon = BuildAt("3572", {0, 2});
    BuildAt("1203", {0, 2});
    driver->Wait(0.5);
    SceneNode* station = nullptr;
    for (GameConstructionBeh* view : Scenes::FindComponents<GameConstructionBeh>()) {
        station = view->GetGameConstruction() == harpoon ? &view->GetNode() : station;
    }
    ASSERT_TRUE(station);
    int taps = 0;
    const Callback<const Value&> counter{this, [&taps](const Value&) { ++taps; }};
    GlobalEvents::General().SceneNodeWasPicked.Add(counter);
    for (int tries = 0; tries < 4; ++tries) {
        GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
        Trials(*driver, *rules, random).TapThingFromAfar(*station);
    }
    GlobalEvents::General().SceneNodeWasPicked.Remove(counter);
    ASSERT_GT(taps, 0) << "never in sight from the far floors";
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// A raft of two parts that meet at a corner alone, as one whose floor between them has been broken: a
/// harpoon on the far part, tapped from the near one, is walked to over that corner, through the sea there,
/// and the deck is not found to reach it.
TEST_F(RuleScenario, AHarpoonOnFloorsMetAtACornerAloneIsNoStationThatTheDeckReaches) {
    constexpr const char* FLOOR = "184";
    GameRaft& raft = *InjectHelper::GetGameRaft();
    const std::vector<Vector2i> kept{{0, 0}, {1, 0}, {0, 1}, {1, 2}, {1, 3}};
    for (int cell = 0; cell < 16; ++cell) {
        const Vector2i place{cell % 4, cell / 4};
        const bool isKept = std::ranges::find(kept, place) != kept.end();
        if (const auto floor = raft.GetBasementAtPosition(place); floor && !isKept) {
            raft.RemoveConstruction(floor);
        } else if (!floor && isKept) {
            BuildAt(FLOOR, place);
        }
    }
    const GameRaft::Construction harpoon = BuildAt("3572", {1, 3});
    driver->Wait(0.5);
    SceneNode* station = nullptr;
    for (GameConstructionBeh* view : Scenes::FindComponents<GameConstructionBeh>()) {
        station = view->GetGameConstruction() == harpoon ? &view->GetNode() : station;
    }
    ASSERT_TRUE(station);
    Hero().SetPosition({2, 0.4f, 0.8f});
    driver->Wait(1);
    Trials(*driver, *rules, random).TapThingFromWhereHeStands(*station);
    EXPECT_THAT(ListOpenWindows(), Contains("Harpoon"));
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

TEST_F(RuleScenario, WalkingOnIntoGullCaveAndOutAgainCarriesNobodyBack) {
    Land("IslandGullRock");
    const SceneNode& mouth = ObjectNamed("EntranceToIslandGullCave").GetNode();
    Hero().SetPosition(mouth.GetPosition() + Vec3(0, 0.4f, -3.5f));
    Errands(*driver, random).WalkOnThrough(&ObjectNamed("EntranceToIslandGullCave").GetNode());
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
    ASSERT_EQ(driver->GetScene(), "IslandGullCave");
    Errands(*driver, random).WalkOnThrough(&ObjectNamed("EntranceToIslandGullRock").GetNode());
    EXPECT_EQ(driver->GetScene(), "IslandGullRock");
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

void OpenWayBack(bool isInLeaveZone) {
    GlobalEvents::Ui().OpenWindow.Invoke(WindowType::GoToIslandPopup,
                                         std::make_shared<GoToIslandPopupArgs>(isInLeaveZone));
}

const LeaveIslandButton& ButtonToTheRaft() {
    return *Scenes::FindComponents<LeaveIslandButton>().at(0);
}

// What a beast still alive carries is not yet out on the island, and wears no mark; its remains do, once it
// falls.
TEST_F(RuleScenario, TheWayBackWarnsOfSomethingLeftOnlyWhileAGoldMarkShows) {
    SceneGraph::Get().builders[SHELL_BEACH] = [](Scene& scene) {
        Island island(scene, {.shore = {{-16, -16}, {0, -17}, {16, -16}, {16, 16}, {-16, 16}}});
        island.AddLanding({0, -13}, {3, -16});
        AddWreckback(island, {0, 2}, 8);
    };
    Land();
    const auto warns = [] {
        OpenWayBack(true);
        const std::string said = Scenes::FindComponent<GoToIslandPopup>()->descriptionText->GetText();
        return said == BackendLocalization::Get("ISLE_LEAVING_WARNING");
    };
    const auto closeAll = [this] {
        GlobalEvents::Ui().CloseAllWindows.Invoke();
        driver->Wait(0.5);
    };
    driver->Wait(1);
    EXPECT_FALSE(warns());
    driver->Wait(1);
    closeAll();

    Hero().SetPosition({0, 0.5f, -4}); // Within its lair, where it wakes.
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponent<EnemyLogic>() != nullptr; }, 3));
    driver->Wait(1);
    auto& beast = *Ref(Scenes::FindComponent<EnemyLogic>());
    beast.TakeDamage(beast.GetMaxHP());
    driver->Wait(3); // Until it has fallen.
    closeAll();
    EXPECT_TRUE(warns());
    driver->Wait(1);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
    closeAll();

    beast.controllerNode->GetComponentInChildren<ImportantInteractionObjectBeh>()->GetNode().SetActive(false);
    EXPECT_TRUE(warns());
    driver->Wait(1);
    EXPECT_THAT(rules->GetFaults(),
                ElementsAre(HasSubstr("the way back warns of something under a gold mark")));
}

TEST_F(RuleScenario, AHeroBackInTheLandingCircleFromTheSeaIsOfferedTheWayBack) {
    Land("IslandGullRock");
    const Vec3 landing = NodeAt("Static/LeaveZone").GetPosition() + Vec3(0, 0.3f, 0);
    Hero().SetPosition(landing + Vec3(0, 0, -8));
    driver->Wait(2);
    ASSERT_FALSE(ButtonToTheRaft().IsPlayerInLeaveZone());
    Hero().SetPosition(landing);
    driver->Wait(1);
    ASSERT_TRUE(ButtonToTheRaft().IsPlayerInLeaveZone());
    OpenWayBack(ButtonToTheRaft().IsPlayerInLeaveZone());
    driver->Wait(1);
    EXPECT_TRUE(Scenes::FindComponents<GoToIslandPopup>().at(0)->okButton->GetNode().IsActiveInHierarchy());
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// The chart refuses a landing on the island underfoot, and nothing is found; played here: the fault of a
/// landing made there all the same, which is found.
TEST_F(RuleScenario, ALandingOnTheIslandUnderfootIsFound) {
    Land();
    const models::IslandModel* beach = DataEditor::GetScenarioIsland(0);
    EXPECT_EQ(Islands().VisitIsland(beach, false), IslandStatus::AlreadyThere);
    driver->Wait(1);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
    Islands().LaunchIsland(beach);
    AwaitHeroIn(SHELL_BEACH);
    EXPECT_THAT(rules->GetFaults(), ElementsAre(AllOf(HasSubstr("a landing is made on the island underfoot"),
                                                      HasSubstr(SHELL_BEACH))));
}

/// A hop by the chart from one landing circle to the next: the frames in which the old island is left under
/// the splash are no refusal of the way back.
TEST_F(RuleScenario, AHopFromOneLandingCircleToAnotherIsNoRefusal) {
    Land();
    driver->Wait(1);
    ASSERT_EQ(Islands().VisitIsland(DataEditor::GetScenarioIsland(1), false), IslandStatus::Success);
    driver->Wait(3);
    EXPECT_NE(driver->GetScene(), SHELL_BEACH);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// The button and the popup learn of the hero's coming and going from the circle's events alone: a stray
/// exit, or a popup told of an earlier moment, holds him outside while he stands in it.
TEST_F(RuleScenario, AHeroInTheLandingCircleHeldOutsideIsFound) {
    const std::pair<std::function<void()>, const char*> faults[]{
        {[] {
             GlobalEvents::Collisions().InvokeIntersectionDetected(Hero(), NodeAt("Static/LeaveZone"), false);
         },
         "the button to the raft holds him outside"},
        {[] { OpenWayBack(false); }, "the popup shows no button to the raft"},
    };
    for (const auto& [playFault, seen] : faults) {
        rules.emplace(*driver);
        Land("IslandGullRock");
        driver->Wait(1);
        ASSERT_THAT(rules->GetFaults(), IsEmpty());
        playFault();
        driver->Wait(1);
        EXPECT_THAT(rules->GetFaults(), Contains(AllOf(HasSubstr("refused the way back"), HasSubstr(seen))));
    }
}

/// A cave whose landing lies straight before its way back: far enough for the way back to carry the hero who
/// walks on, or so near that he steps into it before it can carry anyone, and is held there.
TEST_F(RuleScenario, APassageThatLandsTheHeroBeforeItsWayBackIsFound) {
    const std::pair<float, const char*> landings[]{{3.6f, "carried back"}, {0.9f, "held in the way back"}};
    for (const auto& [distance, fault] : landings) {
        SceneGraph::Get().builders["IslandGullCave"] = [distance](Scene& scene) {
            Island island(scene, {.shore = {{-12, -12}, {12, -12}, {12, 12}, {-12, 12}}});
            island.SetSpawnPoint({0, 5 - distance, 180});
            AddCaveEntrance(island, {0, 5}, "IslandGullRock", "CaveMouth");
        };
        rules.emplace(*driver);
        Land("IslandGullRock");
        const SceneNode& mouth = ObjectNamed("EntranceToIslandGullCave").GetNode();
        Hero().SetPosition(mouth.GetPosition() + Vec3(0, 0.4f, -3.5f));
        driver->HoldKey(Key::W, 4);
        EXPECT_THAT(rules->GetFaults(), Contains(HasSubstr(fault))) << distance << " before it";
    }
}

/// A cave with a second ring painted away from its way out: standing on the ring of the way out takes the
/// hero out, standing on the other keeps him in.
TEST_F(RuleScenario, AWayOutsRingThatKeepsTheHeroInIsFound) {
    SceneGraph::Get().builders["IslandGullCave"] = [](Scene& scene) {
        Island island(scene, {.shore = {{-12, -12}, {12, -12}, {12, 12}, {-12, 12}}});
        island.SetSpawnPoint({0, 0, 180});
        AddCaveEntrance(island, {0, 8, 180}, "IslandGullRock", "CaveMouth", MouthLook::ToDaylight);
        island.PaintWayOut("WayOutRing", {-6, -6});
    };
    const std::pair<std::string, bool> rings[]{{"by the way out", false}, {"away from it", true}};
    for (std::size_t ring = 0; ring < std::size(rings); ++ring) {
        const auto& [where, isFault] = rings[ring];
        rules.emplace(*driver);
        Land("IslandGullCave");
        driver->Wait(2);
        Hero().SetPosition(FindNodesAt("Static/WayOutRing").at(ring)->GetPosition() + Vec3(0, 0.2f, 0));
        driver->Wait(2);
        EXPECT_EQ(rules->GetFaults().empty(), !isFault) << "standing on the ring " << where;
        EXPECT_THAT(rules->GetFaults(), Each(HasSubstr("on the ring of a way out stays"))) << where;
    }
}

/// Sent back to the raft and landed again by the landing's button, as after a death and a tap on "Land", with
/// a key held all the while: no passage carried him.
TEST_F(RuleScenario, ALandingChosenWhileTheHeroWalksOnIsNoPassageCarryingHimBack) {
    Land("IslandGullRock");
    driver->SetKey(Key::W, true);
    Islands().ReturnToRaft();
    AwaitHeroIn("Raft");
    Islands().LaunchIsland("IslandGullRock", "");
    AwaitHeroIn("IslandGullRock");
    driver->Wait(0.5);
    driver->SetKey(Key::W, false);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

// A passage's splash fades its plain cover over the new scene, its bar and version line gone as the fade
// begins: to an island and back, nothing of it lies over the HUD. A bar drawn on through the fade is found.
TEST_F(RuleScenario, TheSplashDrawsNothingOverTheSceneShowingThroughItsFadingCover) {
    Land("IslandGullRock");
    Islands().ReturnToRaft();
    AwaitHeroIn("Raft");
    ASSERT_TRUE(driver->WaitUntil([] { return !Scenes::FindComponent<WinSplash>(); }, 3));
    EXPECT_THAT(rules->GetFaults(), IsEmpty());

    Islands().LaunchIsland("IslandGullRock", "");
    ASSERT_TRUE(driver->WaitUntil([] {
        const auto* splash = Scenes::FindComponent<WinSplash>();
        return splash && splash->canvasGroup->alpha < 1;
    }));
    // As a splash that keeps its bar and words through the fade.
    auto& splash = *Scenes::FindComponent<WinSplash>();
    for (const Ref<SceneNode>& part : std::exchange(splash.overCover, {})) {
        part->SetActive(true);
    }
    driver->RunFrames(1);
    EXPECT_THAT(
        rules->GetFaults(),
        ElementsAre(HasSubstr("the splash draws over the scene that shows through its fading cover")));
}

TEST_F(RuleScenario, DyingWithAKnownBlueprintAndWornGearLosesOnlyTheWornShare) {
    Give(GRAPNEL_BLUEPRINT, 1);
    driver->Wait(1);
    // As a known one, taken from a chest, stays.
    ItemInSlotExtension::PutNewItemInSlot(Pockets().GetItemSlots()[0]->GetItemInSlot(),
                                          Item(GRAPNEL_BLUEPRINT), 1);
    Give(PLANK, 12);
    Wear(SlotType::Chest, "1054");
    driver->Wait(1);
    Die();
    driver->Wait(3);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// The bow needs no research: its first blueprint teaches it at once, a second one is only a copy.
TEST_F(RuleScenario, ASecondBlueprintOfAKnownRecipeSaysItIsACopy) {
    Give(BOW_BLUEPRINT, 1);
    driver->Wait(1);
    ASSERT_TRUE(Shows("Research complete"));
    GUIManager::GetInstance()->CloseAll(true);
    Give(BOW_BLUEPRINT, 1);
    driver->Wait(1);
    EXPECT_TRUE(Shows("You know this one"));
    EXPECT_FALSE(Shows("Research complete"));
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// Wear counts as much as a count: a death that wears the gear down beyond its share is found.
TEST_F(RuleScenario, GearWornDownAtDeathBeyondItsShareIsFound) {
    Wear(SlotType::Chest, "1055");
    driver->Wait(1);
    Die();
    driver->RunFrames(2);
    const auto& bagged = Profile().GetHero().GetDeathBag().GetInventory().GetItemSlots();
    const auto cuirass = std::ranges::find(bagged, Item("1055"),
                                           [](const auto& slot) { return slot->GetItemInSlot().GetItem(); });
    ASSERT_NE(cuirass, bagged.end());
    // Played here: the fault of a death that wears it down further than its share.
    ItemInSlotExtension::DecreaseAmountOfItemsInSlot((*cuirass)->GetItemInSlot(), 10);
    driver->Wait(3);
    EXPECT_THAT(rules->GetFaults(),
                ElementsAre(AllOf(HasSubstr("dying takes more than the death rules do"), HasSubstr("1055"))));
}

TEST_F(RuleScenario, ASackEmptiedByADeathWithNothingToLoseIsFound) {
    Wear(SlotType::Chest, "1055");
    driver->Wait(1);
    Die();
    driver->Wait(3);
    driver->TapText("Rise again");
    driver->Wait(1);
    auto& sack = Profile().GetHero().GetDeathBag().GetInventory().GetItemSlots();
    ASSERT_FALSE(sack.ToVector().empty());
    Die();
    driver->RunFrames(2);
    // Played here: the fault of a death that empties the sack though the hero had nothing to put in it.
    sack.Clear();
    driver->Wait(3);
    EXPECT_THAT(rules->GetFaults(), Contains(AllOf(HasSubstr("a death with nothing to lose empties the sack"),
                                                   HasSubstr("1055"))));
}

/// With full pockets a palm keeps its planks and a bundle lies where it is: nothing found. Played here: the
/// fault of a bundle that counts itself taken while its planks find no room, which is found.
TEST_F(RuleScenario, LootGivenUpToFullPocketsIsFound) {
    Land();
    Give("1037", 40);
    for (const auto* inventory : {&Profile().GetHero().GetInventory(), &Profile().GetHero().GetBag()}) {
        for (const auto& slot : inventory->GetItemSlots()) {
            if (!ItemSlotExtension::AnyItem(*slot)) {
                ItemInSlotExtension::PutNewItemInSlot(slot->GetItemInSlot(), Item("1004"), 40);
            }
        }
    }
    auto& palm = ObjectNamed<ResourcesSceneObject>("Palm");
    for (int hit = 0; hit < 4; ++hit) {
        palm.Interact();
        driver->RunFrames(1);
    }
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
    ASSERT_EQ(palm.GetState(), SceneObjectState::Normal);

    auto& bundle = ObjectNamed<DroppedLootObject>("ShellBeachBundle");
    Inventory().PickUpLoot(bundle.lootConfig->GetLoot());
    bundle.SetState(SceneObjectState::Collected, true);
    driver->RunFrames(1);
    EXPECT_THAT(rules->GetFaults(),
                ElementsAre(AllOf(HasSubstr("an island object gives up loot that finds no room"),
                                  HasSubstr("ShellBeachBundle"), HasSubstr("Plank"))));
}

/// With full pockets, the hand button on a palm strikes no blow at all: each tap is refused, unswung. Played
/// here, a refusal as the axe swings is found, and so is a blow that wears the axe toward planks with no
/// room.
TEST_F(RuleScenario, ABlowRefusedForFullPocketsIsNotSwungAndOneSwungIsFound) {
    Land();
    Give("1037", 40);
    const auto fillPockets = [this] {
        for (const auto* inventory : {&Profile().GetHero().GetInventory(), &Profile().GetHero().GetBag()}) {
            for (const auto& slot : inventory->GetItemSlots()) {
                if (!ItemSlotExtension::AnyItem(*slot)) {
                    ItemInSlotExtension::PutNewItemInSlot(slot->GetItemInSlot(), Item("1004"), 40);
                }
            }
        }
    };
    fillPockets();
    auto& palm = ObjectNamed<ResourcesSceneObject>("Palm");
    Approach(palm.GetNode());
    for (int tap = 0; tap < 3; ++tap) {
        driver->TapNode("InteractionButtonBeh");
        driver->Wait(1.2);
    }
    EXPECT_EQ(palm.GetCurrentHP(), 4);
    EXPECT_EQ(Inventory().GetMiningItem(ItemType::FellingAxe)->GetCount(), 40);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());

    Monitor().Interact(ItemType::FellingAxe);
    palm.Interact();
    driver->RunFrames(1);
    Monitor().FinishInteract();
    EXPECT_THAT(rules->GetFaults(), ElementsAre(AllOf(HasSubstr("a blow refused for full pockets is swung"),
                                                      HasSubstr("Plank"))));

    Inventory().TakeItems(Item("1004"), 4 * 40);
    ASSERT_EQ(palm.Interact(), InventoryError::None);
    fillPockets();
    driver->RunFrames(1);
    EXPECT_THAT(rules->GetFaults(),
                Contains(AllOf(HasSubstr("a tool wears on an island object whose loot has no room"),
                               HasSubstr("Palm (hits 4 to 3)"))));
}

/// The axe is swung at a palm while the pockets have room, and they fill before it lands, as by a purchase
/// made meanwhile: the blow is refused as it lands, and that is no swing begun against full pockets. A swing
/// begun while they are already full is found.
TEST_F(RuleScenario, ABlowRefusedForPocketsFilledWhileItWasSwungIsNoFault) {
    Land();
    Give("1037", 40);
    auto& palm = ObjectNamed<ResourcesSceneObject>("Palm");
    Approach(palm.GetNode());
    driver->TapNode("InteractionButtonBeh");
    ASSERT_TRUE(Monitor().IsChoppingInProgress());
    for (const auto* inventory : {&Profile().GetHero().GetInventory(), &Profile().GetHero().GetBag()}) {
        for (const auto& slot : inventory->GetItemSlots()) {
            if (!ItemSlotExtension::AnyItem(*slot)) {
                ItemInSlotExtension::PutNewItemInSlot(slot->GetItemInSlot(), Item("1004"), 40);
            }
        }
    }
    driver->Wait(1.2);
    EXPECT_EQ(palm.GetCurrentHP(), 4) << "the blow landed";
    EXPECT_THAT(rules->GetFaults(), IsEmpty());

    // Played here: a swing begun with no room, as a start that skips the hand button's refusal would be.
    MessageHub::Publish<InteractionStarted>(&palm, {.target = &palm});
    driver->Wait(1.2);
    EXPECT_THAT(rules->GetFaults(), ElementsAre(AllOf(HasSubstr("a blow refused for full pockets is swung"),
                                                      HasSubstr("Plank"))));
}

/// By a palm the hand button offers the axe's work: marked as missing until the hero holds an axe.
TEST_F(RuleScenario, AToolOfferedUnmarkedWhileTheHeroHoldsNoneIsFound) {
    Land();
    auto& palm = ObjectNamed<ResourcesSceneObject>("Palm");
    Approach(palm.GetNode());
    driver->Wait(0.5);
    const SceneNode& mark = *Scenes::FindComponents<InteractionButtonBeh>().front()->questionMark;
    EXPECT_TRUE(mark.IsActiveInHierarchy());
    Give("1037", 40);
    driver->Wait(0.5);
    EXPECT_FALSE(mark.IsActiveInHierarchy());
    EXPECT_THAT(rules->GetFaults(), IsEmpty());

    Scenes::FindComponents<InteractionButtonBeh>().front()->ShowQuestionMark(true);
    driver->Wait(0.5);
    EXPECT_THAT(rules->GetFaults(),
                ElementsAre(HasSubstr("the hand button marks a tool as missing only when it is")));
}

/// The shop closes with the hero's fall, and a tap where its Buy stood spends nothing.
TEST_F(RuleScenario, TheShopClosesAsTheHeroDiesAndSpendsNoGold) {
    Give(PLANK, 5);
    Give(GOLD, 30);
    driver->TapNode("ShopButton");
    driver->RunFrames(2);
    const Vec2 buy = FindMiddle(*NodeAt("Shelves").GetChild(0).GetChild(0).FindDescendant("Buy")).value();
    Die();
    driver->RunFrames(1);
    EXPECT_THAT(ListOpenWindows(), IsEmpty());
    const int gold = Profile().GetGold();
    driver->Tap(buy);
    driver->Wait(3);
    EXPECT_EQ(Profile().GetGold(), gold);
    EXPECT_THAT(ListOpenWindows(), ElementsAre("Death"));
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// What a purchase gave behind the shop is told as the HUD comes back, and nothing else that came behind it:
/// no fault. Played here: a line handed to the hidden feed with no purchase, which is found.
TEST_F(RuleScenario, APurchasesGoodsToldAsTheHudComesBackAreNoFaultButOtherHiddenLinesAreFound) {
    Give(GOLD, 30);
    driver->TapNode("ShopButton");
    driver->RunFrames(2);
    Give(PLANK, 5);
    driver->Tap(FindMiddle(*NodeAt("Shelves").GetChild(1).GetChild(1).FindDescendant("Buy")).value());
    driver->RunFrames(2);
    driver->TapText("OK");
    driver->TapNode("Close");
    driver->Wait(20);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());

    driver->TapNode("BagButton");
    driver->RunFrames(2);
    auto line = records::ItemInSlot::Instantiate();
    line->SetItem(Item(PLANK));
    line->SetCount(7);
    Scenes::FindComponent<LootViewManagerBeh>(Search::IncludeInactive)->ShowMessageForItem(line);
    GUIManager::CloseWindow();
    driver->Wait(1);
    EXPECT_THAT(rules->GetFaults(), Contains(HasSubstr("\"+ 7 Plank\" came in with no pick-up")));
}

/// An offer's goods, bought with gold or for an advertisement watched, are told as the HUD comes back under
/// the offer's own notice: no fault.
TEST_F(RuleScenario, AnOffersGoodsToldAsTheHudComesBackAreNoFault) {
    Give(GOLD, 100);
    driver->Wait(4);
    for (const char* offer : {"1641", "9561"}) {
        SCOPED_TRACE(offer);
        Open(WindowType::Offer,
             std::make_shared<Offer>(MyOffersExtension::GetNewOfferInfo(Find<models::StoreOffer>(offer))));
        driver->TapNode("Buy");
        driver->Wait(10);
        EXPECT_THAT(rules->GetFaults(), IsEmpty());
    }
}

/// A line still on the feed as the shop opens runs out behind it, and its entry comes again with the next
/// purchase's goods: that is a new line, and no fault.
TEST_F(RuleScenario, ALineReusedBehindTheShopForTheNextPurchaseIsToldAsNew) {
    Give(GOLD, 60);
    driver->Wait(4);
    const auto buyPlanks = [this](int times, double browseSeconds) {
        driver->TapNode("ShopButton");
        driver->Wait(browseSeconds);
        for (int time = 0; time < times; ++time) {
            driver->Tap(FindMiddle(*NodeAt("Shelves").GetChild(0).GetChild(0).FindDescendant("Buy")).value());
            driver->RunFrames(2);
            driver->TapText("OK");
        }
        driver->TapNode("Close");
    };
    buyPlanks(1, 0);
    driver->RunFrames(3);
    // The shop's button comes back under the finger that closed the shop: a player taps it anew, not at once.
    driver->Wait(0.4);
    buyPlanks(2, 3);
    driver->Wait(20);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// What is crafted behind the Crafting window is told as the HUD comes back, in the feed's entry that a line
/// shown as the window opened left behind it: no fault. Played here: a craft behind it that the feed is never
/// handed, which is found.
TEST_F(RuleScenario, ACraftBehindItsWindowNeverToldIsFound) {
    Give(PALM_LEAF, 4);
    driver->Wait(0.5);
    GUIManager::OpenWindow(WindowType::Craft, Find<models::RecipeModel>(ROPE_RECIPE));
    driver->Wait(3);
    driver->TapNode("Row/Craft");
    GUIManager::CloseWindow();
    driver->Wait(5);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());

    GUIManager::OpenWindow(WindowType::Craft, Find<models::RecipeModel>(ROPE_RECIPE));
    driver->RunFrames(2);
    InjectHelper::GetProductionController()->CraftRecipe(Find<models::RecipeModel>(ROPE_RECIPE));
    GUIManager::CloseWindow();
    driver->Wait(5);
    EXPECT_THAT(rules->GetFaults(),
                Contains(AllOf(HasSubstr("an item is gained with no line"), HasSubstr("\"+ 1 Rope\""))));
}

/// A quest's reward given behind the Bag is told as the HUD comes back: no fault. Played here: a claim behind
/// it whose reward the feed is never handed, which is found.
TEST_F(RuleScenario, AQuestsRewardGivenBehindAWindowNeverToldIsFound) {
    const auto& active = Profile().GetQuestsInfo().GetActiveQuests();
    ASSERT_FALSE(active.IsEmpty());
    driver->TapNode("BagButton");
    driver->RunFrames(2);
    QuestsManager::GetInstance()->GiveRewardForQuestAndMoveToClaimed(*active[0], true);
    GUIManager::CloseWindow();
    driver->Wait(12);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());

    ASSERT_FALSE(active.IsEmpty());
    const auto quest = active[0];
    const models::Ingredient& reward = quest->GetQuestModel()->reward.front();
    driver->TapNode("BagButton");
    driver->RunFrames(2);
    GlobalEvents::Inventory().ItemPickedUp.Invoke(reward.item.Get(), reward.count);
    GlobalEvents::Quests().QuestWasClaimed.Invoke(quest, true);
    GUIManager::CloseWindow();
    driver->Wait(12);
    EXPECT_THAT(rules->GetFaults(), Contains(AllOf(HasSubstr("an item is gained with no line"),
                                                   HasSubstr(fmt::format("\"+ {} ", reward.count)))));
}

/// A dozen pick-ups at once keep the feed busy for a while, each told in its turn: no fault. Played here: the
/// line of one more taken off the feed before it is seen, which is found.
TEST_F(RuleScenario, AnItemGainedWithNoLineInTheFeedIsFound) {
    for (int count = 11; count <= 22; ++count) {
        GlobalEvents::Inventory().ItemPickedUp.Invoke(Item(PLANK), count);
    }
    driver->Wait(16);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());

    Give(GOLD, 3);
    for (LootViewBeh* entry : Scenes::FindComponents<LootViewBeh>()) {
        entry->GetNode().SetActive(false);
    }
    driver->Wait(5);
    EXPECT_THAT(rules->GetFaults(),
                Contains(AllOf(HasSubstr("an item is gained with no line"), HasSubstr("\"+ 3 Gold\""))));
}

/// Lines that wait, or have just come in, as the hero leaves the island are each seen once, some of them only
/// as the splash's cover lifts; the watchdog, which reads the feed also while no hero stands in a scene,
/// finds none of them owed, though the feed's entries come back from its pool for the next lines unseen.
TEST_F(RuleScenario, LinesOwedAsTheSceneChangesAreSeenOnceTheSplashLifts) {
    const auto isCovered = [] {
        const auto* splash = Scenes::FindComponent<WinSplash>();
        return splash && splash->canvasGroup->alpha >= 1;
    };
    std::map<std::string, int> seen;
    std::set<const LootViewBeh*> onTheFeed;
    const auto watch = [&](double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            driver->RunFrames(1);
            std::erase_if(onTheFeed, [](const LootViewBeh* line) { return !line->IsActiveAndEnabled(); });
            for (const LootViewBeh* line : Scenes::FindComponents<LootViewBeh>()) {
                if (!isCovered() && onTheFeed.insert(line).second) {
                    ++seen[line->GetNode().GetComponent<BaseItem>()->text->GetText()];
                }
            }
        }
    };
    Land("IslandGullRock");
    // Left at once, as the second line is leaving, and as the third has just come in.
    int count = 11;
    for (const double before : {0.0, 1.2, 2.1, 2.4}) {
        SCOPED_TRACE(before);
        seen.clear();
        const int first = count;
        for (; count < first + 4; ++count) {
            GlobalEvents::Inventory().ItemPickedUp.Invoke(Item(PLANK), count);
        }
        watch(before);
        if (Islands().IsOnIsland()) {
            Islands().ReturnToRaft();
        } else {
            Islands().LaunchIsland("IslandGullRock", "");
        }
        watch(12);
        for (int told = first; told < count; ++told) {
            EXPECT_EQ(seen[fmt::format("+ {}", told)], 1) << told;
        }
    }
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// The hero bitten to death in the Bag falls with the Bag closed, and meets his death window.
TEST_F(RuleScenario, AHeroWhoDiesInTheBagIsSeenToFallAndMeetsHisDeathWindow) {
    Give(PLANK, 5);
    driver->TapNode("BagButton");
    driver->RunFrames(2);
    ASSERT_THAT(ListOpenWindows(), ElementsAre("Inventory"));
    Die();
    driver->RunFrames(1);
    EXPECT_THAT(ListOpenWindows(), IsEmpty());
    driver->Wait(3);
    EXPECT_THAT(ListOpenWindows(), ElementsAre("Death"));
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// Played here: the Bag shown past the window manager over the dying hero.
TEST_F(RuleScenario, AWindowLeftOpenOverADyingHeroIsFound) {
    Die();
    driver->RunFrames(1);
    Scenes::FindComponent<WinInventory>(Search::IncludeInactive)->ShowWindow({});
    driver->RunFrames(1);
    EXPECT_THAT(rules->GetFaults(), Contains(AllOf(HasSubstr("stays open over a dead or dying hero"),
                                                   HasSubstr("Inventory as he fell"))));
}

/// In the two seconds before the death window the HUD is still drawn, grey, and nothing on it or in the world
/// opens anything.
TEST_F(RuleScenario, NothingOpensOnADyingHeroAndTheHudLooksLocked) {
    Die();
    driver->RunFrames(1);
    const CanvasGroup& hud = *GUIManager::GetInstance()->hudGroup;
    EXPECT_TRUE(GUIManager::IsPlayerDying());
    EXPECT_TRUE(hud.GetNode().IsActiveSelf());
    EXPECT_FALSE(hud.interactable);
    EXPECT_TRUE(hud.greyscale);
    for (const char* button : {"BagButton", "CraftButton", "QuestsButton", "ShopButton", "SettingsButton"}) {
        ASSERT_TRUE(Has(button)) << button;
        driver->Tap(FindMiddle(NodeAt(button)).value());
        EXPECT_THAT(ListOpenWindows(), IsEmpty()) << button;
    }
    driver->HoldKey(Key::I, 0.1);
    GUIManager::OpenWindow(WindowType::SettingsPopup);
    EXPECT_THAT(ListOpenWindows(), IsEmpty());
    driver->Wait(3);
    // A lesson or the raft may still give the hero a line to say; he says nothing while he lies dead.
    GlobalEvents::General().CharacterSaid.Invoke(Ref<SceneNode>{}, "Speech/GOT_HARPOON_TEXT");
    driver->RunFrames(2);
    EXPECT_THAT(ListOpenWindows(), ElementsAre("Death"));
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
    driver->TapText(BackendLocalization::Get("DEATH_RESURRECT"));
    driver->Wait(1);
    EXPECT_TRUE(hud.interactable);
    EXPECT_FALSE(hud.greyscale);
}

/// From the death on and through a relaunch at the death window, until he rises.
TEST_F(RuleScenario, TheDayStandsWhileTheHeroLiesDead) {
    Die();
    driver->Wait(3);
    rules->Relaunch(60);
    driver->Wait(3);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// A midnight that passed just before the death is counted a moment after it: he died on the new day.
TEST_F(RuleScenario, AMidnightCountedJustAfterTheDeathIsNoDayWhileDead) {
    DayManager& day = *DayManager::GetInstance();
    day.SetTimeMultiplier(200);
    ASSERT_TRUE(driver->WaitUntil([&day] { return day.GetTimeOfDay() >= DayManager::DAY; }, 30));
    day.SetTimeMultiplier(1);
    const int died = day.GetDayCounter();
    Die();
    driver->Wait(3);
    EXPECT_EQ(day.GetDayCounter(), died + 1);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

// A window that closes all as it goes, as an offer does, leaves a dead hero his death window, and the HUD's
// bag opens nothing over it.
TEST_F(RuleScenario, ClosingAllOverADeadHeroLeavesTheDeathWindow) {
    const Vec2 bag = FindMiddle(NodeAt("BagButton")).value();
    Die();
    ASSERT_TRUE(driver->WaitUntil([] { return ListOpenWindows() == std::vector<std::string>{"Death"}; }, 10));
    GlobalEvents::Ui().CloseAllWindows.Invoke();
    driver->RunFrames(3);
    driver->Tap(bag);
    driver->RunFrames(3);
    EXPECT_THAT(ListOpenWindows(), ElementsAre("Death"));
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
    driver->TapText(BackendLocalization::Get("DEATH_RESURRECT"));
    driver->Wait(1);
    EXPECT_FALSE(InjectHelper::GetStatusController()->IsDead());
    EXPECT_THAT(ListOpenWindows(), testing::Not(Contains("Death"))) << "rising ends it";
}

/// A full rain catcher's bottle stands over it until the hero starts to die; then, as the HUD locks, it goes.
TEST_F(RuleScenario, TheWorldsMarksGoWhileTheHeroIsDying) {
    const auto* model = DataEditor::GetModelByBexelId<models::ConstructionModel>(RAIN_CATCHER);
    InjectHelper::GetGameRaft()->TryToPlaceConstruction(GameConstruction::Instantiate(*model, {1, 1}), true);
    Context::GetProjectContainer().Resolve<RainCatcherManager>().Fill();
    driver->Wait(1);
    const auto shownMarks = [] {
        return std::ranges::count_if(Scenes::FindComponents<ClearOfHud>(), [](const ClearOfHud* mark) {
            const CanvasGroup& group = *mark->GetComponent<CanvasGroup>();
            return group.alpha > 0 || group.blocksRaycasts;
        });
    };
    ASSERT_GT(shownMarks(), 0);
    Die();
    driver->RunFrames(2);
    EXPECT_EQ(shownMarks(), 0);
}

/// A full catcher that loses its bottle, or an empty one that shows it, is found; the one that shows what it
/// holds is not.
TEST_F(RuleScenario, ARainCatcherWhoseBottleDoesNotShowWhatItHoldsIsFound) {
    const auto* model = DataEditor::GetModelByBexelId<models::ConstructionModel>(RAIN_CATCHER);
    const auto construction = GameConstruction::Instantiate(*model, {1, 1});
    InjectHelper::GetGameRaft()->TryToPlaceConstruction(construction, true);
    Context::GetProjectContainer().Resolve<RainCatcherManager>().Fill();
    driver->Wait(1);
    ASSERT_THAT(rules->GetFaults(), IsEmpty());
    RaftRenderer::GetConstructionBeh(construction.get())
        ->GetComponent<RainCatcherBeh>()
        ->notificator->SetActive(false);
    driver->Wait(1);
    EXPECT_THAT(rules->GetFaults(), Contains(AllOf(HasSubstr("a rain catcher's bottle does not show"),
                                                   HasSubstr("holds water, and shows none"))));
}

/// A preview by the raft is no fault; one sent out on the water past the ring beyond the raft is found.
TEST_F(RuleScenario, APiecePlacedPastWhereTheRaftReachesIsFound) {
    // A floor's planks and plastic.
    for (auto [item, amount] : {std::pair{"4", 3}, std::pair{"234", 2}}) {
        InjectHelper::GetInventoryController()->PickUpItem(
            DataEditor::GetModelByBexelId<models::ItemModel>(item), amount);
    }
    driver->TapNode("BuildButton");
    driver->Wait(0.5);
    driver->TapNode("Entries/ConstructionEntry");
    driver->Wait(1);
    const auto previews = Scenes::FindComponents<GameConstructionBeh>();
    const auto preview = std::ranges::find_if(previews, &GameConstructionBeh::IsNewConstruction);
    ASSERT_NE(preview, previews.end());
    ASSERT_TRUE((*preview)->IsSelected());
    ASSERT_THAT(rules->GetFaults(), IsEmpty());
    (*preview)->Move(InjectHelper::GetGameRaft()->FindBuildingReach()->most + Vector2i{2, 0});
    driver->Wait(1);
    EXPECT_THAT(rules->GetFaults(), Contains(HasSubstr("stands past where the raft could take it")));
}

/// Played here: a popup that opens past the window manager as the hero falls.
TEST_F(RuleScenario, APopupOpenedOnADyingHeroIsFound) {
    Die();
    driver->RunFrames(1);
    Scenes::FindComponent<SettingsPopup>(Search::IncludeInactive)->ShowWindow({});
    driver->RunFrames(1);
    EXPECT_THAT(rules->GetFaults(),
                Contains(AllOf(HasSubstr("opens on a dead or dying hero"), HasSubstr("SettingsPopup"))));
}

/// A line that the hero began just before he fell goes with him.
TEST_F(RuleScenario, WhatTheHeroWasSayingAsHeFellGoesWithHim) {
    GlobalEvents::General().CharacterSaid.Invoke(Ref<SceneNode>{}, "Speech/IDLE_3");
    driver->RunFrames(2);
    ASSERT_THAT(ListOpenWindows(), ElementsAre("DialogueBubble"));
    Die();
    driver->RunFrames(1);
    EXPECT_THAT(ListOpenWindows(), IsEmpty());
    driver->Wait(3);
    EXPECT_THAT(ListOpenWindows(), ElementsAre("Death"));
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// The hero's speech lets a tap through to what lies under it; a bubble whose words take the tap is found.
TEST_F(RuleScenario, ASpeechBubbleThatTakesATapIsFound) {
    GlobalEvents::General().CharacterSaid.Invoke(Ref<SceneNode>{}, "Speech/IDLE_3");
    driver->RunFrames(2);
    ASSERT_THAT(ListOpenWindows(), ElementsAre("DialogueBubble"));
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
    for (MessengerPopup* popup : Scenes::FindComponents<MessengerPopup>()) {
        if (popup->GetWindowType() == WindowType::DialogueBubble) {
            popup->GetComponent<CanvasGroup>()->blocksRaycasts = true;
            for (Text* text : popup->GetNode().GetComponentsInChildren<Text>()) {
                text->raycastTarget = true;
            }
        }
    }
    driver->RunFrames(1);
    EXPECT_THAT(rules->GetFaults(),
                Contains(AllOf(HasSubstr("a speech bubble takes a tap meant for what lies under it"),
                               HasSubstr("Keep calm and carry everything."))));
}

/// Played here: a bubble shown past the window manager over the dying hero.
TEST_F(RuleScenario, ASpeechBubbleOverADyingHeroIsFound) {
    class Line final : public Castable, public IMessengerObject {
    public:
        [[nodiscard]] SceneNode* GetTarget() const override { return &Camera::GetMain()->GetNode(); }
        [[nodiscard]] const MessengerConfig::MessageInfo* GetMessage(int) const override { return &_message; }
        [[nodiscard]] int GetMessagesCount() const override { return 1; }
        [[nodiscard]] float GetDuration() const override { return 3; }
        [[nodiscard]] Vec3 GetOffset() const override { return {}; }
        void CloseMessenger() override {}

    private:
        MessengerConfig::MessageInfo _message{"Speech/IDLE_3"};
    };
    Die();
    driver->RunFrames(1);
    for (MessengerPopup* popup : Scenes::FindComponents<MessengerPopup>(Search::IncludeInactive)) {
        if (popup->GetWindowType() == WindowType::DialogueBubble) {
            popup->ShowWindow(std::make_shared<Line>());
        }
    }
    driver->RunFrames(1);
    EXPECT_THAT(rules->GetFaults(),
                Contains(AllOf(HasSubstr("a speech bubble shows over a dead or dying hero"),
                               HasSubstr("Keep calm and carry everything."))));
}

/// The hero's speech over him as he walks: it keeps off him as each frame draws him. Where he is moved after
/// it has followed him in a frame, it stands by him as he was, which is found.
TEST_F(RuleScenario, SpeechPlacedByTheHeroAsHeStoodBeforeTheFramesPoseIsFound) {
    class Line final : public Castable, public IMessengerObject {
    public:
        [[nodiscard]] SceneNode* GetTarget() const override { return InjectHelper::GetPlayerTrm(); }
        [[nodiscard]] const MessengerConfig::MessageInfo* GetMessage(int) const override { return &_message; }
        [[nodiscard]] int GetMessagesCount() const override { return 1; }
        [[nodiscard]] float GetDuration() const override { return 30; }
        [[nodiscard]] Vec3 GetOffset() const override { return {}; }
        void CloseMessenger() override {}

    private:
        MessengerConfig::MessageInfo _message{"Speech/IDLE_3"};
    };
    driver->Wait(1);
    for (MessengerPopup* popup : Scenes::FindComponents<MessengerPopup>(Search::IncludeInactive)) {
        if (popup->GetWindowType() == WindowType::DialogueBubble) {
            popup->ShowWindow(std::make_shared<Line>());
        }
    }
    driver->Wait(1);
    ASSERT_TRUE(std::ranges::any_of(Scenes::FindComponents<WorldObjectToCanvasPositionSetter>(),
                                    [](const auto* setter) { return setter->KeepsOffHero(); }));
    // He walks on, and the view after him.
    driver->HoldKey(Key::A, 1);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
    struct LateStep : Object {
        void Step() const { hero->SetPosition(hero->GetPosition() + Vec3(0.01f, 0, 0)); }
        SceneNode* hero = InjectHelper::GetPlayerTrm();
    } late;
    Engine::AddToPhase(FramePhase::Layout, {&late, &LateStep::Step});
    driver->RunFrames(2);
    Engine::RemoveFromPhase(FramePhase::Layout, {&late, &LateStep::Step});
    EXPECT_THAT(rules->GetFaults(), Contains(HasSubstr("as he stood before his pose was set")));
}

TEST_F(RuleScenario, TakingTheBagBackPutsTheWornGearOnAgain) {
    Wear(SlotType::Chest, "1055");
    Wear(SlotType::Boots, "1057");
    Give("1054", 1);
    Give("1058", 1);
    Land();
    Die();
    driver->TapText(BackendLocalization::Get("DEATH_RESURRECT"));
    AwaitHeroIn("Raft");
    Land();
    ASSERT_EQ(Scenes::FindComponent<DeathBagBeh>()->Interact(), InventoryError::None);
    driver->Wait(1);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// Played here: the fault of a take that drops a worn piece on the way, after it has left the bag and before
/// the hero wears it. Both the loss and the protection missing are found.
TEST_F(RuleScenario, ATakingOfTheBagThatLosesAWornPieceIsFound) {
    Wear(SlotType::Head, "1051");
    Wear(SlotType::Chest, "1055");
    Give("1054", 1);
    Land();
    Die();
    driver->TapText(BackendLocalization::Get("DEATH_RESURRECT"));
    AwaitHeroIn("Raft");
    Land();
    ASSERT_EQ(Scenes::FindComponent<DeathBagBeh>()->Interact(), InventoryError::None);
    records::ItemInSlot& hat =
        InjectHelper::GetInventoryController()->GetEquippedSlotByType(SlotType::Head)->GetItemInSlot();
    ASSERT_EQ(hat.GetItem(), Item("1051"));
    ItemInSlotExtension::RemoveItemFromSlot(hat);
    driver->Wait(1);
    EXPECT_THAT(
        rules->GetFaults(),
        ElementsAre(AllOf(HasSubstr("taking the death bag back loses what it held"), HasSubstr("1051")),
                    HasSubstr("taking the death bag back leaves less protection than at death")));
}

/// The hero dies with planks and bandages in his pockets, rises and picks up 3 planks, which take the first
/// pocket.
class TakenBackStacks : public RuleScenario {
protected:
    void DieAndPickUpPlanks() {
        const auto& pockets = Pockets().GetItemSlots();
        for (const auto& slot : pockets) {
            ItemInSlotExtension::RemoveItemFromSlot(slot->GetItemInSlot());
        }
        ItemInSlotExtension::PutNewItemInSlot(pockets[1]->GetItemInSlot(), Item(PLANK), 5);
        ItemInSlotExtension::PutNewItemInSlot(pockets[2]->GetItemInSlot(), Item("1034"), 3);
        Die();
        driver->TapText(BackendLocalization::Get("DEATH_RESURRECT"));
        AwaitHeroIn("Raft");
        driver->Wait(0.5);
        Give(PLANK, 3);
        driver->RunFrames(1);
        ASSERT_EQ(pockets[0]->GetItemInSlot().GetCount(), 3);
    }
};

TEST_F(TakenBackStacks, JoinTheStacksOfTheirKind) {
    DieAndPickUpPlanks();
    ASSERT_EQ(Scenes::FindComponent<DeathBagBeh>()->Interact(), InventoryError::None);
    driver->Wait(1);
    EXPECT_EQ(Pockets().GetItemSlots()[0]->GetItemInSlot().GetCount(), 8);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// Played here: the fault of a take that puts each stack back in its own slot, beside the planks picked up.
TEST_F(TakenBackStacks, LeftUnmergedAreFound) {
    DieAndPickUpPlanks();
    const auto& pockets = Pockets().GetItemSlots();
    const auto& sack = Profile().GetHero().GetDeathBag().GetInventory().GetItemSlots();
    for (int index = 0; index < sack.GetCount(); ++index) {
        ItemInSlotExtension::MoveItemToAnotherSlot(sack[index]->GetItemInSlot(),
                                                   pockets[5 + index]->GetItemInSlot());
    }
    driver->RunFrames(2);
    EXPECT_THAT(rules->GetFaults(),
                ElementsAre(AllOf(HasSubstr("taking the death bag back leaves a stack unmerged"),
                                  HasSubstr("(4) in slot 5"), HasSubstr("beside 3"))));
}

/// The bag's lines that still wait as a window opens are told after it.
TEST_F(RuleScenario, TheBagsLinesInTheFeedWaitThroughAWindow) {
    for (const char* id : {"1054", "1058", "1055", "1057", "1016", "1004", "428"}) {
        Give(id, 1);
    }
    // Given before the watch began: their lines are told before it looks.
    driver->Wait(8);
    Land();
    Die();
    driver->TapText(BackendLocalization::Get("DEATH_RESURRECT"));
    AwaitHeroIn("Raft");
    Land();
    ASSERT_EQ(Scenes::FindComponent<DeathBagBeh>()->Interact(), InventoryError::None);
    driver->Wait(1);
    GUIManager::OpenWindow(WindowType::Inventory);
    driver->Wait(3);
    GUIManager::CloseWindow();
    driver->Wait(1);
    Give(PLANK, 3);
    driver->Wait(3);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// The line comes in during the frame in which the HUD goes away, and is still there when it comes back,
/// however long the window stayed: its time runs only while the feed shows.
TEST_F(RuleScenario, ALineThatCameInAsAWindowOpenedIsItsHaulsWhenTheHudComesBack) {
    for (const double windowSeconds : {1.0, 4.0}) {
        SCOPED_TRACE(windowSeconds);
        driver->Wait(4);
        Give(PLANK, 3);
        GUIManager::OpenWindow(WindowType::Inventory);
        driver->Wait(windowSeconds);
        GUIManager::CloseWindow();
        driver->Wait(1);
        EXPECT_TRUE(Shows("Plank"));
        EXPECT_THAT(rules->GetFaults(), IsEmpty());
    }
}

/// A window that opens and closes again within a frame, as a lesson's hint that a lesson's close takes at
/// once, hides nothing: the lines still waiting to come are told.
TEST_F(RuleScenario, LinesWaitingAsAWindowComesAndGoesWithinAFrameAreStillTold) {
    driver->Wait(1);
    for (int count = 11; count <= 16; ++count) {
        GlobalEvents::Inventory().ItemPickedUp.Invoke(Item(PLANK), count);
    }
    driver->Wait(1);
    GUIManager::OpenWindow(WindowType::Inventory);
    GUIManager::CloseWindow();
    driver->Wait(12);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// A line that waits as the language changes comes in in the new one, and is still its haul's.
TEST_F(RuleScenario, ALineThatWaitsThroughAChangeOfLanguageIsStillItsHauls) {
    driver->Wait(1);
    GUIManager::OpenWindow(WindowType::Inventory);
    driver->Wait(0.5);
    GUIManager::CloseWindow();
    driver->Wait(1);
    Give(ROPE, 2);
    Give("1004", 4);
    Give(PLANK, 3);
    driver->RunFrames(1);
    BackendLocalization::ChangeLanguage("es");
    driver->Wait(5);
    BackendLocalization::ChangeLanguage("en");
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// The third line waits behind two as the HUD goes away, and is told once it comes back; a second line of it
/// that no pick-up gave reads as an earlier haul's.
TEST_F(RuleScenario, AWaitingLineToldTwiceThroughTheHidingIsFoundWhenItComesIn) {
    driver->Wait(1);
    Give(PLANK, 3);
    Give(ROPE, 2);
    Give("1004", 4);
    GUIManager::OpenWindow(WindowType::Inventory);
    driver->RunFrames(1);
    // Played here: the fault of a feed that tells a waiting line twice.
    Scenes::FindComponent<LootViewManagerBeh>(Search::IncludeInactive)
        ->ShowMessageForItem(ItemInSlotExtension::Create(Item("1004"), 4));
    driver->Wait(1);
    GUIManager::CloseWindow();
    driver->Wait(3);
    EXPECT_THAT(rules->GetFaults(),
                ElementsAre(AllOf(HasSubstr("a line of an earlier haul"), HasSubstr("\"+ 4 "))));
}

TEST_F(RuleScenario, TheResearchSkipChargesWhatItShowsAfterTheClockHasRun) {
    Build(RESEARCH_TABLE);
    Give(GOLD, 100);
    Open(WindowType::Craft, Find<models::RecipeModel>(IRONCLAD_DECK_RECIPE));
    driver->TapNode("Research");
    driver->TapText("Start research");
    ASSERT_TRUE(InjectHelper::GetProductionController()->GetCurrentResearch());
    Trials(*driver, *rules, random).PayPrice(25);
    EXPECT_FALSE(InjectHelper::GetProductionController()->GetCurrentResearch());
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// The barrels' own loot holds gold, which a purchase of them gives back at once.
TEST_F(RuleScenario, EveryLotInTheShopChargesWhatItShowsThoughBarrelsBringGoldBack) {
    Give(GOLD, 500);
    const int gold = Profile().GetGold();
    int goldBrought = 0;
    GlobalEvents::Inventory().ItemPickedUp.Add(
        {this, [&goldBrought](const models::ItemModel* item, int count) {
             goldBrought += item == Item(GOLD) ? count : 0;
         }});
    driver->TapNode("ShopButton");
    driver->RunFrames(2);
    Trials trials(*driver, *rules, random);
    for (int press = 0; press < 12; ++press) {
        trials.PayPrice(0);
        while (GUIManager::GetInstance()->IsAnyPopupOpened()) {
            GUIManager::CloseWindow();
        }
        driver->RunFrames(2);
    }
    EXPECT_GT(goldBrought, 0) << "the barrels were never bought";
    EXPECT_LT(Profile().GetGold() + 40, gold) << "a few lots were bought";
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

// A purchase leaves too little gold for other lots on the shelf; one that stayed bright would take nothing
// and say nothing when pressed, as a lot that a player cannot pay for is drawn pale.
TEST_F(RuleScenario, ALotLeftBrightForMoreGoldThanTheHeroHasIsFound) {
    struct Case {
        const char* name;
        void (*plant)();
        bool isFault;
    };
    const Case cases[] = {
        {"as the shop draws its lots", [] {}, false},
        {"a lot kept bright",
         [] {
             for (ShopLot* lot : Scenes::FindComponents<ShopLot>()) {
                 lot->buttonView->SetInteractable(true);
             }
         },
         true},
    };
    for (const Case& planted : cases) {
        SCOPED_TRACE(planted.name);
        rules.emplace(*driver);
        ASSERT_LE(Profile().GetGold(), 20);
        Give(GOLD, 20 - Profile().GetGold());
        driver->TapNode("ShopButton");
        driver->RunFrames(2);
        driver->Tap(FindMiddle(*NodeAt("Shelves").GetChild(0).GetChild(0).FindDescendant("Buy")).value());
        driver->RunFrames(2);
        GUIManager::CloseWindow();
        driver->RunFrames(2);
        ASSERT_EQ(Profile().GetGold(), 10);
        Trials trials(*driver, *rules, random);
        for (int press = 0; press < 4; ++press) {
            planted.plant();
            trials.PayPrice(0);
            while (GUIManager::GetInstance()->IsAnyPopupOpened()) {
                GUIManager::CloseWindow();
            }
            driver->RunFrames(2);
        }
        if (planted.isFault) {
            EXPECT_THAT(
                rules->GetFaults(),
                Contains(AllOf(HasSubstr("a button of an item drawn usable does nothing and says nothing"),
                               HasSubstr("the shop's lot"))));
        } else {
            EXPECT_THAT(rules->GetFaults(), IsEmpty());
        }
        GUIManager::CloseWindow();
        driver->RunFrames(2);
    }
}

// Any button with an amount on its face is held to it, whatever the amount counts: the engine's load shows
// the coal that fits, not all that the hero holds, and the energy popup's refill shows its gold.
TEST_F(RuleScenario, AButtonWithAnAmountOnItChargesWhatItShows) {
    constexpr const char* ENGINE = "3316";
    constexpr const char* COAL = "428";
    constexpr const char* FUEL = "1019";
    const std::shared_ptr<GameConstruction> engine = Build(ENGINE);
    Give(COAL, 12);
    Open(WindowType::SteamEngine, engine);
    driver->TapNode("Load");
    // 12 of the engine's 20 on board, and 20 coal held: a load takes 8.
    const auto openTheEngine = [&] {
        records::Inventory& tank =
            InjectHelper::GetProductionController()->GetExternalStorage(*engine)->GetInventory();
        Inventory().TakeItems(Item(FUEL), CountIn(tank, FUEL) - 12, &tank);
        Give(COAL, 20 - Carried(COAL));
        Open(WindowType::SteamEngine, engine);
    };
    struct Case {
        const char* name;
        std::function<void()> open;
        const char* planted; ///< In place of the amount that the window writes, or none.
        const char* fault;   ///< What the watch says, or none.
    };
    const Case cases[] = {
        {"the engine's load as written", openTheEngine, nullptr, nullptr},
        {"the engine's load showing all the coal held", openTheEngine, "20", "shows 20 and took 8"},
        {"the energy refill as written",
         [&] {
             Inventory().TakeItems(Item(ENERGY), 30);
             Give(GOLD, 500);
             Open(WindowType::NoEnergy);
         },
         nullptr, nullptr},
    };
    for (const Case& trial : cases) {
        SCOPED_TRACE(trial.name);
        rules.emplace(*driver);
        trial.open();
        if (trial.planted) {
            Ref(NodeAt("Load/Face/Amount").GetComponent<Text>())->SetText(trial.planted);
        }
        const int coal = Carried(COAL);
        const int gold = Profile().GetGold();
        Trials(*driver, *rules, random).PayPrice(0);
        if (trial.fault) {
            EXPECT_THAT(rules->GetFaults(),
                        ElementsAre(AllOf(HasSubstr("a price on a button is not what pressing"),
                                          HasSubstr(trial.fault))));
        } else {
            EXPECT_THAT(rules->GetFaults(), IsEmpty());
        }
        EXPECT_TRUE(Carried(COAL) < coal || Profile().GetGold() < gold) << "nothing was pressed";
    }
}

TEST_F(RuleScenario, AnAdvertisementForEnergyIsWatchedOnlyForEnergy) {
    for (const int spent : {20, 0}) {
        Inventory().TakeItems(Item(ENERGY), spent);
        driver->TapNode("MoreEnergy");
        driver->RunFrames(2);
        driver->TapNode("WatchAd");
        WatchAdvertisement();
        GUIManager::GetInstance()->CloseAll(true);
        driver->RunFrames(2);
    }
    EXPECT_EQ(Carried(ENERGY), Item(ENERGY)->maxStack);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

// Energy that comes back by itself while the advertisement plays may fill it first; the hero ends as full.
TEST_F(RuleScenario, EnergyFilledDuringAnAdvertisementIsNoFault) {
    Inventory().TakeItems(Item(ENERGY), 1);
    driver->TapNode("MoreEnergy");
    driver->RunFrames(2);
    driver->TapNode("WatchAd");
    driver->RunFrames(2);
    int restored = 1;
    Inventory().AddResources(Item(ENERGY), restored);
    WatchAdvertisement();
    EXPECT_EQ(Carried(ENERGY), Item(ENERGY)->maxStack);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// A drink with no room for its bottle asks first on every button; played here, a drink that loses the bottle
/// unasked, as the quick pocket on the HUD once did, is found.
TEST_F(RuleScenario, ABottleLostWithoutAWarningIsFound) {
    constexpr const char* FRESH_WATER = "1022";
    for (const auto* inventory : {&Profile().GetHero().GetInventory(), &Profile().GetHero().GetBag()}) {
        for (const auto& slot : inventory->GetItemSlots()) {
            ItemInSlotExtension::PutNewItemInSlot(slot->GetItemInSlot(), Item(PLANK), 1);
        }
    }
    records::ItemInSlot& quickPocket =
        Profile().GetHero().GetEquippedItems().GetItemSlots()[2]->GetItemInSlot();
    ItemInSlotExtension::PutNewItemInSlot(quickPocket, Item(FRESH_WATER), 3);
    InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Water, 20);
    driver->TapNode("PocketPlace/Pocket");
    driver->TapText(BackendLocalization::Get("POPUP_USE_ANYWAY"));
    ASSERT_EQ(quickPocket.GetCount(), 2);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());

    Context::GetProjectContainer().Resolve<ConsumeController>().ConsumeItem(quickPocket);
    driver->RunFrames(1);
    EXPECT_THAT(rules->GetFaults(),
                ElementsAre(AllOf(HasSubstr("a use loses what it leaves behind without a warning"),
                                  HasSubstr("(1018)"))));
}

/// A claimed quest's row holds its place while the player may tap again; played here, a row that moves just
/// after a tap, as the list once closed up at once after each claim, is found.
TEST_F(RuleScenario, ARowThatMovesJustAfterATapIsFound) {
    GlobalEvents::General().NewFloatingItemWasReceived.Invoke(Item("233"), 6);
    driver->TapNode("QuestsButton");
    driver->Wait(0.3);
    driver->TapText("Claim");
    driver->Wait(2.5);
    ASSERT_FALSE(Scenes::FindComponents<QuestView>().empty());
    EXPECT_THAT(rules->GetFaults(), IsEmpty());

    SceneNode& row = Scenes::FindComponent<QuestView>()->GetNode();
    driver->Tap(FindMiddle(row).value());
    row.SetLocalPosition(row.GetLocalPosition() + Vec3{0, 50, 0});
    driver->RunFrames(1);
    EXPECT_THAT(rules->GetFaults(),
                ElementsAre(HasSubstr("a list moves a row under the finger within a moment of a tap")));
}

/// Back from an island on which a generation fell due, the hero finds it made, and one that falls due as he
/// settles on the slow frames of a slow device waits for the periodic check; played here, a generation still
/// due as he stands on the raft, as the next periodic check once left it, is found.
TEST_F(RuleScenario, OffersLeftOutOfDateOnTheWayBackAreFound) {
    Land();
    Profile().GetVisitedIslands().SetNextIslandsGeneration(0);
    Islands().ReturnToRaft();
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->GetScene() == "Raft" && Monitor().GetPlayerTrm(); }));
    driver->Wait(1);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());

    Land();
    Islands().ReturnToRaft();
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->GetScene() == "Raft" && Monitor().GetPlayerTrm(); }));
    Profile().GetVisitedIslands().SetNextIslandsGeneration(Backend::GetServerTime() + 1);
    driver->RunFrameLasting(2);
    driver->RunFrames(30);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());

    Land();
    Islands().ReturnToRaft();
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->GetScene() == "Raft" && Monitor().GetPlayerTrm(); }));
    Profile().GetVisitedIslands().SetNextIslandsGeneration(Backend::GetServerTime() - 1);
    driver->Wait(1);
    EXPECT_THAT(rules->GetFaults(), ElementsAre(HasSubstr("the islands offered are out of date")));
}

TEST_F(RuleScenario, DiscardingAStackClearsItsPanel) {
    Give(PLANK, 3);
    driver->TapText("Bag");
    driver->RunFrames(3);
    driver->Tap(FindMiddle(NodeAt("Pockets").GetChild(0)).value());
    driver->TapNode("Discard");
    driver->TapText(BackendLocalization::Get("POPUP_DISCARD"));
    driver->Wait(1);
    ASSERT_EQ(Carried(PLANK), 0);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

// A press on a second stack shows it in the panel without choosing it: dragged onto a full stack of its kind,
// which moves nothing, or held for its info, it hands the panel back to the chosen stack and its count.
TEST_F(RuleScenario, APressThatChoosesNothingLeavesThePanelOnTheChosenStack) {
    const auto& pockets = Pockets().GetItemSlots();
    const int full = Item(PLANK)->maxStack;
    ItemInSlotExtension::PutNewItemInSlot(pockets[0]->GetItemInSlot(), Item(PLANK), full);
    ItemInSlotExtension::PutNewItemInSlot(pockets[1]->GetItemInSlot(), Item(PLANK), 1);
    driver->TapText("Bag");
    driver->RunFrames(3);
    const Vec2 chosen = FindMiddle(NodeAt("Pockets").GetChild(0)).value();
    const Vec2 pressed = FindMiddle(NodeAt("Pockets").GetChild(1)).value();
    const std::vector<std::pair<std::string, std::function<void()>>> presses{
        {"a drag onto the full stack", [&] { driver->Drag(pressed, chosen); }}, {"a long tap", [&] {
                                                                                     driver->Down(0, pressed);
                                                                                     driver->Wait(1.5);
                                                                                     driver->Up(0);
                                                                                 }}};
    driver->Tap(chosen);
    for (const auto& [name, press] : presses) {
        SCOPED_TRACE(name);
        press();
        driver->Wait(1);
        ASSERT_EQ(pockets[0]->GetItemInSlot().GetCount(), full);
        EXPECT_EQ(Scenes::FindComponent<ItemDescriptionView>()->amountText->GetText(), std::to_string(full));
        EXPECT_THAT(rules->GetFaults(), IsEmpty());
        GUIManager::GetInstance()->CloseAllPopups();
        driver->RunFrames(2);
    }
}

// A popup that opens under a finger pressing a stack takes its lifting: the press ends with no tap, and the
// panel goes back to the chosen stack.
TEST_F(RuleScenario, APressLiftedOverAPopupLeavesThePanelOnTheChosenStack) {
    const auto& pockets = Pockets().GetItemSlots();
    ItemInSlotExtension::PutNewItemInSlot(pockets[0]->GetItemInSlot(), Item(PLANK), 5);
    ItemInSlotExtension::PutNewItemInSlot(pockets[1]->GetItemInSlot(), Item(ROPE), 1);
    driver->TapText("Bag");
    driver->RunFrames(3);
    driver->Tap(FindMiddle(NodeAt("Pockets").GetChild(0)).value());
    driver->Wait(0.5);
    driver->Down(0, FindMiddle(NodeAt("Pockets").GetChild(1)).value());
    PopupsManager::ShowPopup("MSG_NO_CRAFT_POINTS", "MSG_NO_CRAFT_POINTS");
    driver->RunFrames(3);
    driver->Up(0);
    driver->Wait(0.5);
    GUIManager::GetInstance()->CloseAllPopups();
    driver->Wait(1);
    EXPECT_EQ(Scenes::FindComponent<ItemDescriptionView>()->amountText->GetText(), "5");
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

// The bag opened again shows its panel empty, and so no stack chosen: a long tap on another stack then hands
// the panel back to none.
TEST_F(RuleScenario, AStackChosenInTheBagIsLetGoAsItCloses) {
    const auto& pockets = Pockets().GetItemSlots();
    ItemInSlotExtension::PutNewItemInSlot(pockets[0]->GetItemInSlot(), Item(PLANK), 5);
    ItemInSlotExtension::PutNewItemInSlot(pockets[1]->GetItemInSlot(), Item(ROPE), 1);
    driver->TapText("Bag");
    driver->RunFrames(3);
    driver->Tap(FindMiddle(NodeAt("Pockets").GetChild(0)).value());
    GUIManager::GetInstance()->CloseAll(true);
    driver->RunFrames(3);
    driver->TapText("Bag");
    driver->RunFrames(3);
    driver->Down(0, FindMiddle(NodeAt("Pockets").GetChild(1)).value());
    driver->Wait(1.5);
    driver->Up(0);
    GUIManager::GetInstance()->CloseAllPopups();
    driver->Wait(1);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// Biscuits in the first place of the pockets and in the equipment's second quick pocket, which the inventory
/// window shows.
class UseScenario : public RuleScenario {
protected:
    void SetUp() override {
        RuleScenario::SetUp();
        for (records::ItemSlot* slot : {Pockets().GetItemSlots()[0].get(), &SecondQuickPocket()}) {
            ItemInSlotExtension::PutNewItemInSlot(slot->GetItemInSlot(), Item(BISCUIT), 5);
        }
        driver->RunFrames(2);
        GUIManager::GetInstance()->CloseAll(true);
        driver->RunFrames(2);
    }

    static records::ItemSlot& SecondQuickPocket() {
        std::vector<records::ItemSlot*> pockets;
        for (const auto& slot : Profile().GetHero().GetEquippedItems().GetItemSlots()) {
            if (slot->GetType() == SlotType::Pocket) {
                pockets.push_back(slot.get());
            }
        }
        return *pockets.at(1);
    }
    static Component& InPockets() { return *NodeAt("Pockets").GetChild(0).GetComponentInChildren<ItemBeh>(); }
    static Component& InQuickPocket() {
        return *NodeAt("SecondPocket/EquipSlotBeh").GetComponent<EquipSlotBeh>();
    }
    static void SetFood(int value) {
        InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Food, value);
    }
    static PocketButton& HudPocketOf(const records::ItemSlot& slot) {
        for (PocketButton* pocket : Scenes::FindComponents<PocketButton>()) {
            if (pocket->GetSlot().get() == &slot) {
                return *pocket;
            }
        }
        throw std::runtime_error("no pocket on the HUD shows the slot");
    }
    static MyButton& UseButton() { return *Scenes::FindComponent<UseInfoDiscardButtonsView>()->useButton; }
    void OpenInventory() {
        driver->TapText("Bag");
        driver->RunFrames(3);
    }
    void CloseInventory() {
        GUIManager::GetInstance()->CloseAll(true);
        driver->RunFrames(3);
    }
};

// Mid-raft the rod cannot cast and must look it; at the edge it casts.
TEST_F(RuleScenario, TheRodAnswersAsItIsDrawnMidRaftAndAtTheEdge) {
    Give("1045", 60);
    Trials trials(*driver, *rules, random);
    for (const float x : {0.0f, 1.9f}) {
        SCOPED_TRACE(x);
        Hero().SetPosition({x, 0, 1});
        driver->HoldKey(Key::D, 0.15);
        driver->Wait(0.4);
        trials.PressActionButton(*Scenes::FindComponent<FishingButtonBeh>());
        EXPECT_THAT(rules->GetFaults(), IsEmpty());
    }
    EXPECT_TRUE(Monitor().IsFishingInProgress() || Monitor().IsInteractionInProgress()) << "cast at the edge";
}

// The pale rod pressed mid-raft has the hero say why it cannot cast: no fault. Played here: a pale rod that
// says nothing, which is found.
TEST_F(RuleScenario, APaleRodThatSaysNothingOfWhyIsFound) {
    Give("1045", 60);
    Hero().SetPosition({0, 0, 1});
    driver->HoldKey(Key::D, 0.15);
    driver->Wait(0.4);
    Trials trials(*driver, *rules, random);
    auto& rod = *Scenes::FindComponent<FishingButtonBeh>();
    trials.PressActionButton(rod);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());

    driver->Wait(4); // Until the hero has finished saying it.
    rod.GetComponentInParent<MyButton>()->onLockedClick = nullptr;
    trials.PressActionButton(rod);
    EXPECT_THAT(rules->GetFaults(),
                ElementsAre(HasSubstr("the rod's button drawn pale says nothing of why")));
}

// A walk under way that holds the hero still for the moment, as his hands at loot within reach do, walks him
// on while the pale rod is pressed: that is none of the rod's doing.
TEST_F(RuleScenario, APaleRodIsNotBlamedForAWalkThatWasUnderWay) {
    Give("1045", 60);
    Hero().SetPosition({0, 0, 1});
    driver->Wait(0.4);
    Context::GetProjectContainer().Resolve<PlayerRemote>().MoveTo(
        Hero(), PlayerRemote::Goal(Vec3(1, 0, 1)), Hero().GetPosition(), {this, [] { return false; }});
    Trials(*driver, *rules, random).PressActionButton(*Scenes::FindComponent<FishingButtonBeh>());
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

// Loot that drifts within reach as the hero turns to the sea ends the attempt before its cast, and the press
// that began it must not have cost the cast's price.
TEST_F(RuleScenario, ARodsPressThatNeverCastsCostsNothing) {
    Give("1045", 60);
    for (FloatingLootBeh* loot : Scenes::FindComponents<FloatingLootBeh>()) {
        loot->Dispose();
    }
    Hero().SetPosition({1.9f, 0, 1});
    driver->HoldKey(Key::D, 0.15);
    driver->Wait(0.4);
    const MessageToken drift = MessageHub::Subscribe<StartFishingRequested>(
        {this, [] {
             GlobalEvents::Raft().ForceSpawnLoot.Invoke(ItemInSlotExtension::Create(Item("4"), 1),
                                                        {3.4f, -0.5f, 1}, {});
         }});
    Trials(*driver, *rules, random).PressActionButton(*Scenes::FindComponent<FishingButtonBeh>());
    drift.Dispose();
    EXPECT_FALSE(Scenes::FindComponent<BobberBeh>()) << "the loot ended the attempt before its cast";
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

// Once cast, the rod's button shows its cancel. A cancel ends the attempt with nothing to count or see. In
// the attempt's first second, and once it is being reeled in after a cancel or a catch, the attempt ignores a
// press, and the button is drawn pale meanwhile: after a catch it looks like a rod ready to cast again.
TEST_F(RuleScenario, TheRodsButtonEndsTheAttemptOrIsDrawnPaleWhileTheAttemptIgnoresIt) {
    constexpr const char* SLOW_BITING_ROD = "1044"; // No bite in the first two seconds.
    constexpr const char* ROD_BUTTON = "FishingButtonBeh";
    struct Moment {
        const char* name;
        double secondsAfterCast;
        const char* tappedFirst; ///< Ends the attempt before the press.
    };
    Give(SLOW_BITING_ROD, 20);
    for (const Moment moment : {Moment{"in its first second", 0, nullptr}, Moment{"after it", 1.2, nullptr},
                                Moment{"reeled in after a cancel", 1.2, ROD_BUTTON},
                                Moment{"reeled in after a catch", 0, "Catch"}}) {
        SCOPED_TRACE(moment.name);
        for (FloatingLootBeh* loot : Scenes::FindComponents<FloatingLootBeh>()) {
            loot->Dispose(); // Loot drifting near keeps the hero from fishing.
        }
        Hero().SetPosition({1.9f, 0, 1});
        driver->HoldKey(Key::D, 0.15);
        driver->Wait(0.4);
        driver->TapNode(ROD_BUTTON);
        ASSERT_TRUE(driver->WaitUntil([] { return Monitor().IsFishingInProgress(); }, 2));
        driver->Wait(moment.secondsAfterCast);
        if (moment.tappedFirst) {
            const std::string tapped = moment.tappedFirst;
            ASSERT_TRUE(driver->WaitUntil([&tapped] { return FindMiddleAt(tapped).has_value(); }, 6));
            driver->TapNode(tapped);
        }
        rules.reset();
        rules.emplace(*driver);
        Trials(*driver, *rules, random).PressActionButton(*Scenes::FindComponent<FishingButtonBeh>());
        EXPECT_THAT(rules->GetFaults(), IsEmpty());
        ASSERT_TRUE(driver->WaitUntil([] { return !Monitor().IsFishingInProgress(); }, 12));
    }
}

// The harpoon takes a bolt from the pockets as it shoots at a shark while the pale take-by-hand button is
// pressed: that button only ever picks up, and what is spent meanwhile is none of its doing.
TEST_F(RuleScenario, APaleTakeByHandButtonIsNotBlamedForABoltSpentMeanwhile) {
    constexpr const char* HARPOON_BOLT = "1020";
    const std::shared_ptr<records::ItemSlot> pocket = Pockets().GetItemSlots()[0];
    ItemInSlotExtension::PutNewItemInSlot(pocket->GetItemInSlot(), Item(HARPOON_BOLT), 5);
    const Delay::Factory& delays = Context::GetProjectContainer().Resolve<Delay::Factory>();
    delays.Create(0.5f, Callback<>::ForRun([pocket] {
                      ItemInSlotExtension::DecreaseAmountOfItemsInSlot(pocket->GetItemInSlot(), 1);
                  }),
                  ProcessFlag::Independent);
    Trials(*driver, *rules, random).PressActionButton(*Scenes::FindComponent<TakeLootByHandButton>());
    EXPECT_EQ(pocket->GetItemInSlot().GetCount(), 4) << "spent during the press";
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

// While the hook is out the take-by-hand button is pale, and the haul that the hook brings in meanwhile is
// none of its doing; a pale button that asks for the loot itself acts.
TEST_F(RuleScenario, APaleTakeByHandButtonIsBlamedOnlyForATakingThatItAsks) {
    constexpr const char* RAINWATER = "446";
    for (const bool isAskedByTheButton : {false, true}) {
        SCOPED_TRACE(isAskedByTheButton);
        auto& button = *Scenes::FindComponent<TakeLootByHandButton>();
        const std::shared_ptr<records::ItemSlot> pocket = Pockets().GetItemSlots()[1];
        const Delay::Factory& delays = Context::GetProjectContainer().Resolve<Delay::Factory>();
        delays.Create(0.5f, Callback<>::ForRun([pocket, &button, isAskedByTheButton] {
                          ItemInSlotExtension::PutNewItemInSlot(pocket->GetItemInSlot(), Item(RAINWATER), 1);
                          if (isAskedByTheButton) {
                              MessageHub::Publish<TakeLootRequested>(&button);
                          }
                      }),
                      ProcessFlag::Independent);
        rules.reset();
        rules.emplace(*driver);
        Trials(*driver, *rules, random).PressActionButton(button);
        EXPECT_EQ(pocket->GetItemInSlot().GetCount(), 1) << "gained during the press";
        EXPECT_EQ(rules->GetFaults().size(), isAskedByTheButton ? 1U : 0U)
            << testing::PrintToString(rules->GetFaults());
        ItemInSlotExtension::DecreaseAmountOfItemsInSlot(pocket->GetItemInSlot(), 1);
    }
}

// The take-by-hand button looks again now and then, and in a long frame it may light up under the finger
// before it is lifted: what it does on the lift is a lit button's doing.
TEST_F(RuleScenario, ATakeByHandButtonLitUnderTheFingerActsAsALitOne) {
    auto& button = *Scenes::FindComponent<TakeLootByHandButton>();
    int asked = 0;
    MessageToken askToken = MessageHub::Subscribe<TakeLootRequested>(
        {this, [&asked, &button](const TakeLootRequested& message) {
             asked += message.sender.As<const BaseActionButton>() == &button ? 1 : 0;
         }});
    // Lit as the finger comes down, as loot drifting within reach then would light it, and its own look held
    // off till the press is judged.
    button.SetEnabled(false);
    const Callback<const Touch&> lightUp{this, [&button](const Touch&) { button.SetInteractable(true); }};
    Input::OnPointerDown().Add(lightUp);
    Trials(*driver, *rules, random).PressActionButton(button);
    Input::OnPointerDown().Remove(lightUp);
    askToken.Dispose();
    button.SetEnabled(true);
    EXPECT_EQ(asked, 1) << "the button lit under the finger did not act on the lift";
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

// The panel's Use is pale for what the equipment holds, quick pockets too; the HUD's pocket uses that.
TEST_F(UseScenario, EveryUseOfFoodAnswersAsItIsDrawnHungryOrFull) {
    Trials trials(*driver, *rules, random);
    for (const int food : {30, 100}) {
        SCOPED_TRACE(food);
        SetFood(food);
        OpenInventory();
        trials.PressPanelButton(InPockets(), Trials::PanelButton::Use);
        trials.PressPanelButton(InQuickPocket(), Trials::PanelButton::Use);
        EXPECT_FALSE(UseButton().IsInteractable()) << "an equipped item's Use";
        CloseInventory();
        for (PocketButton* pocket : Scenes::FindComponents<PocketButton>()) {
            if (pocket->GetSlot().get() == &SecondQuickPocket()) {
                trials.PressPocket(*pocket);
            }
        }
        driver->Wait(PocketButton::COOLDOWN_SECONDS);
    }
    EXPECT_EQ(CountIn(Pockets(), BISCUIT), 4) << "eaten hungry from the pockets";
    EXPECT_EQ(SecondQuickPocket().GetItemInSlot().GetCount(), 4) << "eaten hungry from the HUD's pocket";
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

// The stack that Use takes one from stays framed as chosen, as its panel goes on showing it.
TEST_F(UseScenario, AStackUsedFromKeepsItsFrame) {
    SetFood(30);
    OpenInventory();
    driver->Tap(FindMiddle(NodeAt("Pockets").GetChild(0)).value());
    driver->TapNode("Use");
    driver->Wait(1);
    ASSERT_EQ(CountIn(Pockets(), BISCUIT), 4);
    const auto& frame = *InPockets().GetComponent<SelectableItemBeh>();
    EXPECT_EQ(InPockets().GetComponent<BaseItem>()->bg->GetSprite(), frame.selectedBg);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

// A pocket swallows the taps while the fill of its cooldown runs down, and eats again once it has.
TEST_F(UseScenario, APocketAnswersAsItsCooldownShows) {
    SetFood(30);
    Trials trials(*driver, *rules, random);
    trials.PressPocket(HudPocketOf(SecondQuickPocket()));
    trials.PressPocket(HudPocketOf(SecondQuickPocket()));
    EXPECT_EQ(SecondQuickPocket().GetItemInSlot().GetCount(), 4) << "eaten once while the cooldown ran";
    driver->Wait(PocketButton::COOLDOWN_SECONDS);
    trials.PressPocket(HudPocketOf(SecondQuickPocket()));
    EXPECT_EQ(SecondQuickPocket().GetItemInSlot().GetCount(), 3) << "eaten again after it";
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

// A lesson's card that stills the game leaves a press on a HUD pocket that came down before it rose to the
// pocket, which eats; one that comes down beside the shown card only reads the card on, and the pocket,
// drawn at rest meanwhile, eats on the next.
TEST_F(UseScenario, APocketBesideALessonsCardEatsOnlyForAPressBegunBeforeTheCard) {
    constexpr const char* LOW_HEALTH_CARD = "8769";
    SetFood(30);
    auto& processes = Context::GetProjectContainer().Resolve<ProcessManager>();
    const auto raiseCard = [&processes] {
        processes.ChangeTimeScale(0, 0);
        GlobalEvents::Tutorial().ShowPopup.Invoke(Find<models::TutActShowPopup>(LOW_HEALTH_CARD));
    };
    // As the finger comes down, after the pocket has taken it.
    const Callback<const Touch&> raiseOnce{this, [&raiseCard, isRaised = false](const Touch&) mutable {
                                               if (!std::exchange(isRaised, true)) {
                                                   raiseCard();
                                               }
                                           }};
    Input::OnPointerDown().Add(raiseOnce);
    Trials trials(*driver, *rules, random);
    trials.PressPocket(HudPocketOf(SecondQuickPocket()));
    Input::OnPointerDown().Remove(raiseOnce);
    ASSERT_TRUE(Scenes::FindComponent<TutorialPopup>()) << "the card rose";
    EXPECT_EQ(SecondQuickPocket().GetItemInSlot().GetCount(), 4) << "eaten as the card rose";

    driver->Wait(std::max(PocketButton::COOLDOWN_SECONDS, 1.0f)); // Until the card has typed its words.
    PocketButton& pocket = HudPocketOf(SecondQuickPocket());
    const Graphic& face = *Ref(pocket.GetNode().GetComponentInChildren<Selectable>())->targetGraphic;
    driver->Down(0, FindMiddle(pocket.GetNode()).value());
    driver->Wait(0.1);
    EXPECT_EQ(face.GetStateTint(), Color::White()) << "pressed beside the card";
    driver->Up(0);
    driver->Wait(0.5);
    EXPECT_EQ(SecondQuickPocket().GetItemInSlot().GetCount(), 4) << "eaten beside the card";
    const auto* card = Scenes::FindComponent<TutorialPopup>();
    EXPECT_TRUE(!card || !card->IsActive() || card->IsHiding()) << "the card was not read on";
    processes.ChangeTimeScale(1, 0);
    trials.PressPocket(HudPocketOf(SecondQuickPocket()));
    EXPECT_EQ(SecondQuickPocket().GetItemInSlot().GetCount(), 3) << "not eaten once the card went";
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

// A lesson's card takes every tap on the screen, and what lies beside it is drawn held: the watch finds the
// HUD drawn in colour under it.
TEST_F(UseScenario, AControlHeldByALessonsCardAndDrawnUsableIsFound) {
    GlobalEvents::Tutorial().ShowPopup.Invoke(Find<models::TutActShowPopup>("8769"));
    driver->Wait(1);
    ASSERT_THAT(rules->GetFaults(), IsEmpty());
    Scenes::FindComponent<TutorialView>()->heldGroup->greyscale = false;
    driver->Wait(0.5);
    EXPECT_THAT(rules->GetFaults(),
                ElementsAre(HasSubstr("a control that a lesson holds is drawn as usable")));
}

// A tutor's bubble closes at a tap anywhere: the HUD under it is drawn held, and the watch finds it drawn in
// colour.
TEST_F(UseScenario, AControlHeldByATutorsBubbleAndDrawnUsableIsFound) {
    GUIManager::OpenWindow(WindowType::TutorPopup, Find<models::TutorialStepModel>("8621"));
    driver->Wait(1);
    ASSERT_THAT(ListOpenWindows(), Contains("TutorPopup"));
    ASSERT_THAT(rules->GetFaults(), IsEmpty());
    Scenes::FindComponent<TutorialView>(Search::IncludeInactive)->heldGroup->greyscale = false;
    driver->Wait(0.5);
    EXPECT_THAT(rules->GetFaults(),
                ElementsAre(HasSubstr("a control that a lesson holds is drawn as usable")));
}

// A piece chosen in the building store as a lesson's hold begins: its entry, which a tap no longer reaches,
// is drawn grey with the rest, its chosen rim still drawn.
TEST_F(UseScenario, AnEntryChosenInTheStoreAsALessonHoldsLooksHeld) {
    driver->TapNode("BuildButton");
    driver->Wait(0.5);
    const auto entries = FindNodesAt("Entries/ConstructionEntry");
    const auto usable = std::ranges::find_if(
        entries, [](const SceneNode* entry) { return entry->GetComponent<Selectable>()->AcceptsInput(); });
    ASSERT_NE(usable, entries.end()) << "no piece can be chosen";
    driver->Tap(FindMiddle(**usable).value());
    driver->Wait(0.5);
    ASSERT_TRUE((*usable)->GetComponent<SelectableItemBeh>()->IsSelected());
    GlobalEvents::Tutorial().SetGameInteractable.Invoke(false);
    driver->Wait(0.5);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
    GlobalEvents::Tutorial().SetGameInteractable.Invoke(true);
}

// The watch finds a control under a lesson's card that hears a press which came down on the card.
TEST_F(UseScenario, APocketPressedThroughALessonsCardIsFound) {
    GlobalEvents::Tutorial().ShowPopup.Invoke(Find<models::TutActShowPopup>("8769"));
    driver->Wait(1);
    PocketButton& pocket = HudPocketOf(SecondQuickPocket());
    const Callback<const Touch&> passOn{this, [&pocket](const Touch& touch) {
                                            PointerEvent event;
                                            event.position = touch.position;
                                            EventSystem::Send(&pocket.GetNode(),
                                                              &IPointerDownHandler::OnPointerDown, event);
                                        }};
    Input::OnPointerDown().Add(passOn);
    driver->Down(0, FindMiddle(pocket.GetNode()).value());
    driver->Wait(0.1);
    Input::OnPointerDown().Remove(passOn);
    driver->Up(0);
    driver->Wait(0.5);
    EXPECT_THAT(rules->GetFaults(),
                ElementsAre(HasSubstr("a control acts on a press that came down on a lesson's card")));
}

// A pocket of what cannot be eaten does nothing; a blocker that lets taps through eats in the cooldown.
TEST_F(UseScenario, APocketDrawnAgainstWhatItsPressDoesIsFound) {
    struct Case {
        const char* fault;
        void (*plant)(Trials& trials);
    };
    const Case cases[] = {
        {"a button of an item drawn usable does nothing and says nothing",
         [](Trials&) {
             ItemInSlotExtension::PutNewItemInSlot(SecondQuickPocket().GetItemInSlot(), Item(PLANK), 5);
         }},
        {"a button of an item drawn pale acts",
         [](Trials& trials) {
             ItemInSlotExtension::PutNewItemInSlot(SecondQuickPocket().GetItemInSlot(), Item(BISCUIT), 5);
             PocketButton& pocket = HudPocketOf(SecondQuickPocket());
             trials.PressPocket(pocket);
             // A blocker that lets the taps through to the pocket below.
             for (Graphic* face : Ref(pocket.GetNode().GetComponentInChildren<CooldownView>())
                                      ->GetNode()
                                      .GetComponentsInChildren<Graphic>()) {
                 face->raycastTarget = false;
             }
         }},
    };
    for (const Case& planted : cases) {
        SCOPED_TRACE(planted.fault);
        rules.emplace(*driver);
        SetFood(30);
        Trials trials(*driver, *rules, random);
        planted.plant(trials);
        trials.PressPocket(HudPocketOf(SecondQuickPocket()));
        EXPECT_THAT(rules->GetFaults(), ElementsAre(HasSubstr(planted.fault)));
        driver->Wait(PocketButton::COOLDOWN_SECONDS);
    }
}

// An equipped item's panel has an Info that its slot, which gives no information popup, leaves unanswered.
TEST_F(UseScenario, EveryButtonOfTheItemPanelAnswersAsItIsDrawnForCarriedAndEquippedItems) {
    SetFood(30);
    for (Component& (*item)() : {&UseScenario::InPockets, &UseScenario::InQuickPocket}) {
        for (const auto button :
             {Trials::PanelButton::Use, Trials::PanelButton::Info, Trials::PanelButton::Discard}) {
            OpenInventory();
            Trials(*driver, *rules, random).PressPanelButton(item(), button);
            CloseInventory();
        }
    }
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

// A window that something else closes while a pale button is pressed, as a fall into the sea does, is not
// the button's doing. The window goes after the item is chosen and the button pressed, within the moment
// that the press is watched.
TEST_F(UseScenario, APaleButtonIsNotBlamedForAWindowThatClosesMeanwhile) {
    OpenInventory();
    const Delay::Factory& delays = Context::GetProjectContainer().Resolve<Delay::Factory>();
    delays.Create(0.65f, Callback<>::ForRun([] { GUIManager::GetInstance()->CloseAll(true); }),
                  ProcessFlag::Independent);
    Trials(*driver, *rules, random).PressPanelButton(InQuickPocket(), Trials::PanelButton::Use);
    EXPECT_THAT(ListOpenWindows(), IsEmpty());
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

// A blow that lands while the pale Use of a worn hat is pressed wears the hat down: on an island the open
// inventory holds no enemy back, and the wear is not the button's doing.
TEST_F(UseScenario, APaleButtonIsNotBlamedForTheWearOfABlowMeanwhile) {
    constexpr const char* STRAW_HAT = "1051";
    Wear(SlotType::Head, STRAW_HAT);
    records::ItemSlot& head = *Inventory().GetEquippedSlotByType(SlotType::Head);
    const int durability = head.GetItemInSlot().GetCount();
    OpenInventory();
    const Delay::Factory& delays = Context::GetProjectContainer().Resolve<Delay::Factory>();
    delays.Create(0.65f, Callback<>::ForRun([] { Inventory().DamageEquippedItems(1); }),
                  ProcessFlag::Independent);
    Trials(*driver, *rules, random)
        .PressPanelButton(*NodeAt("Head/EquipSlotBeh").GetComponent<EquipSlotBeh>(),
                          Trials::PanelButton::Use);
    EXPECT_EQ(head.GetItemInSlot().GetCount(), durability - 1) << "worn down during the press";
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

// The trader's Buy pressed with no pearl, with one and over the ware then sold answers as it is drawn; drawn
// bright with no pearl, its silent refusal is found.
TEST_F(RuleScenario, TheTradersBuyAnswersAsItIsDrawn) {
    constexpr const char* PEARL = "1016";
    LandOnBareIsland([](Island& island) {
        AddVendingMachine(island, "Trader", {4, 0}, "6900");
        AddVendingMachine(island, "Other", {-4, 0}, "6900");
    });
    Inventory().TakeItems(Item(PEARL), Carried(PEARL));
    const auto press = [this](const char* name, bool isDrawnBright) {
        GUIManager::GetInstance()->CloseAll(true);
        driver->RunFrames(2);
        Open(WindowType::VendingMachine, &ObjectNamed<VendingMachineSceneObject>(name));
        const WinVendingMachine& trader = *Scenes::FindComponent<WinVendingMachine>();
        if (isDrawnBright) {
            trader.buyButton->GetNode().GetOrAddComponent<CanvasGroup>().greyscale = false;
        }
        Trials(*driver, *rules, random).PressTradersBuy(trader);
    };
    press("Trader", false);
    Give(PEARL, 1);
    press("Trader", false);
    EXPECT_EQ(Carried(PEARL), 0) << "the ware was not bought";
    press("Trader", false);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());

    press("Other", true);
    EXPECT_THAT(rules->GetFaults(),
                ElementsAre(HasSubstr("a button of an item drawn usable does nothing and says nothing")));
}

TEST_F(UseScenario, AUseDrawnAgainstWhatItsPressDoesIsFound) {
    struct Case {
        const char* fault;
        Component& (*item)();
        void (*draw)(MyButton& use);
    };
    const Case cases[] = {
        {"a button of an item drawn usable does nothing and says nothing", &UseScenario::InQuickPocket,
         [](MyButton& use) { use.SetInteractable(true); }},
        {"a button of an item drawn pale acts", &UseScenario::InPockets,
         [](MyButton& use) { dynamic_cast<Image&>(*use.targetGraphic).greyscale = true; }},
    };
    for (const Case& planted : cases) {
        SCOPED_TRACE(planted.fault);
        rules.emplace(*driver);
        SetFood(30);
        OpenInventory();
        {
            // Draws the Use anew after the panel has: its handler goes with its owner.
            const Object redrawer;
            GlobalEvents::Ui().ItemSelected.Add(
                {&redrawer,
                 [draw = planted.draw](const Value&, const ItemSelectedArgs&) { draw(UseButton()); }});
            Trials(*driver, *rules, random).PressPanelButton(planted.item(), Trials::PanelButton::Use);
        }
        CloseInventory();
        EXPECT_THAT(rules->GetFaults(), ElementsAre(HasSubstr(planted.fault)));
    }
}

TEST_F(RuleScenario, RelaunchingAddsNothing) {
    Give(PLANK, 5);
    rules->Relaunch();
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// Played both as a lock is broken with its lockpick at hand, and as a tap once broke it without: a break-in
/// begun for a box whose lock asks for an item that the hero lacks.
TEST_F(RuleScenario, ABreakInWithoutTheItemOfItsLockIsFound) {
    constexpr const char* LOCKPICK = "1061";
    Land();
    auto& strongbox = ObjectNamed<ChestSceneObject>("ShellBeachStrongbox");
    ASSERT_TRUE(strongbox.GetBreakInConfig().GetRequiredItem());
    for (const bool isHeld : {true, false}) {
        SCOPED_TRACE(isHeld ? "held" : "lacking");
        if (isHeld) {
            Give(LOCKPICK, 1);
        } else {
            Inventory().TakeItems(Item(LOCKPICK), Carried(LOCKPICK));
        }
        GlobalEvents::Hero().StartBreakIn.Invoke(Ref<ISearchableSceneObject>(&strongbox));
        driver->RunFrames(2);
        if (isHeld) {
            EXPECT_THAT(rules->GetFaults(), IsEmpty());
        } else {
            EXPECT_THAT(rules->GetFaults(), ElementsAre(AllOf(HasSubstr("a break-in begins without the item"),
                                                              HasSubstr("ShellBeachStrongbox"))));
        }
    }
}

/// Played both as the game keeps an opened chest, and as it once did: forgetting what it showed, so that the
/// relaunch rolls it again.
TEST_F(RuleScenario, AnOpenedChestThatHoldsOtherLootAfterARelaunchIsFound) {
    for (const bool isForgotten : {false, true}) {
        SCOPED_TRACE(isForgotten ? "forgotten" : "kept");
        rules.emplace(*driver);
        Land();
        auto& strongbox = ObjectNamed<ChestSceneObject>("ShellBeachStrongbox");
        if (strongbox.GetState() == SceneObjectState::Normal) {
            ASSERT_TRUE(strongbox.OpenChest());
        }
        if (isForgotten) {
            strongbox.SetMeta("");
        }
        rules->Relaunch();
        if (isForgotten) {
            EXPECT_THAT(rules->GetFaults(),
                        ElementsAre(AllOf(HasSubstr("changes what an opened container holds"),
                                          HasSubstr("ShellBeachStrongbox"))));
        } else {
            EXPECT_THAT(rules->GetFaults(), IsEmpty());
        }
        Leave();
    }
}

/// Played as the game keeps an emptied crate across a relaunch with the clock set back, and as it once did:
/// restocking the island, here by forgetting the crate's record.
TEST_F(RuleScenario, AnEmptiedCrateThatAClockSetBackRestocksIsFound) {
    for (const bool isRestocked : {false, true}) {
        SCOPED_TRACE(isRestocked ? "restocked" : "kept");
        rules.emplace(*driver);
        Land();
        auto& crate = ObjectNamed<ChestSceneObject>("ShellBeachCrate");
        if (crate.GetState() == SceneObjectState::Normal) {
            ASSERT_TRUE(crate.OpenChest());
        }
        crate.AutoCollectAllItems();
        if (isRestocked) {
            IslandInfoExtension::RemoveSceneObjectById(*Islands().GetCurrentIslandInfo(),
                                                       crate.GetRecord()->GetId());
        }
        rules->Relaunch(-600);
        if (isRestocked) {
            EXPECT_THAT(rules->GetFaults(), ElementsAre(AllOf(HasSubstr("ShellBeachCrate"),
                                                              HasSubstr("before its island's restock"))));
        } else {
            EXPECT_THAT(rules->GetFaults(), IsEmpty());
        }
        Leave();
    }
}

/// Nothing of a shark at sea is saved: the relaunch brings a new one, whose body is shut, in place of the one
/// whose body was opened.
TEST_F(RuleScenario, ASharksOpenedRemainsThatARelaunchTakesAwayAreNoFault) {
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponent<EnemyLogic>() != nullptr; }, 60));
    EnemyLogic& shark = *Ref(Scenes::FindComponent<EnemyLogic>());
    shark.TakeDamage(shark.GetCurrentHP());
    driver->Wait(2);
    auto* remains = shark.controllerNode->GetComponentInChildren<ChestSceneObject>(Search::IncludeInactive);
    ASSERT_TRUE(remains && remains->OpenChest());
    rules->Relaunch();
    ASSERT_NE(Scenes::FindComponent<EnemyLogic>(), nullptr);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

/// A story item that reaches a pocket by any way but a pick-up leaves its milestone unrecorded.
TEST_F(RuleScenario, AStoryItemKeptWithNoMilestoneIsAFault) {
    ItemInSlotExtension::PutNewItemInSlot(Pockets().GetItemSlots()[0]->GetItemInSlot(), Item("1066"), 1);
    driver->Wait(1);
    EXPECT_THAT(rules->GetFaults(),
                ElementsAre(HasSubstr("a story item is kept with no milestone recorded")));
}

// The broken engine's window keeps an empty slot for each part it waits for: none of them is kept by that.
TEST_F(RuleScenario, TheEnginesWindowWaitingForItsPartsKeepsNoStoryItem) {
    GUIManager::OpenWindow(WindowType::SteamEngine, Build("293"));
    driver->Wait(1);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());
}

class SavedGameRuleScenario : public ScenarioTest {};

TEST_F(SavedGameRuleScenario, TheLateSaveHoldsEveryStoryItemWhoseMilestoneItRecords) {
    WriteSave(ReadFile(GetProjectAssets().parent_path() / "tests" / "saves" / "late" / "Profile.save"));
    Launch();
    RuleWatch rules(*driver);
    ASSERT_TRUE(driver->WaitUntil([] { return FindHero() != nullptr; }));
    driver->Wait(2);
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
}

TEST_F(SavedGameRuleScenario, AStationsUseServesWhatItHasFinished) {
    WriteSave(ReadFile(GetProjectAssets().parent_path() / "tests" / "saves" / "late" / "Profile.save"));
    Launch();
    RuleWatch rules(*driver);
    ASSERT_TRUE(driver->WaitUntil([] { return FindHero() != nullptr; }));
    driver->Wait(2);
    InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Food, 30);
    const auto* grill = DataEditor::GetModelByBexelId<models::ConstructionModel>("1213");
    GUIManager::OpenWindow(WindowType::Workbench, InjectHelper::GetGameRaft()->GetGameConstruction(grill));
    driver->RunFrames(3);
    auto* buttons = Scenes::FindComponent<WorkstationUseInventoryButtonsView>();
    ASSERT_TRUE(buttons && buttons->GetWorkstation()) << "the save's stove has a chowder ready";
    const auto finished = WorkstationExtension::GetCraftCompletedSlot(*buttons->GetWorkstation());
    const records::ItemInSlot& chowder = finished->GetItemSlot().GetItemInSlot();
    const int ready = chowder.GetCount();
    RandomGenerator random{1};
    Trials(*driver, rules, random).PressStationUse(*buttons);
    EXPECT_EQ(chowder.GetCount(), ready - 1);
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
}

class TutorialRuleScenario : public TutorialScenario {
protected:
    /// Walks the hero over the deck's edge in the walk lesson and on, so that the hook lesson begins with him
    /// in the sea, and dismisses its card.
    void BeginTheHookLessonInTheSea(TutorialPupil& pupil) {
        ASSERT_TRUE(
            pupil.PlayUntil([] { return SavedStep() == "Walk" && TutorialPupil::IsTextShown(); }, 60));
        pupil.DismissHints();
        const auto& monitor = Get<PlayerInteractionMonitor>();
        driver->SetKey(Key::D, true);
        ASSERT_TRUE(driver->WaitUntil([] { return SavedStep() == "Hook"; }, 10));
        ASSERT_TRUE(driver->WaitUntil([&monitor] { return monitor.IsPlayerInWater(); }, 3));
        driver->SetKey(Key::D, false);
        ASSERT_TRUE(driver->WaitUntil(TutorialPupil::IsTextShown, 10));
        pupil.DismissHints();
    }

    /// Whether he swam back aboard, the way he came, within so long.
    bool SwimBackAboard(double seconds) {
        const auto& monitor = Get<PlayerInteractionMonitor>();
        driver->SetKey(Key::A, true);
        const bool isAboard = driver->WaitUntil([&monitor] { return !monitor.IsPlayerInWater(); }, seconds);
        driver->SetKey(Key::A, false);
        return isAboard;
    }
};

TEST_F(TutorialRuleScenario, QuittingAfterTheBundleIsHookedDoesNotBringItAgain) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    ASSERT_TRUE(pupil.PlayUntil([] { return FindText("property ladder").has_value(); }, 120));
    rules.Relaunch();
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Shark"; }, 120));
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
}

TEST_F(TutorialRuleScenario, LootLostWithTheSeaIsNotTakenForReceived) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Hook" && TutorialPupil::FindPointer(); }, 60));
    // On the hook, as the leaves are when the hero sails off before they come in.
    for (FloatingLootBeh* loot : Scenes::FindComponents<FloatingLootBeh>()) {
        loot->SetAsHooked(true);
    }
    driver->RunFrames(31);
    IslandsController& islands = *InjectHelper::GetIslandController();
    islands.LaunchIsland(DataEditor::GetModelByBexelId<models::IslandModel>("6001"));
    ASSERT_TRUE(driver->WaitUntil([this] { return driver->GetScene() == "IslandShellBeach"; }));
    driver->Wait(2);
    islands.ReturnToRaft();
    ASSERT_TRUE(driver->WaitUntil([this] { return driver->GetScene() == "Raft"; }));
    rules.Relaunch();
    ASSERT_TRUE(pupil.PlayUntil([] { return FindText("Leaves make rope").has_value(); }, 60));
    EXPECT_THAT(rules.GetFaults(), IsEmpty()) << "the leaves never reached the hero, and come again";
}

/// The planks and the plastic come aboard on the way to an island, after their step was taken back, and are
/// spent there before a relaunch; back on the raft, neither floats in again.
TEST_F(TutorialRuleScenario, ACatchLandedOnTheWayAndSpentBeforeARelaunchOnTheIslandIsNotGivenAgain) {
    constexpr const char* PLANK = "4";
    constexpr const char* PLASTIC = "234";
    constexpr const char* SHELL_BEACH = "IslandShellBeach";
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    const TutorialCatch tutorialCatch;
    ASSERT_TRUE(pupil.PlayUntil([&] { return tutorialCatch.FindAfloat(PLASTIC) != nullptr; }, 180));
    Get<IslandsController>().LaunchIsland(SHELL_BEACH, "");
    for (const char* id : {PLANK, PLASTIC}) {
        ASSERT_TRUE(tutorialCatch.Land(id)) << id;
    }
    ASSERT_TRUE(driver->WaitUntil([this] { return driver->GetScene() == SHELL_BEACH; }));
    for (const char* id : {PLANK, PLASTIC}) {
        InjectHelper::GetInventoryController()->TakeItems(
            DataEditor::GetModelByBexelId<models::ItemModel>(id), 100);
    }
    rules.Relaunch();
    InjectHelper::GetIslandController()->ReturnToRaft();
    ASSERT_TRUE(driver->WaitUntil([this] { return driver->GetScene() == "Raft"; }));
    ASSERT_TRUE(pupil.PlayUntil([] { return FindText("property ladder").has_value(); }, 60));
    driver->Wait(3);
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
}

/// The hand over the drifting leaves goes along with them; one left behind where they came in points at sea.
TEST_F(TutorialRuleScenario, AHandLeftWhereTheDriftingLeavesWereIsFound) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Hook" && TutorialPupil::FindPointer(); }, 60));
    driver->Wait(3);
    ASSERT_TRUE(TutorialPupil::FindPointer()) << "the leaves went out of sight";
    EXPECT_THAT(rules.GetFaults(), IsEmpty());

    // The view stands still, as one that placed the hand once and never moved it; the hand goes on beckoning.
    // As the leaves drift on, the hand left behind may fall short of them too.
    Scenes::FindComponent<TutorialView>()->SetEnabled(false);
    driver->Wait(2);
    EXPECT_THAT(rules.GetFaults(), Contains(AllOf(HasSubstr("lies away from the thing in the world"),
                                                  HasSubstr("TutorialLeaves"))));
}

/// The hand left with its cuff a few pixels beyond the screen's edge, as the layout test finds it cut, is
/// found.by the soak too: a hand is cut where its ink, not its picture's margin, passes the edge.
TEST_F(TutorialRuleScenario, AHandCutAtItsCuffByTheScreensEdgeIsFound) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Hook" && TutorialPupil::FindPointer(); }, 60));
    driver->Wait(1);
    ASSERT_THAT(rules.GetFaults(), IsEmpty());

    // The view stands still and the hand stops beckoning, so that it stays where it is put.
    Scenes::FindComponent<TutorialView>()->SetEnabled(false);
    auto& hand = *Scenes::FindComponent<TutorialAnimatedPointer>();
    Tweens::Kill(hand.GetNode());
    driver->RunFrames(1);
    const Rect picture = hand.image->GetRectTransform().GetScreenRect();
    const Vec2 way = Vec2(hand.GetNode().GetRotation() * axis::UP);
    const int along = std::abs(way.x) > std::abs(way.y) ? 0 : 1;
    constexpr float CUT_PIXELS = 6;
    Vec2 by = Screen::GetSize() * 0.3f - picture.GetCenter();
    by[along] = way[along] > 0 ? -CUT_PIXELS - picture.GetMin()[along]
                               : Screen::GetSize()[along] + CUT_PIXELS - picture.GetMax()[along];
    SceneNode& pointer = Scenes::FindComponent<TutorialObjectPointer>()->GetNode();
    const RectTransform& holder = RectTransform::Of(*pointer.GetParent());
    const std::optional<Vec2> from = holder.ScreenToLocal(picture.GetCenter());
    const std::optional<Vec2> to = holder.ScreenToLocal(picture.GetCenter() + by);
    ASSERT_TRUE(from && to);
    pointer.SetLocalPosition(pointer.GetLocalPosition() + Vec3(*to - *from, 0));
    driver->Wait(1);
    EXPECT_THAT(rules.GetFaults(), Contains(HasSubstr("the lesson's hand lies off the screen")));
}

/// The lesson's leaves drift past the raft unhooked: the hand goes along with them on the screen and over no
/// button, and they come round again until hooked. Leaves gone from the sea take the hand with them, not
/// leave it over where they were, and leave the lesson with nothing.
TEST_F(TutorialRuleScenario, LeavesLeftToDriftComeRoundWithTheHandAndLeavesGoneAreFound) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Hook" && TutorialPupil::FindPointer(); }, 60));
    int shown = 0;
    for (int look = 0; look < 60; ++look) {
        driver->Wait(0.5);
        shown += TutorialPupil::FindPointer().has_value();
    }
    // The hand stands aside for the last of each pass, as the leaves drift in under the hand button, and from
    // a late tap before it, which would land on the button.
    EXPECT_GE(shown, 38) << "the hand is gone for long while the leaves drift";
    ASSERT_EQ(SavedStep(), "Hook");
    EXPECT_THAT(rules.GetFaults(), IsEmpty());

    // As the drift's end sent them to the pool, before they came round.
    for (ObjectId* leaves : Scenes::FindComponents<ObjectId>()) {
        if (leaves->GetId() == "TutorialLeaves") {
            leaves->Destroy();
        }
    }
    driver->Wait(5);
    EXPECT_THAT(rules.GetFaults(),
                ElementsAre(AllOf(HasSubstr("a lesson waits with no hand over the thing in the world"),
                                  HasSubstr("TutorialLeaves"))));
}

/// On a slow device, of ten frames a second, the watchdog finds leaves gone from the sea as soon in the
/// game's time as at sixty: its lesson rules wait so many seconds, not so many frames.
TEST_F(TutorialRuleScenario, LeavesGoneAreFoundAsSoonOnASlowDevice) {
    TutorialPupil pupil(Launch({.frameSeconds = 0.1}));
    RuleWatch rules(*driver);
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Hook" && TutorialPupil::FindPointer(); }, 60));
    for (ObjectId* leaves : Scenes::FindComponents<ObjectId>()) {
        if (leaves->GetId() == "TutorialLeaves") {
            leaves->Destroy();
        }
    }
    driver->Wait(5);
    EXPECT_THAT(rules.GetFaults(),
                ElementsAre(AllOf(HasSubstr("a lesson waits with no hand over the thing in the world"),
                                  HasSubstr("TutorialLeaves"))));
}

/// The hero swims off as the lesson's planks come in, and swims on for as long as they take to drift all the
/// way: they are set afloat again, not gone from the sea with the lesson waiting for them, and the hand is
/// over them once he is back aboard.
TEST_F(TutorialRuleScenario, PlanksThatDriftAllTheWayWhileTheHeroSwimsOffAreSetAfloatAgain) {
    TutorialPupil pupil(Launch());
    const TutorialCatch tutorialCatch;
    ASSERT_TRUE(pupil.PlayUntil([&] { return tutorialCatch.FindAfloat("4") != nullptr; }, 180));
    driver->SetKey(Key::D, true);
    driver->Wait(30);
    driver->SetKey(Key::D, false);
    EXPECT_TRUE(ObjectsRegisterer::FindActiveObject("TutorialPlanks")) << "the planks left the sea";
    const auto& hero = Get<PlayerInteractionMonitor>();
    driver->SetKey(Key::A, true);
    const bool isAboard = driver->WaitUntil([&] { return !hero.IsPlayerInWater(); }, 60);
    driver->SetKey(Key::A, false);
    ASSERT_TRUE(isAboard);
    EXPECT_TRUE(driver->WaitUntil([] { return TutorialPupil::FindPointer().has_value(); }, 30));
    EXPECT_EQ(SavedStep(), "Gather");
}

namespace {

/// Of the world's units a second: as fast again as the lesson's leaves drift by themselves.
constexpr float FAST_PUSH = 1.5f;

/// Pushes the leaves along the world's z at so many units a second, on top of their own drift.
void PushLeaves(Driver& driver, ObjectId& leaves, float speed, double seconds) {
    const auto frames = driver.CountFrames(seconds);
    for (int frame = 0; frame < frames; ++frame) {
        const float step = speed * static_cast<float>(driver.GetFrameSeconds());
        leaves.GetNode().SetPosition(leaves.GetNode().GetPosition() + Vec3(0, 0, step));
        driver.RunFrames(1);
    }
}

/// Where the lesson's leaves are seen at that point of the view, 0..1 from the bottom left.
void PlaceLessonLeaves(Vec2 viewportPoint) {
    const Camera& camera = *Camera::GetMain();
    const Ray look = camera.ViewportPointToRay(viewportPoint);
    for (ObjectId* leaves : Scenes::FindComponents<ObjectId>()) {
        if (leaves->GetId() == "TutorialLeaves") {
            const float height = leaves->GetNode().GetPosition().y;
            leaves->GetNode().SetPosition(look.origin +
                                          look.direction * ((height - look.origin.y) / look.direction.y));
        }
    }
}

} // namespace

/// The view jumps, as when building begins or a finger pans it, after the hand has been placed for the frame:
/// the hand goes along with the leaves in that same frame, never a frame behind.
TEST_F(TutorialRuleScenario, TheHandKeepsToTheLeavesAsTheViewJumps) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Hook" && TutorialPupil::FindPointer(); }, 60));
    driver->Wait(1);
    SceneNode& view = Camera::GetMain()->GetNode();
    for (const float jump : {2.0f, -2.0f, 2.0f}) {
        Tweens::Move(view, view.GetPosition() + Vec3(jump, 0, 0), 0.001f);
        driver->RunFrames(20);
    }
    ASSERT_TRUE(TutorialPupil::FindPointer());
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
}

/// Leaves by the screen's edge, where the hand on the side it came in on would pass it: it turns without
/// fading out and in again to a clear side, or, in a corner where every side passes the edge, to one that
/// slides along the edge onto the screen with its fingertip still at the leaves.
TEST_F(TutorialRuleScenario, TheHandAtLeavesByTheEdgeTurnsWithoutFadingAndLiesWholeOnTheScreen) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Hook" && TutorialPupil::FindPointer(); }, 60));
    driver->Wait(1);
    for (const Vec2 point : {Vec2(0.98f, 0.5f), Vec2(0.02f, 0.03f)}) {
        const std::string where = fmt::format("at {}, {}", point.x, point.y);
        // Drifting there from a little way in, as leaves come by the edge.
        for (int frame = 0; frame < 60; ++frame) {
            PlaceLessonLeaves(glm::mix(point, Vec2(0.5f), 0.5f));
            driver->RunFrames(1);
        }
        const auto& hand = *Scenes::FindComponent<TutorialAnimatedPointer>();
        const Vec2 cameFrom = Vec2(hand.GetNode().GetRotation() * axis::UP);
        float faintest = 1;
        for (int frame = 0; frame < 60; ++frame) {
            PlaceLessonLeaves(point);
            driver->RunFrames(1);
            faintest = std::min(faintest, hand.image->GetDrawnColor().a);
        }
        const Vec2 pointsFrom = Vec2(hand.GetNode().GetRotation() * axis::UP);
        EXPECT_GT(glm::distance(pointsFrom, cameFrom), 0.5f) << where;
        EXPECT_EQ(faintest, 1) << where;
        EXPECT_THAT(rules.GetFaults(), IsEmpty()) << where;
    }
}

/// Leaves in the bottom right corner, just beside the hook button: on every side the hand would lie over a
/// button of the HUD or mostly beyond the screen's edge. It stands aside, as from leaves under a button, and
/// is back over them once they drift clear of the corner.
TEST_F(TutorialRuleScenario, TheHandStandsAsideFromLeavesInACornerWithNoRoomForItAndComesBack) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Hook" && TutorialPupil::FindPointer(); }, 60));
    const auto holdLeavesAt = [this](Vec2 point) {
        for (int frame = 0; frame < 60; ++frame) {
            PlaceLessonLeaves(point);
            driver->RunFrames(1);
        }
    };
    holdLeavesAt({0.98f, 0.03f});
    EXPECT_FALSE(TutorialPupil::FindPointer());
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
    holdLeavesAt({0.7f, 0.4f});
    EXPECT_TRUE(TutorialPupil::FindPointer());
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
}

/// A player who opens building while the lesson shows its leaves lays the building's controls over them: the
/// hand stands aside for as long as he builds with the leaves under the store's strip, which is no lesson
/// waiting with nothing to tap.
TEST_F(TutorialRuleScenario, LeavesUnderTheBuildingsControlsWhileHeBuildsAreNoForsakenLesson) {
    // Longer than the watchdog lets a lesson leave the player with nothing to tap.
    constexpr double BUILDING_SECONDS = 6;
    constexpr int LONGEST_GONE_FRAMES = 4 * 60;
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Hook" && TutorialPupil::FindPointer(); }, 60));
    Scenes::FindComponent<CurrentGameMode>()->SetGameMode(GameMode::ConstructionsStore);
    ASSERT_TRUE(driver->WaitUntil(IsBuilding, 2));
    driver->Wait(1);
    const std::optional<Vec2> strip = FindMiddleAt("WinConstructionsStore/Stack/Strip");
    ASSERT_TRUE(strip);
    const Vec2 underTheStrip = FlipY(*strip) / Screen::GetSize();
    const auto& pointer = *Scenes::FindComponent<TutorialObjectPointer>();
    int handAwayFrames = 0;
    for (int frame = 0; frame < BUILDING_SECONDS / Driver::FRAME_SECONDS; ++frame) {
        PlaceLessonLeaves(underTheStrip);
        driver->RunFrames(1);
        handAwayFrames += pointer.IsHandAway() ? 1 : 0;
    }
    EXPECT_GT(handAwayFrames, LONGEST_GONE_FRAMES) << "the hand stayed over the leaves under the store";
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
}

/// Leaves drifting partly under a button of the HUD, though their middle lies clear of it: a tap where the
/// hand would show them may reach the button, and the sliver of leaf beside it is hardly to be hit. The hand
/// stands aside until they float in open sea.
TEST_F(TutorialRuleScenario, TheHandStandsAsideFromLeavesPartlyUnderAButton) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Hook" && TutorialPupil::FindPointer(); }, 60));
    const auto holdLeavesAt = [this](Vec2 point) {
        for (int frame = 0; frame < 60; ++frame) {
            PlaceLessonLeaves(point);
            driver->RunFrames(1);
        }
    };
    // At the bottom edge left of the quick pockets (loot under them and the hand button comes round), and
    // between the Shop button and the one asking for land; and back in open sea beside the raft.
    for (const Vec2 point : {Vec2(0.5f, 0.04f), Vec2(0.9f, 0.84f)}) {
        holdLeavesAt(point);
        EXPECT_FALSE(TutorialPupil::FindPointer()) << point.x << ", " << point.y;
        holdLeavesAt({0.75f, 0.55f});
        EXPECT_TRUE(TutorialPupil::FindPointer()) << point.x << ", " << point.y;
    }
    EXPECT_THAT(rules.GetFaults(), IsEmpty());

    // A view that no longer weighs the hand's place leaves it shown as the leaves drift under the button.
    Scenes::FindComponent<TutorialView>()->SetEnabled(false);
    holdLeavesAt({0.9f, 0.84f});
    EXPECT_THAT(rules.GetFaults(), Contains(HasSubstr("lies partly under a control")));
}

/// The build store open on the bag's tab, and the lesson's leaves above the build tab with the hand below
/// them: that tab, not chosen, shows only its wood face, yet a tap on it turns the store. The hand lies on it
/// no more than on any other control: while the store is open a tap on the sea hooks nothing, and the hand
/// stands aside from the leaves until it closes.
TEST_F(TutorialRuleScenario, TheHandKeepsOffTheStoresTabNotChosen) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Hook" && TutorialPupil::FindPointer(); }, 60));
    Scenes::FindComponent<CurrentGameMode>()->SetGameMode(GameMode::ConstructionsStore);
    driver->Wait(1);
    auto* store = Scenes::FindComponent<WinConstructionsStore>();
    ASSERT_TRUE(store);
    store->ShowTab(TabType::Inventory);
    const Rect tab = store->raftButton->GetRectTransform().GetScreenRect();
    const Vec2 aboveTab = Vec2(tab.GetCenter().x, tab.GetMax().y + 140) / Screen::GetSize();
    PlaceLessonLeaves(aboveTab);
    GlobalEvents::Tutorial().ShowObjectPointer.Invoke(*ObjectsRegisterer::FindActiveObject("TutorialLeaves"),
                                                      {}, RotationType::Top);
    for (int frame = 0; frame < 120; ++frame) {
        PlaceLessonLeaves(aboveTab);
        driver->RunFrames(1);
    }
    EXPECT_FALSE(TutorialPupil::FindPointer()) << "the hand shows leaves that no tap can hook in the store";
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
    Scenes::FindComponent<CurrentGameMode>()->SetGameMode(GameMode::MainGamePlay);
    EXPECT_TRUE(driver->WaitUntil([] { return TutorialPupil::FindPointer().has_value(); }, 8))
        << "the hand is not back once the store is closed";
}

/// The light over Craft and then over Build, in the bottom bar among their neighbours, once it has come to
/// rest: it lights the one the lesson asks for, and leaves the buttons beside it in the dark.
TEST_F(TutorialRuleScenario, TheLightOnAButtonOfTheBottomBarLeavesItsNeighboursDark) {
    TutorialPupil pupil(Launch());
    for (const std::string id : {"CraftButton", "BuildButton"}) {
        ASSERT_TRUE(pupil.PlayUntil(
            [&id] {
                const auto* view = Scenes::FindComponent<TutorialView>();
                return view && view->GetSpotlit() && view->GetSpotlit()->GetId() == id;
            },
            240))
            << id;
        driver->Wait(1);
        for (const std::string& fault : ScreenRules().FindFaults()) {
            EXPECT_THAT(fault, Not(HasSubstr("the spotlight on"))) << id;
        }
    }
}

/// The Crafting window opened during a lesson that points at its cross, in the screen's top right corner:
/// above it the hand would be beyond the top edge, and beside and below it lie the window's own controls. The
/// hand slides along the cross's edge to a place whole on the screen and over nothing else.
TEST_F(TutorialRuleScenario, TheHandAtTheCraftWindowsCrossInTheCornerLiesWholeOnTheScreenOverNothingElse) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Hook" && TutorialPupil::FindPointer(); }, 60));
    GUIManager::OpenWindow(WindowType::Craft);
    driver->Wait(1);
    ObjectId* cross = ObjectsRegisterer::FindActiveObject("CraftCloseButton");
    ASSERT_TRUE(cross);
    for (const RotationType side :
         {RotationType::Top, RotationType::Right, RotationType::Bottom, RotationType::Left}) {
        GlobalEvents::Tutorial().ShowObjectPointer.Invoke(*cross, {}, side);
        driver->Wait(1);
        for (const std::string& fault : ScreenRules().FindFaults()) {
            EXPECT_THAT(fault, Not(HasSubstr("tutorial's hand"))) << "authored " << static_cast<int>(side);
        }
    }
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
}

/// What a swimmer met over so long, in looks a tenth of a second apart: how often the word that calls him
/// back aboard was not in sight, and how often the lesson's hand was.
struct SwimLooks {
    int wordless = 0;
    int withHand = 0;
};

SwimLooks LookAtASwimmer(Driver& driver, const std::string& wordKey, double seconds) {
    const std::string word = BackendLocalization::Get(wordKey);
    SwimLooks looks;
    for (double looked = 0; looked < seconds; looked += 0.1) {
        driver.Wait(0.1);
        const auto* bubble = Scenes::FindComponent<MessengerPopup>();
        looks.wordless += bubble && bubble->Says(word) ? 0 : 1;
        looks.withHand += TutorialPupil::FindPointer() ? 1 : 0;
    }
    return looks;
}

/// One short drag in the walk lesson takes the hero over the deck's edge into the sea, which is no tour of
/// the raft: the lesson waits on, and he is told to swim back aboard at once and for as long as he swims.
/// Once aboard, a walk on the deck ends it.
TEST_F(TutorialRuleScenario, ASwimInTheWalkLessonIsNoTourOfTheRaftAndTheSwimmerIsCalledBack) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Walk" && TutorialPupil::IsTextShown(); }, 60));
    pupil.DismissHints();
    const auto& monitor = Get<PlayerInteractionMonitor>();
    // Leftwards from under the thumb, for about a second.
    constexpr Vec2 THUMB{300, 450};
    driver->Down(0, THUMB);
    for (int frame = 1; frame < 20; ++frame) {
        driver->Move(0, THUMB - Vec2(6.0f * static_cast<float>(frame), 0));
    }
    driver->Wait(0.8);
    driver->Up(0);
    driver->Wait(0.5);
    ASSERT_TRUE(monitor.IsPlayerInWater()) << "the drag kept him aboard";

    EXPECT_EQ(LookAtASwimmer(*driver, "Speech/WALK_BACK_ABOARD", 12).wordless, 0);
    EXPECT_EQ(SavedStep(), "Walk") << "a swim taken for the tour";
    EXPECT_TRUE(monitor.IsPlayerInWater());
    driver->SetKey(Key::D, true);
    EXPECT_TRUE(driver->WaitUntil([&monitor] { return !monitor.IsPlayerInWater(); }, 10));
    driver->SetKey(Key::D, false);
    EXPECT_TRUE(driver->WaitUntil(
        [] {
            const auto* bubble = Scenes::FindComponent<MessengerPopup>();
            return !bubble || !bubble->Says(BackendLocalization::Get("Speech/WALK_BACK_ABOARD"));
        },
        0.5))
        << "told that he swims once aboard";
    EXPECT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Hook"; }, 20)) << "his walk aboard not counted";
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
}

/// The player walks the deck in the walk lesson and on over its edge, so that the hook lesson begins with him
/// in the sea. He is told at once to go back aboard, and for as long as he swims, and the hand shows him no
/// leaves that he cannot hook from the water; once he stands aboard, it shows them.
TEST_F(TutorialRuleScenario, AHeroInTheSeaAsTheHookLessonBeginsIsCalledBackAtOnceAndShownNoLeaves) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    ASSERT_NO_FATAL_FAILURE(BeginTheHookLessonInTheSea(pupil));
    const auto& monitor = Get<PlayerInteractionMonitor>();
    // The card slides away before the lesson goes on.
    driver->Wait(0.5);

    const SwimLooks looks = LookAtASwimmer(*driver, "Speech/BACK_ABOARD", 10);
    EXPECT_EQ(looks.wordless, 0);
    EXPECT_EQ(looks.withHand, 0);
    // The view follows the swimmer, and the leaves may lie long under the controls at the screen's foot: he
    // is told where to go meanwhile, not left with a hand that has nothing to show.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        PlaceLessonLeaves({0.93f, 0.1f});
        driver->RunFrames(1);
    }
    ASSERT_TRUE(monitor.IsPlayerInWater());
    EXPECT_TRUE(SwimBackAboard(10));
    EXPECT_TRUE(driver->WaitUntil([] { return TutorialPupil::FindPointer().has_value(); }, 4))
        << "no hand at the leaves for him aboard";
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
}

/// The hook lesson begins with the hero in the sea beside the leaves, in a view that follows him. Once he is
/// back aboard, they come round into his view where it first met them beside the raft, not where the
/// swimmer's view first met them: seen from the deck, that lies on the deck, which hides them and the hand's
/// fingertip with them.
TEST_F(TutorialRuleScenario, LeavesFirstSeenByASwimmerComeRoundBesideTheRaftOnceHeIsAboard) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    ASSERT_NO_FATAL_FAILURE(BeginTheHookLessonInTheSea(pupil));
    driver->Wait(2);
    ASSERT_TRUE(SwimBackAboard(10));

    const auto isOverTheDeck = [] {
        const ObjectId* leaves = ObjectsRegisterer::FindActiveObject("TutorialLeaves");
        const Vector2i cell =
            ConstructionModelExtension::WorldToBoard(leaves ? leaves->GetNode().GetPosition() : Vec3(1e4f));
        const BoardCell* under = InjectHelper::GetGameRaft()->GetBoard().GetBoardCell(cell, true);
        return under && under->HasBase();
    };
    int overTheDeck = 0;
    for (double looked = 0; looked < 40; looked += 0.1) {
        driver->Wait(0.1);
        overTheDeck += isOverTheDeck() ? 1 : 0;
    }
    EXPECT_EQ(overTheDeck, 0) << "looks of 400 with the leaves under the deck";
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
}

/// Loot drifting past a raft that the player has built out may float under a floor for a while: hidden
/// there, it is no thing to point at. The hand stands aside until it drifts out beside the raft.
TEST_F(TutorialRuleScenario, TheHandStandsAsideWhileTheLeavesFloatUnderTheDeck) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Hook" && TutorialPupil::FindPointer(); }, 60));
    ObjectId& leaves = *ObjectsRegisterer::FindActiveObject("TutorialLeaves");
    const Vec3 aboard = InjectHelper::GetPlayerTrm()->GetPosition();
    int handOverTheDeck = 0;
    for (int frame = 0; frame < 2 * 60; ++frame) {
        leaves.GetNode().SetPosition({aboard.x, leaves.GetNode().GetPosition().y, aboard.z});
        driver->RunFrames(1);
        handOverTheDeck += TutorialPupil::FindPointer() ? 1 : 0;
    }
    EXPECT_LT(handOverTheDeck, 30) << "frames of 120 with the hand at the leaves under the deck";
    for (int frame = 0; frame < 2 * 60; ++frame) {
        PlaceLessonLeaves({0.75f, 0.55f});
        driver->RunFrames(1);
    }
    EXPECT_TRUE(TutorialPupil::FindPointer()) << "no hand at the leaves beside the raft";
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
}

/// Where the tip of the hand's finger is drawn, in pixels from the top left, as a player sees it.
Vec2 FindFingertip() {
    const auto& hand = *Scenes::FindComponent<TutorialAnimatedPointer>();
    const Rect picture = RectTransform::Of(hand.image->GetNode()).GetScreenRect();
    const Vec2 way = Vec2(hand.GetNode().GetRotation() * axis::UP);
    constexpr float TIP_SHARE = 0.375f;
    return FlipY(picture.GetCenter() + way * picture.size * TIP_SHARE);
}

/// Leaves drifting fast down the screen, as where the view is near, with the hand above them pointing down:
/// a player's finger comes down where he saw the fingertip a moment before, behind the leaves by then. The
/// tap still reaches them, and the lesson goes on.
TEST_F(TutorialRuleScenario, ATapWhereTheFingertipWasAMomentAgoHooksLeavesThatDriftFast) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Hook" && TutorialPupil::FindPointer(); }, 60));
    ObjectId& leaves = *ObjectsRegisterer::FindActiveObject("TutorialLeaves");
    PlaceLessonLeaves({0.35f, 0.7f});
    GlobalEvents::Tutorial().ShowObjectPointer.Invoke(leaves, {}, RotationType::Bottom);
    // Twice as fast as they drift by themselves.
    const auto driftFast = [&leaves, this](int frames) {
        PushLeaves(*driver, leaves, -FAST_PUSH, frames / 60.0);
    };
    driftFast(60);
    ASSERT_TRUE(TutorialPupil::FindPointer());
    const Vec2 seen = FindFingertip();
    constexpr int REACTION_FRAMES = 24;
    driftFast(REACTION_FRAMES);
    driver->Tap(seen);
    EXPECT_TRUE(pupil.PlayUntil([] { return SavedStep() != "Hook"; }, 10)) << "the late tap hooked nothing";
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
}

/// On a slow device, whose frames are long, the leaves drift fast down the screen and then are carried back
/// up, as by a view that sways to and fro: where the fingertip was a moment ago lies behind the leaves' way
/// back, and the hand's button still lies under it, whether they turn back just now or a while ago.
TEST_F(TutorialRuleScenario, WhereTheFingertipWasAMomentAgoTheButtonStillLiesOverLeavesCarriedBack) {
    TutorialPupil pupil(Launch({.frameSeconds = 0.1}));
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Hook" && TutorialPupil::FindPointer(); }, 60));
    ObjectId& leaves = *ObjectsRegisterer::FindActiveObject("TutorialLeaves");
    constexpr float SPEED = 2 * FAST_PUSH;
    for (const double back : {0.1, 0.2}) {
        SCOPED_TRACE(back);
        PlaceLessonLeaves({0.35f, 0.7f});
        GlobalEvents::Tutorial().ShowObjectPointer.Invoke(leaves, {}, RotationType::Bottom);
        PushLeaves(*driver, leaves, -SPEED, 1);
        const Vec2 seen = FindFingertip();
        PushLeaves(*driver, leaves, -SPEED, 0.4 - back);
        PushLeaves(*driver, leaves, 2 * SPEED, back);
        ASSERT_TRUE(TutorialPupil::FindPointer());
        const std::vector<SceneNode*> hits = EventSystem::RaycastAll(seen);
        EXPECT_TRUE(std::ranges::any_of(hits, [](const SceneNode* hit) {
            return hit->GetComponentInParent<TutorialObjectButton>() != nullptr;
        })) << "a tap at the fingertip seen misses the button";
    }
}

/// The leaves drift fast across open sea with no hand over them, as where the lesson's hand points at other
/// loot: a tap where they were a second before still reaches them. With the picker's late reach taken away,
/// that is found, but for while the view is led away from the hero, as the shark lesson pans it to its shark.
TEST_F(TutorialRuleScenario, ATapASecondLateWhereTheLessonsLootWasSeenIsFoundToMissWithoutTheLateReach) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Hook" && TutorialPupil::FindPointer(); }, 60));
    GlobalEvents::Tutorial().HideObjectPointer.Invoke();
    MouseObjectPicker* lootPicker = nullptr;
    for (MouseObjectPicker* picker : Scenes::FindComponents<MouseObjectPicker>()) {
        lootPicker = picker->lateReach ? picker : lootPicker;
    }
    ASSERT_TRUE(lootPicker);
    const Ref<LateLootReach> reach = lootPicker->lateReach;
    auto& follow = *Ref(Camera::GetMain()->GetComponentInChildren<CameraFollowBeh>(Search::IncludeInactive));
    SceneNode* const followed = follow.GetTarget();
    for (const auto [isReached, isViewLedAway] : {std::pair{true, false}, {false, false}, {false, true}}) {
        SCOPED_TRACE(isReached       ? "with the late reach"
                     : isViewLedAway ? "without it, the view led away"
                                     : "without it");
        lootPicker->lateReach = isReached ? reach : Ref<LateLootReach>();
        follow.SetTarget(isViewLedAway ? &ObjectsRegisterer::FindActiveObject("TutorialLeaves")->GetNode()
                                       : followed);
        RuleWatch rules(*driver);
        // Where the lesson sets them afloat, beside the raft; and swept along three times as fast as the sea
        // carries them, as when the view glides after the hero walking to the edge.
        SceneNode& leaves = ObjectsRegisterer::FindActiveObject("TutorialLeaves")->GetNode();
        leaves.SetPosition({4.4f, leaves.GetPosition().y, 4.6f});
        constexpr float EXTRA_PER_FRAME = 3.0f / 60;
        for (int frame = 0; frame < 150; ++frame) {
            leaves.SetPosition(leaves.GetPosition() - Vec3(0, 0, EXTRA_PER_FRAME));
            driver->RunFrames(1);
        }
        const auto missed = Contains(HasSubstr("a tap a second late on a lesson's loot"));
        if (isReached || isViewLedAway) {
            EXPECT_THAT(rules.GetFaults(), Not(missed));
        } else {
            EXPECT_THAT(rules.GetFaults(), missed);
        }
    }
    follow.SetTarget(followed);
    lootPicker->lateReach = reach;
}

/// "Planks and plastic!": the plastic was seen at a place, and a second later the planks floating beside it
/// lie under that place. A tap there hooks the planks, whose hook takes the plastic within its catch too: the
/// late tap reaches the plastic. Planks farther off than the catch leave it, and that is found.
TEST_F(TutorialRuleScenario, ALateTapOnThePlanksWhereThePlasticWasSeenReachesItWithinTheHooksCatch) {
    const auto findAfloat = [](const char* objectId) {
        const auto* id = ObjectsRegisterer::FindActiveObject(objectId);
        return id ? &id->GetNode() : nullptr;
    };
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil(
        [&] {
            return SavedStep() == "Gather" && findAfloat("TutorialPlastic") && TutorialPupil::IsTextShown();
        },
        300));
    pupil.DismissHints();
    GlobalEvents::Tutorial().HideObjectPointer.Invoke();
    SceneNode& planks = *findAfloat("TutorialPlanks");
    SceneNode& plastic = *findAfloat("TutorialPlastic");
    // Left of the raft, where the lesson's loot floats in, clear of the HUD.
    const Vec2 seen = Vec2(0.25f, 0.6f) * Screen::GetSize();
    const Ray look = Camera::GetMain()->ScreenPointToRay(seen);
    const float height = plastic.GetPosition().y;
    const Vec3 under = look.origin + look.direction * ((height - look.origin.y) / look.direction.y);
    const auto holdFor = [&](double seconds, Vec3 planksAt, Vec3 plasticAt) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            planks.SetPosition(planksAt);
            plastic.SetPosition(plasticAt);
            driver->RunFrames(1);
        }
    };
    const auto missed = Contains(HasSubstr("a tap a second late on a lesson's loot"));
    // The catch is 1.2 units round where the hook lands; the pair float 0.85 to 0.9 apart.
    for (const auto& [beside, isCaught] :
         {std::pair{Vec3(-0.6f, 0, 0.7f), true}, {Vec3(-1.6f, 0, 1.9f), false}}) {
        SCOPED_TRACE(glm::length(beside));
        RuleWatch rules(*driver);
        // The planks come in from out of the view, so that only the plastic's sightings are judged.
        holdFor(0.5, under + Vec3(0, 0, 60), under);
        holdFor(1.5, under, under + beside);
        if (isCaught) {
            EXPECT_THAT(rules.GetFaults(), Not(missed));
        } else {
            EXPECT_THAT(rules.GetFaults(), missed);
        }
    }
}

/// Leaves near the foot of the screen, drawn wider than the hand's button laid over them, drifting left at
/// the pace of the sea with the hand on their right: at the far end of its beckon the fingertip lies beyond
/// the button's edge, and a moment later the leaves have drifted further from it.
TEST_F(TutorialRuleScenario, ATapWhereTheFingertipWasAMomentAgoHooksNearLeavesDrawnWiderThanTheButton) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Hook" && TutorialPupil::FindPointer(); }, 60));
    // About a hundred pixels a second, as the sea carries them at the foot of the screen.
    const float leftPerFrame = 1.7f / Screen::GetSize().x;
    Vec2 place{0.6f, 0.3f};
    const auto drift = [&place, leftPerFrame, this](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            place.x -= leftPerFrame;
            PlaceLessonLeaves(place);
            driver->RunFrames(1);
        }
    };
    PlaceLessonLeaves(place);
    GlobalEvents::Tutorial().ShowObjectPointer.Invoke(*ObjectsRegisterer::FindActiveObject("TutorialLeaves"),
                                                      {}, RotationType::Left);
    drift(60);
    ASSERT_TRUE(TutorialPupil::FindPointer());
    const Vec2 seen = FindFingertip();
    constexpr int REACTION_FRAMES = 24;
    drift(REACTION_FRAMES);
    driver->Tap(seen);
    EXPECT_TRUE(driver->WaitUntil([] { return SavedStep() != "Hook"; }, 10)) << "the late tap hooked nothing";
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
}

/// The hero speaks as the leaves drift just over his bubble, where the hand below them, as the lesson has it,
/// would lie on his words: it keeps off them as it keeps off the HUD's.
TEST_F(TutorialRuleScenario, TheHandAtTheLeavesKeepsOffTheHerosSpeech) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Hook" && TutorialPupil::FindPointer(); }, 60));
    GlobalEvents::General().CharacterSaid.Invoke(Ref<SceneNode>{}, "Speech/IDLE_3");
    driver->RunFrames(2);
    const auto popups = Scenes::FindComponents<MessengerPopup>();
    const auto bubble = std::ranges::find_if(popups, [](const MessengerPopup* popup) {
        return popup->GetWindowType() == WindowType::DialogueBubble;
    });
    ASSERT_NE(bubble, popups.end());
    const Rect words = RectTransform::Of((*bubble)->background->GetNode()).GetScreenRect();
    const Vec2 overWords = (words.GetCenter() + Vec2(0, words.size.y / 2 + 30)) / Screen::GetSize();
    for (int frame = 0; frame < 90; ++frame) {
        PlaceLessonLeaves(overWords);
        driver->RunFrames(1);
    }
    EXPECT_TRUE(TutorialPupil::FindPointer()) << "the hand stood aside";
    EXPECT_THAT(ListOpenWindows(), Contains("DialogueBubble"));
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
}

/// The building widget's tick slides on the screen after the lesson has lit it, as when it steps off the hero
/// or the view moves, and the lesson points at it there: the spotlight goes along with it and with the hand.
TEST_F(TutorialRuleScenario, TheSpotlightKeepsToTheTickAsItSlides) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    const auto findLitTick = []() -> ObjectId* {
        const auto* view = Scenes::FindComponent<TutorialView>();
        const ObjectId* lit = view ? view->GetSpotlit() : nullptr;
        const bool isTick = lit && lit->GetId() == "Accept_RaftFloor1" && TutorialPupil::FindPointer();
        return isTick ? ObjectsRegisterer::FindActiveObject("Accept_RaftFloor1") : nullptr;
    };
    ASSERT_TRUE(pupil.PlayUntil([&] { return findLitTick() != nullptr; }, 240));
    driver->Wait(1);
    SceneNode& view = Camera::GetMain()->GetNode();
    for (const float slide : {1.5f, -1.5f}) {
        Tweens::Move(view, view.GetPosition() + Vec3(slide, 0, 0), 0.001f);
        driver->RunFrames(5);
        ObjectId* tick = ObjectsRegisterer::FindActiveObject("Accept_RaftFloor1");
        ASSERT_TRUE(tick);
        GlobalEvents::Tutorial().ShowObjectPointer.Invoke(*tick, {}, RotationType::Top);
        driver->RunFrames(60);
    }
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
}

/// A hand that turns to and fro over the leaves flickers over them.
TEST_F(TutorialRuleScenario, AHandTurningToAndFroIsFound) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Hook" && TutorialPupil::FindPointer(); }, 60));
    driver->Wait(1);
    ASSERT_THAT(rules.GetFaults(), IsEmpty());
    SceneNode& hand = Scenes::FindComponent<TutorialAnimatedPointer>()->GetNode();
    for (int turn = 0; turn < 6; ++turn) {
        hand.SetLocalEuler({0, 0, turn % 2 == 0 ? 180.0f : 0.0f});
        driver->RunFrames(8);
    }
    EXPECT_THAT(rules.GetFaults(),
                ElementsAre(HasSubstr("the lesson's hand keeps turning from side to side")));
}

/// The leaves lie on the deck and the hero steps under the hand wherever it is drawn, on each side in turn,
/// as when a catch is hauled in to him: the hand rests a moment over him rather than turn to and fro, and
/// once he stands still it leaves him in sight.
TEST_F(TutorialRuleScenario, AHandThatTheHeroKeepsSteppingUnderRestsBeforeItTurnsFromHim) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Hook" && TutorialPupil::FindPointer(); }, 60));
    driver->Wait(1);
    SceneNode& hero = *InjectHelper::GetPlayerTrm();
    const auto& hand = *Scenes::FindComponent<TutorialAnimatedPointer>();
    const auto holdLeavesOnTheDeck = [] {
        for (ObjectId* leaves : Scenes::FindComponents<ObjectId>()) {
            if (leaves->GetId() == "TutorialLeaves") {
                leaves->GetNode().SetPosition({1, leaves->GetNode().GetPosition().y, 1});
            }
        }
    };
    const auto stepUnderTheHand = [&] {
        constexpr float HERO_MIDDLE = 0.8f;
        const Vec3 stood = hero.GetPosition();
        const Rect drawn = hand.image->GetRectTransform().GetScreenRect();
        const Ray ray = Camera::GetMain()->ScreenPointToRay(drawn.GetCenter());
        hero.SetPosition(ray.GetPoint((stood.y + HERO_MIDDLE - ray.origin.y) / ray.direction.y) -
                         axis::UP * HERO_MIDDLE);
    };
    for (int frame = 0; frame < 4 * 60; ++frame) {
        holdLeavesOnTheDeck();
        if (frame % 10 == 0) {
            stepUnderTheHand();
        }
        driver->RunFrames(1);
    }
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
    for (int frame = 0; frame < 90; ++frame) {
        holdLeavesOnTheDeck();
        driver->RunFrames(1);
    }
    for (const std::string& fault : ScreenRules().FindFaults()) {
        EXPECT_THAT(fault, Not(HasSubstr("tutorial's hand lies over the hero")));
    }
}

/// The hand over the leaves goes with a tap, as the hook is thrown: tapped by a swimmer, who cannot throw,
/// and tapped from aboard by one whose throw misses. Each time it is back over the leaves once he stands
/// aboard with his hook free, while the step still waits for them.
TEST_F(TutorialRuleScenario, AHandTappedAwayIsBackOverTheLeavesOnceTheHeroCanThrowAgain) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Hook" && TutorialPupil::FindPointer(); }, 60));
    const auto& hero = Get<PlayerInteractionMonitor>();
    const auto swim = [&](Key way, bool isAfloat) {
        driver->SetKey(way, true);
        const bool isThere = driver->WaitUntil([&] { return hero.IsPlayerInWater() == isAfloat; }, 10);
        driver->Wait(isAfloat ? 0.5 : 0);
        driver->SetKey(way, false);
        return isThere;
    };
    const auto isHandBack = [this] {
        return driver->WaitUntil([] { return TutorialPupil::FindPointer().has_value(); }, 8);
    };
    ASSERT_TRUE(swim(Key::D, true));
    ASSERT_TRUE(driver->WaitUntil([] { return TutorialPupil::FindPointer().has_value(); }, 10));
    driver->Tap(*TutorialPupil::FindPointer());
    driver->Wait(1);
    ASSERT_FALSE(TutorialPupil::FindPointer());
    ASSERT_TRUE(swim(Key::A, false));
    ASSERT_TRUE(isHandBack()) << "after the swim: " << testing::PrintToString(rules.GetFaults());
    // Back on the middle of the deck, as the view stood at the start: from the east edge the view shows the
    // leaves' lane under the stick, where the hand leaves them.
    driver->SetKey(Key::A, true);
    driver->Wait(0.6);
    driver->SetKey(Key::A, false);
    ASSERT_TRUE(isHandBack()) << "in the middle: " << testing::PrintToString(rules.GetFaults());

    driver->Tap(*TutorialPupil::FindPointer());
    // The leaves drift across, out of the way of the hook, as it flies.
    ASSERT_TRUE(driver->WaitUntil([] { return Scenes::FindComponent<HookBeh>() != nullptr; }, 5));
    for (ObjectId* leaves : Scenes::FindComponents<ObjectId>()) {
        if (leaves->GetId() == "TutorialLeaves") {
            leaves->GetNode().SetPosition(leaves->GetNode().GetPosition() * Vec3(-1, 1, 1));
        }
    }
    ASSERT_TRUE(driver->WaitUntil([&] { return !hero.IsHookingInProgress(); }, 15));
    ASSERT_EQ(SavedStep(), "Hook") << "the throw caught the leaves";
    EXPECT_TRUE(isHandBack()) << "after the miss: " << testing::PrintToString(rules.GetFaults());
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
}

/// Played here: the lesson holding touch while it waits for a control that is not there, and a view that
/// never lets go of it.
TEST_F(TutorialRuleScenario, ALessonHoldingTouchWithNothingAskedIsFound) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Walk" && TutorialPupil::IsTextShown(); }));
    Get<TutorialsManager>().ForceFinish();
    driver->Wait(1);
    TutorialEvents& lesson = GlobalEvents::Tutorial();
    lesson.SetGameInteractable.Invoke(false);
    driver->Wait(4);
    ASSERT_THAT(rules.GetFaults(), IsEmpty());

    lesson.SetGameInteractable.Invoke(true);
    driver->RunFrames(1);
    Scenes::FindComponent<TutorialView>(Search::IncludeInactive)->SetEnabled(false);
    lesson.SetGameInteractable.Invoke(false);
    driver->Wait(4);
    EXPECT_THAT(rules.GetFaults(),
                ElementsAre(HasSubstr("a lesson holds touch with no pointer, card or popup shown")));
}

/// A window that the player opens while a lesson waits pauses play of itself, for as long as he keeps it
/// open, as the windows of an island do while a lesson waits for the raft; the same pause with none open is
/// the lesson's.
TEST_F(TutorialRuleScenario, APauseOfAWindowOpenedOverALessonIsNoHoldOfTheLessons) {
    TutorialPupil pupil(Launch());
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Walk" && TutorialPupil::IsTextShown(); }));
    pupil.DismissHints();
    driver->Wait(1);
    // The first look finds what holds; the four after it count forty seconds.
    const auto findFaults = [this] {
        Watchdog watchdog(*driver);
        for (int look = 0; look < 5; ++look) {
            watchdog.Look(10);
        }
        return watchdog.GetFaults();
    };
    const testing::Matcher<std::string> neverLetsGo = HasSubstr("a tutorial never lets go");
    // The shop stops play while it is open, as death's window does.
    GlobalEvents::Ui().OpenWindow.Invoke(WindowType::Shop, {});
    driver->RunFrames(2);
    ASSERT_FALSE(ListOpenWindows().empty());
    EXPECT_THAT(findFaults(), Not(Contains(neverLetsGo)));

    GUIManager::GetInstance()->CloseAll(true);
    driver->RunFrames(3);
    auto& processes = Context::GetProjectContainer().Resolve<ProcessManager>();
    processes.ChangeTimeScale(0.5f, 0);
    EXPECT_THAT(findFaults(), Contains(neverLetsGo));
    processes.ChangeTimeScale(1, 0);
}

/// Played here: the repair lesson counted done at the tap on Build, as it once was, and a lesson keeping the
/// game paused while it waits for the player.
TEST_F(TutorialRuleScenario, ALessonCountedDoneBeforeItsRepairAndOnePausingTheGameBareAreFound) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    ASSERT_TRUE(pupil.PlayUntil(
        [] {
            return ListBegunTutorials() == "Adrift: done, First bite: Repair" && TutorialPupil::FindPointer();
        },
        300));
    driver->Tap(*TutorialPupil::FindPointer());
    driver->Wait(4);
    ASSERT_THAT(rules.GetFaults(), IsEmpty());

    GlobalEvents::Tutorial().CanSkipCurrentStep.Invoke();
    // The hand at the bitten piece is kept from it by a window, and the game is paused under both.
    GlobalEvents::Ui().OpenWindow.Invoke(WindowType::Inventory, {});
    driver->RunFrames(2);
    auto& processes = Context::GetProjectContainer().Resolve<ProcessManager>();
    processes.ChangeTimeScale(0, 0);
    driver->Wait(4);
    processes.ChangeTimeScale(1, 0);
    EXPECT_THAT(
        rules.GetFaults(),
        ElementsAre(AllOf(HasSubstr("counted done while what it asks is not done"),
                          HasSubstr("Repair asks for the bitten piece mended")),
                    HasSubstr("a lesson keeps the game paused with no pointer, card or popup shown")));
}

/// Planted here: a shark that eats the piece which the repair lesson asks the player to mend, which leaves
/// nothing bitten to mend.
TEST_F(TutorialRuleScenario, APieceEatenWhileTheLessonAsksForItsMendingIsFound) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    ASSERT_TRUE(pupil.PlayUntil(
        [] {
            return ListBegunTutorials() == "Adrift: done, First bite: Repair" && TutorialPupil::FindPointer();
        },
        300));
    for (const GameRaft::Construction& piece : InjectHelper::GetGameRaft()->GetConstructions()) {
        if (piece->IsDamaged()) {
            piece->TakeDamage(piece->GetDurability());
            break;
        }
    }
    driver->Wait(1);
    EXPECT_THAT(rules.GetFaults(),
                UnorderedElementsAre(HasSubstr("a lesson's shark eats a piece of the raft"),
                                     AllOf(HasSubstr("counted done while what it asks is not done"),
                                           HasSubstr("sharks ate 1 pieces meanwhile"))));
}

/// The deck lesson's step in a new game, once its hand shows (the step before saves this one as it is
/// passed), with one floor packed away and, if so asked, one built in its place.
class DeckLessonRuleScenario : public TutorialRuleScenario {
protected:
    /// The faults found as the step is then counted done.
    std::vector<std::string> FindFaultsOfTheStepDone(bool isBuilt) {
        TutorialPupil pupil(Launch());
        RuleWatch rules(*driver);
        if (!pupil.PlayUntil([] { return SavedStep() == "Build" && TutorialPupil::FindPointer(); }, 300)) {
            return {"the deck lesson never came"};
        }
        GameRaft& raft = *InjectHelper::GetGameRaft();
        const auto floors = raft.GetConstructions();
        const auto packed = std::ranges::find_if(floors, [&raft](const GameRaft::Construction& piece) {
            return piece->IsBase() && raft.CanRemoveConstruction(*piece);
        });
        if (packed == floors.end()) {
            return {"no floor to pack away"};
        }
        const Vector2i cell = (*packed)->GetPosition();
        raft.RemoveConstruction(*packed);
        if (isBuilt) {
            const auto* floor = DataEditor::GetModelByBexelId<models::ConstructionModel>(FLOOR);
            raft.PlaceConstruction(GameConstruction::Instantiate(*floor, cell), /*force=*/true);
        }
        GlobalEvents::Tutorial().CanSkipCurrentStep.Invoke();
        driver->Wait(1);
        return rules.GetFaults();
    }
};

/// The deck lesson is done once a floor stands that did not as it began, though the player packed another
/// away meanwhile, so that the raft has as many floors as then.
TEST_F(DeckLessonRuleScenario, IsDoneByAFloorNewSinceItBeganWhateverWasPackedAway) {
    EXPECT_THAT(FindFaultsOfTheStepDone(true), IsEmpty());
}

/// Counted done with no floor new, the player having only packed one away, it is found.
TEST_F(DeckLessonRuleScenario, CountedDoneWithNoFloorNewIsFound) {
    EXPECT_THAT(FindFaultsOfTheStepDone(false),
                ElementsAre(AllOf(HasSubstr("counted done while what it asks is not done"),
                                  HasSubstr("Build asks for a piece of deck built"))));
}

/// The deck lesson's hand at the deck's card, kept from it by a window over the store: the lesson lets go of
/// touch and of its pause, and holds both again once the card is in reach.
TEST_F(TutorialRuleScenario, ADeckLessonWhoseHandIsKeptFromItsCardLetsTheGameRun) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    const auto isCardPointedAt = [] {
        const auto* pointer = Scenes::FindComponent<TutorialObjectButton>();
        return SavedStep() == "Build" && pointer && pointer->GetTarget() &&
               pointer->GetTarget()->GetId() == "Slot_RaftFloor1";
    };
    ASSERT_TRUE(pupil.PlayUntil(isCardPointedAt, 300)) << SavedStep();
    GlobalEvents::Ui().OpenWindow.Invoke(WindowType::Inventory, {});
    driver->Wait(5);
    EXPECT_EQ(Context::GetProjectContainer().Resolve<ProcessManager>().GetTimeScale(), 1);
    GlobalEvents::Ui().CloseAllWindows.Invoke();
    EXPECT_TRUE(driver->WaitUntil(isCardPointedAt, 3));
    driver->Wait(0.2);
    EXPECT_EQ(Context::GetProjectContainer().Resolve<ProcessManager>().GetTimeScale(), 0);
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Shark"; }, 60)) << SavedStep();
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
}

/// Played here: a player who chose the deck that the lesson shows him, then another piece before its tick was
/// lit. The lesson lights only the deck's tick, so the other piece is never built for the deck it asked for.
TEST_F(TutorialRuleScenario, ThePieceChosenInPlaceOfTheDeckIsNotBuiltForIt) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    const auto isDeckPointedAt = [] {
        const auto* pointer = Scenes::FindComponent<TutorialObjectButton>();
        return SavedStep() == "Build" && pointer && pointer->GetTarget() &&
               pointer->GetTarget()->GetId() == "Slot_RaftFloor1";
    };
    ASSERT_TRUE(pupil.PlayUntil(isDeckPointedAt, 300)) << SavedStep();
    const auto choose = [](const char* piece) {
        MessageHub::Publish<NewConstructionRequestedToBeBuilt>(
            Scenes::FindComponent<WinConstructionsStore>(Search::IncludeInactive),
            {DataEditor::GetModelByBexelId<models::ConstructionModel>(piece)});
    };
    const auto countFloors = [] {
        return InjectHelper::GetGameRaft()->GetConstructions(&GameConstruction::IsBase).size();
    };
    const std::size_t floors = countFloors();
    // Carried, so that each is chosen from the bag.
    for (const char* piece : {RAIN_CATCHER, FLOOR}) {
        int one = 1;
        InjectHelper::GetInventoryController()->PickUpItem(
            DataEditor::GetModelByBexelId<models::ItemModel>(piece), one);
    }
    ASSERT_TRUE(pupil.Obey());
    driver->Wait(0.3);
    choose(RAIN_CATCHER);
    driver->Wait(3);
    const auto* view = Scenes::FindComponent<TutorialView>(Search::IncludeInactive);
    const ObjectId* lit = view ? view->GetSpotlit() : nullptr;
    EXPECT_FALSE(lit && lit->GetId().starts_with("Accept"))
        << "the lesson lights the tick of the rain catcher";
    ASSERT_EQ(SavedStep(), "Build");
    choose(FLOOR);
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Shark"; }, 60)) << SavedStep();
    EXPECT_EQ(countFloors(), floors + 1);
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
}

/// A player who chooses another piece while the first lesson waits to point at the deck's tick, or then lets
/// that piece go, hears what the lesson wants for as long as he has not chosen the deck; the watch finds a
/// lesson that waits for the tick with nothing shown.
TEST_F(TutorialRuleScenario, APlayerWhoChoosesAnotherPieceThanTheDeckIsToldWhatTheLessonWants) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    const auto isDeckPointedAt = [] {
        const auto* pointer = Scenes::FindComponent<TutorialObjectButton>();
        return SavedStep() == "Build" && pointer && pointer->GetTarget() &&
               pointer->GetTarget()->GetId() == "Slot_RaftFloor1";
    };
    ASSERT_TRUE(pupil.PlayUntil(isDeckPointedAt, 300)) << SavedStep();
    for (const char* piece : {RAIN_CATCHER, FLOOR}) {
        int one = 1;
        InjectHelper::GetInventoryController()->PickUpItem(
            DataEditor::GetModelByBexelId<models::ItemModel>(piece), one);
    }
    const auto choose = [](const char* piece) {
        MessageHub::Publish<NewConstructionRequestedToBeBuilt>(
            Scenes::FindComponent<WinConstructionsStore>(Search::IncludeInactive),
            {DataEditor::GetModelByBexelId<models::ConstructionModel>(piece)});
    };
    const auto isWantSaid = [] {
        const auto* bubble = Scenes::FindComponent<MessengerPopup>();
        return bubble && bubble->Says(BackendLocalization::Get("Speech/DECK_WANTED"));
    };
    ASSERT_TRUE(pupil.Obey());
    driver->Wait(0.3);
    choose(RAIN_CATCHER);
    driver->Wait(8);
    EXPECT_TRUE(isWantSaid()) << "placing the rain catcher, he is told nothing";
    driver->TapNode("Buttons/Cancel");
    driver->Wait(8);
    EXPECT_TRUE(isWantSaid()) << "with the rain catcher let go, he is told nothing";
    EXPECT_EQ(SavedStep(), "Build");
    choose(FLOOR);
    EXPECT_TRUE(driver->WaitUntil([&] { return !isWantSaid(); }, 1))
        << "the word stays once the deck is chosen";
    ASSERT_TRUE(pupil.PlayUntil([] { return SavedStep() == "Shark"; }, 60)) << SavedStep();
    EXPECT_THAT(rules.GetFaults(), IsEmpty());
}

/// Played here: the lesson's pointer drawn again over the dying hero, and a tap that it counts on the Build
/// button hidden behind his death window.
TEST_F(TutorialRuleScenario, ALessonOverTheDeadAndATapItCountsOnAHiddenControlAreFound) {
    TutorialPupil pupil(Launch());
    RuleWatch rules(*driver);
    ASSERT_TRUE(
        pupil.PlayUntil([] { return ListBegunTutorials() == "Adrift: done, First bite: Repair"; }, 300));
    ASSERT_TRUE(pupil.PlayUntil([] { return TutorialPupil::FindPointer().has_value(); }, 30));
    InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Health, 0);
    ASSERT_TRUE(driver->WaitUntil([] { return ListOpenWindows() == std::vector<std::string>{"Death"}; }, 10));
    ASSERT_THAT(rules.GetFaults(), IsEmpty());
    auto* pointer = Scenes::FindComponent<TutorialObjectButton>(Search::IncludeInactive);
    pointer->onClick.Invoke();
    Scenes::FindComponent<TutorialView>()->GetComponent<CanvasGroup>()->alpha = 1;
    // The film as well, which goes with the hand while the window hides the button.
    Scenes::FindComponent<TutorialFaderImage>()->GetComponent<CanvasGroup>()->alpha = 1;
    driver->RunFrames(2);
    EXPECT_THAT(rules.GetFaults(),
                ElementsAre(AllOf(HasSubstr("reached no visible control"), HasSubstr("BuildButton")),
                            AllOf(HasSubstr("a lesson shows while the hero's health is 0"),
                                  HasSubstr("TutorialView"))));
}

/// Boots in an acid pool: the pool's own hits pass, and the same hits struck once a frame are found.
TEST_F(RuleScenario, AHazardWearingGearOnceAFrameIsFound) {
    LandOnBareIsland([](Island& island) { AddHazard(island, Hazard::Acid, {0, 4}, 2); });
    Wear(SlotType::Boots, "1057");
    auto& pool = ObjectNamed<DamageAreaSceneObject>("Acid");
    Hero().SetPosition(pool.GetNode().GetPosition());
    driver->Wait(4);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());

    auto& hero = *Hero().GetComponentInChildren<PlayerDamageHandler>();
    for (int frame = 0; frame < 30; ++frame) {
        pool.DealDamage(hero);
        driver->RunFrames(1);
    }
    EXPECT_THAT(rules->GetFaults(),
                ElementsAre(AllOf(HasSubstr("a hazard wears the hero's gear more often than it hits"),
                                  HasSubstr("(1057)"))));
}

/// A night in the frost sea, and the fur coat on: what the coat keeps out is not felt, and a cold that stands
/// as it was before the coat is found.
TEST_F(RuleScenario, ColdFeltThroughTheCoatIsFound) {
    Profile().GetLocation().SetCurrentLocation(Find<models::LocationConfig>("2103"));
    Profile().GetEnvironment().SetCurrentTime(2 * DayManager::HOUR);
    Profile().GetEnvironment().SetNextRain(0);
    rules->Relaunch();
    const DayManager& day = *DayManager::GetInstance();
    const int night = day.GetWeather()->cold;
    ASSERT_EQ(Profile().GetHeroStatByType(HeroStatType::Cold), night);
    Wear(SlotType::Chest, "1054");
    driver->Wait(2);
    EXPECT_THAT(rules->GetFaults(), IsEmpty());

    InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Cold, night);
    driver->Wait(2);
    EXPECT_THAT(rules->GetFaults(),
                ElementsAre(AllOf(HasSubstr("the hero feels heat or cold that what he wears keeps out"),
                                  HasSubstr("cold 65 with a resistance of 60"))));
}

} // namespace

} // namespace tide
