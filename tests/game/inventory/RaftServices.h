#pragma once

#include "engine/inject/Container.h"
#include "game/data/GameProfile.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/raft/GameRaft.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/raft/production/ProductionController.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tide {

/// The ids of the game's own data that these tests use.
namespace ids {

enum Item {
    PLANK = 4,
    GOLD = 134,
    FLOOR = 184,
    PALM_LEAF = 233,
    PLASTIC = 234,
    BROKEN_ENGINE = 293,
    SCRAP = 311,
    COAL = 428,
    RAINWATER = 446,
    ENERGY = 742,
    ROPE = 1001,
    NAILS = 1002,
    STONE = 1004,
    IRON_INGOT = 1011,
    GEAR = 1014,
    FUEL = 1019,
    BOLT = 1020,
    BISCUIT = 1024,
    CHOWDER = 1033,
    SCRAP_AXE = 1037,
    IRON_AXE = 1038,
    SPEAR = 1046,
    LEAF_PACK = 1059,
    SEA_BAG = 1060,
    RUSTY_KEY = 1062,
    BOILER = 1064,
    PISTON = 1065,
    PROPELLER = 1066,
    SCORCH_CHART = 1068,
    BARREL = 1070,
    STILL_BLUEPRINT = 1073,
    BOW_BLUEPRINT = 1076,
    BOX = 1206,
    CHEST = 1207,
    RAIN_CATCHER = 1210,
    WORKBENCH = 1217,
    STURDY_WORKBENCH = 1218,
    RESEARCH_TABLE = 1222,
    STEAM_ENGINE = 3316,
    HARPOON = 3572,
};

enum Recipe {
    MAKE_ROPE = 1718,
    MAKE_NAILS = 1719,
    MAKE_CLOTH = 1720,
    MAKE_SPEAR = 1738,
    MAKE_BOLTS = 1739,
    MAKE_BOW = 1742
};
enum Research { GARDEN = 1901, CHART_TABLE = 1902, STILL = 1905 };

} // namespace ids

/// The game's run-long services, on its real data and a save file, with no scene. The hero starts with empty
/// pockets and equipment, on a raft of 5 by 5 cells.
class RaftServicesTest : public EngineTest {
protected:
    static constexpr int POCKET_COUNT = 15;
    using PickUp = std::pair<int /*item*/, int /*count*/>;

    RaftServicesTest();
    ~RaftServicesTest() override;
    /// Quits, stays closed for so long, and starts again from the save file.
    void Restart(double closedSeconds);

    template <class Service> Service& Get() { return GetContainer().Resolve<Service>(); }
    static Container& GetContainer();
    InventoryController& Items() { return Get<InventoryController>(); }
    ProductionController& Production() { return Get<ProductionController>(); }
    GameRaft& Raft() { return Get<GameRaft>(); }
    records::Hero& Hero() { return Get<GameProfile>().GetHero(); }

    template <class T = models::ItemModel> static const T* Model(int id) {
        return DataEditor::GetModelByBexelId<T>(std::to_string(id));
    }
    static const models::RecipeModel* Recipe(ids::Recipe id) { return Model<models::RecipeModel>(id); }
    static const models::ResearchModel* Research(ids::Research id) {
        return Model<models::ResearchModel>(id);
    }

    records::ItemSlot& Pocket(int index) { return *Hero().GetInventory().GetItemSlots()[index]; }
    records::ItemSlot& Worn(SlotType type) { return *Items().GetEquippedSlotByType(type); }
    records::Inventory& Storage(const GameConstruction& construction);
    static records::ItemSlot& Put(records::ItemSlot& slot, ids::Item item, int count);
    /// Puts a full stack of stone into every empty pocket.
    void FillPockets();
    InventoryError Give(ids::Item item, int amount);
    int Carried(ids::Item item) { return Items().GetCarriedCount(Model(item)); }
    static int Count(const records::Inventory& inventory, ids::Item item);
    std::shared_ptr<GameConstruction> Build(ids::Item model, Vector2i cell, RotationType rotation = {});

    std::vector<PickUp> pickUps; ///< Every `ItemPickedUp`, in order.

private:
    void Start();

    TemporaryFolder _dataFolder;
};

} // namespace tide
