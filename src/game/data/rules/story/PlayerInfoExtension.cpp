/*
 * Turns experience into levels, with a price that grows by a fixed step per level. Experience is
 * counted from the start of the current level, so AddExperience takes the price off when a level
 * is gained.
 */
#include "game/data/rules/story/PlayerInfoExtension.h"

#include "game/core/events/PlayerEvents.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/hero/HeroConfig.h"
#include "game/data/rules/Arithmetic.h"

namespace tide {

using records::PlayerInfo;

namespace {

int GetExperienceToReach(int level) {
    // At 100 per level, a player of level 3 needs 100 * 4 = 400 to reach level 4. Without a config
    // the answer is 0, which AddExperience takes as no level-up.
    const models::PlayerConfig* config = DataEditor::GetPlayerConfig();
    return config ? SaturatedProduct(config->expPerLevel, level) : 0;
}

} // namespace

int PlayerInfoExtension::GetRequiredExperience(const PlayerInfo& playerInfo) {
    return GetExperienceToReach(SaturatedSum(playerInfo.GetLevel(), 1));
}

int PlayerInfoExtension::GetNextRequiredExperience(const PlayerInfo& playerInfo) {
    return GetExperienceToReach(SaturatedSum(playerInfo.GetLevel(), 2));
}

bool PlayerInfoExtension::IsMaxLevel(const PlayerInfo& playerInfo) {
    const models::PlayerConfig* config = DataEditor::GetPlayerConfig();
    return config && playerInfo.GetLevel() == config->maxLevel;
}

void PlayerInfoExtension::SetLevel(PlayerInfo& playerInfo, int level) {
    playerInfo.SetLevel(level);
    GlobalEvents::Player().PlayerLevelUp.Invoke(playerInfo.Share());
}

void PlayerInfoExtension::AddExperience(PlayerInfo& playerInfo, int experience) {
    if (experience == 0 || IsMaxLevel(playerInfo)) {
        return;
    }
    playerInfo.SetExperience(SaturatedSum(playerInfo.GetExperience(), experience));
    // Sent before the price is taken off, so listeners see the full sum.
    GlobalEvents::Player().PlayerAddExperience.Invoke(playerInfo.Share(), experience);

    const int required = GetRequiredExperience(playerInfo);
    if (required > 0 && playerInfo.GetExperience() >= required) {
        // With 430 against a price of 400, 30 stay. They are stored before SetLevel announces the
        // new level.
        playerInfo.SetExperience(playerInfo.GetExperience() - required);
        SetLevel(playerInfo, SaturatedSum(playerInfo.GetLevel(), 1));
    }
}

} // namespace tide
