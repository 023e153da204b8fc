#pragma once

#include "engine/scene/SceneNode.h"
#include "game/data/models/hero/HeroEnums.h"
#include "game/data/models/raft/ConstructionModel.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/raft/GameRaft.h"

#include <optional>
#include <string>
#include <vector>

// What the castaway knows of the running game. Nothing here changes it.

namespace tide {
class EnemyLogic;
class GameProfile;
class InventoryController;
class PlayerInteractionMonitor;
class ProductionController;
} // namespace tide

namespace tide::castaway {

/// The items and constructions that the castaway knows by name. Each value is the model's id.
// clang-format off
enum Item : int {
    ENERGY = 742, PLANK = 4, PALM_LEAF = 233, PLASTIC = 234, SCRAP = 311, BARREL = 1070, CRATE = 1071,
    ROPE = 1001, NAILS = 1002, CLOTH = 1003, STONE = 1004, HIDE = 1007, IRON_ORE = 1009, COPPER_ORE = 1010,
    IRON_INGOT = 1011, COPPER_INGOT = 1012, GEAR = 1014, SHARK_TOOTH = 1017, COAL = 428, FUEL = 1019,

    RAINWATER = 446, FRESH_WATER = 1022, COCONUT = 1023, BISCUIT = 1024, BEANS = 1025, TOMATO = 1028,
    RAW_FISH = 1029, GRILLED_FISH = 1030, RAW_MEAT = 1031, STEAK = 1032, BANDAGE = 1034, REMEDY = 1035,

    AXE = 1037, PICKAXE = 1039, FISHING_ROD = 1044, SPEAR = 1046, TOOTH_CLUB = 1047, HARPOON_BOLT = 1020,
    PALM_HAT = 1051, FUR_COAT = 1054, LEAF_PACK = 1059,

    RUSTY_KEY = 1062, BRASS_KEY = 1063, BOILER = 1064, PISTON = 1065, PROPELLER = 1066, COMPASS = 1067,

    FLOOR = 184, BOX = 1206, RAIN_CATCHER = 1210, GRILL = 1212, WORKBENCH = 1217, SMELTER = 1220,
    RESEARCH_TABLE = 1222, BROKEN_ENGINE = 293, ENGINE = 3316,
};
// clang-format on

struct Need {
    Item item;
    int count = 1;
};
using Needs = std::vector<Need>;

const models::ItemModel& ModelOf(Item item);
const models::ConstructionModel& ConstructionOf(Item item);
const models::ConstructionModel* GetFirstGrade(const models::ConstructionModel* grade);
Item IdOf(const models::ItemModel& model);
Needs ToNeeds(const std::vector<models::Ingredient>& price);
/// Null for what can only be found.
const models::RecipeModel* FindRecipe(Item item);

GameProfile& Profile();
GameRaft& Raft();
InventoryController& Inventory();
ProductionController& Production();
PlayerInteractionMonitor& Monitor();

/// In the pockets, the bag and the equipment.
int CountCarried(Item item);
/// What is carried, and what lies in the raft's boxes.
int CountOwned(Item item);
int GetStatus(HeroStatType type);
bool IsAshore();
bool IsQuestClaimed(int id);

/// Any grade of the model's family; null if none is built.
GameRaft::Construction FindBuilt(Item model);
std::vector<GameRaft::Construction> ListBuilt(Item model);

bool HasHero();
Vec3 GetHeroPosition();
/// Heights are left out of both.
float GetDistance(Vec3 from, Vec3 to);
float GetDistanceTo(Vec3 place);
/// The nearest living one.
EnemyLogic* FindEnemy(float within);

/// Where a finger would touch that point of the world, unless it is off the screen or under a button.
std::optional<Vec2> FindTouchPoint(Vec3 place);
Vec2 ToScreen(Vec3 place);
bool IsShown(std::string_view pathSuffix);
bool IsOpen(std::string_view windowType);

} // namespace tide::castaway
