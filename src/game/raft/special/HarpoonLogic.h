#pragma once

#include "game/data/models/ModelsFwd.h"
#include "game/data/records/RecordsFwd.h"
#include "game/raft/rendering/ConstructionRenderer.h"

namespace tide {

class DamageHandler;
class EnemyLogic;
class InventoryController;
class ProductionController;

/// A tower that shoots at the sharks that attack the raft near it, and shows the upgrades bought for it.
class HarpoonLogic final : public ConstructionRenderer {
public:
    static constexpr float ATTACK_DELAY = 1;          ///< Seconds.
    static constexpr float ATTACK_SPEED = 20;         ///< Metres a second.
    static constexpr float TOWER_ROTATION_SPEED = 90; ///< Degrees a second.

    /// Shows the range while the harpoon is being placed. One metre across at scale 1.
    Link<SceneNode> radiusQuadTrm{this, "radiusQuadTrm"};
    /// Shoots along its +z.
    Link<SceneNode> rotationTrm{this, "rotationTrm"};
    /// At rest it lies at its parent's origin.
    Link<SceneNode> arrowTrm{this, "arrowTrm"};
    /// Its children are named as the upgrades name them.
    Link<SceneNode> allUpgrades{this, "allUpgrades"};

    void SetCurrentConstruction(const std::shared_ptr<GameConstruction>& construction) override;
    void ShowInValidationMode(GameConstruction& construction) override;
    void ResetRenderer() override;
    MeshRenderers GetMeshRenderers() override;

    static bool HaveUpgrade(const models::HarpoonUpgrade* upgrade,
                            const records::ConstructionHarpoon& harpoon);
    /// Makes the enemy a target if what it attacks is within reach.
    void DefendAgainst(DamageHandler& enemy, const GameConstruction& attacked);

private:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnSharkStartedAttacking(Ref<EnemyLogic> shark, const std::shared_ptr<GameConstruction>& attacked);
    void OnSharkStoppedAttacking(Ref<EnemyLogic> shark);
    void OnHarpoonUpgrade(const std::shared_ptr<records::ConstructionHarpoon>& harpoon,
                          const models::HarpoonUpgrade* upgrade);
    void ShowUpgrades();

    [[nodiscard]] bool IsOnRaft() const;
    void Aim(DamageHandler& enemy);
    /// Returns the degrees still to turn.
    float TurnToward(Vec3 point);
    void FlyArrow();
    void Reload();

    Ref<ProductionController> _productionController;
    Ref<InventoryController> _inventoryController;
    std::vector<Ref<DamageHandler>> _enemiesToAttack;
    Ref<DamageHandler> _shootTarget;
    bool _isShooting = false;
    float _timeTillNextAttack = 0; ///< Seconds.
};

} // namespace tide
