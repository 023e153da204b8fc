/*
 * Lets a harpoon on the raft defend the constructions near it, and shows its upgrades and its
 * radius. Battle events add attackers to a list and take them off. Each update drops those that
 * are gone, then either moves the arrow in flight or aims at the first in the list, never both. A
 * shot ends in Reload, whether it hits or loses its target, and aiming resumes after that.
 */
#include "game/raft/special/HarpoonLogic.h"

#include "engine/inject/Container.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/events/BattleEvents.h"
#include "game/core/events/RaftEvents.h"
#include "game/raft/GameConstruction.h"
#include "game/raft/board/ConstructionModelExtension.h"
#include "game/raft/inventory/InventoryController.h"
#include "game/raft/production/ProductionController.h"
#include "game/sea/enemies/EnemyLogic.h"

#include "game/core/processes/WorldClock.h"
#include <algorithm>

namespace tide {

namespace {

constexpr float AIM_TOLERANCE_DEGREES = 1;
constexpr int REACH_CELLS_PER_RADIUS = 2;

// An enemy whose node is inactive counts as gone even if the object still exists. The null test
// must come first.
bool IsGone(const Ref<DamageHandler>& enemy) {
    return !enemy || !enemy->GetNode().IsActiveInHierarchy() || !enemy->IsAlive();
}

} // namespace

void HarpoonLogic::Construct(Container& container) {
    _productionController = container.Resolve<ProductionController>();
    _inventoryController = container.Resolve<InventoryController>();
}

void HarpoonLogic::OnEnable() {
    // Events are not heard while disabled, so attackers remembered from before may have stopped
    // since.
    _enemiesToAttack.clear();
    Reload();
    GlobalEvents::Battle().SharkStartedAttackingTheRaft.Add({this, &HarpoonLogic::OnSharkStartedAttacking});
    GlobalEvents::Battle().SharkStoppedAttackingTheRaft.Add({this, &HarpoonLogic::OnSharkStoppedAttacking});
}

void HarpoonLogic::OnDisable() {
    ConstructionRenderer::OnDisable();
    GlobalEvents::Battle().SharkStartedAttackingTheRaft.Remove(
        {this, &HarpoonLogic::OnSharkStartedAttacking});
    GlobalEvents::Battle().SharkStoppedAttackingTheRaft.Remove(
        {this, &HarpoonLogic::OnSharkStoppedAttacking});
}

// Its looks

void HarpoonLogic::SetCurrentConstruction(const std::shared_ptr<GameConstruction>& construction) {
    ConstructionRenderer::SetCurrentConstruction(construction);
    ShowUpgrades();
    // This method can run again for another construction, and AddUnique keeps it to one listener.
    GlobalEvents::Raft().HarpoonUpgrade.AddUnique({this, &HarpoonLogic::OnHarpoonUpgrade});
}

void HarpoonLogic::OnHarpoonUpgrade(const std::shared_ptr<records::ConstructionHarpoon>& harpoon,
                                    const models::HarpoonUpgrade*) {
    // The event is shared by the harpoons, so each reacts to its own construction's id alone.
    if (harpoon && harpoon->GetConstructionId() == _gameConstruction->GetId()) {
        ShowUpgrades();
    }
}

void HarpoonLogic::ShowUpgrades() {
    const auto* action = ItemModelExtension::GetHarpoonAction(_gameConstruction->GetModel());
    const auto record = _productionController->GetConstructionHarpoon(*_gameConstruction);
    if (!action || !record) {
        return;
    }
    for (const models::HarpoonUpgrade* upgrade : action->upgrades) {
        for (SceneNode* part : allUpgrades->GetChildren()) {
            // Parts are matched to upgrades by node name. A part that no upgrade names keeps the
            // state it has.
            if (part->GetName() == upgrade->sceneNode) {
                part->SetActive(HaveUpgrade(upgrade, *record));
            }
        }
    }
}

bool HarpoonLogic::HaveUpgrade(const models::HarpoonUpgrade* upgrade,
                               const records::ConstructionHarpoon& harpoon) {
    return harpoon.GetUpgrades().Any(
        [upgrade](const records::UpgradeInfo& bought) { return bought.GetUpgrade() == upgrade; });
}

void HarpoonLogic::ShowInValidationMode(GameConstruction& construction) {
    ConstructionRenderer::ShowInValidationMode(construction);
    // The harpoon's own cell lies in the middle: a radius of 2 gives 2 * 2 + 1 = 5 cells across.
    const int cellsAcross = 2 * construction.GetHarpoonRadius(*_productionController) + 1;
    radiusQuadTrm->SetLocalScale(static_cast<float>(cellsAcross) * ConstructionModelExtension::CELL_SIZE)
        .SetActive(true);
}

void HarpoonLogic::ResetRenderer() {
    ConstructionRenderer::ResetRenderer();
    if (radiusQuadTrm) { // It goes before this component when the node is destroyed.
        radiusQuadTrm->SetActive(false);
    }
}

ConstructionRenderer::MeshRenderers HarpoonLogic::GetMeshRenderers() {
    MeshRenderers meshes = ConstructionRenderer::GetMeshRenderers();
    // The radius quad is left out of the list, so what is done to the construction's meshes passes
    // it by.
    std::erase_if(
        meshes, [this](const Ref<MeshRenderer>& mesh) { return mesh && radiusQuadTrm == &mesh->GetNode(); });
    return meshes;
}

// Shooting

void HarpoonLogic::OnSharkStartedAttacking(Ref<EnemyLogic> shark,
                                           const std::shared_ptr<GameConstruction>& attacked) {
    if (shark && attacked) {
        DefendAgainst(*shark, *attacked);
    }
}

void HarpoonLogic::OnSharkStoppedAttacking(Ref<EnemyLogic> shark) {
    // Does nothing for a shark that was out of reach and so never listed.
    std::erase(_enemiesToAttack, Ref<DamageHandler>(shark));
}

void HarpoonLogic::DefendAgainst(DamageHandler& enemy, const GameConstruction& attacked) {
    // The count keeps an enemy from being listed twice when it attacks several times.
    if (!IsOnRaft() || std::ranges::count(_enemiesToAttack, Ref<DamageHandler>(enemy)) > 0) {
        return;
    }
    const int reach = REACH_CELLS_PER_RADIUS * _gameConstruction->GetHarpoonRadius(*_productionController);
    const Vector2i offset = attacked.GetPosition() - _gameConstruction->GetPosition();
    // Each axis is tested by itself, so the area is a square. With a radius of 2 the reach is 4:
    // an offset of (4, -4) is defended, (5, 0) is not.
    if (std::abs(offset.x) <= reach && std::abs(offset.y) <= reach) {
        _enemiesToAttack.emplace_back(enemy);
    }
}

/// A preview has no id yet.
bool HarpoonLogic::IsOnRaft() const {
    return _gameConstruction && _gameConstruction->GetId() != 0;
}

void HarpoonLogic::OnUpdate() {
    // Cleared first, so that the front of the list taken below is an enemy still alive. That one
    // stays the target until it is gone or stops attacking.
    std::erase_if(_enemiesToAttack, IsGone);
    if (_isShooting) {
        FlyArrow();
    } else if (!_enemiesToAttack.empty()) {
        Aim(*_enemiesToAttack.front());
    }
}

void HarpoonLogic::Aim(DamageHandler& enemy) {
    const float degreesOff = TurnToward(enemy.GetNode().GetPosition());
    // The wait runs down only while aiming, not during a flight or with no enemy listed.
    _timeTillNextAttack -= WorldClock::GetDelta();
    if (_timeTillNextAttack > 0) {
        return;
    }
    // The wait starts over before the conditions are checked, so a harpoon that is not yet in
    // line, or cannot pay, tries again after a full delay and not on each update.
    _timeTillNextAttack = ATTACK_DELAY;
    const auto* action = ItemModelExtension::GetHarpoonAction(_gameConstruction->GetModel());
    // The price is taken last, once the aim is right, because a successful call already spends the
    // resources.
    if (action && degreesOff <= AIM_TOLERANCE_DEGREES &&
        _inventoryController->TryToTakeResources(action->attackPrice)) {
        _shootTarget = enemy;
        _isShooting = true;
    }
}

float HarpoonLogic::TurnToward(Vec3 point) {
    Vec3 heading = point - rotationTrm->GetPosition();
    // Height is ignored, so the tower turns level even toward an enemy below the deck.
    heading.y = 0;
    const Quat wanted = LookRotation(heading);
    rotationTrm->SetRotation(
        RotateTowards(rotationTrm->GetRotation(), wanted, TOWER_ROTATION_SPEED * WorldClock::GetDelta()));
    // Measured after this update's turn, so it is the angle still missing.
    return Angle(rotationTrm->GetRotation(), wanted);
}

void HarpoonLogic::FlyArrow() {
    // A target lost in flight brings the arrow back without damage; the price already paid is not
    // returned.
    if (IsGone(_shootTarget)) {
        Reload();
        return;
    }
    // Read anew on each update, so the arrow follows a moving enemy.
    const Vec3 target = _shootTarget->GetNode().GetPosition();
    const float stepMetres = ATTACK_SPEED * WorldClock::GetDelta();
    // The arrow hits once the rest of the way fits into one step: with a step of 0.5, a distance
    // of 0.4 is a hit and 0.6 is not.
    if (glm::distance(arrowTrm->GetPosition(), target) > stepMetres) {
        arrowTrm->SetPosition(MoveTowards(arrowTrm->GetPosition(), target, stepMetres));
        return;
    }
    // The damage must come before Reload, which clears the target.
    _shootTarget->TakeDamage(_gameConstruction->GetHarpoonDamage(*_productionController));
    Reload();
}

void HarpoonLogic::Reload() {
    _isShooting = false;
    _shootTarget = nullptr;
    // The local origin is the arrow's resting place on its parent.
    arrowTrm->SetLocalPosition({});
}

} // namespace tide
