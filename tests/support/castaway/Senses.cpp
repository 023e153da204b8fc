/*
 * Answers the castaway's questions about the running game: models by id, what he owns, what is
 * built, where he stands and what the screen shows. Items are plain ids that Require turns into
 * design models, and the controllers are fetched anew at each call, so no pointer to them is kept
 * across a change of scene. Questions about position need a hero, so HasHero comes first wherever
 * he may be missing.
 */
#include "support/castaway/Senses.h"

#include "drive/driver/Survey.h"
#include "engine/inject/Container.h"
#include "engine/inject/Context.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/core/InjectHelper.h"
#include "game/data/GameData.h"
#include "game/data/GameProfile.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/story/QuestModel.h"
#include "game/player/PlayerInteractionMonitor.h"
#include "game/player/statuses/StatusController.h"
#include "game/progression/quests/QuestsManager.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/sea/enemies/EnemyLogic.h"
#include "platform/window/PixelSize.h"

namespace tide::castaway {

namespace {

// The type decides which table is searched, so the same id can be asked for as an item or as a
// construction. An unknown id throws, which lets callers use the reference without a check.
template <class Model> const Model& Require(int id) {
    const Model* model = DataEditor::GetModelByBexelId<Model>(std::to_string(id));
    if (!model) {
        throw std::runtime_error("The design data has no model " + std::to_string(id));
    }
    return *model;
}

} // namespace

const models::ItemModel& ModelOf(Item item) {
    return Require<models::ItemModel>(item);
}

const models::ConstructionModel& ConstructionOf(Item item) {
    return Require<models::ConstructionModel>(item);
}

// A grade without a parent is itself the first, so the result can be compared as the mark of a
// whole family.
const models::ConstructionModel* GetFirstGrade(const models::ConstructionModel* grade) {
    const models::ConstructionModel* first = DataEditor::GetParentConstruction(grade);
    return first ? first : grade;
}

// The enum is based on int, so an id that has no name in it is still a valid value. An id that
// does not start with a number makes stoi throw.
Item IdOf(const models::ItemModel& model) {
    return Item{std::stoi(model.bexelId)};
}

// Keeps the order of the price and does not merge an item that is listed twice.
Needs ToNeeds(const std::vector<models::Ingredient>& price) {
    Needs needs;
    for (const models::Ingredient& ingredient : price) {
        needs.push_back({IdOf(*ingredient.item.Get()), ingredient.count});
    }
    return needs;
}

const models::RecipeModel* FindRecipe(Item item) {
    for (const models::RecipeModel* recipe : DataEditor::GetRecipeModels()) {
        // Models are compared by address, which works because both sides point into the same
        // design data. Special recipes are passed over, so an item with no other kind counts as
        // one without a recipe.
        if (recipe->item.Get() == &ModelOf(item) && recipe->type != RecipeType::Special) {
            return recipe;
        }
    }
    return nullptr;
}

GameProfile& Profile() {
    return *GameData::GetGameProgress();
}

GameRaft& Raft() {
    return *InjectHelper::GetGameRaft();
}

InventoryController& Inventory() {
    return *InjectHelper::GetInventoryController();
}

ProductionController& Production() {
    return *InjectHelper::GetProductionController();
}

PlayerInteractionMonitor& Monitor() {
    return Context::GetProjectContainer().Resolve<PlayerInteractionMonitor>();
}

int CountCarried(Item item) {
    return Inventory().GetCarriedCount(&ModelOf(item));
}

// With 4 carried and boxes that hold 10 and 3, the count is 17. To know what is at hand, ask
// CountCarried.
int CountOwned(Item item) {
    int count = CountCarried(item);
    for (const auto& storage : Inventory().GetAllStorages()) {
        count += InventoryExtension::GetItemsCount(storage->GetInventory(), ModelOf(item).bexelId);
    }
    return count;
}

int GetStatus(HeroStatType type) {
    return InjectHelper::GetStatusController()->GetStatusValue(type);
}

bool IsAshore() {
    return Monitor().IsOnIsland();
}

bool IsQuestClaimed(int id) {
    return QuestsManager::GetInstance()->IsQuestClaimed(&Require<models::QuestModel>(id));
}

// The first in the raft's own list, not the nearest.
GameRaft::Construction FindBuilt(Item model) {
    const auto built = ListBuilt(model);
    return built.empty() ? nullptr : built.front();
}

// Both sides are reduced to their first grade, so asking for any grade also finds the ones that
// have been upgraded.
std::vector<GameRaft::Construction> ListBuilt(Item model) {
    const models::ConstructionModel* family = GetFirstGrade(&ConstructionOf(model));
    return Raft().GetConstructions(
        [family](const GameConstruction& each) { return GetFirstGrade(each.GetModel()) == family; });
}

// Searches the scene instead of using Monitor(), so that a missing monitor gives false. A monitor
// without a player counts as no hero too.
bool HasHero() {
    const auto* monitor = Scenes::FindComponent<PlayerInteractionMonitor>();
    return monitor && monitor->GetPlayerTrm();
}

Vec3 GetHeroPosition() {
    return Monitor().GetPlayerPosition();
}

// From (0, 5, 0) to (3, 9, 4) it is 5, as the difference in height does not count.
float GetDistance(Vec3 from, Vec3 to) {
    return std::hypot(to.x - from.x, to.z - from.z);
}

float GetDistanceTo(Vec3 place) {
    return GetDistance(GetHeroPosition(), place);
}

EnemyLogic* FindEnemy(float within) {
    EnemyLogic* nearest = nullptr;
    for (EnemyLogic* enemy : Scenes::FindComponents<EnemyLogic>()) {
        const float distance = GetDistanceTo(enemy->GetNode().GetPosition());
        if (enemy->IsAlive() && distance < within) {
            nearest = enemy;
            // The limit shrinks to the best distance so far: within 8, enemies at 6, 3 and 5 are
            // taken as 6, then 3, and the last is refused. One exactly at the limit does not
            // count.
            within = distance;
        }
    }
    return nearest;
}

std::optional<Vec2> FindTouchPoint(Vec3 place) {
    constexpr PixelSize SCREEN;
    const Vec2 point = ToScreen(place);
    // Points on the very edge count as off the screen. Only buttons cover a place; other controls
    // do not.
    const bool isSeen = point.x > 0 && point.y > 0 && point.x < SCREEN.width && point.y < SCREEN.height;
    const auto covers = [point](const UiItem& item) { return item.isButton && item.rect.Contains(point); };
    return isSeen && std::ranges::none_of(ListUi(), covers) ? std::optional(point) : std::nullopt;
}

// The camera counts heights from the bottom and touches count from the top, so the y is turned
// over.
Vec2 ToScreen(Vec3 place) {
    return FlipY(Vec2(Camera::GetMain()->WorldToScreenPoint(place)));
}

bool IsShown(std::string_view pathSuffix) {
    return !FindNodesAt(pathSuffix).empty();
}

bool IsOpen(std::string_view windowType) {
    return std::ranges::count(ListOpenWindows(), windowType) > 0;
}

} // namespace tide::castaway
