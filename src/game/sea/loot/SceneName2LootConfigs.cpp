/*
 * Answers where a recipe's blueprint can be found by joining two sources: the scene-to-tables list
 * held here and the islands named by the location configs. The search runs from location to
 * island, from the island's scene to its table ids, and from each table to the research actions of
 * its items.
 */
#include "game/sea/loot/SceneName2LootConfigs.h"

#include "game/data/models/DataEditor.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/models/world/IslandModel.h"
#include "game/data/models/world/ItemsLoot.h"
#include "game/data/models/world/LocationConfig.h"
#include "game/data/rules/inventory/ItemModelExtension.h"

#include <algorithm>

namespace tide {

namespace {

// An id with no table behind it counts as not holding the blueprint, so an outdated list entry is
// passed over.
bool HoldsBlueprint(const std::string& tableId, const models::RecipeModel* recipe) {
    const auto* table = DataEditor::GetModelByBexelId<models::ItemsLoot>(tableId);
    return table && std::ranges::any_of(table->loot, [recipe](const models::Loot& loot) {
               const auto* blueprint =
                   ItemModelExtension::GetActionOfType<models::ItemActionResearch>(loot.item);
               return blueprint && blueprint->research && blueprint->research->recipe.Get() == recipe;
           });
}

} // namespace

const std::vector<std::string>* SceneName2LootConfigs::GetConfigs(std::string_view sceneName) const {
    // The result points into `list`, so it must not be kept across a `SetConfig` call, which
    // clears the list.
    const auto entry = std::ranges::find(list, sceneName, &KeyVal::key);
    return entry != list.end() ? &entry->val : nullptr;
}

void SceneName2LootConfigs::SetConfig(const std::map<std::string, std::set<std::string>>& tablesByScene) {
    list.clear();
    for (const auto& [scene, ids] : tablesByScene) {
        // The ids come from a set, so each scene's list is sorted and free of duplicates.
        list.push_back({scene, {ids.begin(), ids.end()}});
    }
}

std::string SceneName2LootConfigs::GetIslandName(const models::RecipeModel* recipe) const {
    const auto holdsBlueprint = [recipe](const std::string& id) { return HoldsBlueprint(id, recipe); };
    for (const models::LocationConfig* sea : DataEditor::GetLocationConfigs()) {
        for (const models::IslandModel* island : sea->scenarioIslands) {
            // An island whose scene is not listed is skipped, and the search goes on with the
            // next.
            const std::vector<std::string>* tableIds = GetConfigs(island->sceneName);
            if (tableIds && std::ranges::any_of(*tableIds, holdsBlueprint)) {
                return island->name.GetValue();
            }
        }
    }
    return "";
}

} // namespace tide
