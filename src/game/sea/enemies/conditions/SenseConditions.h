#pragma once

#include "engine/navigation/NavMesh.h"
#include "game/core/toolkit/states/State.h"
#include "game/data/Vector2i.h"

namespace tide {

class AttacksCounter;
class DamageHandler;
class PlayerRadar;

/// Met while the radar has a player whom the enemy can reach; or, with `shouldBeClose` off, while it has
/// none. Between two looks for a path it is not met either way.
class AnyPlayerCloseCondition final : public StateTransitionCondition {
public:
    static constexpr double CHECK_PERIOD = 0.3; ///< Real seconds.

    explicit AnyPlayerCloseCondition(Ref<PlayerRadar> radar = {}, bool expected = true)
        : playerRadar(radar), shouldBeClose(expected) {}

    Ref<PlayerRadar> playerRadar;
    bool shouldBeClose;

    [[nodiscard]] bool IsMet() override;

private:
    void Construct(Container& container) override;
    [[nodiscard]] bool CanReach(Vec3 place) const;

    NavMeshFilter _navMeshFilter;
    double _nextCheckTime = 0;
};

/// Met while the radar has a swimmer; or, with `shouldBeInWater` off, while it has none.
class AnyPlayerInWaterCondition final : public StateTransitionCondition {
public:
    explicit AnyPlayerInWaterCondition(Ref<PlayerRadar> radar = {}, bool expected = true)
        : playerRadar(radar), shouldBeInWater(expected) {}

    Ref<PlayerRadar> playerRadar;
    bool shouldBeInWater;

    [[nodiscard]] bool IsMet() override;
};

/// Met once the hero has landed a number of blows that is drawn at each reset.
class AttacksCountCondition final : public StateTransitionCondition {
public:
    Vector2i countRange; ///< From x up to, but without, y.
    Link<AttacksCounter> attacksCounter{this, "attacksCounter"};

    void Reset();
    [[nodiscard]] bool IsMet() override;

private:
    void OnCreate() override { Reset(); }

    int _requiredAttacks = 0;
};

/// Met once the enemy has lost enough hit points, since its state began, to be put off.
class ReceiveDamageCondition : public StateTransitionCondition {
public:
    explicit ReceiveDamageCondition(Ref<DamageHandler> subject = {}) : damageHandler(subject) {}

    Ref<DamageHandler> damageHandler;

    [[nodiscard]] bool IsMet() override;

protected:
    void OnEnable() override;

private:
    void Construct(Container& container) override;

    int _damageToScare = 0;
    int _initialHP = 0;
};

/// Also tells the game, once, that the shark has been scared away.
class SharkReceiveDamageCondition final : public ReceiveDamageCondition {
public:
    using ReceiveDamageCondition::ReceiveDamageCondition;

    [[nodiscard]] bool IsMet() override;

private:
    void OnEnable() override;

    bool _scaredAway = false;
};

} // namespace tide
