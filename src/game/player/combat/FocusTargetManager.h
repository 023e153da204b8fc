#pragma once

#include "engine/physics/Collider.h"
#include "game/data/models/ModelsFwd.h"

#include <memory>
#include <optional>
#include <vector>

namespace tide {

class EnemyLogic;
class GameConstruction;

/// Chooses, among the enemies inside the trigger on its node, the one that the attack button is aimed at. The
/// trigger reaches as far as the player sees: an enemy inside its box comes into it once its middle lies on
/// the screen and under none of the HUD's covers, and goes out of it once no part of its figure does, as each
/// frame is drawn.
class FocusTargetManager final : public Component, public ITriggerListener {
public:
    [[nodiscard]] static bool AnyEnemyAttackingMe();
    /// Those that have told that they are attacking the hero, and not yet that they stopped.
    [[nodiscard]] static std::vector<Ref<EnemyLogic>> ListAttackers();
    /// What the attack button is aimed at; null for nothing.
    [[nodiscard]] Ref<EnemyLogic> GetTarget() const { return _targetEnemy; }
    /// On the raft and out of the water, where nothing is aimed at by itself.
    [[nodiscard]] bool IsHeroOnDeck() const { return IsOnDeck(); }
    /// Whether it is inside the trigger's box, seen or not.
    [[nodiscard]] bool IsInBox(const Ref<EnemyLogic>& enemy) const;
    /// The shark biting the raft, which stays aimed at as the hero climbs out; null for none.
    [[nodiscard]] Ref<EnemyLogic> GetSharkAttackingRaft() const { return _sharkAttackingRaft; }

private:
    using Enemy = Ref<EnemyLogic>;

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void OnEnemyWasSelected(Enemy enemy);
    void OnEnemyIsAttackingPlayer(Enemy enemy);
    void OnEnemyWasKilled(const models::EnemyConfig* config, Ref<SceneNode> root);
    void OnSharkStartedAttacking(Enemy shark, std::shared_ptr<GameConstruction> floor);
    void OnSharkStoppedAttacking(Enemy shark);
    void OnPlayerDied(bool justNow);
    void OnFellInWater();
    void OnWalkedOutOfTheWater();

    void Enter(Enemy enemy);
    /// Lets go of those taken out of the sea, as the lessons hold the sharks off: a trigger hears of no exit
    /// from one that is switched off, and the hero would go on aiming at what is no longer there.
    void LetGoOfTheAbsent();
    /// Lets in those of the box that have come into sight, and out those that have left it.
    void FollowSight();
    /// Its middle lies on the screen and under none of the HUD's covers.
    [[nodiscard]] bool IsInSight(const EnemyLogic& enemy) const;
    /// Its middle does, or a point of its figure halfway from its middle to its sides.
    [[nodiscard]] bool IsPartlySeen(const EnemyLogic& enemy) const;
    [[nodiscard]] bool IsSeenAt(Vec3 point) const;
    /// Whether one let go as it went out of sight has been in sight again long enough to be taken back.
    [[nodiscard]] bool HasShownLongEnough(const Enemy& enemy);
    void ForgetSightSince(const Enemy& enemy);
    void TryToAutoAim();
    void RemoveEnemy(Enemy enemy);
    /// To the enemy that has been near the longest, if `from` has it and is not at the raft.
    void PassFocusOn(Enemy from);
    void Focus(Enemy enemy);
    [[nodiscard]] bool IsNear(Enemy enemy) const;
    [[nodiscard]] static bool IsHeroDead();
    [[nodiscard]] bool IsOnDeck() const { return _isOnRaft && !_isInWater; }

    std::vector<Enemy> _enemiesInBox; ///< Those inside the box, seen or not.
    std::vector<Enemy> _enemiesNear;  ///< Of the box, those in sight, in the order of their coming.
    /// Seconds that one let go as it went out of sight must show again, without a break, to be taken back:
    /// one glimpsed between the HUD's buttons is not aimed at for that glimpse.
    static constexpr double SHOWN_AGAIN_SECONDS = 1;
    struct LostToSight {
        Enemy enemy;
        std::optional<double> seenSince;
    };
    std::vector<LostToSight> _lostToSight;
    Enemy _targetEnemy;
    bool _isOnRaft = false;
    bool _isInWater = false;
    Enemy _sharkAttackingRaft;
};

} // namespace tide
