// Each kind of thing that a player can use in the world, used as a player does and seen to do its work. The
// kinds that other scenarios and the playthrough already use by taps are not repeated here.

#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/core/events/GeneralEvents.h"
#include "game/core/events/UiEvents.h"
#include "game/core/messages/PlayerActionMessages.h"
#include "game/data/models/WindowType.h"
#include "game/data/models/hero/HeroEnums.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/records/ConstructionFeatures.h"
#include "game/data/rules/inventory/InventoryExtension.h"
#include "game/data/rules/inventory/ItemInSlotExtension.h"
#include "game/player/interaction/Interactable.h"
#include "game/player/statuses/StatusController.h"
#include "game/raft/GameConstruction.h"
#include "game/raft/GameRaft.h"
#include "game/raft/constructions/GameConstructionBeh.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/raft/production/ProductionController.h"
#include "game/sea/enemies/EnemyLogic.h"
#include "game/ui/GUIManager.h"
#include "game/world/containers/ChestSceneObject.h"
#include "game/world/enemies/EnemySpawners.h"
#include "game/world/objects/IslandSceneManager.h"
#include "game/world/resources/ResourcesSceneObject.h"
#include "game/world/triggers/SceneObjectLure.h"
#include "platform/backend/BackendLocalization.h"
#include "platform/storage/Files.h"
#include "scenarios/world/IslandScenario.h"

namespace tide {

namespace {

using enum SceneObjectState;

constexpr int FLOOR = 184;
constexpr const char* PLANK = "4";
constexpr const char* SCRAP = "311";
constexpr const char* COAL = "428";
constexpr const char* RAINWATER = "446";
constexpr const char* SAND = "1005";
constexpr const char* VINE = "1006";
constexpr const char* EMPTY_BOTTLE = "1018";
constexpr const char* LOCKPICK = "1061";
constexpr int THIRSTY = 20;

ProductionController& Production() {
    return *InjectHelper::GetProductionController();
}

InventoryController& Inventory() {
    return *InjectHelper::GetInventoryController();
}

const models::ItemModel* ModelOf(const char* id) {
    return DataEditor::GetModelByBexelId<models::ItemModel>(id);
}

void Hand(const char* id, int count) {
    Inventory().PickUpItem(ModelOf(id), count);
}

int CountCarried(const char* id) {
    return Inventory().GetCarriedCount(ModelOf(id));
}

int Status(HeroStatType type) {
    return GameData::GetGameProgress()->GetHeroStatByType(type);
}

bool IsOpen(std::string_view window) {
    return std::ranges::count(ListOpenWindows(), window) > 0;
}

// On the raft

/// A construction that the hero walks up to and uses when it is tapped.
struct RaftThing {
    const char* name;
    int model;
    Vector2i cell;
    void (*prepare)(const GameConstruction&);
    const char* window; ///< That the tap opens; null for what is used on the spot.
    void (*use)(Driver&);
    bool (*isDone)(const GameConstruction&);
};

void FillWithRain(const GameConstruction& catcher) {
    for (const auto& slot : Production().GetRainCatcher(catcher)->GetSlots().ToVector()) {
        ItemInSlotExtension::PutNewItemInSlot(slot->GetItemSlot().GetItemInSlot(), ModelOf(RAINWATER), 1);
    }
    InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Water, THIRSTY);
}

/// He drank, and some of the water is gone.
bool IsDrunkFrom(const GameConstruction& catcher) {
    const bool isDrawn = Production().GetRainCatcher(catcher)->GetSlots().Any(
        [](const records::RainCatcherSlot& slot) { return !ItemSlotExtension::AnyItem(slot.GetItemSlot()); });
    return isDrawn && Status(HeroStatType::Water) > THIRSTY;
}

void Nothing(const GameConstruction&) {}
void Nothing(Driver&) {}

const RaftThing RAFT_THINGS[]{
    {"Skiff",
     1209,
     {4, 0},
     [](const GameConstruction&) { Hand(PLANK, 5); },
     "Storage",
     [](Driver& game) {
         game.Drag(*FindMiddle(FindNodesAt("Pockets").at(0)->GetChild(0)),
                   *FindMiddle(FindNodesAt("Contents").at(0)->GetChild(0)));
         game.RunFrames(2);
     },
     [](const GameConstruction& skiff) {
         return InventoryExtension::GetItemsCount(Production().GetExternalStorage(skiff)->GetInventory(),
                                                  PLANK) == 5;
     }},
    {"Still",
     1216,
     {1, 2},
     [](const GameConstruction&) {
         Hand(EMPTY_BOTTLE, 1);
         Hand(PLANK, 1);
     },
     "Workbench",
     [](Driver& game) { game.TapNode("Column/Craft"); },
     [](const GameConstruction& still) {
         return Production().IsWorkstationWorking(still) && CountCarried(EMPTY_BOTTLE) == 0;
     }},
    {"RainCatcher", 1210, {1, 2}, FillWithRain, nullptr, Nothing, IsDrunkFrom},
    {"BigRainCatcher", 1211, {1, 2}, FillWithRain, nullptr, Nothing, IsDrunkFrom},
    {"ResearchTable",
     1222,
     {1, 2},
     Nothing,
     "Research",
     [](Driver& game) { game.TapText("Start research"); },
     [](const GameConstruction&) { return Production().IsAnyResearchInProgress(); }},
    {"ChartTable",
     1223,
     {1, 2},
     Nothing,
     "WorldMap",
     [](Driver& game) {
         game.TapNode("ShellBeach/Picture");
         game.Wait(0.5);
         game.TapNode("ShellBeach/Land");
     },
     [](const GameConstruction&) { return Scenes::GetCurrent().GetName() == "IslandShellBeach"; }},
};

void PrintTo(const RaftThing& thing, std::ostream* out) {
    *out << thing.name;
}

/// A new game on a raft of four floors by three, from the cell (0, 0) to (3, 2).
class OnARaft : public IslandScenario {
protected:
    void SetUp() override {
        IslandScenario::SetUp();
        for (int cell = 0; cell < 12; ++cell) {
            if (const Vector2i place{cell % 4, cell / 4}; !Raft().GetBasementAtPosition(place)) {
                Place(FLOOR, place);
            }
        }
    }

    static GameRaft& Raft() { return *InjectHelper::GetGameRaft(); }

    std::shared_ptr<GameConstruction> Place(int model, Vector2i cell) {
        const auto construction = GameConstruction::Instantiate(
            *DataEditor::GetModelByBexelId<models::ConstructionModel>(std::to_string(model)), cell);
        Raft().PlaceConstruction(construction, /*force=*/true);
        driver->RunFrames(3);
        return construction;
    }

    void TapOn(const GameConstruction& construction) {
        const Vec3 middle = construction.GetWorldPosition() + axis::UP * 0.4f;
        driver->Tap(FlipY(Vec2(Camera::GetMain()->WorldToScreenPoint(middle))));
    }

    /// Sets `isUsed` once the hero begins to use the construction, for as long as the watch is kept.
    [[nodiscard]] MessageToken WatchUse(const GameConstruction& construction, bool& isUsed) {
        const auto built = Scenes::FindComponents<GameConstructionBeh>();
        const auto beh = std::ranges::find(built, &construction, [](const GameConstructionBeh* shown) {
            return shown->GetGameConstruction().get();
        });
        EXPECT_NE(beh, built.end());
        const SceneNode* machine = beh == built.end() ? nullptr : &(*beh)->GetNode();
        return MessageHub::Subscribe<InteractionStarted>(
            {this, [machine, &isUsed](const InteractionStarted& started) {
                 isUsed |= machine && started.content.target &&
                           started.content.target->GetSceneNode().IsWithin(*machine);
             }});
    }
};

class RaftThings : public OnARaft, public testing::WithParamInterface<RaftThing> {};

TEST_P(RaftThings, AreWalkedToAndUsedAtATap) {
    const RaftThing& thing = GetParam();
    const auto construction = Place(thing.model, thing.cell);
    thing.prepare(*construction);
    TapOn(*construction);
    if (thing.window) {
        ASSERT_TRUE(driver->WaitUntil([&] { return IsOpen(thing.window); }, 10)) << "opened no window";
        driver->RunFrames(3);
        thing.use(*driver);
    }
    EXPECT_TRUE(driver->WaitUntil([&] { return thing.isDone(*construction); }, 10));
}

INSTANTIATE_TEST_SUITE_P(Kinds, RaftThings, testing::ValuesIn(RAFT_THINGS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnARaft, ATapOnTheBottleOverARainCatcherDrinksFromIt) {
    const auto catcher = Place(1210, {2, 1});
    FillWithRain(*catcher);
    const auto built = Scenes::FindComponents<GameConstructionBeh>();
    const auto beh = std::ranges::find(built, catcher, &GameConstructionBeh::GetGameConstruction);
    ASSERT_NE(beh, built.end());
    const SceneNode* bottle = (*beh)->GetNode().Find("Marker");
    ASSERT_TRUE(bottle);
    ASSERT_TRUE(driver->WaitUntil([&] { return bottle->IsActiveInHierarchy(); }, 5));
    driver->RunFrames(2);
    const std::optional<Vec2> middle = FindMiddle(bottle->GetComponentInChildren<Image>()->GetNode());
    ASSERT_TRUE(middle);
    driver->Tap(*middle);
    EXPECT_TRUE(driver->WaitUntil([&] { return IsDrunkFrom(*catcher); }, 10));
    // The catcher's lesson says so, in each language.
    for (const auto& [language, drinks] : {std::pair{"en", "drinks"}, std::pair{"es", "bebes"}}) {
        BackendLocalization::ChangeLanguage(language);
        EXPECT_THAT(BackendLocalization::Get("Tutorial/RAIN_CATCHER"), testing::HasSubstr(drinks))
            << language;
    }
    BackendLocalization::ChangeLanguage("en");
}

/// The raft parted in two by a row of floors that sharks took: no walk over the deck comes near a station
/// across the water, and a tap on it swims the hero over to use it.
TEST_F(OnARaft, ATapOnAStationAcrossTheWaterSwimsTheHeroThere) {
    for (int row = 0; row < 3; ++row) {
        Raft().RemoveConstruction(Raft().GetBasementAtPosition({2, row}));
    }
    const auto catcher = Place(1210, {3, 1});
    bool isUsed = false;
    const auto token = WatchUse(*catcher, isUsed);
    Hero().SetPosition(Raft().GetBasementAtPosition({0, 1})->GetWorldPosition() + Vec3(0, 0.4f, 0));
    driver->Wait(1.5);
    TapOn(*catcher);
    EXPECT_TRUE(driver->WaitUntil([&] { return isUsed; }, 20));
    MessageHub::Unsubscribe(token);
}

/// An engine moored off the raft's north edge, with a station on each floor before it: the deck comes within
/// his reach of it only beside one of them. He walks there and uses it from the deck: a machine whose middle
/// is over the water is no cause to swim, while the deck reaches it.
TEST_F(OnARaft, AMooredMachineThatTheDeckReachesBesideItsNeighboursIsUsedFromTheDeck) {
    Place(3572, {1, 2});
    Place(1210, {2, 2});
    const auto engine = Place(293, {1, 3});
    bool isUsed = false;
    const auto token = WatchUse(*engine, isUsed);
    Hero().SetPosition(Raft().GetBasementAtPosition({0, 0})->GetWorldPosition() + Vec3(0, 0.4f, 0));
    driver->Wait(1.5);
    bool gotWet = false;
    TapOn(*engine);
    EXPECT_TRUE(driver->WaitUntil(
        [&] {
            gotWet |= Monitor().IsPlayerInWater();
            return isUsed;
        },
        10));
    EXPECT_FALSE(gotWet) << "swam for it, at " << Hero().GetPosition().x << ", " << Hero().GetPosition().z;
    MessageHub::Unsubscribe(token);
}

/// A workbench on the raft's north edge, tapped by a swimmer off that edge or off the raft's ends. He climbs
/// aboard and uses it from the deck: his walk ends neither on the rim of planks round the floors, where he
/// still counts as in the water, nor with him drawn back aboard after it.
TEST_F(OnARaft, ASwimmerWhoTapsAStationByTheEdgeUsesItFromTheDeck) {
    const auto workbench = Place(1217, {1, 2});
    for (const Vec3 swim : {Vec3(-3, -0.5f, 5), Vec3(-2, -0.5f, 6), Vec3(0, -0.5f, 7), Vec3(6, -0.5f, 7),
                            Vec3(8, -0.5f, 6), Vec3(9, -0.5f, 5)}) {
        SCOPED_TRACE(testing::Message() << "from " << swim.x << ", " << swim.z);
        GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
        Hero().SetPosition(swim);
        driver->Wait(1.5);
        ASSERT_TRUE(Monitor().IsPlayerInWater());
        bool isUsed = false;
        const auto token = WatchUse(*workbench, isUsed);
        TapOn(*workbench);
        ASSERT_TRUE(driver->WaitUntil([&] { return isUsed; }, 10));
        MessageHub::Unsubscribe(token);
        const Vec3 user = Hero().GetPosition();
        EXPECT_FALSE(Monitor().IsPlayerInWater()) << "used it from " << user.x << ", " << user.z;
        driver->Wait(1);
        EXPECT_LT(Distance(Flattened(Hero().GetPosition()), Flattened(user)), 0.1f)
            << "drawn from " << user.x << ", " << user.z;
    }
}

/// A young raft of four floors, a harpoon and its railing on the last of a row of three running north: a tap
/// on the harpoon from the floor before it walks the hero up to it over the deck, and he neither ends on the
/// rim round its floor nor gets wet on the way.
TEST_F(OnARaft, AHarpoonAtTheEndOfARowIsUsedFromItsFloor) {
    for (int cell = 0; cell < 12; ++cell) {
        if (const Vector2i place{cell % 4, cell / 4};
            place != Vector2i{0, 0} && place != Vector2i{1, 0} && place.x != 0) {
            Raft().RemoveConstruction(Raft().GetBasementAtPosition(place));
        }
    }
    const auto harpoon = Place(3572, {0, 2});
    Place(1203, {0, 2});
    for (const Vec3 start : {Vec3(0.27f, 0.4f, 1.35f), Vec3(1.5f, 0.4f, 0), Vec3(-0.5f, 0.4f, -0.5f)}) {
        SCOPED_TRACE(testing::Message() << "from " << start.x << ", " << start.z);
        GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
        Hero().SetPosition(start);
        driver->Wait(1.5);
        bool isUsed = false;
        bool gotWet = false;
        const auto token = WatchUse(*harpoon, isUsed);
        TapOn(*harpoon);
        EXPECT_TRUE(driver->WaitUntil(
            [&] {
                gotWet |= Monitor().IsPlayerInWater();
                return isUsed;
            },
            10));
        MessageHub::Unsubscribe(token);
        EXPECT_FALSE(gotWet) << "wet, and used it from " << Hero().GetPosition().x << ", "
                             << Hero().GetPosition().z;
    }
}

/// Where the hero stands when a machine on the raft is tapped.
enum class Stand {
    AcrossTheRaft, ///< Facing away, a walk off.
    AtItsEnd,      ///< Before one end of its long side, facing it: his rays reach it, but not its middle.
};

struct RaftReach {
    const char* name;
    int model;
    Stand stand;
};

const RaftReach RAFT_REACHES[]{
    {"Harpoon", 3572, Stand::AcrossTheRaft},     {"Harpoon", 3572, Stand::AtItsEnd},
    {"RainCatcher", 1210, Stand::AcrossTheRaft}, {"RainCatcher", 1210, Stand::AtItsEnd},
    {"Smelter", 1221, Stand::AcrossTheRaft},     {"Smelter", 1221, Stand::AtItsEnd},
    {"Workbench", 1217, Stand::AcrossTheRaft},   {"Workbench", 1217, Stand::AtItsEnd},
    {"Skiff", 1209, Stand::AcrossTheRaft},       {"Skiff", 1209, Stand::AtItsEnd},
    {"Engine", 293, Stand::AcrossTheRaft},       {"Engine", 293, Stand::AtItsEnd},
};

void PrintTo(const RaftReach& reach, std::ostream* out) {
    *out << reach.name << (reach.stand == Stand::AtItsEnd ? "AtItsEnd" : "AcrossTheRaft");
}

/// Each machine on the edge of the raft, tapped by a player who stands near it or far from it.
class RaftReaches : public OnARaft, public testing::WithParamInterface<RaftReach> {
protected:
    /// Stands the hero at `place`, facing `sight`.
    static void Stand(Vec3 place, Vec3 sight) {
        Hero().SetPosition(place + Vec3(0, 0.4f, 0));
        Hero().LookAlong(Normalized(Flattened(sight - place)));
    }

    /// Toward the raft's inner end of its long side, a stride off, facing a point of it near that end.
    static void StandAtTheEndOf(const SceneNode& machine) {
        const Vec3 size = machine.GetComponent<BoxCollider>()->GetSize();
        const bool isLongAcross = size.x >= size.z;
        Vec3 along = Normalized(Flattened(isLongAcross ? machine.GetRight() : machine.GetForward()));
        Vec3 aside = Normalized(Flattened(isLongAcross ? machine.GetForward() : machine.GetRight()));
        along *= along.x < 0 ? -1 : 1;
        aside *= aside.z > 0 ? -1 : 1;
        const float halfLength = std::max(size.x, size.z) / 2;
        const float halfWidth = std::min(size.x, size.z) / 2;
        const Vec3 middle = machine.GetPosition();
        Stand(middle + along * (halfLength + 0.65f) + aside * (halfWidth + 0.7f),
              middle + along * (halfLength - 0.2f) + aside * halfWidth);
    }
};

TEST_P(RaftReaches, AreUsedByATapAsByTheButton) {
    const RaftReach& reach = GetParam();
    const auto construction = Place(reach.model, {1, 2});
    const auto built = Scenes::FindComponents<GameConstructionBeh>();
    const auto beh = std::ranges::find(built, construction, &GameConstructionBeh::GetGameConstruction);
    ASSERT_NE(beh, built.end());
    const SceneNode& machine = (*beh)->GetNode();
    bool isUsed = false;
    const auto token = MessageHub::Subscribe<InteractionStarted>(
        {this, [&](const InteractionStarted& started) {
             isUsed |= started.content.target && started.content.target->GetSceneNode().IsWithin(machine);
         }});
    if (reach.stand == Stand::AtItsEnd) {
        StandAtTheEndOf(machine);
    } else {
        Stand(machine.GetPosition() + Vec3(1.5f, 0, -3.5f), machine.GetPosition() + Vec3(1.5f, 0, -5));
    }
    driver->Wait(1.5);
    TapOn(*construction);
    EXPECT_TRUE(driver->WaitUntil([&] { return isUsed; }, 10));
    MessageHub::Unsubscribe(token);
}

INSTANTIATE_TEST_SUITE_P(Machines, RaftReaches, testing::ValuesIn(RAFT_REACHES), [](const auto& info) {
    return std::string(info.param.name) +
           (info.param.stand == Stand::AtItsEnd ? "AtItsEnd" : "AcrossTheRaft");
});

/// A machine or a chest tapped while another thing stands between it and the hero, who is on the raft or in
/// the sea below it.
struct NeighbourReach {
    const char* name;
    const char* machine;
    Vec3 stand;
    bool isOnTheDeck = false; ///< So that he uses it from the deck, and never goes into the sea for it.
};

void PrintTo(const NeighbourReach& reach, std::ostream* out) {
    *out << reach.name;
}

const NeighbourReach NEIGHBOUR_REACHES[]{
    {"EngineFromTheSea", "Raft/RaftEngine1", {3.7f, 0, 6.6f}},
    {"EngineFromTheSeaAside", "Raft/RaftEngine1", {3.9f, 0, 7.4f}},
    {"EngineFromTheRaft", "Raft/RaftEngine1", {1, 0, 4.8f}, true},
    {"EngineFromBesideTheHarpoon", "Raft/RaftEngine1", {2, 0, 4.5f}, true},
    {"EngineFromBeforeTheHarpoon", "Raft/RaftEngine1", {2.6f, 0, 3.6f}, true},
    {"HarpoonFromTheSea", "Raft/RaftHarpoon", {3.7f, 0, 5.4f}},
    {"ChestBesideTheGrillFromTheMiddle", "Raft/RaftChest1", {0, 0, 0}, true},
};

/// Where a player taps the machine, in pixels from the top left: of points across where it is drawn, the one
/// nearest its middle that the interface leaves open and where the machine is the first solid thing seen.
/// None when nothing of it shows.
std::optional<Vec2> FindOpenPointOn(const SceneNode& machine) {
    const Camera& camera = *Camera::GetMain();
    std::optional<Rect> drawn;
    for (const MeshRenderer* mesh : machine.GetComponentsInChildren<MeshRenderer>()) {
        const Bounds box = mesh->GetBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 share(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
            const Vec2 at(camera.WorldToScreenPoint(box.GetMin() + box.size * share));
            drawn = drawn ? Rect::FromCorners(glm::min(drawn->GetMin(), at), glm::max(drawn->GetMax(), at))
                          : Rect{at, {}};
        }
    }
    if (!drawn) {
        return std::nullopt;
    }
    const auto isOpen = [&](Vec2 point) {
        if (!EventSystem::RaycastAll(point).empty()) {
            return false;
        }
        for (const RaycastHit& hit : Physics::RaycastAll(camera.ScreenPointToRay(point), 50)) {
            if (!hit.collider->IsTrigger() || hit.collider->GetNode().IsWithin(machine)) {
                return hit.collider->GetNode().IsWithin(machine);
            }
        }
        return false;
    };
    const Vec2 middle(camera.WorldToScreenPoint(machine.GetPosition() + axis::UP * 0.4f));
    constexpr int STEPS = 12;
    std::optional<Vec2> best;
    for (int i = 0; i <= STEPS; ++i) {
        for (int j = 0; j <= STEPS; ++j) {
            const Vec2 point = drawn->GetMin() + drawn->size * Vec2(i, j) / float(STEPS);
            if ((!best || Distance(point, middle) < Distance(*best, middle)) && isOpen(point)) {
                best = point;
            }
        }
    }
    return best ? std::optional(FlipY(*best)) : std::nullopt;
}

/// The middle save, whose raft holds its engine moored just beyond its harpoon, reached over the deck beside
/// the harpoon or from the sea.
class NeighbouringMachines : public IslandScenario, public testing::WithParamInterface<NeighbourReach> {
protected:
    void SetUp() override {
        WriteSave(ReadFile(GetProjectAssets() / "../tests/saves/middle/Profile.save"));
        IslandScenario::SetUp();
    }
};

TEST_P(NeighbouringMachines, AreUsedByATapOnThem) {
    const NeighbourReach& reach = GetParam();
    // Of several alike, the one nearest the hero.
    const auto alike = FindNodesAt(reach.machine);
    ASSERT_FALSE(alike.empty());
    const SceneNode& machine = **std::ranges::min_element(
        alike, {}, [&](const auto& node) { return Distance(node->GetPosition(), reach.stand); });
    bool isUsed = false;
    const auto token = MessageHub::Subscribe<InteractionStarted>(
        {this, [&](const InteractionStarted& started) {
             isUsed |= started.content.target && started.content.target->GetSceneNode().IsWithin(machine);
         }});
    Hero().SetPosition(reach.stand + Vec3(0, 0.4f, 0));
    driver->Wait(1.5);
    ASSERT_EQ(Monitor().IsPlayerInWater(), !reach.isOnTheDeck);
    bool gotWet = false;
    const std::optional<Vec2> point = FindOpenPointOn(machine);
    ASSERT_TRUE(point) << "nothing of it shows in the open";
    driver->Tap(*point);
    EXPECT_TRUE(driver->WaitUntil(
        [&] {
            gotWet |= Monitor().IsPlayerInWater();
            return isUsed;
        },
        10));
    EXPECT_FALSE(reach.isOnTheDeck && gotWet)
        << "swam for it, at " << Hero().GetPosition().x << ", " << Hero().GetPosition().z;
    MessageHub::Unsubscribe(token);
}

INSTANTIATE_TEST_SUITE_P(OnTheMiddleRaft, NeighbouringMachines, testing::ValuesIn(NEIGHBOUR_REACHES),
                         [](const auto& info) { return std::string(info.param.name); });

/// The middle save's raft, whose chest a finger presses while the view glides on, as it does when it comes
/// round to frame a shark that nears a swimmer: the chest slides on from under the still finger, which taps
/// it all the same.
class GlidingView : public IslandScenario, public testing::WithParamInterface<Vec3> {
protected:
    void SetUp() override {
        WriteSave(ReadFile(GetProjectAssets() / "../tests/saves/middle/Profile.save"));
        IslandScenario::SetUp();
    }
};

TEST_P(GlidingView, APressOnAChestTapsItThoughTheChestSlidesFromUnderTheFinger) {
    const auto chests = FindNodesAt("Raft/RaftChest1");
    ASSERT_FALSE(chests.empty());
    const SceneNode& chest = *chests.front();
    Hero().SetPosition(chest.GetPosition() + Vec3(0, 0.4f, -1.2f));
    driver->Wait(1.5);
    bool isUsed = false;
    const auto token = MessageHub::Subscribe<InteractionStarted>(
        {this, [&](const InteractionStarted& started) {
             isUsed |= started.content.target && started.content.target->GetSceneNode().IsWithin(chest);
         }});
    const std::optional<Vec2> point = FindOpenPointOn(chest);
    ASSERT_TRUE(point) << "nothing of the chest shows in the open";
    const auto drawnAt = [&chest] {
        return Vec2(Camera::GetMain()->WorldToScreenPoint(chest.GetPosition()));
    };
    driver->Down(0, *point);
    const Vec2 pressed = drawnAt();
    SceneNode& view = Camera::GetMain()->GetNode();
    view.SetPosition(view.GetPosition() + GetParam());
    driver->RunFrames(2);
    ASSERT_GT(Distance(pressed, drawnAt()), 80) << "the chest has not slid from under the finger";
    driver->Up(0);
    EXPECT_TRUE(driver->WaitUntil([&] { return isUsed; }, 5));
    MessageHub::Unsubscribe(token);
}

INSTANTIATE_TEST_SUITE_P(OnTheMiddleRaft, GlidingView,
                         testing::Values(Vec3(1.5f, 0, 0), Vec3(-1.5f, 0, 0), Vec3(0, 0, 2), Vec3(0, 0, -2)));

// On islands

/// Something on an island that the hero, a few steps off, uses as a player does.
struct IslandThing {
    const char* name;
    const char* scene;
    const char* object; ///< Its system name.
    std::pair<const char*, int> gift;
    const char* yield; ///< What it gives, if anything.
    void (*use)(Driver&, const SceneObjectBeh&);
    bool (*isDone)(const IslandThing&, const SceneObjectBeh&);
    bool isAmongCreatures = false; ///< Else they are kept away.
};

void TapOn(Driver& game, const SceneObjectBeh& object) {
    game.Tap(FlipY(Vec2(Camera::GetMain()->WorldToScreenPoint(object.GetNode().GetPosition()))));
}

/// Taps it until nothing is left of it: each tap walks him up, if need be, and strikes once.
void WorkOut(Driver& game, const SceneObjectBeh& resource) {
    constexpr int MOST_STROKES = 12;
    for (int stroke = 0; stroke < MOST_STROKES && resource.GetState() != Collected; ++stroke) {
        TapOn(game, resource);
        game.Wait(1.5);
    }
}

/// It gave what it holds, and wore the tool that was given for it.
bool IsWorkedOut(const IslandThing& thing, const SceneObjectBeh& resource) {
    return resource.GetState() == Collected && CountCarried(thing.yield) > 0 &&
           CountCarried(thing.gift.first) < thing.gift.second;
}

void BreakInAndTakeAll(Driver& game, const SceneObjectBeh& box) {
    TapOn(game, box);
    if (game.WaitUntil([] { return !FindNodesAt("TakeAllButton").empty(); }, 10)) {
        game.TapNode("TakeAllButton");
    }
}

bool IsEmptiedWithTheKey(const IslandThing& thing, const SceneObjectBeh& box) {
    const auto& chest = dynamic_cast<const ChestSceneObject&>(box);
    return CountCarried(thing.gift.first) == 0 && chest.IsSearched() && !chest.HasItems();
}

/// It lies straight ahead.
void WalkIn(Driver& game, const SceneObjectBeh&) {
    game.HoldKey(Key::W, 1.5);
}

bool IsHurt(const IslandThing&, const SceneObjectBeh&) {
    return Status(HeroStatType::Health) < 100;
}

/// Baits the post, and walks off.
void Bait(Driver& game, const SceneObjectBeh& post) {
    TapOn(game, post);
    if (game.WaitUntil([] { return FindMiddleAt("Give").has_value(); }, 10)) {
        game.TapNode("Give");
    }
    game.Wait(0.5);
    game.HoldKey(Key::S, 2);
}

/// A creature that would have gone for the hero, or on its round, waits by the bait.
bool IsWatched(const IslandThing&, const SceneObjectBeh& post) {
    constexpr float BY_THE_BAIT = 2;
    return std::ranges::any_of(Scenes::FindComponents<EnemyLogic>(), [&](const EnemyLogic* creature) {
        return creature->IsAlive() &&
               Distance(creature->GetNode().GetPosition(), post.GetNode().GetPosition()) < BY_THE_BAIT;
    });
}

const IslandThing ISLAND_THINGS[]{
    {"LockedStrongbox",
     "IslandShellBeach",
     "ShellBeachStrongbox",
     {LOCKPICK, 1},
     nullptr,
     BreakInAndTakeAll,
     IsEmptiedWithTheKey},
    {"SandPit", "IslandShellBeach", "SandPit", {"1041", 40}, SAND, WorkOut, IsWorkedOut},
    {"Thicket", "IslandShellBeach", "Thicket", {"1042", 40}, VINE, WorkOut, IsWorkedOut},
    {"Wreck", "IslandShellBeach", "Wreck", {"1043", 40}, SCRAP, WorkOut, IsWorkedOut},
    {"CoalSeam", "IslandCinderKey", "CoalSeam", {"1039", 40}, COAL, WorkOut, IsWorkedOut},
    {"Acid", "IslandCinderKey", "Acid", {PLANK, 1}, nullptr, WalkIn, IsHurt},
    {"BaitPost", "IslandCinderKey", "BaitPost", {"1021", 1}, nullptr, Bait, IsWatched, true},
};

void PrintTo(const IslandThing& thing, std::ostream* out) {
    *out << thing.name;
}

/// A new game that lands where the thing is, with no creature about unless the thing is meant for them.
class IslandThings : public IslandScenario, public testing::WithParamInterface<IslandThing> {
protected:
    void LandInPeace(const std::string& scene) {
        Land(scene);
        for (const auto& object : Scenes::FindComponent<IslandSceneManager>()->listOfSceneObjects) {
            if (auto* spawner = dynamic_cast<EnemySpawnerSceneObject*>(object.Get())) {
                spawner->GetNode().SetActive(false);
            }
        }
    }
};

TEST_P(IslandThings, AreUsedAsAPlayerUsesThem) {
    const IslandThing& thing = GetParam();
    if (thing.isAmongCreatures) {
        Land(thing.scene);
    } else {
        LandInPeace(thing.scene);
    }
    Give(thing.gift.first, thing.gift.second);
    const auto& object = ObjectNamed(thing.object);
    Hero().SetPosition(object.GetNode().GetPosition() + Vec3(0, 0.4f, -4));
    driver->Wait(1.5);
    thing.use(*driver, object);
    EXPECT_TRUE(driver->WaitUntil([&] { return thing.isDone(thing, object); }, 5));
}

INSTANTIATE_TEST_SUITE_P(Kinds, IslandThings, testing::ValuesIn(ISLAND_THINGS),
                         [](const auto& info) { return std::string(info.param.name); });

/// A tap on a palm's crown, seen from the south as the hero comes up the beach, opens nothing hidden under
/// it: no post or chest behind the fronds is used in the palm's place.
TEST_F(IslandThings, ATapOnAPalmsCrownPicksNothingHiddenUnderIt) {
    // Where the fronds meet on the model of a palm, which leans toward its +x.
    constexpr Vec3 CROWN{0.94f, 3.6f, 0};
    std::vector<const SceneObjectBeh*> picked;
    // A tap on a thing of the world is told as its node, or, for one that the hand button uses, as that
    // thing.
    GlobalEvents::General().SceneNodeWasPicked.Add(
        {this, [&picked](const Value& what) {
             const auto* usable = what.As<IInteractableObject>();
             const auto* node = usable ? &usable->GetSceneNode() : what.As<SceneNode>();
             if (node) {
                 picked.push_back(node->GetComponentInParent<SceneObjectBeh>());
             }
         }});
    for (const char* island : {"IslandCinderKey", "IslandShellBeach", "IslandPalmCay", "IslandWreckCove"}) {
        LandInPeace(island);
        const Vec3 landing = Hero().GetPosition();
        for (const ResourcesSceneObject* palm : Scenes::FindComponents<ResourcesSceneObject>()) {
            if (!palm->GetNode().GetName().starts_with("Palm")) {
                continue;
            }
            picked.clear();
            // From the landing, from the south, and from either side of it, as up a beach.
            const Vec3 middle = palm->GetNode().GetPosition();
            for (const Vec3 from :
                 {landing - middle, Vec3{0, 0.4f, -4}, Vec3{4, 0.4f, -2}, Vec3{-4, 0.4f, -2}}) {
                Hero().SetPosition(middle + from);
                driver->Wait(1.5);
                // Over the fronds, about where they meet and to either side.
                for (const Vec3 frond : {Vec3{}, Vec3{-1, 0, 0}, Vec3{1, 0, 0}, Vec3{0, -0.5f, 0}}) {
                    GUIManager::GetInstance()->CloseAll(true);
                    const Vec3 crown = palm->GetNode().TransformPoint(CROWN + frond);
                    driver->Tap(FlipY(Vec2(Camera::GetMain()->WorldToScreenPoint(crown))));
                }
            }
            // A thing that opens its own window, as a chest or a bait post does, would open it in the palm's
            // place; what is worked where it stands would only walk him there.
            for (const SceneObjectBeh* thing : picked) {
                const bool opensAWindow = dynamic_cast<const ChestSceneObject*>(thing) ||
                                          dynamic_cast<const SceneObjectLure*>(thing);
                EXPECT_FALSE(opensAWindow)
                    << island << ": a tap on the crown of " << palm->GetNode().GetPath() << " picked "
                    << thing->GetNode().GetPath();
            }
        }
    }
}

} // namespace

} // namespace tide
