#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "game/data/models/ModelsFwd.h"
#include "game/data/models/items/ItemEnums.h"

namespace tide {

/// One dose of an island's harmful area.
struct AreaDamageInfo {
    ItemProtectionType damageType = ItemProtectionType::None;
    int player = 0;         ///< Damage to the hero.
    int items = 0;          ///< Wear of each piece of armour.
    int protectionItem = 0; ///< Wear of the protective items, which take the dose in place of both.
};

/// What attackers and hazards see of anything that can be hurt. A class that overrides one `TakeDamage` keeps
/// the others in view with a `using` declaration.
class DamageHandler : public Component {
public:
    using Listener = Callback<DamageHandler&, int /*damage*/>;

    // Those that return a number give the damage really taken.
    virtual int TakeDamage(const AreaDamageInfo& damage) = 0;
    virtual void TakeDamage(int damage, const models::EnemyConfig* /*enemyConfig*/) { TakeDamage(damage); }
    virtual int TakeDamage(int damage) = 0;

    [[nodiscard]] virtual int GetCurrentHP() const = 0;
    [[nodiscard]] virtual int GetMaxHP() const = 0;
    [[nodiscard]] virtual bool IsAlive() const = 0;

    virtual void AddListenerOnDamageReceived(const Listener& listener) = 0;
    virtual void RemoveListenerOnDamageReceived(const Listener& listener) = 0;

    /// A side effect of an attack, such as bleeding. Only the hero has statuses.
    virtual void ChangeStatus(HeroStatType /*statusType*/, int /*value*/) {}
};

/// A damage handler that tells its listeners, and the game, of each hit.
class DefaultDamageHandler : public DamageHandler {
public:
    using DamageHandler::TakeDamage;
    /// Only announces the damage: a subclass applies it first.
    int TakeDamage(int damage) override;

    void AddListenerOnDamageReceived(const Listener& listener) override { _onDamageReceived.Add(listener); }
    void RemoveListenerOnDamageReceived(const Listener& listener) override {
        _onDamageReceived.Remove(listener);
    }

private:
    Event<DamageHandler&, int> _onDamageReceived;
};

} // namespace tide
