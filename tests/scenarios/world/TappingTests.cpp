#include "drive/driver/Survey.h"
#include "drive/driver/monkey/Situation.h"
#include "engine/canvas/Text.h"
#include "engine/inject/Context.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "game/core/InjectHelper.h"
#include "game/core/events/CollisionEvents.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/core/messages/PlayerActionMessages.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/WindowType.h"
#include "game/data/models/hero/HeroEnums.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/rules/inventory/ItemInSlotExtension.h"
#include "game/player/interaction/Interactable.h"
#include "game/player/interaction/InteractionTargets.h"
#include "game/player/interaction/PlayerInteractionDetector.h"
#include "game/player/navigation/PlayerRemote.h"
#include "game/player/statuses/StatusController.h"
#include "game/raft/GameConstruction.h"
#include "game/raft/GameRaft.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/sea/enemies/EnemyLogic.h"
#include "game/sea/loot/FloatingLootBeh.h"
#include "game/ui/overlays/TargetObjectHealthBar.h"
#include "game/world/NavMeshHelper.h"
#include "game/world/containers/ChestSceneObject.h"
#include "game/world/containers/DeathBagBeh.h"
#include "game/world/enemies/EnemySpawners.h"
#include "game/world/objects/BreakInConfig.h"
#include "game/world/objects/CollisionChecker.h"
#include "game/world/objects/IslandSceneManager.h"
#include "game/world/objects/SceneObjectRoles.h"
#include "platform/backend/BackendLocalization.h"
#include "platform/storage/Files.h"
#include "scenarios/world/IslandScenario.h"
#include "support/Scenery.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace tide {

namespace {

/// The late save, in which the hero carries every tool, so that whatever the interaction button can use
/// is also at hand for a tap.
class Tapping : public IslandScenario {
protected:
    void SetUp() override {
        WriteSave(ReadFile(GetProjectAssets() / "../tests/saves/late/Profile.save"));
        IslandScenario::SetUp();
        MessageHub::Subscribe<InteractionStarted>({this, [this](const InteractionStarted& started) {
                                                       used.push_back(started.content.target.Get());
                                                   }});
        GlobalEvents::Hero().StartBreakIn.Add({this, [this](const Ref<ISearchableSceneObject>& searched) {
                                                   searchesBegun.push_back(searched);
                                               }});
    }

    void GoTo(const std::string& scene) {
        if (scene == "Raft") {
            Leave();
        } else {
            Land(scene);
        }
        GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
        driver->Wait(0.5);
    }

    /// No creature wanders up to take the target bar from the thing he faces: none comes as he nears its
    /// spawner, and none is about.
    static void SendTheCreaturesAway() {
        const auto* island = Scenes::FindComponent<IslandSceneManager>();
        for (const auto& object :
             island ? island->listOfSceneObjects : decltype(island->listOfSceneObjects)()) {
            if (auto* spawner = dynamic_cast<EnemySpawnerSceneObject*>(object.Get())) {
                spawner->GetNode().SetActive(false);
                if (SceneNode* trigger = Scenes::FindNode(spawner->GetNode().GetName() + "_trigger")) {
                    trigger->SetActive(false);
                }
            }
        }
        for (const EnemyLogic* creature : Scenes::FindComponents<EnemyLogic>()) {
            creature->controllerNode->SetActive(false);
        }
    }

    /// Stands the hero a few steps off, lets the camera settle, and taps the object where it stands.
    void TapFromAfar(const SceneNode& object, Vec3 offset) {
        Hero().SetPosition(object.GetPosition() + offset + Vec3(0, 0.4f, 0));
        driver->Wait(1.5);
        // An offer that his coming there raised.
        GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
        driver->Wait(0.5);
        Tap(object);
    }
    void Tap(const SceneNode& object) {
        driver->Tap(FlipY(Vec2(Camera::GetMain()->WorldToScreenPoint(object.GetPosition()))));
    }

    /// Among what a check of the whole game would tap.
    static bool IsListedAsUsable(const IInteractableObject& object) {
        return std::ranges::any_of(FindUsableColliders(), [&object](const Collider* collider) {
            return FindInteractable(collider->GetNode()) == &object;
        });
    }

    /// As the interaction button would have used it: by hand or with a tool, or by searching it to the end. A
    /// search that is dropped on the way opens nothing.
    bool IsUsed(const IInteractableObject& object, double patienceSeconds = 10) {
        return driver->WaitUntil(
            [&] {
                return std::ranges::count(used, &object) > 0 ||
                       (IsSearchBegun(object) &&
                        dynamic_cast<const ISearchableSceneObject&>(object).IsSearched());
            },
            patienceSeconds);
    }
    /// Whether anything at all was begun on it, a dropped search too.
    bool IsBegun(const IInteractableObject& object, double patienceSeconds = 10) {
        return driver->WaitUntil(
            [&] { return std::ranges::count(used, &object) > 0 || IsSearchBegun(object); }, patienceSeconds);
    }
    [[nodiscard]] bool IsSearchBegun(const IInteractableObject& object) const {
        return std::ranges::any_of(searchesBegun, [&object](const auto& searched) {
            return searched && &dynamic_cast<const IInteractableObject&>(*searched) == &object;
        });
    }

    static std::string NameInTheTargetBar() {
        const auto* bar = Scenes::FindComponent<TargetObjectHealthBar>();
        return bar ? bar->objectNameText->GetText() : "";
    }

    std::vector<const IInteractableObject*> used; ///< Perhaps gone since.
    std::vector<Ref<ISearchableSceneObject>> searchesBegun;
};

struct Reach {
    const char* scene;
    const char* object;
    Vec3 heroOffset{0, 0, -4};
    const char* openedFirst = nullptr; ///< A door in the way.
};

/// The late save's pockets and bag are full, and a blow whose loot has no room is refused: the odds and ends
/// at the end of the bag are let go, so that what is mined or dug finds room.
class TappingEachKind : public Tapping, public testing::WithParamInterface<Reach> {
protected:
    void SetUp() override {
        Tapping::SetUp();
        MakeRoomInTheBag();
    }

public:
    static void MakeRoomInTheBag() {
        constexpr int ODDS_AND_ENDS = 4;
        const auto& slots = Profile().GetHero().GetBag().GetItemSlots();
        for (int i = 0; i < ODDS_AND_ENDS && i < slots.GetCount(); ++i) {
            ItemInSlotExtension::RemoveItemFromSlot(slots[slots.GetCount() - 1 - i]->GetItemInSlot());
        }
    }
};

TEST_P(TappingEachKind, WalksTheHeroUpAndUsesItAsTheButtonWould) {
    const Reach& reach = GetParam();
    GoTo(reach.scene);
    if (reach.openedFirst) {
        ObjectNamed(reach.openedFirst).SetState(SceneObjectState::Activated, false);
    }
    auto& object = dynamic_cast<IInteractableObject&>(ObjectNamed(reach.object));
    ASSERT_TRUE(IsListedAsUsable(object));
    const Vec3 start = object.GetSceneNode().GetPosition() + reach.heroOffset;

    TapFromAfar(object.GetSceneNode(), reach.heroOffset);
    EXPECT_TRUE(IsUsed(object));
    EXPECT_GT(Length(Flattened(Hero().GetPosition() - start)), 1) << "he walked";
}

INSTANTIATE_TEST_SUITE_P(
    OnTheIslands, TappingEachKind,
    testing::Values(Reach{"IslandShellBeach", "ShellBeachCrate"}, Reach{"IslandShellBeach", "Palm"},
                    Reach{"IslandShellBeach", "note_shell_beach"}, Reach{"IslandGullCave", "chest_cave"},
                    Reach{"IslandGullCave", "note_gull_cave"}, Reach{"IslandGullCave", "IronVein"},
                    Reach{"IslandWreckCove", "chest_hold", {0, 0, -3.5f}, "door_hold"},
                    Reach{"IslandCinderKey", "SandPit", {-4, 0, 0}},
                    Reach{"IslandCinderKey", "CinderKeyTrader"},
                    // A palm's trunk leans toward +x, over the hero coming from there.
                    Reach{"IslandShellBeach", "Palm", {4, 0, 0}},
                    Reach{"IslandShellBeach", "Palm", {-4, 0, 0}},
                    Reach{"IslandShellBeach", "ShellBeachStrongbox"}, Reach{"IslandGullCave", "VaultLever"},
                    Reach{"IslandGullCave", "VaultIdol"},
                    // Its use zone lies a stride from where a walk toward its middle ends.
                    Reach{"Island3", "gate_lair", {0, 0, -2.5f}},
                    // Their obstacles reach out to the lesser rocks, the ends and the canes that are drawn.
                    Reach{"IslandShellBeach", "Rock"}, Reach{"IslandShellBeach", "Rock", {4, 0, 0}},
                    Reach{"IslandShellBeach", "Wreck", {4, 0, 0}}, Reach{"IslandShellBeach", "Thicket"},
                    Reach{"IslandGullRock", "CoalSeam"}, Reach{"IslandGullRock", "lighthouse_lamp"},
                    Reach{"IslandWreckCove", "BaitPost"}),
    [](const auto& info) {
        return std::string(info.param.scene).substr(6) + "_" + info.param.object + "_" +
               std::to_string(info.index);
    });

class PressingTheButtonAtEachKind : public Tapping, public testing::WithParamInterface<Reach> {
protected:
    void SetUp() override {
        Tapping::SetUp();
        TappingEachKind::MakeRoomInTheBag();
    }
};

/// Walked up against it from any side and turned to its middle, he has it in hand, and the button uses it. A
/// side where something else stops him short is passed over.
TEST_P(PressingTheButtonAtEachKind, UsesItFromEverySide) {
    constexpr int SIDES = 8;
    constexpr float AGAINST_IT = 1.6f; ///< At most, from its middle.
    GoTo(GetParam().scene);
    SendTheCreaturesAway();
    auto& thing = ObjectNamed<CollisionChecker>(GetParam().object);
    const Vec3 middle = thing.GetNode().GetPosition();
    auto& body = *Hero().GetComponent<CharacterController>();
    int reached = 0;
    for (int side = 0; side < SIDES; ++side) {
        const Vec3 outward = Euler(0, 360.0f * static_cast<float>(side) / SIDES, 0) * axis::FORWARD;
        Hero().SetPosition(middle + outward * 3.0f + Vec3(0, 0.5f, 0));
        driver->Wait(0.2);
        for (int step = 0; step < 60; ++step) {
            body.Move(outward * -0.06f + Vec3(0, -0.05f, 0));
            driver->RunFrames(1);
        }
        if (Length(Flattened(Hero().GetPosition() - middle)) > AGAINST_IT) {
            continue;
        }
        ++reached;
        Hero().LookAlong(Flattened(middle - Hero().GetPosition()) + Vec3(0, 0, 0.001f));
        driver->Wait(0.3);
        EXPECT_EQ(NameInTheTargetBar(), thing.GetObjectName()) << "from " << side * 360 / SIDES << " degrees";
    }
    EXPECT_GE(reached, SIDES / 2);
    // A hint that his coming there raised.
    GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
    driver->Wait(0.5);
    driver->TapNode("InteractionButtonBeh");
    EXPECT_TRUE(IsUsed(dynamic_cast<IInteractableObject&>(thing)));
}

INSTANTIATE_TEST_SUITE_P(
    OnTheIslands, PressingTheButtonAtEachKind,
    testing::Values(Reach{"IslandShellBeach", "Rock"}, Reach{"IslandShellBeach", "Wreck"},
                    Reach{"IslandShellBeach", "Thicket"}, Reach{"IslandGullRock", "CoalSeam"},
                    Reach{"IslandGullRock", "CopperVein"}, Reach{"IslandGullRock", "lighthouse_lamp"},
                    Reach{"IslandCinderKey", "CinderKeyTrader"},
                    Reach{"IslandShellBeach", "note_shell_beach"}, Reach{"IslandShellBeach", "IronVein"},
                    Reach{"IslandGullCave", "IronVein"}, Reach{"IslandGullCave", "VaultIdol"}),
    [](const auto& info) { return std::string(info.param.scene).substr(6) + "_" + info.param.object; });

/// The late raft's two large rain catchers stand in a row along its west side, between a still and a potted
/// palm, with the deck open to the east and a lane to the west.
class TappingABigRainCatcher : public Tapping {
protected:
    static std::vector<GameConstructionBeh*> FindCatchers() {
        std::vector<GameConstructionBeh*> catchers = Scenes::FindComponents<GameConstructionBeh>();
        std::erase_if(catchers, [](const GameConstructionBeh* construction) {
            return construction->GetNode().GetName() != "RaftBigRainCatcher";
        });
        return catchers;
    }

    /// Over what stands before it, from where the camera looks, it is the first solid thing in sight.
    static bool IsSeenAt(const SceneNode& thing, Vec3 point) {
        const Ray sight =
            Camera::GetMain()->ScreenPointToRay(Vec2(Camera::GetMain()->WorldToScreenPoint(point)));
        for (const RaycastHit& hit : Physics::RaycastAll(sight, 100)) {
            if (!hit.collider->IsTrigger()) {
                return hit.collider->GetNode().IsWithin(thing);
            }
        }
        return false;
    }

    static bool IsOnTheDeck(Vec3 point) {
        const NavMeshFilter deck = NavMeshHelper::GetNavigationFilter(EnemyNavigationType::Humanoid);
        return NavMesh::SamplePosition(point, 0.3f, deck).has_value();
    }
};

/// Tapped from each side where the hero can stand, past the still or the palm too, it is walked to and used:
/// the walk does not end beside the thing in between.
TEST_F(TappingABigRainCatcher, UsesItFromEverySide) {
    constexpr int SIDES = 8;
    constexpr Vec3 SEEN_AT{0, 0.8f, 0};
    GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
    const auto catchers = FindCatchers();
    ASSERT_EQ(catchers.size(), 2U);
    for (GameConstructionBeh* catcher : catchers) {
        const Vec3 middle = catcher->GetNode().GetPosition();
        int tried = 0;
        for (int side = 0; side < SIDES; ++side) {
            const Vec3 start =
                middle + Euler(0, 360.0f * static_cast<float>(side) / SIDES, 0) * axis::FORWARD * 3.0f;
            if (!IsOnTheDeck(start)) {
                continue;
            }
            ++tried;
            Hero().SetPosition(start + Vec3(0, 0.4f, 0));
            driver->Wait(1.5);
            GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
            driver->Wait(0.5);
            ASSERT_TRUE(IsSeenAt(catcher->GetNode(), middle + SEEN_AT));
            used.clear();
            driver->Tap(FlipY(Vec2(Camera::GetMain()->WorldToScreenPoint(middle + SEEN_AT))));
            EXPECT_TRUE(IsUsed(*catcher))
                << "at " << middle.x << ", " << middle.z << ", from " << side * 360 / SIDES << " degrees";
        }
        EXPECT_GE(tried, SIDES - 2);
    }
}

/// The box of the solid parts of a thing, as seen from above.
Bounds FindBulk(const SceneNode& thing) {
    std::optional<Bounds> bulk;
    for (const Collider* collider : thing.GetComponentsInChildren<Collider>()) {
        if (!collider->IsTrigger()) {
            bulk ? bulk->Encapsulate(collider->GetBounds()) : void(bulk = collider->GetBounds());
        }
    }
    return bulk.value_or(Bounds{thing.GetPosition(), {}});
}

float DistanceFromSide(Vec3 place, const SceneNode& thing) {
    return Length(Flattened(FindBulk(thing).ClosestPoint(place) - place));
}

/// A raft to tap the stations of, and spots of its deck that a player tapped them from.
struct RaftDeck {
    const char* save;
    std::vector<Vec3> spots;
};

void PrintTo(const RaftDeck& deck, std::ostream* out) {
    *out << deck.save;
}

/// The late raft: stations along its railing, the engine on a barge beyond it, the sea all round; and the
/// middle one, whose engine lies moored past the harpoon at the end of a walkway a floor wide.
const RaftDeck RAFT_DECKS[]{
    {"late", {{-6.9f, 0, -10.45f}}},
    {"middle", {{2, 0, 4.5f}, {2.6f, 0, 3.6f}, {1, 0, 4.8f}}},
};

class TappingTheRaftsStations : public Tapping, public testing::WithParamInterface<RaftDeck> {
protected:
    void SetUp() override {
        WriteSave(ReadFile(GetProjectAssets() / "../tests/saves" / GetParam().save / "Profile.save"));
        IslandScenario::SetUp();
    }

    static bool IsOnTheDeck(Vec3 point, float reach = 0.3f) {
        const NavMeshFilter deck = NavMeshHelper::GetNavigationFilter(EnemyNavigationType::Humanoid);
        return NavMesh::SamplePosition(point, reach, deck).has_value();
    }

    /// Spots of the deck all over it, about ten steps apart, and those a player tapped from: on its floors,
    /// and not on the rim of planks beyond them, where the hero already swims.
    static std::vector<Vec3> FindSpots() {
        constexpr float SPAN = 10;
        constexpr float STEP = 10;
        const NavMeshFilter deck = NavMeshHelper::GetNavigationFilter(EnemyNavigationType::Humanoid);
        std::vector<Vec3> spots = GetParam().spots;
        for (float x = -SPAN; x <= SPAN; x += STEP) {
            for (float z = -SPAN; z <= SPAN; z += STEP) {
                if (const std::optional<Vec3> spot = NavMesh::SamplePosition({x, 0, z}, STEP / 2, deck)) {
                    spots.push_back(*spot);
                }
            }
        }
        std::erase_if(spots, [](Vec3 spot) { return Monitor().IsInWater(spot); });
        return spots;
    }

    /// On the screen, and the first solid thing in sight there.
    static bool IsSeenAt(const SceneNode& thing, Vec3 point) {
        const Vec3 screen = Camera::GetMain()->WorldToScreenPoint(point);
        const Vec2 size = Screen::GetSize();
        if (screen.x < 0 || screen.y < 0 || screen.x > size.x || screen.y > size.y) {
            return false;
        }
        const Ray sight = Camera::GetMain()->ScreenPointToRay(Vec2(screen));
        for (const RaycastHit& hit : Physics::RaycastAll(sight, 100)) {
            if (!hit.collider->IsTrigger()) {
                return hit.collider->GetNode().IsWithin(thing);
            }
        }
        return false;
    }

    static std::vector<GameConstructionBeh*> FindStations() {
        std::vector<GameConstructionBeh*> stations = Scenes::FindComponents<GameConstructionBeh>();
        std::erase_if(stations,
                      [](const GameConstructionBeh* station) { return !IsListedAsUsable(*station); });
        return stations;
    }

    /// Standing out in the water, as a boat moored off the deck: no spot of the deck, within a floor that the
    /// hero counts as standing on, lies within his reach of its side, and a swim is the way to it. Its middle
    /// alone tells nothing: every station stands on what it hides of the deck.
    static bool IsMooredOut(const SceneNode& station) {
        constexpr float USE_REACH = 1;
        constexpr float STEP = 0.25f;
        const Bounds bulk = FindBulk(station);
        for (float x = bulk.GetMin().x - USE_REACH; x <= bulk.GetMax().x + USE_REACH; x += STEP) {
            for (float z = bulk.GetMin().z - USE_REACH; z <= bulk.GetMax().z + USE_REACH; z += STEP) {
                const Vec3 spot{x, 0.05f, z};
                if (DistanceFromSide(spot, station) <= USE_REACH && IsOnTheDeck(spot, STEP / 2) &&
                    !Monitor().IsInWater(spot)) {
                    return false;
                }
            }
        }
        return true;
    }
};

/// From all over the deck, a tap on each station in sight walks the hero over the deck, or leaves him where
/// he stands, saying so, when no dry way comes beside it: he never goes into the sea for it, but for one
/// moored out in the water.
TEST_P(TappingTheRaftsStations, KeepsTheHeroOnTheDeck) {
    constexpr Vec3 SEEN_AT{0, 0.8f, 0};
    GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
    const std::vector<GameConstructionBeh*> stations = FindStations();
    ASSERT_GE(stations.size(), 5U);
    const PlayerRemote& remote = Context::GetProjectContainer().Resolve<PlayerRemote>();
    const std::vector<Vec3> spots = FindSpots();
    int tried = 0;
    for (const GameConstructionBeh* station : stations) {
        const Vec3 middle = station->GetNode().GetPosition();
        const bool isMooredOut = IsMooredOut(station->GetNode());
        int seenFrom = 0;
        for (const Vec3 spot : spots) {
            Hero().SetPosition(spot + Vec3(0, 0.4f, 0));
            driver->Wait(1.5);
            GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
            driver->Wait(0.5);
            if (!IsSeenAt(station->GetNode(), middle + SEEN_AT)) {
                continue;
            }
            ++seenFrom;
            driver->Tap(FlipY(Vec2(Camera::GetMain()->WorldToScreenPoint(middle + SEEN_AT))));
            bool gotWet = false;
            const auto watch = [&](bool isWalking) {
                gotWet = gotWet || Monitor().IsPlayerInWater();
                return remote.IsWalking() == isWalking;
            };
            // The walk the tap begins, if it begins one, until it is over.
            if (driver->WaitUntil([&] { return watch(true); }, 1)) {
                (void)driver->WaitUntil([&] { return watch(false); }, 15);
            }
            const std::string where = station->GetNode().GetName() + " at " + std::to_string(middle.x) +
                                      ", " + std::to_string(middle.z) + ", from " + std::to_string(spot.x) +
                                      ", " + std::to_string(spot.z);
            EXPECT_FALSE(gotWet && !isMooredOut) << where;
            if (gotWet) {
                Hero().SetPosition(Vec3(0, 0.4f, 0));
                driver->Wait(2);
            }
        }
        tried += seenFrom;
    }
    EXPECT_GE(tried, static_cast<int>(stations.size()));
}

INSTANTIATE_TEST_SUITE_P(OfEachSave, TappingTheRaftsStations, testing::ValuesIn(RAFT_DECKS),
                         [](const auto& info) { return std::string(info.param.save); });

/// The middle raft with a chest built on the floor before its grill, and a rain catcher beside the chest: the
/// gap between chest and grill is narrower than the dry way keeps from either, so that one who stands in it
/// stands over the floors yet off that way, and the way round the grill's east corner is shut.
class TappingFromBetweenTwoStations : public Tapping {
protected:
    void SetUp() override {
        WriteSave(ReadFile(GetProjectAssets() / "../tests/saves/middle/Profile.save"));
        IslandScenario::SetUp();
        Place(CHEST, {0, 0, 0});
        Place(RAIN_CATCHER, {2, 0, 0});
        driver->Wait(1);
    }

    static void Place(const char* model, Vec3 place) {
        InjectHelper::GetGameRaft()->PlaceConstruction(
            GameConstruction::Instantiate(*DataEditor::GetModelByBexelId<models::ConstructionModel>(model),
                                          ConstructionModelExtension::WorldToBoard(place)),
            /*force=*/true);
    }

    static constexpr const char* CHEST = "1206";
    static constexpr const char* RAIN_CATCHER = "1210";
};

/// Squeezed between the chest and the grill, facing the chest, he is aboard all the same: a tap on the grill
/// walks him round its corner over the deck and uses it, and never sends him round the raft by the sea.
TEST_F(TappingFromBetweenTwoStations, KeepsTheHeroOnTheDeck) {
    const std::vector<SceneNode*> grills = FindNodesAt("Raft/RaftGrill1");
    ASSERT_EQ(grills.size(), 1U);
    const SceneNode& grill = *grills.front();
    Hero().SetPosition({0.08f, 0.4f, -0.95f});
    driver->Wait(1.5);
    GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
    driver->Wait(0.5);
    Hero().LookAlong({0, 0, 1});
    driver->Tap(FlipY(Vec2(Camera::GetMain()->WorldToScreenPoint(grill.GetPosition() + Vec3(0, 0.8f, 0)))));
    bool gotWet = false;
    const bool isOpen = driver->WaitUntil(
        [&] {
            gotWet |= Monitor().IsPlayerInWater();
            return std::ranges::count(ListOpenWindows(), "Workbench") == 1;
        },
        15);
    EXPECT_FALSE(gotWet) << "the walk to the grill went into the sea";
    EXPECT_TRUE(isOpen) << "the tap left the grill unused";
}

/// A station tapped from past its neighbour in a row.
struct PastANeighbour {
    const char* name;
    const char* save;
    const char* station;
    Vec3 near; ///< Of those of that name, the one nearest this.
    Vec3 stand;
    /// A station of that model placed on the cell beforehand, when the cell is given.
    std::optional<Vector2i> placedAt;
    const char* placed = nullptr;
    /// Than any other, so that he stands at it and not between the two; a station that others box in is
    /// come up to by the corner between it and one of them.
    float nearerBy = 0.3f;
};

void PrintTo(const PastANeighbour& past, std::ostream* out) {
    *out << past.name;
}

const PastANeighbour PAST_NEIGHBOURS[]{
    {"SecondChestOfTheRow", "late", "Raft/RaftChest3", {8, 0, -4}, {7.05f, 0, -0.45f}},
    {"ThirdChestOfTheRow", "late", "Raft/RaftChest3", {8, 0, -6}, {6.85f, 0, -2.4f}},
    {"FirstChestOfTheRowFromTheSouth", "late", "Raft/RaftChest3", {8, 0, -2}, {6.85f, 0, -4.5f}},
    {"GrillPastTheRainCatcher", "middle", "Raft/RaftGrill1", {0, 0, -2}, {-3.4f, 0, -0.6f}},
    {"RainCatcherPastTheGrill", "middle", "Raft/RaftRainCatcher", {-2, 0, -2}, {1.2f, 0, -0.6f}},
    {"EnginePastTheHarpoon", "middle", "Raft/RaftEngine1", {1, 0, 8}, {2.6f, 0, 3.6f}},
    // A rain catcher set before its south side too: the way left to it runs by the rim past the other one.
    {"ResearchTableBetweenRainCatchers",
     "middle",
     "Raft/RaftResearchTable",
     {-2, 0, 2},
     {0.3f, 0, 3.85f},
     Vector2i{0, 0},
     "1210",
     0.02f},
};

class TappingPastANeighbour : public Tapping, public testing::WithParamInterface<PastANeighbour> {
protected:
    void SetUp() override {
        WriteSave(ReadFile(GetProjectAssets() / "../tests/saves" / GetParam().save / "Profile.save"));
        IslandScenario::SetUp();
        MessageHub::Subscribe<InteractionStarted>({this, [this](const InteractionStarted& started) {
                                                       used.push_back(started.content.target.Get());
                                                   }});
    }

    /// The usable stations of the raft but that one.
    static std::vector<const SceneNode*> ListOthers(const SceneNode& station) {
        std::vector<const SceneNode*> others;
        for (const auto* construction : Scenes::FindComponents<GameConstructionBeh>()) {
            if (&construction->GetNode() != &station && IsListedAsUsable(*construction)) {
                others.push_back(&construction->GetNode());
            }
        }
        return others;
    }
};

/// He walks past the neighbour to the station tapped, and stands at it, facing it: not at the neighbour,
/// though what he uses from there be the station tapped.
TEST_P(TappingPastANeighbour, WalksTheHeroToItAndUsesItFacingIt) {
    constexpr float USE_REACH = 1.2f; ///< From its side, as far as his rays reach.
    const PastANeighbour& past = GetParam();
    const std::vector<SceneNode*> named = FindNodesAt(past.station);
    ASSERT_FALSE(named.empty());
    const SceneNode& station = **std::ranges::min_element(
        named, {}, [&past](const SceneNode* node) { return Distance(node->GetPosition(), past.near); });
    const auto& usable = *station.GetComponent<GameConstructionBeh>();
    if (past.placedAt) {
        const auto placed = GameConstruction::Instantiate(
            *DataEditor::GetModelByBexelId<models::ConstructionModel>(past.placed), *past.placedAt);
        InjectHelper::GetGameRaft()->PlaceConstruction(placed, /*force=*/true);
    }
    Hero().SetPosition(past.stand + Vec3(0, 0.4f, 0));
    driver->Wait(1.5);
    GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
    driver->Wait(0.5);
    Tap(station);
    EXPECT_TRUE(IsUsed(usable));
    ASSERT_TRUE(driver->WaitUntil(
        [] { return !Context::GetProjectContainer().Resolve<PlayerRemote>().IsWalking(); }, 10));
    // Where he comes to rest, on the deck.
    driver->Wait(0.5);
    EXPECT_FALSE(Monitor().IsPlayerInWater());

    const Vec3 at = Hero().GetPosition();
    const float fromIt = DistanceFromSide(at, station);
    EXPECT_LE(fromIt, USE_REACH) << "at " << at.x << ", " << at.z;
    for (const SceneNode* other : ListOthers(station)) {
        EXPECT_GT(DistanceFromSide(at, *other), fromIt + past.nearerBy)
            << "at " << at.x << ", " << at.z << ", beside " << other->GetPath() << " at "
            << other->GetPosition().x << ", " << other->GetPosition().z;
    }
    const Vec3 toIt = Normalized(Flattened(FindBulk(station).ClosestPoint(at) - at));
    EXPECT_GT(Dot(Normalized(Flattened(Hero().GetForward())), toIt), 0.7f) << "facing it";
}

INSTANTIATE_TEST_SUITE_P(OnTheRafts, TappingPastANeighbour, testing::ValuesIn(PAST_NEIGHBOURS),
                         [](const auto& info) { return std::string(info.param.name); });

struct UsedUp {
    const char* scene;
    const char* object;
    SceneObjectState state;
    bool isEmptied = false; ///< A chest, with everything taken out.
};

class TappingAUsedThing : public Tapping, public testing::WithParamInterface<UsedUp> {};

/// A thing that can be used once no longer offers itself: a tap does not send the hero to it, and beside it
/// the button does not name it.
TEST_P(TappingAUsedThing, NeitherSendsTheHeroNorNamesIt) {
    const UsedUp& usedUp = GetParam();
    GoTo(usedUp.scene);
    auto& thing = ObjectNamed<CollisionChecker>(usedUp.object);
    if (auto* chest = dynamic_cast<ChestSceneObject*>(&thing); chest && usedUp.isEmptied) {
        for (const auto& slot : chest->GetInventory()->GetItemSlots()) {
            ItemInSlotExtension::RemoveItemFromSlot(slot->GetItemInSlot());
        }
    }
    thing.SetState(usedUp.state, false);
    const SceneNode& node = thing.GetNode();
    const Vec3 start = node.GetPosition() + Vec3(0, 0, -4);

    TapFromAfar(node, {0, 0, -4});
    EXPECT_FALSE(IsBegun(dynamic_cast<IInteractableObject&>(thing), 3));
    EXPECT_LT(Length(Flattened(Hero().GetPosition() - start)), 0.5f) << "sent to it";
    Hero().SetPosition(node.GetPosition() + Vec3(0, 0.4f, -1.1f));
    Hero().LookAlong(axis::FORWARD);
    driver->Wait(0.5);
    EXPECT_NE(NameInTheTargetBar(), thing.GetObjectName());
}

INSTANTIATE_TEST_SUITE_P(
    OnceOnly, TappingAUsedThing,
    testing::Values(UsedUp{"IslandGullCave", "VaultLever", SceneObjectState::Activated},
                    UsedUp{"IslandGullCave", "VaultIdol", SceneObjectState::Collected},
                    UsedUp{"Island3", "gate_lair", SceneObjectState::Activated},
                    UsedUp{"IslandShellBeach", "ShellBeachStrongbox", SceneObjectState::Collected, true}),
    [](const auto& info) { return std::string(info.param.scene).substr(6) + "_" + info.param.object; });

/// A vein that wants a pickaxe he lacks: the tap's walk ends at the recipe for one, as the button's press
/// does.
TEST_F(Tapping, AVeinWithNoPickaxeAtHandLeadsToTheRecipeForOne) {
    GoTo("IslandGullCave");
    while (const auto pickaxe = Inventory().GetMiningItem(ItemType::PickAxe)) {
        ItemInSlotExtension::RemoveItemFromSlot(*pickaxe);
    }
    auto& vein = dynamic_cast<IInteractableObject&>(ObjectNamed("IronVein"));
    TapFromAfar(vein.GetSceneNode(), {0, 0, -4});
    EXPECT_TRUE(driver->WaitUntil([] { return std::ranges::count(ListOpenWindows(), "Craft") > 0; }, 10));
}

enum class Way { ByATap, ByTheButton };

class UsingAWideThingFromBesideIt : public Tapping, public testing::WithParamInterface<Way> {};

/// He already sees the lair's wide gate at its corner, with a side ray. Turned to its middle to break in, or
/// turned gradually, he would lose it, and the break-in with it.
TEST_P(UsingAWideThingFromBesideIt, OpensItWhereHeStands) {
    GoTo("Island3");
    auto& gate = dynamic_cast<IInteractableObject&>(ObjectNamed("gate_lair"));
    Hero().SetPosition(gate.GetSceneNode().GetPosition() + Vec3(-2, 0.4f, -0.95f));
    Hero().LookAlong({0, 0, 1});
    driver->Wait(1.5);
    GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
    driver->Wait(0.5);
    const Vec3 start = Hero().GetPosition();

    if (GetParam() == Way::ByATap) {
        Tap(gate.GetSceneNode());
    } else {
        driver->TapNode("InteractionButtonBeh");
    }
    EXPECT_TRUE(IsUsed(gate));
    EXPECT_LT(Length(Flattened(Hero().GetPosition() - start)), 0.1f) << "he stood still";
}

INSTANTIATE_TEST_SUITE_P(LairGate, UsingAWideThingFromBesideIt,
                         testing::Values(Way::ByATap, Way::ByTheButton), [](const auto& info) {
                             return info.param == Way::ByATap ? "ByATap" : "ByTheButton";
                         });

/// The middle save, whose hero lands on Gull Rock with no lockpick for its strongbox.
class UsingALockWithoutItsItem : public Tapping, public testing::WithParamInterface<Way> {
protected:
    void SetUp() override {
        WriteSave(ReadFile(GetProjectAssets() / "../tests/saves/middle/Profile.save"));
        IslandScenario::SetUp();
        GlobalEvents::Hero().StartBreakIn.Add({this, [this](const Ref<ISearchableSceneObject>& searched) {
                                                   searchesBegun.push_back(searched);
                                               }});
        GlobalEvents::General().CharacterSaid.Add(
            {this, [this](const Ref<SceneNode>&, const std::string& text) { said.push_back(text); }});
    }

    [[nodiscard]] bool IsAskedFor(const models::ItemModel& item) const {
        return std::ranges::any_of(said, [&item](const std::string& text) {
            return text.find(item.name.GetValue()) != std::string::npos;
        });
    }

    std::vector<std::string> said;
};

/// A tap asks for the lockpick as the hand button does: no break-in begins, and the box stays shut.
TEST_P(UsingALockWithoutItsItem, AsksForItAndLeavesItShut) {
    constexpr double LONGER_THAN_A_BREAK_IN = 6;
    GoTo("IslandGullRock");
    auto& strongbox = ObjectNamed<ChestSceneObject>("GullRockStrongbox");
    const models::ItemModel* lockpick = strongbox.GetBreakInConfig().GetRequiredItem();
    ASSERT_TRUE(lockpick);
    ASSERT_EQ(Carried(lockpick->bexelId.c_str()), 0);
    ASSERT_FALSE(strongbox.IsSearched());

    if (GetParam() == Way::ByATap) {
        TapFromAfar(strongbox.GetNode(), {0, 0, -4});
    } else {
        Approach(strongbox.GetNode());
        driver->TapNode("InteractionButtonBeh");
    }
    EXPECT_TRUE(driver->WaitUntil([&] { return IsAskedFor(*lockpick); }, 10));
    driver->Wait(LONGER_THAN_A_BREAK_IN);
    EXPECT_FALSE(IsSearchBegun(strongbox));
    EXPECT_FALSE(strongbox.IsSearched());
}

INSTANTIATE_TEST_SUITE_P(GullRockStrongbox, UsingALockWithoutItsItem,
                         testing::Values(Way::ByATap, Way::ByTheButton), [](const auto& info) {
                             return info.param == Way::ByATap ? "ByATap" : "ByTheButton";
                         });

/// Loses what the hero carries, and sees him rise on the raft.
class TakingTheBag : public Tapping {
protected:
    static constexpr const char* PLANK = "4";

    DeathBagBeh& DieAndReturn(const std::string& scene) {
        GoTo(scene);
        Give(PLANK, 7);
        planks = Carried(PLANK);
        InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Health, 0);
        driver->TapText(BackendLocalization::Get("DEATH_RESURRECT"));
        AwaitHeroIn("Raft");
        if (scene != "Raft") {
            GoTo(scene);
        }
        GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
        driver->Wait(0.5);
        DeathBagBeh* bag = Scenes::FindComponent<DeathBagBeh>();
        if (!bag) {
            throw std::runtime_error("No bag");
        }
        return *bag;
    }

    int planks = 0;
};

TEST_F(TakingTheBag, OnTheRaftATapFetchesIt) {
    DeathBagBeh& bag = DieAndReturn("Raft");
    ASSERT_LT(Carried(PLANK), planks);
    ASSERT_TRUE(IsListedAsUsable(bag));
    Tap(bag.GetNode());
    EXPECT_TRUE(IsUsed(bag));
    EXPECT_EQ(Carried(PLANK), planks);
}

struct Stand {
    const char* scene;
    const char* name;
    Vec3 offset;
};

class DeathBagAtHand : public TakingTheBag, public testing::WithParamInterface<Stand> {};

TEST_P(DeathBagAtHand, IsNamedAndTakenByTheButton) {
    const Ref<DeathBagBeh> bag = &DieAndReturn(GetParam().scene);
    // He turns his back on it, so that his rays cannot see it.
    Hero().SetPosition(bag->GetNode().GetPosition() + GetParam().offset + Vec3(0, 0.4f, 0));
    Hero().LookAlong(Normalized(Flattened(GetParam().offset)) + Vec3(0, 0, 0.001f));
    driver->Wait(0.5);
    EXPECT_EQ(NameInTheTargetBar(), BackendLocalization::Get("DEATH_BAG"));

    driver->TapNode("InteractionButtonBeh");
    driver->Wait(0.5);
    EXPECT_FALSE(bag);
    EXPECT_EQ(Carried(PLANK), planks);
}

INSTANTIATE_TEST_SUITE_P(StandingOnItOrBesideIt, DeathBagAtHand,
                         testing::Values(Stand{"IslandShellBeach", "On", {0.1f, 0, 0}},
                                         Stand{"IslandShellBeach", "Beside", {0.75f, 0, 0}},
                                         Stand{"IslandGullRock", "On", {0, 0, 0.1f}},
                                         Stand{"IslandGullRock", "Beside", {0, 0, 0.75f}},
                                         Stand{"IslandCinderKey", "On", {-0.1f, 0, 0}},
                                         Stand{"IslandCinderKey", "Beside", {-0.75f, 0, 0}}),
                         [](const auto& info) {
                             return std::string(info.param.scene).substr(6) + info.param.name;
                         });

/// He stands a stride off, out of the bag's own area, with his back or his side to it: it lies within his
/// reach, so it is named and taken as if he faced it.
class DeathBagAround : public TakingTheBag, public testing::WithParamInterface<const char*> {};

TEST_P(DeathBagAround, IsNamedFromEverySideAndTakenWithTheHerosBackToIt) {
    constexpr int HEADINGS = 8;
    const Ref<DeathBagBeh> bag = &DieAndReturn(GetParam());
    const Vec3 at = bag->GetNode().GetPosition();
    const auto standOff = [&](Vec3 outward, float distance, Vec3 facing) {
        Hero().SetPosition(at + outward * distance + Vec3(0, 0.4f, 0));
        Hero().LookAlong(facing + Vec3(0, 0, 0.001f));
        driver->Wait(0.3);
    };
    for (const float distance : {1.2f, 1.8f}) {
        for (int heading = 0; heading < HEADINGS; ++heading) {
            const Vec3 outward = Euler(0, 360.0f * static_cast<float>(heading) / HEADINGS, 0) * axis::FORWARD;
            for (const Vec3 facing : {outward, Cross(outward, axis::UP)}) {
                standOff(outward, distance, facing);
                EXPECT_EQ(NameInTheTargetBar(), BackendLocalization::Get("DEATH_BAG"))
                    << distance << " off at " << heading * 360 / HEADINGS << " degrees, facing "
                    << (facing == outward ? "away" : "sideways");
            }
        }
    }

    standOff(axis::RIGHT, 1.8f, axis::RIGHT);
    driver->TapNode("InteractionButtonBeh");
    driver->Wait(0.5);
    EXPECT_FALSE(bag);
    EXPECT_EQ(Carried(PLANK), planks);
}

INSTANTIATE_TEST_SUITE_P(OnTheRaftAndIslands, DeathBagAround,
                         testing::Values("Raft", "IslandGullRock", "IslandCinderKey", "IslandGullCave"),
                         [](const auto& info) { return std::string(info.param); });

/// A swimmer in a gap that a shark left in the deck beside the late raft's row of chests reaches up over the
/// edge: a tap on the chest beside him opens it, however the waves rock him.
TEST_F(Tapping, FromTheWaterATapOpensTheChestBesideTheDecksEdge) {
    GameRaft& raft = *InjectHelper::GetGameRaft();
    raft.RemoveConstruction(raft.GetBasementAtPosition({3, -2}));
    const std::vector<SceneNode*> chests = FindNodesAt("Raft/RaftChest3");
    const SceneNode& chest = **std::ranges::min_element(chests, {}, [](const SceneNode* node) {
        return Distance(node->GetPosition(), {8, 0, -4});
    });
    GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
    for (const float z : {-4.6f, -4.0f, -3.4f}) {
        SCOPED_TRACE(z);
        used.clear();
        Hero().SetPosition({6.4f, -0.5f, z}).LookAlong({1, 0, 0});
        driver->Wait(0.3);
        ASSERT_TRUE(Monitor().IsPlayerInWater());
        Tap(chest);
        EXPECT_TRUE(IsUsed(*chest.GetComponent<GameConstructionBeh>(), 5));
        GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
    }
}

/// Unlike a bag, a station stands in his way, and is used only when he faces it.
TEST_F(Tapping, AStationBehindTheHeroIsNotInHand) {
    constexpr int HEADINGS = 4;
    GoTo("Raft");
    const auto usable = FindUsableColliders();
    const auto bench = std::ranges::find(usable, "RaftWorkbench3", [](const Collider* collider) {
        return FindInteractable(collider->GetNode())->GetSceneNode().GetName();
    });
    ASSERT_NE(bench, usable.end());
    const IInteractableObject& station = *FindInteractable((*bench)->GetNode());
    const auto* sight = Scenes::FindComponent<PlayerInteractionDetector>();
    for (int heading = 0; heading < HEADINGS; ++heading) {
        const Vec3 outward = Euler(0, 360.0f * static_cast<float>(heading) / HEADINGS, 0) * axis::FORWARD;
        Hero().SetPosition(station.GetSceneNode().GetPosition() + outward * 1.3f + Vec3(0, 0.4f, 0));
        Hero().LookAlong(outward + Vec3(0, 0, 0.001f));
        driver->Wait(0.3);
        const std::optional<RaycastHit> hit = sight->GetHit();
        EXPECT_TRUE(!hit || FindInteractable(hit->collider->GetNode()) != &station)
            << "at " << heading * 360 / HEADINGS << " degrees";
    }
}

/// Loot tapped as it drifts by behind the railing at the late raft's south-west corner: he walks to the free
/// floor nearest it, and as the railing hides it from there he walks after it once more. That walk ends where
/// he stands, and so would every walk after it: he stops there, and no longer sets out again and again while
/// the loot stays hidden.
TEST_F(Tapping, LootHiddenBehindTheRailingIsWalkedAfterOnlyAsFarAsHeGets) {
    GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
    for (SceneNode* shark : FindNodesAt("Dynamic/Shark")) {
        shark->SetActive(false);
    }
    Hero().SetPosition({-0.6f, 0.4f, -10.4f});
    driver->Wait(1.5);
    const std::vector<FloatingLootBeh*> afloat = Scenes::FindComponents<FloatingLootBeh>();
    const auto loot = std::ranges::find_if(afloat, &FloatingLootBeh::IsActive);
    ASSERT_NE(loot, afloat.end()) << "nothing drifts by";
    SceneNode& drifting = (*loot)->GetNode();
    drifting.SetPosition({-4, drifting.GetPosition().y, -12.5f});
    driver->RunFrames(2);
    driver->Tap(FlipY(Vec2(Camera::GetMain()->WorldToScreenPoint(drifting.GetPosition()))));
    const PlayerRemote& remote = Context::GetProjectContainer().Resolve<PlayerRemote>();
    int walks = 0;
    bool wasWalking = false;
    for (int frame = 0; frame < 60 * 5; ++frame) {
        driver->RunFrames(1);
        walks += remote.IsWalking() && !wasWalking;
        wasWalking = remote.IsWalking();
    }
    EXPECT_GE(walks, 1);
    EXPECT_LE(walks, 2);
}

/// A board stands on a post above the hero's head: a tap on its plate, from a stride or a few in front of it
/// and to either side, walks him up to it and reads it.
TEST_F(Tapping, ATapOnANoteBoardsPlateReadsItFromJustBelow) {
    GoTo("IslandGullRock");
    auto& note = dynamic_cast<IInteractableObject&>(ObjectNamed("note_gull_rock"));
    const SceneNode& node = note.GetSceneNode();
    const Vec3 toCamera =
        Normalized(Flattened(Camera::GetMain()->GetNode().GetPosition() - node.GetPosition()));
    const Vec3 aside(toCamera.z, 0, -toCamera.x);
    // Its middle, and the corners of the plate as drawn, just inside its frame.
    constexpr std::array PLATE_POINTS{Vec3(0, 1.05f, -0.05f), Vec3(-0.35f, 0.85f, 0), Vec3(0.35f, 0.85f, 0),
                                      Vec3(-0.35f, 1.3f, -0.2f), Vec3(0.35f, 1.3f, -0.2f)};
    for (const float before : {1.2f, 2.0f, 3.0f}) {
        for (const float side : {-0.6f, 0.0f, 0.6f}) {
            for (const Vec3 onPlate : PLATE_POINTS) {
                SCOPED_TRACE(testing::Message() << before << " m before, " << side << " aside, at "
                                                << onPlate.x << "," << onPlate.y);
                used.clear();
                Hero().SetPosition(node.GetPosition() + Vec3(0, 0.4f, 0) + toCamera * before + aside * side);
                driver->Wait(1.5);
                GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
                driver->Wait(0.5);
                const Vec3 plate = node.TransformPoint(onPlate);
                driver->Tap(FlipY(Vec2(Camera::GetMain()->WorldToScreenPoint(plate))));
                EXPECT_TRUE(IsUsed(note, 4));
                GlobalEvents::Ui().CloseWindow.Invoke(WindowType::MessengerPopup);
                driver->Wait(0.5);
            }
        }
    }
}

TEST_F(TakingTheBag, ATapFetchesItFromTheGasWhereTheHeroDied) {
    const Ref<DeathBagBeh> bag = &DieAndReturn("IslandCinderKey");
    bag->GetNode().SetPosition(ObjectNamed("Gas").GetNode().GetPosition());
    TapFromAfar(bag->GetNode(), {0, 0, -5});
    EXPECT_TRUE(IsUsed(*bag));
    EXPECT_EQ(Carried(PLANK), planks);
}

/// Nameless areas on the bag, such as a leave zone or a gas cloud, each taken up before the bag.
TEST_F(TakingTheBag, IsTakenByTheButtonWhileTheHeroStandsInManyAreasToo) {
    constexpr int AREAS = 4;
    const Ref<DeathBagBeh> bag = &DieAndReturn("IslandShellBeach");
    const Vec3 at = bag->GetNode().GetPosition();
    for (int area = 0; area < AREAS; ++area) {
        SceneNode::Create("Area")
            .SetPosition(at)
            .SetLayer(LayerMaskStruct::Info)
            .AddComponent<SphereCollider>(2.0f)
            .SetTrigger(true);
    }
    auto& reach = *bag->GetNode().GetComponent<Collider>();
    reach.SetEnabled(false);
    reach.SetEnabled(true);
    Hero().SetPosition(at + Vec3(0.1f, 0.4f, 0));
    Hero().LookAlong({1, 0, 0.001f});
    driver->Wait(0.5);
    EXPECT_EQ(NameInTheTargetBar(), BackendLocalization::Get("DEATH_BAG"));

    driver->TapNode("InteractionButtonBeh");
    driver->Wait(0.5);
    EXPECT_FALSE(bag);
    EXPECT_EQ(Carried(PLANK), planks);
}

struct ShutAway {
    const char* scene;
    const char* object;
    Vec3 heroOffset; ///< Far enough for the gate to leave the thing in view.
    const char* why; ///< What the hero says.
};

class TappingBehindAGate : public Tapping, public testing::WithParamInterface<ShutAway> {
protected:
    static bool IsSaid(const std::string& text) {
        return std::ranges::any_of(ListUi(), [&text](const UiItem& item) { return item.text == text; });
    }
};

/// The hero goes as far as the gate, and there says why he goes no further and what opens the way.
TEST_P(TappingBehindAGate, SendsTheHeroAsFarAsHeCanGoAndUsesNothing) {
    const ShutAway& shutAway = GetParam();
    GoTo(shutAway.scene);
    auto& object = dynamic_cast<IInteractableObject&>(ObjectNamed(shutAway.object));
    TapFromAfar(object.GetSceneNode(), shutAway.heroOffset);
    const std::string why = BackendLocalization::Get(shutAway.why);
    // Round the lair's wall, the walk is a long one.
    EXPECT_TRUE(driver->WaitUntil([&why] { return IsSaid(why); }, 30)) << why;
    EXPECT_FALSE(IsBegun(object));
}

INSTANTIATE_TEST_SUITE_P(
    ShutAway, TappingBehindAGate,
    testing::Values(ShutAway{"IslandWreckCove", "chest_hold", {-6, 0, 0}, "Speech/IN_THE_LOCKED_HOLD"},
                    ShutAway{"IslandGullCave", "VaultStrongbox", {0, 0, -12}, "Speech/BEHIND_THE_VAULT_GATE"},
                    ShutAway{"Island3", "LairStrongbox", {0, 0, -16}, "Speech/BEHIND_THE_LAIR_GATE"}),
    [](const auto& info) { return std::string(info.param.scene).substr(6) + "_" + info.param.object; });

/// A new game.
class FirstVisit : public IslandScenario {};

TEST_F(FirstVisit, TheNoteOnShellBeachIsReadByATapAndCanBeReadAgain) {
    Land();
    auto& note = ObjectNamed("note_shell_beach");
    Hero().SetPosition(note.GetNode().GetPosition() + Vec3(3, 0.4f, -2));
    driver->Wait(1.5);
    driver->Tap(FlipY(Vec2(Camera::GetMain()->WorldToScreenPoint(note.GetNode().GetPosition()))));
    const std::string page = BackendLocalization::Get("Notes/SHELL_BEACH_1");
    ASSERT_TRUE(driver->WaitUntil([&page] { return FindText(page).has_value(); }, 10));
    EXPECT_EQ(note.GetState(), SceneObjectState::Activated);

    const auto isOpen = [] { return std::ranges::count(ListOpenWindows(), "MessengerPopup") > 0; };
    // A tap on the note turns its page; the note grows and shrinks with each page.
    for (int turned = 0; turned < 5 && isOpen(); ++turned) {
        driver->TapNode("MessengerPopup/PageTurner");
        driver->Wait(0.5);
    }
    ASSERT_FALSE(isOpen());
    EXPECT_EQ(note.GetState(), SceneObjectState::Normal) << "a later quest asks for it to be read";
}

/// A boat or a machine moored past the railing, and the deck spots between its neighbours from which it is
/// tapped.
struct MooredPast {
    const char* name;
    std::vector<Vec2> spots;
};

const MooredPast MOORED_PAST[]{
    {"RaftSkiff", {{8.5f, -7}, {9, -5}, {9.5f, -5}, {9.25f, -4}, {8.75f, -3}}},
    {"RaftEngine2", {{-1, 8.5f}, {-2.5f, 9}, {0.5f, 9.25f}}},
};

/// The late raft's skiff and engine lie in the water past the railing: a tap from the deck walks the hero up
/// to the railing beside it, and he uses it over the railing, as the hand button does there, and stays dry.
TEST_F(Tapping, AThingMooredPastTheRailingIsUsedOverItByATap) {
    GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
    for (const MooredPast& moored : MOORED_PAST) {
        const auto stations = Scenes::FindComponents<GameConstructionBeh>();
        const auto station = std::ranges::find(stations, std::string(moored.name),
                                               [](const auto* beh) { return beh->GetNode().GetName(); });
        ASSERT_NE(station, stations.end()) << moored.name;
        const IInteractableObject& thing = **station;
        for (const Vec2 spot : moored.spots) {
            SCOPED_TRACE(fmt::format("{} from {}, {}", moored.name, spot.x, spot.y));
            used.clear();
            Hero().SetPosition({spot.x, 0.4f, spot.y});
            driver->Wait(1.5);
            GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
            driver->Wait(0.5);
            const std::optional<Vec2> middle = FindMiddle((*station)->GetNode());
            ASSERT_TRUE(middle);
            driver->Tap(*middle);
            bool gotWet = false;
            EXPECT_TRUE(driver->WaitUntil(
                [&] {
                    gotWet |= Monitor().IsPlayerInWater();
                    return std::ranges::count(used, &thing) > 0;
                },
                8));
            EXPECT_FALSE(gotWet);
            GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
            driver->Wait(0.5);
        }
    }
}

/// After a relaunch the pictures load afresh: a note read then opens with the room of its picture kept, so
/// that its page turner waits for its tap where it first showed, and does not leap aside as the picture
/// comes.
TEST_F(Tapping, ANoteReadAfterARelaunchKeepsItsPageTurnerStillAsItsPictureComes) {
    constexpr float LEAP = 10; // Pixels from one frame to the next, far more than the view's drift.
    for (const auto& [island, name] :
         {std::pair{"IslandGullRock", "note_gull_rock"}, std::pair{"IslandShellBeach", "note_shell_beach"}}) {
        SCOPED_TRACE(island);
        GoTo(island);
        const SceneNode& board = dynamic_cast<IInteractableObject&>(ObjectNamed(name)).GetSceneNode();
        const Vec3 toCamera =
            Normalized(Flattened(Camera::GetMain()->GetNode().GetPosition() - board.GetPosition()));
        Hero().SetPosition(board.GetPosition() + Vec3(0, 0.4f, 0) + toCamera * 1.2f);
        driver->Wait(1.5);
        driver->Restart();
        AwaitHeroIn(island);
        const SceneNode& note = dynamic_cast<IInteractableObject&>(ObjectNamed(name)).GetSceneNode();
        driver->Tap(
            FlipY(Vec2(Camera::GetMain()->WorldToScreenPoint(note.TransformPoint({0, 1.05f, -0.05f})))));
        std::optional<Vec2> was;
        float leap = 0;
        for (int frame = 0; frame < driver->CountFrames(4); ++frame) {
            driver->RunFrames(1);
            const std::optional<Vec2> at = FindMiddleAt("PageTurner");
            if (at && was) {
                leap = std::max(leap, glm::distance(*at, *was));
            }
            was = at ? at : was;
        }
        ASSERT_TRUE(was) << "the note never opened";
        EXPECT_LT(leap, LEAP);
        GlobalEvents::Ui().CloseWindow.Invoke(WindowType::MessengerPopup);
        driver->Wait(0.5);
    }
}

} // namespace

} // namespace tide
