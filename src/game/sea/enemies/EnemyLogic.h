#pragma once

#include "engine/base/Geometry.h"
#include "game/core/messages/CombatMessages.h"
#include "game/player/damage/DamageHandler.h"
#include "game/player/interaction/NamedObject.h"

#include <memory>
#include <optional>

namespace tide {

class AnimatorHolder;
class Collider;
class UpdateProcessHelper;

/// An enemy's hit points: it is hurt, heals while it idles, and dies. The trigger on the same node is what
/// the hero's focus and the player's taps meet.
class EnemyLogic final : public DefaultDamageHandler, public IObjectWithHP, public IObjectWithName {
public:
    Ref<AnimatorHolder> animatorHolder;
    Link<SceneNode> controllerNode{this, "controllerNode"}; ///< The enemy's root.
    Link<SceneNode> idleNode{this, "idleNode"};             ///< It heals while this is active.

    using DefaultDamageHandler::TakeDamage;
    int TakeDamage(const AreaDamageInfo& damage) override { return TakeDamage(damage.player); }
    int TakeDamage(int damage) override;

    /// Below 0 after a blow that was more than enough.
    [[nodiscard]] int GetCurrentHP() const override { return _hitPoints; }
    [[nodiscard]] int GetMaxHP() const override { return _maxHitPoints; }
    [[nodiscard]] bool IsAlive() const override { return _hitPoints > 0; }
    [[nodiscard]] bool IsEnemy() const override { return true; }
    [[nodiscard]] bool HasName() const override { return true; }
    [[nodiscard]] std::string GetObjectName() const override;

    /// Restores the hit points, and nothing else that death has switched off.
    void Resurrect() { _hitPoints = _maxHitPoints; }
    /// As remains brought back dead: no hit points, nothing to meet and no healing, and no death told.
    void LieDead();
    /// Sets the maximum that far above its kind's, without healing.
    void IncreaseMaxHitPoints(int deltaHP);

    /// The node that carries the visible figure.
    [[nodiscard]] SceneNode* GetRootModel() const;
    /// Around the meshes of its figure as drawn; none while it has none.
    [[nodiscard]] std::optional<Bounds> FindFigureBounds() const;

private:
    void Construct(Container& container) override;
    void OnCreate() override;
    void OnEnable() override { StartUpdate(); }
    void OnDisable() override { StopUpdate(); }

    void StartUpdate();
    void StopUpdate();
    void Tick(float dt);
    void Die();
    void OnLoadedKilled(const EnemyWasLoadedKilled& message);
    void TurnOffTrigger();

    const models::EnemyConfig* _enemyConfig = nullptr;
    int _hitPoints = 0;
    int _maxHitPoints = 0;
    float _hpRestored = 0; ///< Regained, and not yet a whole point.
    std::shared_ptr<UpdateProcessHelper> _update;
    Ref<Collider> _trigger;
    bool _isUpdateStarted = false;
    MessageToken _loadedDeadToken;
};

} // namespace tide
