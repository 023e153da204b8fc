/*
 * Ties scene names to the functions that build them, and authors the table of chest loot ids by
 * scene name. The same strings key both lists, so renaming a scene means changing it in each.
 */
#include "content/islands/Islands.h"

#include "engine/scene/Scenes.h"
#include "game/sea/loot/SceneName2LootConfigs.h"

namespace tide {

namespace {

/// The tables of the story's chests, which tell the player where to look for a blueprint.
void ListChestLoot(SceneName2LootConfigs& loot) {
    // The ids repeat those the builders give their chests: "6105" under "Island3" is the chest
    // that BuildLastLight puts by the hut. Four of the scenes registered below have no entry.
    loot.list = {{"IslandShellBeach", {"2017", "2018", "2007", "6100"}},
                 {"IslandWreckCove", {"2017", "2007", "6101", "6102"}},
                 {"IslandGullRock", {"2017", "2018", "2007", "6103", "6106"}},
                 {"IslandCinderKey", {"2008", "2018", "6104", "6107"}},
                 {"Island3", {"2008", "2018", "6105"}}};
}

} // namespace

void RegisterIslands() {
    Scenes::Register("IslandShellBeach", BuildShellBeach);
    Scenes::Register("IslandWreckCove", BuildWreckCove);
    Scenes::Register("IslandGullRock", BuildGullRock);
    Scenes::Register("IslandGullCave", BuildGullCave);
    Scenes::Register("IslandCinderKey", BuildCinderKey);
    Scenes::Register("Island3", BuildLastLight);
    Scenes::Register("IslandPalmCay", BuildPalmCay);
    Scenes::Register("IslandGreySkerry", BuildGreySkerry);
    Scenes::Register("IslandAshShoal", BuildAshShoal);
    Assets::Author<SceneName2LootConfigs>(SceneName2LootConfigs::NAME, ListChestLoot);
}

} // namespace tide
