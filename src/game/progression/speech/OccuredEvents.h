#pragma once

#include "engine/base/Object.h"
#include "game/data/models/hero/HeroEnums.h"
#include "game/data/models/story/StoryEnums.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace tide {

class GameConstruction;

/// Notes what happens in the game, for the hero to remark on.
class OccuredEvents final : public Object {
public:
    /// The first frame is that of a new session, so the profile must have loaded.
    OccuredEvents();

    void Listen();
    /// Forgets the moments. An attack, the rain and death last until they end.
    void EndFrame();

    /// For the conditions that take no value.
    [[nodiscard]] bool Holds(DialogConditionType type) const;
    [[nodiscard]] bool HasStatusChangedTo(HeroStatType type, int value) const;
    [[nodiscard]] bool HasObjectReached(const std::string& systemName, int state) const;
    [[nodiscard]] bool HasEnemyHitHarderThan(const std::string& enemyId, int damage) const;

private:
    struct NamedValue {
        std::string name;
        int value = 0;
    };

    void ListenToTheSea();
    /// A piece lost under the hero's feet is a moment of its own.
    void NoteFloorLost(const std::shared_ptr<GameConstruction>& piece);
    void ListenToTheHero();
    void ListenToDeeds();
    void SetLasting(DialogConditionType type, bool holds);
    void NoteMeal(HeroStatType status, DialogConditionType forWater, DialogConditionType forFood);

    std::set<DialogConditionType> _moments;
    std::set<DialogConditionType> _lasting;
    std::map<HeroStatType, int> _statusValues;
    std::optional<NamedValue> _interaction;
    std::optional<NamedValue> _enemyDamage;
};

} // namespace tide
