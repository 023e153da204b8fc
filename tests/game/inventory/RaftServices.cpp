/*
 * Starts the game's services on a temporary data folder and gives tests short ways to lay out
 * items and constructions. The constructor runs Start and then clears the hero and completes the
 * floor; Restart runs Start again on the same folder, so the saved state returns while engine
 * objects are new. pickUps belongs to the fixture and so keeps its reports across a restart.
 */
#include "RaftServices.h"

#include "content/Content.h"
#include "engine/base/Time.h"
#include "engine/inject/Context.h"
#include "engine/scene/Template.h"
#include "game/core/InjectHelper.h"
#include "game/core/events/InventoryEvents.h"
#include "game/data/GameData.h"
#include "game/data/rules/inventory/ItemSlotExtension.h"
#include "platform/Platform.h"
#include "platform/backend/Backend.h"

namespace tide {

namespace {

/// Loading preloads whatever stands on the raft, but these tests draw nothing.
void RegisterBlanksForUndrawnConstructions() {
    for (const models::ConstructionModel* model : DataEditor::GetConstructionModels()) {
        // Constructions with a real asset keep it; the others get a template that adds nothing to
        // its node.
        if (!Assets::Exists(model->assetName)) {
            Template::Register(model->assetName, [](SceneNode&) {});
        }
    }
}

} // namespace

RaftServicesTest::RaftServicesTest() {
    Start();
    for (const auto& slot : Items().GetAllSlotsToMoveToDeathBag()) {
        Items().RemoveItem(*slot);
    }
    for (int x = -2; x <= 2; ++x) {
        for (int y = -2; y <= 2; ++y) {
            // Adds only the missing cells, as the loaded raft already has some floor of its own or
            // may have.
            if (!Raft().GetBasementAtPosition({x, y})) {
                Build(ids::FLOOR, {x, y});
            }
        }
    }
}

/// Quitting saves, so it must come before the folder goes.
RaftServicesTest::~RaftServicesTest() {
    Retire();
    engine.reset();
}

void RaftServicesTest::Start() {
    Platform::SetUp({.dataFolder = _dataFolder.GetPath()});
    RegisterContent();
    Main::Init({.gameId = "test", .publicKey = "test", .onReady = {}});
    RunFrames(2);
    // Must come before LoadAll, which preloads the constructions by these names.
    RegisterBlanksForUndrawnConstructions();
    GameData::LoadAll({});
    RunFrames(2);
    GetContainer().AddComponent<InjectHelper>(SceneNode::Create("Locator"));
    RunFrames(2);
    // Added on every start, because listeners do not outlast the engine.
    GlobalEvents::Inventory().ItemPickedUp.Add({this, [this](const models::ItemModel* item, int count) {
                                                    pickUps.emplace_back(std::stoi(item->bexelId), count);
                                                }});
}

void RaftServicesTest::Restart(double closedSeconds) {
    const double now = Time::GetDeviceTime();
    RestartEngine();
    // Set after the engine is new but before Start loads the save, so that loading already sees
    // the time that passed.
    Time::SetDeviceTime(now + closedSeconds);
    Start();
}

Container& RaftServicesTest::GetContainer() {
    return Context::GetProjectContainer();
}

records::Inventory& RaftServicesTest::Storage(const GameConstruction& construction) {
    return Production().GetExternalStorage(construction)->GetInventory();
}

// Overwrites the slot directly, past the rules and reports of a pick-up.
records::ItemSlot& RaftServicesTest::Put(records::ItemSlot& slot, ids::Item item, int count) {
    ItemInSlotExtension::PutNewItemInSlot(slot.GetItemInSlot(), Model(item), count);
    return slot;
}

void RaftServicesTest::FillPockets() {
    for (const auto& slot : Hero().GetInventory().GetItemSlots()) {
        if (!ItemSlotExtension::AnyItem(*slot)) {
            Put(*slot, ids::STONE, Model(ids::STONE)->maxStack);
        }
    }
}

InventoryError RaftServicesTest::Give(ids::Item item, int amount) {
    // The remainder ends up in the local copy of amount, so callers see only the result.
    return Items().PickUpItem(Model(item), amount);
}

int RaftServicesTest::Count(const records::Inventory& inventory, ids::Item item) {
    return InventoryExtension::GetItemsCount(inventory, Model(item));
}

std::shared_ptr<GameConstruction> RaftServicesTest::Build(ids::Item model, Vector2i cell,
                                                          RotationType rotation) {
    auto construction = GameConstruction::Instantiate(*Model<models::ConstructionModel>(model), cell);
    construction->SetRotation(rotation);
    // Forced, so that tests can also build off the floor.
    Raft().PlaceConstruction(construction, /*force=*/true);
    return construction;
}

} // namespace tide
