#pragma once

#include "game/data/records/Hero.h"

namespace tide {

/// Experience and levels.
class PlayerInfoExtension {
public:
    /// The experience that ends the current level.
    static int GetRequiredExperience(const records::PlayerInfo& playerInfo);
    static int GetNextRequiredExperience(const records::PlayerInfo& playerInfo);
    static bool IsMaxLevel(const records::PlayerInfo& playerInfo);

    /// Also announces a level-up.
    static void SetLevel(records::PlayerInfo& playerInfo, int level);
    /// Gains at most one level; the rest stays as experience.
    static void AddExperience(records::PlayerInfo& playerInfo, int experience);
};

} // namespace tide
