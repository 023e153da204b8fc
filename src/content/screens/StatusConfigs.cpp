/*
 * Authors the table that maps each HeroStatType to its icon and text keys. RegisterStatusConfigs
 * fills it from STATUS_NAMES, and the getters find it again by TABLE_NAME, so registration has to
 * come first.
 */
#include "content/screens/StatusConfigs.h"

#include "engine/assets/Sprite.h"
#include "game/ui/hud/statuses/ItemConfig.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tide {

namespace {

constexpr const char* TABLE_NAME = "HeroStatType2ItemConfig";

/// In the order of `HeroStatType`. "cold" has the icon "status_cold_icon" and the texts "STATUS_COLD" and
/// "STATUS_COLD_DESC".
constexpr std::array STATUS_NAMES{"health",        "water", "food",        "virus",     "poison", "bleeding",
                                  "hard_bleeding", "heat",  "cold",        "thirst",    "hunger", "parasites",
                                  "damage",        "armor", "resist_cold", "resist_hot"};

ItemConfig& MakeConfig(const std::string& status) {
    auto& config = Assets::Make<PlayerStatusConfig>();
    config.name = "STATUS_" + status;
    std::ranges::transform(config.name, config.name.begin(),
                           [](char letter) { return std::toupper(letter); });
    // Built after the capitals are made, so "heat" gives "STATUS_HEAT_DESC"; the sprite's name
    // keeps the small letters of the status.
    config.description = config.name + "_DESC";
    config.sprite = Sprite::Get("status_" + status + "_icon");
    return config;
}

} // namespace

void RegisterStatusConfigs() {
    Assets::Author<HeroStatType2ItemConfig>(TABLE_NAME, [](HeroStatType2ItemConfig& table) {
        for (const char* status : STATUS_NAMES) {
            // The list's size before the push is the type's number: "health" gets 0, "cold" 8. A
            // name inserted midway shifts all that follow it.
            table.list.push_back({static_cast<HeroStatType>(table.list.size()), MakeConfig(status)});
        }
    });
}

HeroStatType2ItemConfig& GetStatusConfigs() {
    return *Assets::Get<HeroStatType2ItemConfig>(TABLE_NAME);
}

const ItemConfig& GetStatusConfig(HeroStatType type) {
    // Expects a type that has an entry, 0 to 15.
    return *GetStatusConfigs().TryGetValue(type);
}

} // namespace tide
