/*
 * Keeps an enemy's hit points from its first wound to its death. Construct fills them from the
 * kind's config and starts the tick, which heals while the idle node is active. TakeDamage lowers
 * them, and the blow that brings them to 0 or below runs Die, which switches off what can be met
 * and tells both the message hub and the battle events. Remains loaded as dead go through LieDead
 * instead, which shares the switching off but announces nothing.
 */
#include "game/sea/enemies/EnemyLogic.h"

#include "engine/render/MeshRenderer.h"

#include "engine/inject/Container.h"
#include "engine/physics/CharacterController.h"
#include "game/core/events/BattleEvents.h"
#include "game/core/processes/UpdateProcessHelper.h"
#include "game/core/scene/ColliderDisabler.h"
#include "game/data/models/world/EnemyConfig.h"
#include "game/fx/AnimatorHolder.h"
#include "game/fx/EffectsManager.h"

#include <algorithm>

namespace tide {

namespace {

constexpr AnimatorKey TAKE_DAMAGE_HASH{"damage"};

} // namespace

int EnemyLogic::TakeDamage(int damage) {
    const bool wasAlive = IsAlive();
    _hitPoints -= damage;
    EffectsManager::InstantiateEffect(EffectsManager::EffectType::Blood, GetNode().GetPosition());
    // Only the blow that crosses zero runs Die, so hitting a body again tells no second death.
    if (wasAlive && !IsAlive()) {
        Die();
    } else if (animatorHolder) {
        animatorHolder->SetTrigger(TAKE_DAMAGE_HASH);
    }
    return DefaultDamageHandler::TakeDamage(damage);
}

std::string EnemyLogic::GetObjectName() const {
    return _enemyConfig->displayName.GetValue();
}

// Counted from the config and not from the present maximum, so calls replace each other: with 100
// in the config, 20 and then 30 give 130, not 150.
void EnemyLogic::IncreaseMaxHitPoints(int deltaHP) {
    _maxHitPoints = _enemyConfig->hitPoints + deltaHP;
}

SceneNode* EnemyLogic::GetRootModel() const {
    return animatorHolder ? &animatorHolder->GetNode() : GetNode().GetParent();
}

std::optional<Bounds> EnemyLogic::FindFigureBounds() const {
    const SceneNode* model = GetRootModel();
    std::optional<Bounds> figure;
    for (const MeshRenderer* mesh :
         model ? model->GetComponentsInChildren<MeshRenderer>() : std::vector<MeshRenderer*>{}) {
        if (!mesh->IsActiveAndEnabled()) {
            continue;
        }
        // The first drawn mesh starts the box, since growing an empty one would draw the world's
        // origin into it.
        if (figure) {
            figure->Encapsulate(mesh->GetBounds());
        } else {
            figure = mesh->GetBounds();
        }
    }
    return figure;
}

void EnemyLogic::Construct(Container& container) {
    _enemyConfig = &container.Resolve<const models::EnemyConfig>();
    _update = container.ResolveShared<UpdateProcessHelper>();
    _hitPoints = _maxHitPoints = _enemyConfig->hitPoints;
    // OnEnable may have run before there was an updater to start, so the start is tried again
    // here.
    StartUpdate();
}

void EnemyLogic::OnCreate() {
    _trigger = GetComponent<Collider>();
    _loadedDeadToken = MessageHub::Subscribe<EnemyWasLoadedKilled>({this, &EnemyLogic::OnLoadedKilled});
}

void EnemyLogic::StartUpdate() {
    // The updater is checked first, so a call that comes too early does not set the flag and block
    // the later start.
    if (_update && !std::exchange(_isUpdateStarted, true)) {
        _update->Start({this, &EnemyLogic::Tick}, ProcessFlag::Enemy);
    }
}

void EnemyLogic::StopUpdate() {
    if (std::exchange(_isUpdateStarted, false)) {
        _update->Stop();
    }
}

void EnemyLogic::Tick(float dt) {
    if (!idleNode->IsActiveSelf() || !IsAlive() || _hitPoints >= _maxHitPoints) {
        return;
    }
    _hpRestored += _enemyConfig->hpRestorePerSecond * dt;
    // Hit points are whole, so fractions wait here: 3 a second over half a second gives 1.5, of
    // which 1 is healed and 0.5 is kept.
    if (_hpRestored > 1) {
        const int whole = TruncateToInt(_hpRestored);
        _hitPoints += std::min(whole, _maxHitPoints - _hitPoints);
        _hpRestored -= static_cast<float>(whole);
    }
}

void EnemyLogic::Die() {
    TurnOffTrigger();
    StopUpdate();
    MessageHub::Publish<EnemyWasKilled>(this, {_enemyConfig, controllerNode});
    GlobalEvents::Battle().EnemyWasKilled.Invoke(_enemyConfig, controllerNode);
}

void EnemyLogic::OnLoadedKilled(const EnemyWasLoadedKilled& message) {
    // The message reaches every subscribed enemy, so each looks for its own root in it.
    if (message.content.Get() == controllerNode.Get()) {
        LieDead();
    }
}

void EnemyLogic::LieDead() {
    _hitPoints = 0;
    TurnOffTrigger();
    StopUpdate();
}

void EnemyLogic::TurnOffTrigger() {
    if (_trigger) {
        ColliderDisabler::Disable(*_trigger);
    }
    if (auto* controller = controllerNode->GetComponent<CharacterController>()) {
        controller->SetEnabled(false);
    }
}

} // namespace tide
