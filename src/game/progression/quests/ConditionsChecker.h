#pragma once

#include "engine/base/Ref.h"
#include "game/data/rules/world/LootExtensions.h"

namespace tide {

class Container;
class GameProfile;
class PlayerStatisticManager;

/// Decides the conditions that gate quests, loot and enemies.
class ConditionsChecker final : public Object, public IConditionsChecker {
public:
    ConditionsChecker(GameProfile& profile, PlayerStatisticManager& statistics, Container& container);

    [[nodiscard]] bool
    AreAllConditionsComplete(const ModelRefs<models::BaseCondition>& conditions) const override;

private:
    [[nodiscard]] bool Holds(const models::BaseCondition& condition) const;

    GameProfile& _profile;
    PlayerStatisticManager& _statistics;
    Container& _container; ///< Gives the quests, which need this checker to be built first.
};

} // namespace tide
