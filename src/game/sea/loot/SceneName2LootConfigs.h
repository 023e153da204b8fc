#pragma once

#include "engine/assets/Assets.h"
#include "game/data/models/ModelsFwd.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace tide {

/// Says which loot tables are found in which scene, so that the player can be told where to look.
class SceneName2LootConfigs final : public Asset {
public:
    static constexpr const char* NAME = "SceneName2LootConfigs";

    struct KeyVal {
        std::string key;              ///< A scene's name.
        std::vector<std::string> val; ///< Ids of loot tables.
    };

    std::vector<KeyVal> list;

    /// Null for a scene that is not listed.
    [[nodiscard]] const std::vector<std::string>* GetConfigs(std::string_view sceneName) const;
    void SetConfig(const std::map<std::string, std::set<std::string>>& tablesByScene);
    /// Of the first story island that can give the recipe's blueprint; empty when none can.
    [[nodiscard]] std::string GetIslandName(const models::RecipeModel* recipe) const;
};

} // namespace tide
