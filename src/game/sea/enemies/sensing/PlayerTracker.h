#pragma once

#include "engine/physics/Collider.h"

#include <vector>

namespace tide {

class DamageHandler;
class EnemyLogic;
class PlayerDamageHandler;

/// Notices the hero entering and leaving the trigger on its node.
class PlayerTrigger : public Component, public ITriggerListener {
public:
    Event<DamageHandler&> onPlayerEnter;
    Event<DamageHandler&> onPlayerExit;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Lists the players inside the sphere on its node.
class PlayerTracker : public PlayerTrigger {
public:
    using Targets = std::vector<Ref<DamageHandler>>;

    /// The live list.
    virtual Targets& GetAllTargets() { return _visiblePlayers; }
    virtual DamageHandler* GetAnyPlayer() { return GetFirstVisible(); }
    /// Of the first player in this very sphere.
    [[nodiscard]] SceneNode* GetPlayerTransform() const;

    /// Switched off, the sphere shrinks to a point.
    virtual void SetRadarActive(bool active);

protected:
    void OnCreate() override;
    virtual void OnPlayerEnter(DamageHandler& player) { AddOnce(_visiblePlayers, player); }

    static void AddOnce(Targets& targets, DamageHandler& player);

private:
    void OnPlayerExit(DamageHandler& player);
    [[nodiscard]] DamageHandler* GetFirstVisible() const;

    Targets _visiblePlayers;
    bool _isActive = true;
    float _savedRadius = 0;
};

/// Counts the blows that the hero lands, on any enemy, from inside its sphere.
class AttacksCounter final : public PlayerTracker {
public:
    [[nodiscard]] int GetAttacksCount() const { return _attacksCount; }
    void Reset() { _attacksCount = 0; }

private:
    void OnCreate() override;
    void OnPlayerMadeDamage(Ref<PlayerDamageHandler> player, Ref<EnemyLogic> enemy);

    int _attacksCount = 0;
};

} // namespace tide
